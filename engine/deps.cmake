# Link dependencies of the engine: nlohmann-json reads layout files, tinyxml2
# the skeleton and atlas files; the texture cache reads files on a thread.
find_package(nlohmann_json 3.10 REQUIRED)
find_package(tinyxml2 REQUIRED)
find_package(Threads REQUIRED)
target_link_libraries(vorna_engine PUBLIC Threads::Threads PRIVATE nlohmann_json::nlohmann_json tinyxml2::tinyxml2)
