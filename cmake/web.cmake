# The game for the browser, built with Debian's emscripten (the `web` preset): the folders of
# scripts/layers.txt but the desktop's own (the SDL backend, the command line), the web backend,
# and src/web_main.cpp as numbloom.js + numbloom.wasm; then the page around them in web/ of the
# build folder (index.html, fonts, icons, manifest, service worker), made by scripts/web/stage.py.
# SQLite is not in the toolchain's sysroot: the page keeps its history in the plain store of
# progress/ instead of history/.
set(NB_SKIP_LAYERS platform/backend/sdl cli main.cpp history)

# Exceptions as wasm's own, in every object file alike.
add_compile_options(-fwasm-exceptions -flto)
add_link_options(-fwasm-exceptions -flto)
set(NB_WEB_OPT "-Oz" CACHE STRING "optimisation of the web build's files without coroutines")
set(CMAKE_CXX_FLAGS_RELEASE "${NB_WEB_OPT} -DNDEBUG")

# The toolchain looks for packages in its own sysroot only. nlohmann-json is headers alone: take
# Debian's, through a folder that holds nothing else (all of /usr/include would put glibc's
# headers in front of emscripten's).
set(host_include ${CMAKE_BINARY_DIR}/host_include)
file(MAKE_DIRECTORY ${host_include})
if(NOT EXISTS ${host_include}/nlohmann)
  file(CREATE_LINK /usr/include/nlohmann ${host_include}/nlohmann SYMBOLIC)
endif()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${host_include})
# The page runs the game on one thread (the settings writer writes in place there).
add_library(Threads::Threads INTERFACE IMPORTED)

include(cmake/layers.cmake)
nb_layers_from_table(${CMAKE_SOURCE_DIR}/scripts/layers.txt)
set(NB_FETCHED_CATALOGS ON)
include(cmake/catalogs.cmake)

# Everything is built for size but the coroutines: at -Os and -Oz they need wasm tail calls,
# which not every browser has, so the files that hold them stay at -O2. What the page must
# download before its first frame is most of its start-up time on a phone.
file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp)
foreach(f ${all_sources})
  file(STRINGS ${f} coroutine REGEX "co_await|co_yield|co_return" LIMIT_COUNT 1)
  if(coroutine)
    set_source_files_properties(${f} PROPERTIES COMPILE_OPTIONS "-O2")
  endif()
endforeach()

# The page shows the icons of its manifest; the game draws no window icon of its own here.
set(no_icon ${CMAKE_BINARY_DIR}/app_icon_web.cpp)
file(WRITE ${no_icon} "#include \"game/app_icon.hpp\"\nstd::span<const unsigned char> game::AppIconPng() { return {}; }\n")
target_sources(nb_game PRIVATE ${no_icon})

# emcc's JavaScript optimiser needs Debian's acorn (node-acorn), which node finds only through
# NODE_PATH: the link step gets it (and the Closure Compiler's path) whatever the shell has.
find_path(NB_NODE_MODULES acorn PATHS /usr/share/nodejs /usr/lib/nodejs NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
# Closure minifies the JavaScript. Debian packages only a 2013 build of it, so the release this
# emscripten was made with comes from npm (web/tools, pinned in its lock file), fetched once here.
set(closure ${CMAKE_SOURCE_DIR}/web/tools/node_modules/google-closure-compiler-linux/compiler)
if(NOT EXISTS ${closure})
  find_program(NPM npm NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  execute_process(COMMAND ${NPM} ci --no-audit --no-fund --loglevel=error WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/web/tools
                  RESULT_VARIABLE npm_result)
  if(NOT npm_result EQUAL 0 OR NOT EXISTS ${closure})
    message(FATAL_ERROR "cannot install the Closure Compiler into web/tools (npm ci)")
  endif()
endif()
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${NB_NODE_MODULES} EM_CLOSURE_COMPILER=${closure})

set(web_library ${CMAKE_SOURCE_DIR}/src/platform/backend/web/web_library.js)
add_executable(numbloom src/web_main.cpp)
target_link_libraries(numbloom PRIVATE ${NB_LINKS_web_main.cpp})
set_target_properties(numbloom PROPERTIES SUFFIX ".js" LINK_DEPENDS ${web_library})
set(exports _main _malloc _free _nb_web_frame _nb_web_idle _nb_web_pointer _nb_web_key _nb_web_wheel _nb_web_back
            _nb_web_resized _nb_web_catalog _nb_web_hidden _nb_web_control _nb_web_controlled)
list(JOIN exports "," exports)
target_link_options(numbloom PRIVATE
  --js-library ${web_library}
  -sMODULARIZE=1 -sEXPORT_NAME=NumbloomModule -sENVIRONMENT=web
  -sEXPORTED_FUNCTIONS=${exports}
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=16MB
  -sFILESYSTEM=0 -sMALLOC=emmalloc
  --closure=1)

# The page: scripts/web/stage.py copies the game beside index.html, subsets the fonts to what the
# game writes, renders the icons from the one SVG and names the service worker's cache after a
# hash of everything it serves.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(PYFTSUBSET pyftsubset REQUIRED)
file(GLOB web_page CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
set(stamp ${CMAKE_BINARY_DIR}/web/.staged)
add_custom_command(OUTPUT ${stamp}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/web/stage.py --source ${CMAKE_SOURCE_DIR}
          --game $<TARGET_FILE_DIR:numbloom> --out ${CMAKE_BINARY_DIR}/web --rsvg ${RSVG_CONVERT} --pyftsubset ${PYFTSUBSET}
  COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
  DEPENDS numbloom ${web_page} ${nb_po_files} ${CMAKE_SOURCE_DIR}/scripts/web/stage.py ${CMAKE_SOURCE_DIR}/packaging/numbloom.svg
  COMMENT "the page in web/" VERBATIM)
add_custom_target(web_page ALL DEPENDS ${stamp})
