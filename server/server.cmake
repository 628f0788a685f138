# The game server: a library of everything but main (for the tests and the
# benchmark) and the vorna-server executable.
find_package(PkgConfig REQUIRED)
pkg_check_modules(VORNA_MHD REQUIRED IMPORTED_TARGET libmicrohttpd)
pkg_check_modules(VORNA_SQLITE REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(VORNA_SODIUM REQUIRED IMPORTED_TARGET libsodium)
find_package(Threads REQUIRED)

set(SERVER_MAIN ${CMAKE_CURRENT_SOURCE_DIR}/src/main.cpp)
set(SERVER_SOURCES ${SERVER_LIB_SOURCES})
list(REMOVE_ITEM SERVER_SOURCES ${SERVER_MAIN})

# Whoever links the server (tests, benchmarks) talks to it through cpp-httplib.
pkg_check_modules(VORNA_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

add_library(vorna_server_lib STATIC ${SERVER_SOURCES})
target_include_directories(vorna_server_lib PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/src)
target_link_libraries(vorna_server_lib INTERFACE PkgConfig::VORNA_HTTPLIB)
target_link_libraries(vorna_server_lib
  PUBLIC vorna_engine PkgConfig::VORNA_MHD PkgConfig::VORNA_SQLITE PkgConfig::VORNA_SODIUM Threads::Threads)

add_executable(vorna-server ${SERVER_MAIN})
target_link_libraries(vorna-server PRIVATE vorna_server_lib)
