# SPDX-License-Identifier: MIT
# A Windows build made on Linux runs its programs under Wine: CTest starts
# every test, and gtest_discover_tests every test program, through the
# wine-run script configured here into the build folder.
find_program(VELMORA_WINE wine REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Core)

# Wine finds DLLs along WINEPATH: Qt's and the MinGW runtime's.
function(velmora_windows_path unix_path out)
  string(REPLACE "/" "\\" windows_path "Z:${unix_path}")
  set(${out} "${windows_path}" PARENT_SCOPE)
endfunction()

get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qt_bin_dir "${qt_core_dll}" DIRECTORY)
set(dll_dirs ${qt_bin_dir})
foreach(runtime libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                  OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(runtime_dir "${runtime_path}" REALPATH)
  get_filename_component(runtime_dir "${runtime_dir}" DIRECTORY)
  list(APPEND dll_dirs ${runtime_dir})
endforeach()
set(WINE_DLL_PATH "")
foreach(dir IN LISTS dll_dirs)
  velmora_windows_path("${dir}" windows_dir)
  string(APPEND WINE_DLL_PATH "${windows_dir};")
endforeach()

# Qt's offscreen platform on Windows reads fonts from one folder only: the
# window's fallback faces and a Latin face, linked into the build folder.
set(font_dir ${CMAKE_BINARY_DIR}/wine-fonts)
file(MAKE_DIRECTORY ${font_dir})
file(GLOB font_files /usr/share/fonts/truetype/arphic/*.ttc
     /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf)
foreach(font IN LISTS font_files)
  get_filename_component(name "${font}" NAME)
  file(CREATE_LINK "${font}" "${font_dir}/${name}" SYMBOLIC)
endforeach()
velmora_windows_path("${font_dir}" WINE_FONT_DIR)

set(WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${CMAKE_BINARY_DIR}/wine-run @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)
