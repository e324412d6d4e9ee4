# SPDX-License-Identifier: MIT
# Starts the program where no platform can open a window and expects the one
# sentence naming xvfb-run on stderr, nothing else, and status 1.
#
#   cmake -Dprogram=<velmora> [-Demulator=<runner>] [-Ddisplay=<DISPLAY>]
#         [-Dwayland=<WAYLAND_DISPLAY>] [-Dplatform=<QT_QPA_PLATFORM>] -P expect_no_display.cmake
#
# The emulator (Wine's runner in a Windows build) starts the program as CTest
# would start it.
foreach(variable DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM WINEQT_QPA_PLATFORM)
  unset(ENV{${variable}})
endforeach()
if(display)
  set(ENV{DISPLAY} "${display}")
endif()
if(wayland)
  set(ENV{WAYLAND_DISPLAY} "${wayland}")
endif()
if(platform)
  set(ENV{QT_QPA_PLATFORM} "${platform}")
endif()

execute_process(COMMAND ${emulator} ${program}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 60)
set(expected "^There is no display[^\n]*xvfb-run -a [^\n]*velmora(\\.exe)?\r?\n$")
if(NOT status EQUAL 1 OR NOT output STREQUAL "" OR NOT errors MATCHES "${expected}")
  message(FATAL_ERROR "expected the no-display sentence and status 1, got status ${status}\n"
                      "stdout:\n${output}\nstderr:\n${errors}")
endif()
