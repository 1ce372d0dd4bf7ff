# wren_area(NAME DIRS dir... [EXCLUDE dir...] DEPS target...)
# One library made of every .cpp below the given folders but not below the excluded ones (header-only when
# there is none).
function(wren_area name)
  cmake_parse_arguments(A "" "" "DIRS;EXCLUDE;DEPS" ${ARGN})
  set(srcs)
  foreach(d ${A_DIRS})
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND srcs ${s})
  endforeach()
  foreach(d ${A_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${d}/")
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_link_libraries(${name} PUBLIC wren_options ${A_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE wren_options ${A_DEPS})
  endif()
endfunction()

# wren_tests(NAME DIRS dir... DEPS target...)
# One test executable made of every .cpp below the given folders under tests/; skipped when empty.
function(wren_tests name)
  if(NOT WREN_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "" "" "DIRS;DEPS" ${ARGN})
  set(srcs)
  foreach(d ${A_DIRS})
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${d}/*.cpp)
    list(APPEND srcs ${s})
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${A_DEPS} wren_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  wren_use_pch(wren_pch_tests ${name})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    # Test discovery passes one value per property here; the presets set the rest of the environment.
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy")
endfunction()

# A build step that fails on an include reaching up a layer (cmake/Layers.cmake) or on a cycle between the
# game's folders; the layered libraries depend on it, so nothing of theirs compiles past a bad include. It
# runs again whenever a header or source of the engine, the library, Plugins or the game changes.
function(wren_layer_check)
  set(globs)
  foreach(d engine Assets/Vendor/WrenLib Assets/Plugins Assets/Code Assets/MiniScripts)
    list(APPEND globs ${CMAKE_SOURCE_DIR}/${d}/*.hpp ${CMAKE_SOURCE_DIR}/${d}/*.cpp)
  endforeach()
  file(GLOB_RECURSE layered CONFIGURE_DEPENDS ${globs})
  set(stamp ${CMAKE_BINARY_DIR}/layers.checked)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DSTAMP=${stamp} -DSTALE_DEBTS=WARN -P
            ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake
    DEPENDS ${layered} ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake ${CMAKE_SOURCE_DIR}/cmake/Layers.cmake
    COMMENT "Checking that includes only reach down the layers"
    VERBATIM)
  add_custom_target(wren_layers ALL DEPENDS ${stamp})
endfunction()

# Precompiled headers. GCC takes a precompiled header only in a unit built with the same flags and macros,
# so each set of flags has one small holder target that builds it, and every target of that set reuses it.
# wren_pch_holder(NAME HEADER header DEPS target...) makes one; wren_use_pch(HOLDER target...) points the
# targets at it.
function(wren_pch_holder name)
  cmake_parse_arguments(A "" "HEADER" "DEPS" ${ARGN})
  if(NOT WREN_PCH)
    return()
  endif()
  add_library(${name} STATIC ${CMAKE_SOURCE_DIR}/cmake/pch/Anchor.cpp)
  target_link_libraries(${name} PUBLIC wren_options ${A_DEPS})
  target_precompile_headers(${name} PRIVATE ${CMAKE_SOURCE_DIR}/${A_HEADER})
endfunction()

function(wren_use_pch holder)
  if(NOT WREN_PCH)
    return()
  endif()
  foreach(t ${ARGN})
    if(TARGET ${t})
      get_target_property(type ${t} TYPE)
      if(NOT type STREQUAL "INTERFACE_LIBRARY")
        target_precompile_headers(${t} REUSE_FROM ${holder})
      endif()
    endif()
  endforeach()
endfunction()
