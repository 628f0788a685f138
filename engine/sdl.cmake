# The desktop back end: SDL2 window, drawing, input, fonts and sound. Its own
# library, so the tests of the rest of the engine and the server never link SDL.
find_package(PkgConfig REQUIRED)
pkg_check_modules(VORNA_SDL REQUIRED IMPORTED_TARGET GLOBAL sdl2 SDL2_image SDL2_ttf SDL2_mixer)

add_library(vorna_engine_sdl STATIC ${ENGINE_SDL_SOURCES})
target_include_directories(vorna_engine_sdl PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src/sdl)
target_link_libraries(vorna_engine_sdl PUBLIC vorna_engine PRIVATE PkgConfig::VORNA_SDL)
