# SPDX-License-Identifier: MIT
# Runs velmora-batch as a user would and checks what it does.
#
#   cmake -Dprogram=<velmora-batch> [-Demulator=<runner>] -Dwork=<folder>
#         [-Dargs=a|b|c] [-Dstdin=<file>] [-Dstatus=<n>] [-Dexpected=<file>]
#         [-Doutput_matches=<regex>] [-Derror_matches=<regex>] [-Dcopy=<from>|<to>]
#         -P run_batch.cmake
#
# Arguments are separated by "|". The program runs in <work>, which is made
# afresh; -Dcopy puts a file there first (under a name of its own, to try
# names in Chinese). Standard output must equal <expected> byte for byte, or
# match <output_matches>; standard error must match <error_matches>, or be
# empty when that is not given.
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
if(copy)
  string(REPLACE "|" ";" copy "${copy}")
  list(GET copy 0 from)
  list(GET copy 1 to)
  file(COPY_FILE "${from}" "${work}/${to}")
endif()
string(REPLACE "|" ";" args "${args}")
if(NOT DEFINED status)
  set(status 0)
endif()
# Wine reads the command line in the locale's encoding: UTF-8, as a Chinese
# file name is written here.
set(ENV{LC_ALL} C.UTF-8)

set(input_option)
if(stdin)
  set(input_option INPUT_FILE "${stdin}")
endif()
execute_process(COMMAND ${emulator} "${program}" ${args}
                WORKING_DIRECTORY "${work}" ${input_option}
                OUTPUT_FILE "${work}/stdout" ERROR_VARIABLE errors
                RESULT_VARIABLE result TIMEOUT 120)

set(problems)
if(NOT result STREQUAL status)
  string(APPEND problems "status ${result}, expected ${status}\n")
endif()
file(READ "${work}/stdout" output)
if(expected)
  file(READ "${work}/stdout" output_hex HEX)
  file(READ "${expected}" expected_hex HEX)
  if(NOT output_hex STREQUAL expected_hex)
    string(APPEND problems "standard output differs from ${expected}\n")
  endif()
endif()
if(output_matches AND NOT output MATCHES "${output_matches}")
  string(APPEND problems "standard output does not match ${output_matches}\n")
endif()
if(error_matches)
  if(NOT errors MATCHES "${error_matches}")
    string(APPEND problems "standard error does not match ${error_matches}\n")
  endif()
elseif(NOT errors STREQUAL "")
  string(APPEND problems "standard error is not empty\n")
endif()
if(problems)
  message(FATAL_ERROR "${problems}stdout:\n${output}\nstderr:\n${errors}")
endif()
