# The level bot: plays the shipped levels on the game's own board code.
file(GLOB levelbot_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/levelbot/*.cpp)
list(FILTER levelbot_sources EXCLUDE REGEX ".*/main\\.cpp$")
if(NOT levelbot_sources OR NOT TARGET pomberly_levelgen)
  return()
endif()
add_library(pomberly_levelbot STATIC ${levelbot_sources})
target_link_libraries(pomberly_levelbot PUBLIC pomberly_levelgen)
add_executable(levelbot tools/levelbot/main.cpp)
target_link_libraries(levelbot PRIVATE pomberly_levelbot)

# CI's sample plays a few hundred levels, several times each: under the
# sanitizers that takes far longer than CI allows, so sanitizer builds also
# build the bot and the game's code once more, optimised and without them.
# Everything else about the code (warnings, strict float maths, the build's
# settings) stays as in the rest of the build.
if(POMBERLY_SANITIZE)
  set(levelbot_optimised_sources ${levelbot_sources} ${CMAKE_SOURCE_DIR}/tools/levelbot/main.cpp)
  file(GLOB levelgen_optimised_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/levelgen/*.cpp)
  list(FILTER levelgen_optimised_sources EXCLUDE REGEX ".*/main\\.cpp$")
  list(APPEND levelbot_optimised_sources ${levelgen_optimised_sources})
  foreach(dir src/engine src/platform src/frame src/progress src/board src/ui src/play src/events src/map
              src/screens src/services)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND levelbot_optimised_sources ${found})
  endforeach()
  add_executable(levelbot_optimised ${levelbot_optimised_sources})
  target_compile_options(levelbot_optimised PRIVATE -O2 -Wall -Wextra -Werror -ffp-contract=off -fno-fast-math)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(levelbot_optimised PRIVATE -Wno-restrict)
  endif()
  target_include_directories(levelbot_optimised PRIVATE
    ${CMAKE_SOURCE_DIR}/src ${POMBERLY_GENERATED_DIR} ${CMAKE_SOURCE_DIR}/tools)
  target_link_libraries(levelbot_optimised PRIVATE
    SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer
    nlohmann_json::nlohmann_json fmt::fmt xxhash::xxhash CURL::libcurl)
endif()
