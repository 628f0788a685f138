target_link_libraries(${target} PRIVATE vorna_server_lib)
