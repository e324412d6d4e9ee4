# SPDX-License-Identifier: MIT
# -o OUT replaces OUT only with a complete result: a run that stops on bad
# input leaves OUT as it was, and no file beside it.
#
#   cmake -Dprogram=<velmora-batch> [-Demulator=<runner>] -Dwork=<folder>
#         -Dgood=<sheet> -Dexpected=<its result> -P output_file.cmake
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
set(out "${work}/结果.csv")
file(WRITE "${out}" "kept\n")
file(WRITE "${work}/bad.csv" "bore,t1,t2,state,dp\n100,95,70,1,1000\n100,95,70,1,\"1000\n")
set(ENV{LC_ALL} C.UTF-8)

function(run sheet expected_status)
  execute_process(COMMAND ${emulator} "${program}" -o 结果.csv "${sheet}"
                  WORKING_DIRECTORY "${work}" RESULT_VARIABLE result
                  OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 120)
  if(NOT result STREQUAL expected_status OR NOT output STREQUAL "")
    message(FATAL_ERROR "${sheet}: status ${result}, expected ${expected_status}\n"
                        "stdout:\n${output}\nstderr:\n${errors}")
  endif()
endfunction()

run(bad.csv 2)
file(READ "${out}" kept)
file(GLOB left "${work}/*")
list(LENGTH left files)
if(NOT kept STREQUAL "kept\n" OR NOT files EQUAL 2)
  message(FATAL_ERROR "a failed run touched the output: ${left}")
endif()

run("${good}" 1)
file(READ "${out}" written HEX)
file(READ "${expected}" wanted HEX)
if(NOT written STREQUAL wanted)
  message(FATAL_ERROR "the output file is not the result")
endif()
