# Numbered texts: one textpack run writes the scrambled files
# assets/default/0.bin .. 5.bin and the C++ offset tables that go with them.
set(VORNA_TEXT_SOURCE_DIR ${CMAKE_SOURCE_DIR}/assets-src/texts)
file(GLOB VORNA_TEXT_SOURCES CONFIGURE_DEPENDS ${VORNA_TEXT_SOURCE_DIR}/*.txt)
set(VORNA_TEXT_TABLES ${CMAKE_CURRENT_BINARY_DIR}/generated/text_tables.cpp)
set(VORNA_TEXT_FILES)
foreach(n RANGE 5)
  list(APPEND VORNA_TEXT_FILES ${VORNA_ASSET_DIR}/default/${n}.bin)
endforeach()
add_custom_command(
  OUTPUT ${VORNA_TEXT_TABLES} ${VORNA_TEXT_FILES}
  COMMAND textpack ${VORNA_TEXT_SOURCE_DIR}/manifest.txt ${VORNA_ASSET_DIR} ${VORNA_TEXT_TABLES}
  DEPENDS textpack ${VORNA_TEXT_SOURCES}
  COMMENT "Packing the numbered texts"
  VERBATIM)
list(APPEND GAME_GENERATED_SOURCES ${VORNA_TEXT_TABLES})
