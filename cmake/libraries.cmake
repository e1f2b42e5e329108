# The third-party libraries, and the precompiled header that all of our code shares.
find_package(PkgConfig REQUIRED)
pkg_check_modules(LINKED REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image glesv2 freetype2 harfbuzz fribidi bullet fmt yaml-cpp pugixml libcrypto libwebpdemux)
# Large and seldom needed: only their headers are used here, and they are loaded on first use.
pkg_check_modules(LOADED REQUIRED libcurl libavformat libavcodec libavutil libswscale)
find_library(BOX2D box2d REQUIRED)

add_library(common INTERFACE)
target_include_directories(common INTERFACE src tools)
target_link_libraries(common INTERFACE PkgConfig::LINKED ${BOX2D} ${CMAKE_DL_LIBS})

add_library(precompiled OBJECT cmake/empty.cpp)
target_link_libraries(precompiled PRIVATE common)
set(standard_headers
  <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
  <string> <typeindex> <unordered_map> <variant> <vector> <fmt/core.h> <glm/gtc/quaternion.hpp> <glm/mat4x4.hpp>)
target_precompile_headers(precompiled PRIVATE ${standard_headers})
