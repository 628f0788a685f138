# The client tests talk to the real game server on a loopback port.
target_link_libraries(${target} PRIVATE vorna_server_lib)

# A throwaway self-signed certificate for the HTTPS checks, made at configure
# time when the openssl tool is there (the tests skip otherwise).
find_program(VORNA_OPENSSL openssl)
set(tls_dir ${CMAKE_CURRENT_BINARY_DIR}/tls-fixture)
if(VORNA_OPENSSL AND NOT EXISTS ${tls_dir}/cert.pem)
  file(MAKE_DIRECTORY ${tls_dir})
  execute_process(
    COMMAND ${VORNA_OPENSSL} req -x509 -newkey rsa:2048 -nodes -days 3650 -subj /CN=localhost
            -addext "subjectAltName=DNS:localhost,IP:127.0.0.1"
            -keyout ${tls_dir}/key.pem -out ${tls_dir}/cert.pem
    RESULT_VARIABLE tls_result OUTPUT_QUIET ERROR_QUIET)
endif()
if(EXISTS ${tls_dir}/cert.pem AND EXISTS ${tls_dir}/key.pem)
  target_compile_definitions(${target} PRIVATE
    VORNA_TLS_CERT="${tls_dir}/cert.pem" VORNA_TLS_KEY="${tls_dir}/key.pem")
endif()
