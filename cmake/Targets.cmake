# The engine layer: one library per concept folder.
wren_area(engine_core     DIRS engine/core engine/log engine/prefs engine/data DEPS nlohmann_json::nlohmann_json fmt::fmt SDL2::SDL2)
wren_area(engine_physics  DIRS engine/physics  DEPS engine_core box2d::box2d)
wren_area(engine_render   DIRS engine/render   DEPS engine_core SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf)
wren_area(engine_input    DIRS engine/input    DEPS engine_core SDL2::SDL2)
wren_area(engine_ui       DIRS engine/ui       DEPS engine_render engine_input)
wren_area(engine_audio    DIRS engine/audio    DEPS engine_core SDL2::SDL2 SDL2_mixer::SDL2_mixer)
wren_area(engine_platform DIRS engine/platform DEPS engine_core)
wren_area(engine_terrain  DIRS engine/terrain  DEPS engine_render engine_physics)
wren_area(engine_animation DIRS engine/animation DEPS engine_core)
wren_area(engine_skeleton DIRS engine/skeleton DEPS engine_render engine_animation)
add_library(engine INTERFACE)
target_link_libraries(engine INTERFACE engine_core engine_physics engine_render engine_ui engine_input engine_audio engine_platform
  engine_terrain engine_animation engine_skeleton)

# The maker's general library, then its game framework, modules and plugins.
wren_area(wrenlib DIRS Assets/Vendor/WrenLib DEPS engine fmt::fmt)
wren_area(plugins DIRS Assets/Plugins DEPS wrenlib)

# The game itself: its code and the small scene scripts of level props.
wren_area(game_code DIRS Assets/Code Assets/MiniScripts DEPS plugins)

# What every test executable shares: the headless engine fixture (tests/support/).
if(WREN_BUILD_TESTS)
  add_library(wren_test_support INTERFACE)
  target_link_libraries(wren_test_support INTERFACE wren_options engine GTest::gtest)
endif()

# Tests: one executable per engine folder and per library folder.
foreach(dir core log prefs data physics render ui input audio platform terrain animation skeleton)
  if(dir STREQUAL "log" OR dir STREQUAL "prefs" OR dir STREQUAL "data")
    set(dep engine_core)
  else()
    set(dep engine_${dir})
  endif()
  wren_tests(test_engine_${dir} DIRS engine/${dir} DEPS ${dep} engine)
endforeach()

file(GLOB wrenlib_test_dirs LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tests/Assets/Vendor/WrenLib/*)
foreach(d ${wrenlib_test_dirs})
  if(IS_DIRECTORY ${d})
    get_filename_component(n ${d} NAME)
    wren_tests(test_wrenlib_${n} DIRS Assets/Vendor/WrenLib/${n} DEPS wrenlib)
  endif()
endforeach()

# tests/Assets/Plugins/<X>/ (and <modules|Vendor>/<X>/) -> test_plugins_<X>
file(GLOB plugin_test_dirs LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tests/Assets/Plugins/*)
foreach(d ${plugin_test_dirs})
  if(NOT IS_DIRECTORY ${d})
    continue()
  endif()
  get_filename_component(n ${d} NAME)
  if(n STREQUAL "modules" OR n STREQUAL "Vendor")
    file(GLOB inner LIST_DIRECTORIES true ${d}/*)
    foreach(i ${inner})
      if(IS_DIRECTORY ${i})
        get_filename_component(m ${i} NAME)
        string(MAKE_C_IDENTIFIER ${m} mid)
        wren_tests(test_plugins_${mid} DIRS Assets/Plugins/${n}/${m} DEPS plugins)
      endif()
    endforeach()
  else()
    string(MAKE_C_IDENTIFIER ${n} nid)
    wren_tests(test_plugins_${nid} DIRS Assets/Plugins/${n} DEPS plugins)
  endif()
endforeach()

# tests/Assets/Code/<X>/ -> test_game_<X>; tests/Assets/MiniScripts/ -> test_game_MiniScripts
file(GLOB game_test_dirs LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tests/Assets/Code/*)
foreach(d ${game_test_dirs})
  if(IS_DIRECTORY ${d})
    get_filename_component(n ${d} NAME)
    string(MAKE_C_IDENTIFIER ${n} nid)
    wren_tests(test_game_${nid} DIRS Assets/Code/${n} DEPS game_code)
  endif()
endforeach()
wren_tests(test_game_MiniScripts DIRS Assets/MiniScripts DEPS game_code)

wren_tests(test_app DIRS app DEPS engine)
