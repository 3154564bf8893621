# Run with cmake -P: writes OUT, a C++ source defining languages::EmbeddedPo, with the text of
# each PO_FILES entry (po/fr.po ...) built into the program, so both hosts read the same
# catalogs without a file system or the C library's gettext.
set(body "")
foreach(po ${PO_FILES})
  get_filename_component(code ${po} NAME_WE)
  file(READ ${po} text)
  string(APPEND body "  if (code == \"${code}\") return R\"nbpo(${text})nbpo\";\n")
endforeach()
file(WRITE ${OUT}.tmp "// Made by cmake/embed_catalogs.cmake from po/*.po; not edited by hand.
#include \"languages/translator.hpp\"

namespace languages {

std::string_view EmbeddedPo(std::string_view code) {
${body}  return {};
}

}  // namespace languages
")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
