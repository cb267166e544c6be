# The browser build's libraries: SDL2 and its companions as scripts/build-web built them from
# Debian's sources into build/web-deps/prefix, under the target name the desktop's pkg-config
# lookup gives, so the engine's target reads the same on both.
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2 INTERFACE
    SDL2_image::SDL2_image-static SDL2_ttf::SDL2_ttf-static SDL2_mixer::SDL2_mixer-static
    SDL2::SDL2-static)
# Emscripten 3.1.6's libc++ keeps coroutines under std::experimental: a small header lends
# them to std.
include_directories(BEFORE ${CMAKE_SOURCE_DIR}/src/platform/web/compat)
