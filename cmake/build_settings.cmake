# Settings of the build, written into a generated header. Values that must not
# live in the source (keys, codes) are cache variables with safe defaults.
set(POMBERLY_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)

set(POMBERLY_ASSETS_DIR "${CMAKE_SOURCE_DIR}/assets" CACHE PATH "Folder the game reads its assets from")

if(POMBERLY_DEV)
  set(POMBERLY_DEV_VALUE true)
else()
  set(POMBERLY_DEV_VALUE false)
endif()

configure_file(${CMAKE_SOURCE_DIR}/cmake/build_settings.h.in
  ${POMBERLY_GENERATED_DIR}/build_settings.h @ONLY)
