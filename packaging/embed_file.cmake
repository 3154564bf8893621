# Writes a C++ source that holds a file's bytes, for the window icon:
#   cmake -DIN=icon.png -DOUT=app_icon.cpp -DHEADER=game/app_icon.hpp -DFUNCTION=game::AppIconPng -P embed_file.cmake
file(READ "${IN}" hex HEX)
get_filename_component(name "${IN}" NAME)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n    " bytes "${bytes}")
string(REGEX MATCH "^(.*)::([^:]+)$" unused "${FUNCTION}")
set(ns "${CMAKE_MATCH_1}")
set(fn "${CMAKE_MATCH_2}")
file(WRITE "${OUT}.tmp" "// Made at build time from ${name} by packaging/embed_file.cmake; do not edit.
#include \"${HEADER}\"

namespace ${ns} {

namespace {
const unsigned char kBytes[] = {
    ${bytes}
};
}  // namespace

std::span<const unsigned char> ${fn}() { return kBytes; }

}  // namespace ${ns}
")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
