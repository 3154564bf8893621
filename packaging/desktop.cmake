# The desktop side of the game: icons rendered from the one SVG, the window icon embedded in the
# binary, and what `cmake --install` puts beside the binary. Included from the top CMakeLists.txt
# rather than added as a folder, so that nb_game gets the rule that makes the icon source.
find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert renders the icons: install librsvg2-bin (bash scripts/setup.sh)")
endif()

set(svg ${CMAKE_CURRENT_LIST_DIR}/numbloom.svg)
set(icon_dir ${CMAKE_BINARY_DIR}/packaging/icons)
set(pngs)
foreach(size 48 64 128 256 512)
  set(png ${icon_dir}/${size}/org.numbloom.game.png)
  add_custom_command(OUTPUT ${png}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}/${size}
                     COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${svg}
                     DEPENDS ${svg} COMMENT "icon ${size} px" VERBATIM)
  list(APPEND pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

set(icon_cpp ${CMAKE_BINARY_DIR}/packaging/app_icon.cpp)
add_custom_command(OUTPUT ${icon_cpp}
                   COMMAND ${CMAKE_COMMAND} -DIN=${icon_dir}/64/org.numbloom.game.png -DOUT=${icon_cpp}
                           -DHEADER=game/app_icon.hpp -DFUNCTION=game::AppIconPng
                           -P ${CMAKE_CURRENT_LIST_DIR}/embed_file.cmake
                   DEPENDS ${icon_dir}/64/org.numbloom.game.png ${CMAKE_CURRENT_LIST_DIR}/embed_file.cmake
                   COMMENT "window icon" VERBATIM)
add_custom_target(nb_icons ALL DEPENDS ${pngs} ${icon_cpp})
target_sources(nb_game PRIVATE ${icon_cpp})

install(FILES ${svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME org.numbloom.game.svg)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/org.numbloom.game.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/org.numbloom.game.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/numbloom.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
