# SPDX-License-Identifier: MIT
# -o OUT replaces OUT only with a complete result: a run that stops on bad
# input leaves OUT as it was, and no file beside it; OUT may not be the input,
# and a pipe named as OUT stays a pipe.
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

# The input named as the output would be lost: refused, the file untouched.
run(结果.csv 2)
file(READ "${out}" again HEX)
if(NOT again STREQUAL wanted)
  message(FATAL_ERROR "the run over its own input changed it")
endif()

# A pipe named as the output is written to, not replaced by a file.
if(CMAKE_HOST_UNIX AND NOT emulator)
  execute_process(COMMAND mkfifo "${work}/pipe")
  execute_process(
    COMMAND sh -c "cat pipe > from_pipe & \"$0\" -o pipe \"$1\"; status=$?; wait; exit $status"
            "${program}" "${good}"
    WORKING_DIRECTORY "${work}" RESULT_VARIABLE result TIMEOUT 30)
  file(READ "${work}/from_pipe" piped HEX)
  execute_process(COMMAND test -p "${work}/pipe" RESULT_VARIABLE still_pipe)
  if(NOT result STREQUAL 1 OR NOT piped STREQUAL wanted OR NOT still_pipe EQUAL 0)
    message(FATAL_ERROR "-o onto a pipe: status ${result}, pipe kept ${still_pipe}")
  endif()
endif()
