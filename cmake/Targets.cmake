# The engine layer: one library per concept folder.
wren_area(engine_core     DIRS engine/core engine/log engine/prefs engine/data DEPS nlohmann_json::nlohmann_json fmt::fmt SDL2::SDL2)
wren_area(engine_physics  DIRS engine/physics  DEPS engine_core box2d::box2d)
wren_area(engine_render   DIRS engine/render   DEPS engine_core SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf)
wren_area(engine_input    DIRS engine/input    DEPS engine_core SDL2::SDL2)
wren_area(engine_ui       DIRS engine/ui       DEPS engine_render engine_input)
wren_area(engine_audio    DIRS engine/audio    DEPS engine_core SDL2::SDL2 SDL2_mixer::SDL2_mixer)
wren_area(engine_platform DIRS engine/platform DEPS engine_core)
add_library(engine INTERFACE)
target_link_libraries(engine INTERFACE engine_core engine_physics engine_render engine_ui engine_input engine_audio engine_platform)

# The maker's general library.
wren_area(wrenlib DIRS Assets/Vendor/WrenLib DEPS engine fmt::fmt)

# Tests: one executable per engine folder and per library folder.
foreach(dir core log prefs data physics render ui input audio platform)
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

wren_tests(test_app DIRS app DEPS engine)
