# cmake -DCHECK=<cmake/CheckLayers.cmake> -DWORK_DIR=<scratch folder> -P CheckLayersTest.cmake
# The layer check against small trees made here, with the project's own table (cmake/Layers.cmake): it
# passes a tree whose includes only reach down, and fails, naming the include, on one that reaches up a
# layer of the engine, of Plugins or of the game, on a cycle between game folders of one layer, and on an
# owed include that is gone. A screen's builder (start-up wiring kept beside its screen) may reach
# start-up; the screen beside it may not.
cmake_policy(VERSION 3.25)

set(failures "")

# make_tree(NAME "<file>|<include>,<include>" ...): a fresh tree whose files include the given paths.
function(make_tree name)
  set(root ${WORK_DIR}/${name})
  file(REMOVE_RECURSE ${root})
  foreach(entry IN LISTS ARGN)
    string(FIND "${entry}" "|" bar)
    if(bar EQUAL -1)
      set(path "${entry}")
      set(incs "")
    else()
      string(SUBSTRING "${entry}" 0 ${bar} path)
      math(EXPR bar "${bar} + 1")
      string(SUBSTRING "${entry}" ${bar} -1 incs)
      string(REPLACE "," ";" incs "${incs}")
    endif()
    set(text "#pragma once\n")
    foreach(i IN LISTS incs)
      string(APPEND text "#include \"${i}\"\n")
    endforeach()
    file(WRITE ${root}/${path} "${text}")
  endforeach()
endfunction()

# expect(NAME PASS|FAIL [IGNORE_STALE] [TEXT text...]): runs the check on tree NAME; a failure must name
# every text.
function(expect name outcome)
  cmake_parse_arguments(E "IGNORE_STALE" "" "TEXT" ${ARGN})
  set(args -DSOURCE_DIR=${WORK_DIR}/${name} "-DLAYER_DEBTS=${debts}")
  if(E_IGNORE_STALE)
    list(APPEND args -DSTALE_DEBTS=IGNORE)
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} ${args} -P ${CHECK} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  string(REGEX REPLACE "[ \t\r\n]+" " " said "${out}${err}")
  if(outcome STREQUAL "PASS" AND NOT rc EQUAL 0)
    string(APPEND failures "${name}: expected to pass, failed: ${said}\n")
  elseif(outcome STREQUAL "FAIL")
    if(rc EQUAL 0)
      string(APPEND failures "${name}: expected to fail, passed\n")
    endif()
    foreach(t IN LISTS E_TEXT)
      string(FIND "${said}" "${t}" at)
      if(at EQUAL -1)
        string(APPEND failures "${name}: the failure does not say '${t}': ${said}\n")
      endif()
    endforeach()
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# The trees' own owed includes, apart from the project's list (which only shrinks): the first is in the
# clean tree, the second in none.
set(debts "Assets/Code/Screens/PlayUI/StandardPlayUIBase.cpp|Assets/Code/Screens/Bindings/Settings.hpp,\
Assets/Code/Tumble/Attacks.hpp|Assets/Code/Screens/PlayScreen/PlayUISeam.hpp")

# Includes that reach down only, across every group: the engine's, the library's, Plugins' and the game's
# layers, a low subfolder of a high folder (screen types in Screens/Core, named by the data layer), and an
# include that is owed (listed in WREN_LAYER_DEBTS).
set(clean
  "engine/log/Log.hpp"
  "engine/ui/Widget.hpp|engine/log/Log.hpp"
  "Assets/Vendor/WrenLib/Functional/Option.hpp"
  "Assets/Vendor/WrenLib/Tween/Tween.hpp|Assets/Vendor/WrenLib/Functional/Option.hpp"
  "Assets/Plugins/Vendor/WrenGame/Analytics/Sink.hpp"
  "Assets/Plugins/KelmarFeatures/Ads/Ads.hpp|Assets/Plugins/Vendor/WrenGame/Analytics/Sink.hpp"
  "Assets/Code/Screens/Core/ScreensEnum.hpp"
  "Assets/Code/Models/WorldModel.hpp|Assets/Code/Screens/Core/ScreensEnum.hpp,Assets/Plugins/KelmarFeatures/Ads/Ads.hpp"
  "Assets/Code/Cars/BaseCar.hpp|Assets/Code/Models/WorldModel.hpp,engine/ui/Widget.hpp"
  "Assets/Code/Screens/PlayScreen/LevelInit.hpp|Assets/Code/Cars/BaseCar.hpp"
  "Assets/Code/Screens/Bindings/Settings.hpp"
  "Assets/Code/Screens/PlayUI/StandardPlayUIBase.cpp|Assets/Code/Screens/Bindings/Settings.hpp"
  "Assets/Code/Screens/Shop/ShopScreen.hpp|Assets/Code/Screens/PlayScreen/LevelInit.hpp,Assets/Code/Models/WorldModel.hpp"
  "Assets/Code/Init/Start.cpp|Assets/Code/Screens/Shop/ShopScreen.hpp"
  "Assets/Code/Init/ScreenBuilders.hpp|Assets/Code/Screens/Core/ScreensEnum.hpp"
  # A screen's builder is start-up wiring kept beside its screen.
  "Assets/Code/Screens/Shop/ShopScreenBuilder.cpp|Assets/Code/Init/ScreenBuilders.hpp,Assets/Code/Screens/Shop/ShopScreen.hpp")
make_tree(clean ${clean})
expect(clean PASS IGNORE_STALE)
# The same tree with the owed includes taken seriously: all but one are gone, and the check says which.
expect(clean FAIL TEXT "match no include any more" "Assets/Code/Tumble/Attacks.hpp")

make_tree(game_up ${clean} "Assets/Code/Models/Bad.hpp|Assets/Code/Screens/Shop/ShopScreen.hpp")
expect(game_up FAIL IGNORE_STALE
       TEXT "Assets/Code/Models/Bad.hpp (layer data) includes Assets/Code/Screens/Shop/ShopScreen.hpp (layer menus, higher)")

# Beside its builder, the screen itself stays a menu: it may not reach into start-up.
make_tree(screen_reaches_startup ${clean} "Assets/Code/Screens/Shop/ShopOffer.cpp|Assets/Code/Init/ScreenBuilders.hpp")
expect(screen_reaches_startup FAIL IGNORE_STALE
       TEXT "Assets/Code/Screens/Shop/ShopOffer.cpp (layer menus) includes Assets/Code/Init/ScreenBuilders.hpp (layer startup, higher)")

make_tree(level_reaches_hud ${clean} "Assets/Code/LevelEvents/Spawn.cpp|Assets/Code/Screens/PlayUI/PlayUI.hpp"
          "Assets/Code/Screens/PlayUI/PlayUI.hpp")
expect(level_reaches_hud FAIL IGNORE_STALE TEXT "Assets/Code/LevelEvents/Spawn.cpp (layer scripts)"
       "(layer hud, higher)")

make_tree(engine_up ${clean} "engine/log/Bad.cpp|engine/ui/Widget.hpp")
expect(engine_up FAIL IGNORE_STALE TEXT "engine/log/Bad.cpp (layer log) includes engine/ui/Widget.hpp")

make_tree(framework_includes_bridge ${clean}
          "Assets/Plugins/Vendor/WrenGame/Start.cpp|Assets/Plugins/KelmarFeatures/Ads/Ads.hpp")
expect(framework_includes_bridge FAIL IGNORE_STALE
       TEXT "Assets/Plugins/Vendor/WrenGame/Start.cpp (layer framework) includes Assets/Plugins/KelmarFeatures/Ads/Ads.hpp (layer bridge, higher)")

# Two folders of one layer that include each other: no include reaches up, yet they are one knot.
make_tree(cycle ${clean} "Assets/Code/Currency/Wallet.hpp|Assets/Code/Experience/Xp.hpp"
          "Assets/Code/Experience/Xp.hpp|Assets/Code/Currency/Wallet.hpp")
expect(cycle FAIL IGNORE_STALE TEXT "cycle" "Assets/Code/Currency -> Assets/Code/Experience"
       "Assets/Code/Experience -> Assets/Code/Currency")

# Two subfolders of the menus include each other: a cycle too.
make_tree(screens_cycle ${clean} "Assets/Code/Screens/Coins/Buy.hpp|Assets/Code/Screens/Shop/ShopScreen.hpp"
          "Assets/Code/Screens/Shop/Offer.cpp|Assets/Code/Screens/Coins/Buy.hpp")
expect(screens_cycle FAIL IGNORE_STALE TEXT "Assets/Code/Screens/Shop -> Assets/Code/Screens/Coins")

if(NOT failures STREQUAL "")
  message(FATAL_ERROR "The layer check misbehaves:\n${failures}")
endif()
message(STATUS "The layer check passes clean trees and fails on every bad include it was shown.")
