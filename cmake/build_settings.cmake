# Settings of the build, written into a generated header. Values that must not
# live in the source (keys, codes) are cache variables with safe defaults.
set(POMBERLY_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)

set(POMBERLY_ASSETS_DIR "${CMAKE_SOURCE_DIR}/assets" CACHE PATH
  "Folder the game reads its assets from when none are installed beside it")
# An installed program finds its assets relative to itself, so the whole
# prefix can move; the folder above is only the fallback of a build tree.
include(GNUInstallDirs)
set(POMBERLY_INSTALL_ASSETS_DIR ${CMAKE_INSTALL_DATADIR}/pomberly)
file(RELATIVE_PATH POMBERLY_ASSETS_BESIDE_PROGRAM
  /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${POMBERLY_INSTALL_ASSETS_DIR})

if(POMBERLY_DEV)
  set(POMBERLY_DEV_VALUE true)
else()
  set(POMBERLY_DEV_VALUE false)
endif()

if(POMBERLY_BUBBLE_EDIT)
  set(POMBERLY_BUBBLE_EDIT_VALUE true)
else()
  set(POMBERLY_BUBBLE_EDIT_VALUE false)
endif()

# Support reset codes. The universal code resets any player; per-player codes
# are (level x multiplier x progress id) mod modulus and run from 1 to the bound.
# Set them at configure time so released builds need not share the defaults.
set(POMBERLY_RESET_UNIVERSAL_CODE "472058830" CACHE STRING "Support code that resets any player to a fresh start")
set(POMBERLY_RESET_CODE_MULTIPLIER "48271" CACHE STRING "Multiplier of the per-player support reset code")
set(POMBERLY_RESET_CODE_MODULUS "999999937" CACHE STRING "Modulus of the per-player support reset code (below 2^31)")
set(POMBERLY_RESET_CODE_BOUND "999999936" CACHE STRING "Largest valid per-player support reset code (below the modulus)")
# The developers' three nine-digit codes typed into the same field; only a
# development build accepts them.
set(POMBERLY_DEBUG_CODE_TEST_EXCEPTION "318640527" CACHE STRING "Development code that logs a test error")
set(POMBERLY_DEBUG_CODE_TEST_CRASH "529173846" CACHE STRING "Development code that ends the game with a test crash")
set(POMBERLY_DEBUG_CODE_TIME_CHECK "746205913" CACHE STRING "Development code that runs a server time check")

# The attribution service's developer key and app id. Kept out of the source:
# empty unless the build sets them.
set(POMBERLY_ATTRIBUTION_DEV_KEY "" CACHE STRING "Developer key of the attribution service")
set(POMBERLY_ATTRIBUTION_APP_ID "" CACHE STRING "App id the attribution service knows the game by")

# The game-services provider account's leaderboard ids.
set(POMBERLY_STARS_LEADERBOARD_ID "pomberly_total_stars" CACHE STRING "Leaderboard id of the total stars")
set(POMBERLY_CHAMPIONS_LEAGUE_LEADERBOARD_ID "pomberly_champions_league" CACHE STRING
  "Leaderboard id of the champions-league high score")

# Level-editor download addresses of the developer console, plain and for
# the single tiled test level. Empty: that download is off.
set(POMBERLY_BUBBLE_EDIT_URL_S "" CACHE STRING "Level-editor address of the S level file")
set(POMBERLY_BUBBLE_EDIT_URL_S_TILED "" CACHE STRING "Level-editor address of the S tiled test level")
set(POMBERLY_BUBBLE_EDIT_URL_T "" CACHE STRING "Level-editor address of the T level file")
set(POMBERLY_BUBBLE_EDIT_URL_T_TILED "" CACHE STRING "Level-editor address of the T tiled test level")
set(POMBERLY_BUBBLE_EDIT_URL_KR "" CACHE STRING "Level-editor address of the KR level file")
set(POMBERLY_BUBBLE_EDIT_URL_KR_TILED "" CACHE STRING "Level-editor address of the KR tiled test level")

configure_file(${CMAKE_SOURCE_DIR}/cmake/build_settings.h.in
  ${POMBERLY_GENERATED_DIR}/build_settings.h @ONLY)
