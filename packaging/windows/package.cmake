# SPDX-License-Identifier: MIT
# The Windows program as a portable zip and an NSIS installer:
#
#   cpack --config <build dir>/CPackConfig.cmake
#
# Both hold one folder: velmora.exe, the console program velmora-batch.exe,
# the batch window velmora-batch-window.exe,
# the Qt and MinGW runtime DLLs, the Qt plugins the window loads (windows
# platform, Vista style), Qt's zh_CN translation, qt.conf and the licences. The fallback faces for 宋体 and 方正姚体 are
# compiled into the program, as on Linux.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets)
set(qt_files
    $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>)

install(TARGETS velmora RUNTIME DESTINATION .)
if(VELMORA_BUILD_BATCH)
  install(TARGETS velmora-batch velmora-batch-window RUNTIME DESTINATION .)
endif()
install(FILES ${qt_files} DESTINATION .)
# The page for the browser, to open from the folder or host anywhere.
if(VELMORA_WEB_SITE)
  install(DIRECTORY ${VELMORA_WEB_SITE}/ DESTINATION web)
endif()
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/qt.conf DESTINATION .)
# Qt's translations are the same files on every system: Debian's, of the
# same Qt version.
install(FILES /usr/share/qt6/translations/qtbase_zh_CN.qm DESTINATION translations)

set(mingw_runtime)
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                  OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(runtime_path "${runtime_path}" REALPATH)
  list(APPEND mingw_runtime ${runtime_path})
endforeach()
install(FILES ${mingw_runtime} DESTINATION .)

# Qt's DLLs come with their symbols; the package does not need them.
install(CODE "
  file(GLOB dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\"
                 \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*/*.dll\")
  foreach(dll IN LISTS dlls)
    execute_process(COMMAND ${CMAKE_STRIP} --strip-unneeded \"\${dll}\" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
")

# The licences of what the package holds, from the Debian packages the
# files come from.
set(licence_files
    "Qt (LGPL 3).txt|/usr/share/common-licenses/LGPL-3"
    "Qt (GPL 3, which LGPL 3 extends).txt|/usr/share/common-licenses/GPL-3"
    "Qt copyright.txt|/usr/share/doc/libqt6core6/copyright"
    "MinGW-w64 runtime.txt|/usr/share/doc/mingw-w64-common/copyright"
    "GCC runtime (libstdc++, libgcc).txt|/usr/share/doc/gcc-mingw-w64-base/copyright"
    "AR PL UMing (cut down, compiled in).txt|/usr/share/doc/fonts-arphic-uming/copyright"
    "AR PL UKai (cut down, compiled in).txt|/usr/share/doc/fonts-arphic-ukai/copyright")
foreach(entry IN LISTS licence_files)
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 name)
  list(GET entry 1 source)
  install(FILES ${source} DESTINATION licences RENAME "${name}")
endforeach()
foreach(own LICENSE LICENSE.md LICENSE.txt COPYING)
  if(EXISTS ${PROJECT_SOURCE_DIR}/${own})
    install(FILES ${PROJECT_SOURCE_DIR}/${own} DESTINATION licences RENAME "Velmora.txt")
    break()
  endif()
endforeach()

# --- The packages ---------------------------------------------------------
# CPack's NSIS generator with a template of our own: its stock one builds a
# 32-bit installer for all users, and a 32-bit installer cannot run on a
# 64-bit-only Wine.
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "The Velmora developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_FILE_NAME velmora-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Velmora)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Velmora)
set(CPACK_STRIP_FILES ON)
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_NSIS_EXECUTABLE makensis)
set(CPACK_NSIS_DISPLAY_NAME "${VELMORA_DISPLAY_NAME}")
set(CPACK_NSIS_PACKAGE_NAME "${VELMORA_DISPLAY_NAME}")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/icons/velmora.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/icons/velmora.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME velmora.exe)
set(VELMORA_NSIS_VERSION_QUAD ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
# The batch window's entries are made only where the package holds it; the
# uninstaller removes them whatever the build, after an installer that made them.
set(velmora_nsis_with_batch)
if(VELMORA_BUILD_BATCH)
  set(velmora_nsis_with_batch "!define VELMORA_WITH_BATCH")
endif()
# tools/draw draws the finish page's picture.
set(CPACK_NSIS_DEFINES "
  ${velmora_nsis_with_batch}
  !define VELMORA_DISPLAY_NAME \"${VELMORA_DISPLAY_NAME}\"
  !define VELMORA_BATCH_WINDOW_NAME \"${VELMORA_BATCH_WINDOW_NAME}\"
  !define VELMORA_COPYRIGHT \"${VELMORA_COPYRIGHT}\"
  !define VELMORA_VERSION \"${PROJECT_VERSION}\"
  !define VELMORA_VERSION_QUAD \"${VELMORA_NSIS_VERSION_QUAD}\"
  !define VELMORA_FINISH_BITMAP \"${PROJECT_SOURCE_DIR}/resources/installer/finish.bmp\"")
include(CPack)
