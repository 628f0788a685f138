target_link_libraries(${target} PRIVATE vorna_server_lib)
# One test runs the real executable.
add_dependencies(${target} vorna-server)
target_compile_definitions(${target} PRIVATE VORNA_SERVER_EXE="$<TARGET_FILE:vorna-server>")
