# Link dependencies of the engine: nlohmann-json reads layout files and server
# replies (its header is part of eng/json), tinyxml2 the skeleton and atlas
# files, libcurl carries the HTTP client; the texture cache reads files on a
# thread.
find_package(nlohmann_json 3.10 REQUIRED)
find_package(tinyxml2 REQUIRED)
find_package(Threads REQUIRED)
find_package(CURL REQUIRED)
target_link_libraries(vorna_engine
  PUBLIC Threads::Threads nlohmann_json::nlohmann_json
  PRIVATE tinyxml2::tinyxml2 CURL::libcurl)
