# SPDX-License-Identifier: MIT
# Readies the Wine prefix of the colour tests: ends its server, which forgets
# any colours a test set and did not put back, and writes the active border
# colour they expect into the registry Windows reads its colour table from.
#   cmake -Dprefix=<dir> -Demulator=<wine-run> -Dactive_border="r g b" -P colours_prefix.cmake
if(EXISTS "${prefix}/system.reg")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env "WINEPREFIX=${prefix}" wineserver -k
                  OUTPUT_QUIET ERROR_QUIET)
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env "VELMORA_WINEPREFIX=${prefix}"
          ${emulator} reg add "HKCU\\Control Panel\\Colors" /v ActiveBorder /t REG_SZ
          /d "${active_border}" /f
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot set the active border colour in ${prefix}")
endif()
