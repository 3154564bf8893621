# The translations (po/*.po) built into nb_languages as one generated source.
file(GLOB nb_po_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
# The page fetches each catalog when its language is first drawn (stage.py serves po/*.po), so
# a reader downloads one language's few kilobytes, not all of them before the first frame.
set(nb_built_in_po ${nb_po_files})
if(NB_FETCHED_CATALOGS)
  set(nb_built_in_po "")
endif()
set(nb_embedded_po ${CMAKE_BINARY_DIR}/generated/embedded_po.cpp)
add_custom_command(OUTPUT ${nb_embedded_po}
                   COMMAND ${CMAKE_COMMAND} "-DPO_FILES=${nb_built_in_po}" -DOUT=${nb_embedded_po} -P
                           ${CMAKE_SOURCE_DIR}/cmake/embed_catalogs.cmake
                   DEPENDS ${nb_po_files} ${CMAKE_SOURCE_DIR}/cmake/embed_catalogs.cmake
                   COMMENT "Building the translations into the program" VERBATIM)
target_sources(nb_languages PRIVATE ${nb_embedded_po})
