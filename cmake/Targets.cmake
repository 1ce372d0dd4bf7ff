wren_layer_check()

# One precompiled header per set of flags (cmake/Areas.cmake): the engine's libraries, everything that
# links Box2D (the physics library and all above the engine), and the test executables.
wren_pch_holder(wren_pch_engine HEADER cmake/pch/Std.hpp DEPS fmt::fmt SDL2::SDL2 nlohmann_json::nlohmann_json)
wren_pch_holder(wren_pch HEADER cmake/pch/Std.hpp DEPS fmt::fmt box2d::box2d SDL2::SDL2 nlohmann_json::nlohmann_json)
if(WREN_BUILD_TESTS)
  wren_pch_holder(wren_pch_tests HEADER cmake/pch/Tests.hpp
                  DEPS fmt::fmt box2d::box2d SDL2::SDL2 nlohmann_json::nlohmann_json GTest::gtest GTest::gmock)
endif()

# The engine layer: one library per concept folder (cmake/Layers.cmake gives the order of the folders).
wren_area(engine_log      DIRS engine/log)
# Stack traces with files and lines: Boost.Stacktrace over libbacktrace, which reads the DWARF line tables.
target_compile_definitions(engine_log PRIVATE BOOST_STACKTRACE_LINK)
# Private: the library's macros would differ from those the precompiled headers were built with.
target_link_libraries(engine_log PRIVATE Boost::stacktrace_backtrace ${CMAKE_DL_LIBS})
wren_area(engine_core     DIRS engine/text engine/json engine/core engine/prefs engine/data DEPS engine_log nlohmann_json::nlohmann_json fmt::fmt SDL2::SDL2)
wren_area(engine_physics  DIRS engine/physics  DEPS engine_core box2d::box2d)
wren_area(engine_render   DIRS engine/render   DEPS engine_core engine_physics SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf)
wren_area(engine_input    DIRS engine/input    DEPS engine_core SDL2::SDL2)
wren_area(engine_ui       DIRS engine/ui       DEPS engine_render engine_input imgui_sdl_backends)
wren_area(engine_audio    DIRS engine/audio    DEPS engine_core SDL2::SDL2 SDL2_mixer::SDL2_mixer)
wren_area(engine_platform DIRS engine/platform DEPS engine_core)
wren_area(engine_terrain  DIRS engine/terrain  DEPS engine_render engine_physics)
wren_area(engine_animation DIRS engine/animation DEPS engine_core)
wren_area(engine_skeleton DIRS engine/skeleton DEPS engine_render engine_animation)
add_library(engine INTERFACE)
target_link_libraries(engine INTERFACE engine_log engine_core engine_physics engine_render engine_ui engine_input engine_audio
  engine_platform engine_terrain engine_animation engine_skeleton)

# The maker's general library, then its game framework, modules and plugins.
# One library per layer of cmake/Layers.cmake, each on the one below; `wrenlib` is all of them.
set(W Assets/Vendor/WrenLib)
wren_area(wrenlib_functional DIRS ${W}/Functional ${W}/System ${W}/Assertions DEPS engine fmt::fmt)
wren_area(wrenlib_collection DIRS ${W}/Collection DEPS wrenlib_functional)
wren_area(wrenlib_data       DIRS ${W}/Data ${W}/Extensions EXCLUDE ${W}/Data/PrefVal DEPS wrenlib_collection)
wren_area(wrenlib_runtime    DIRS ${W}/Logger ${W}/Reactive ${W}/Concurrent DEPS wrenlib_data)
wren_area(wrenlib_services   DIRS ${W}/Data/PrefVal ${W}/Configuration ${W}/stage_serialization
                                  ${W}/ResourceReference ${W}/Pools ${W}/Utilities ${W}/InputUtils ${W}/Import
                             DEPS wrenlib_runtime)
wren_area(wrenlib_components DIRS ${W}/Components ${W}/Binding DEPS wrenlib_services)
wren_area(wrenlib_tween      DIRS ${W}/Tween DEPS wrenlib_components)
wren_area(wrenlib_android    DIRS ${W}/Android ${W}/Platform DEPS wrenlib_tween)
set(wrenlib_layers wrenlib_functional wrenlib_collection wrenlib_data wrenlib_runtime wrenlib_services
                   wrenlib_components wrenlib_tween wrenlib_android)
add_library(wrenlib INTERFACE)
target_link_libraries(wrenlib INTERFACE ${wrenlib_layers})
wren_use_pch(wren_pch_engine engine_core engine_render engine_input engine_ui engine_audio engine_platform
  engine_animation engine_skeleton)
wren_use_pch(wren_pch engine_physics engine_terrain ${wrenlib_layers})
foreach(t engine_log engine_core engine_physics engine_render engine_input engine_ui engine_audio engine_platform
          engine_terrain engine_animation engine_skeleton
          ${wrenlib_layers})
  add_dependencies(${t} wren_layers)
endforeach()
wren_area(plugins DIRS Assets/Plugins DEPS wrenlib)
wren_use_pch(wren_pch plugins)

# The game itself: its code and the small scene scripts of level props.
wren_area(game_code DIRS Assets/Code Assets/MiniScripts DEPS plugins)
wren_use_pch(wren_pch game_code)
add_dependencies(plugins wren_layers)
add_dependencies(game_code wren_layers)

# What every test executable shares: the headless engine fixture (tests/support/).
if(WREN_BUILD_TESTS)
  add_library(wren_test_support INTERFACE)
  target_link_libraries(wren_test_support INTERFACE wren_options wren_source_dir engine GTest::gtest)
endif()

# The stack trace tests check files and lines, which need line tables even in a build without debug
# information (the CI preset): these units get them, and parse their headers (a precompiled header built
# without debug information cannot serve a unit with it).
set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/engine/log/StackTraceTest.cpp
                            ${CMAKE_SOURCE_DIR}/tests/Assets/Vendor/WrenLib/Logger/BacktraceTest.cpp
                            PROPERTIES COMPILE_OPTIONS "-g1" SKIP_PRECOMPILE_HEADERS ON)

# Tests: one executable per engine folder and per library folder.
foreach(dir core log text prefs data physics render ui input audio platform terrain animation skeleton)
  if(dir STREQUAL "log" OR dir STREQUAL "text" OR dir STREQUAL "prefs" OR dir STREQUAL "data")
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

# The layer check: it fires on includes that reach up and on folder cycles (small trees made by the
# test), and the tree itself holds, owed includes that are paid included (the same check the build runs).
if(WREN_BUILD_TESTS)
  add_test(NAME layers.check_fires
           COMMAND ${CMAKE_COMMAND} -DCHECK=${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake
                   -DWORK_DIR=${CMAKE_BINARY_DIR}/layer-check-trees -P
                   ${CMAKE_SOURCE_DIR}/tests/cmake/CheckLayersTest.cmake)
  add_test(NAME layers.tree_holds COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DSTALE_DEBTS=FAIL -P
                                          ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake)
endif()
