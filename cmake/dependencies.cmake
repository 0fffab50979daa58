# Every dependency is a Debian package installed by scripts/setup.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(XXHASH REQUIRED IMPORTED_TARGET libxxhash)
add_library(SDL2::SDL2 ALIAS PkgConfig::SDL2)
add_library(SDL2_image::SDL2_image ALIAS PkgConfig::SDL2_IMAGE)
add_library(SDL2_ttf::SDL2_ttf ALIAS PkgConfig::SDL2_TTF)
add_library(SDL2_mixer::SDL2_mixer ALIAS PkgConfig::SDL2_MIXER)
add_library(xxhash::xxhash ALIAS PkgConfig::XXHASH)

find_package(nlohmann_json 3.11 REQUIRED)
find_package(fmt REQUIRED)
find_package(CURL REQUIRED)
find_package(Threads REQUIRED)
if(POMBERLY_TESTS)
  find_package(GTest REQUIRED)
endif()
if(POMBERLY_BENCH)
  find_package(benchmark REQUIRED)
endif()

# Fonts are found at configure time so the binary knows where they live.
find_file(POMBERLY_FONT_MAIN NAMES Comfortaa-Regular.ttf Comfortaa[wght].ttf
  PATHS /usr/share/fonts/truetype/comfortaa /usr/share/fonts/truetype /usr/share/fonts
  PATH_SUFFIXES comfortaa NO_DEFAULT_PATH REQUIRED)
find_file(POMBERLY_FONT_BOLD NAMES Comfortaa-Bold.ttf
  PATHS /usr/share/fonts/truetype/comfortaa NO_DEFAULT_PATH)
if(NOT POMBERLY_FONT_BOLD)
  set(POMBERLY_FONT_BOLD ${POMBERLY_FONT_MAIN})
endif()
find_file(POMBERLY_FONT_SYMBOLS NAMES DejaVuSans.ttf
  PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH REQUIRED)
