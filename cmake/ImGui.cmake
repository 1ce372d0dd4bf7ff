# The immediate-mode GUI library of the developer overlays, from the system package (scripts/setup.sh):
# the library itself, and its SDL2 platform and SDL renderer backends, which the package ships as sources
# only. The backends are built here from where the package puts them, as system code: none of the
# project's warnings, never -Werror, no sanitizers.
find_package(PkgConfig REQUIRED)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_get_variable(IMGUI_PREFIX imgui prefix)
find_path(WREN_IMGUI_BACKEND_SOURCES imgui_impl_sdlrenderer.cpp
          PATHS ${IMGUI_PREFIX}/share/doc/libimgui-dev/examples/backends /usr/share/doc/libimgui-dev/examples/backends
          NO_DEFAULT_PATH)
find_path(WREN_IMGUI_BACKEND_HEADERS imgui_impl_sdlrenderer.h PATHS ${IMGUI_INCLUDE_DIRS} PATH_SUFFIXES backends
          NO_DEFAULT_PATH)
if(NOT WREN_IMGUI_BACKEND_SOURCES OR NOT WREN_IMGUI_BACKEND_HEADERS)
  message(FATAL_ERROR "the imgui package's SDL backends are missing (scripts/setup.sh installs libimgui-dev)")
endif()
add_library(imgui_sdl_backends STATIC ${WREN_IMGUI_BACKEND_SOURCES}/imgui_impl_sdl.cpp
                                      ${WREN_IMGUI_BACKEND_SOURCES}/imgui_impl_sdlrenderer.cpp)
# The sources name their headers without the folder; code of ours includes <backends/...>.
target_include_directories(imgui_sdl_backends SYSTEM PRIVATE ${WREN_IMGUI_BACKEND_HEADERS})
target_compile_options(imgui_sdl_backends PRIVATE -w)
target_link_libraries(imgui_sdl_backends PUBLIC PkgConfig::IMGUI SDL2::SDL2)
