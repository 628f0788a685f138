# The end-to-end tests run the real game server on a loopback port.
target_link_libraries(${target} PRIVATE vorna_server_lib)
