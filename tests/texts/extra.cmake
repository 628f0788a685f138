# The reader tests run against a tiny fixture that the build packs with
# textpack itself, and link the tool's parsers and UTF-8 check.
set(texts_fixture_root ${CMAKE_CURRENT_BINARY_DIR}/texts_fixture)
set(texts_fixture_tables ${texts_fixture_root}/fixture_tables.cpp)
file(GLOB texts_fixture_sources CONFIGURE_DEPENDS ${dir}/data/fixture/*.txt)
add_custom_command(
  OUTPUT ${texts_fixture_tables} ${texts_fixture_root}/default/0.bin ${texts_fixture_root}/default/1.bin
  COMMAND textpack ${dir}/data/fixture/manifest.txt ${texts_fixture_root} ${texts_fixture_tables}
  DEPENDS textpack ${texts_fixture_sources}
  COMMENT "Packing the text fixture"
  VERBATIM)
target_sources(${target} PRIVATE ${texts_fixture_tables})
target_include_directories(${target} PRIVATE ${dir})
target_link_libraries(${target} PRIVATE textpack_lib)
target_compile_definitions(${target} PRIVATE VORNA_TEXTS_FIXTURE_ROOT="${texts_fixture_root}")
