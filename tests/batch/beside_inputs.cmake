# SPDX-License-Identifier: MIT
# Results written beside their inputs: several files given in a console, and
# files given by the file manager to a program with a console of its own
# (VELMORA_BATCH_OWN_CONSOLE stands in for it), which then waits for a key.
# A result already there is never replaced, nor is an input.
#
#   cmake -Dprogram=<velmora-batch> [-Demulator=<runner>] -Dwork=<folder>
#         -Dgood=<sheet> -Dexpected=<its result> -Dworkbook=<a workbook>
#         -P beside_inputs.cmake
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}/站")
file(COPY_FILE "${good}" "${work}/站/读数.csv")
file(COPY_FILE "${good}" "${work}/second.csv")
file(COPY_FILE "${workbook}" "${work}/workbook.csv")
file(WRITE "${work}/keys" "\n")
set(ENV{LC_ALL} C.UTF-8)

function(run expected_status)
  execute_process(COMMAND ${emulator} "${program}" ${ARGN}
                  WORKING_DIRECTORY "${work}" INPUT_FILE "${work}/keys" RESULT_VARIABLE result
                  OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 120)
  if(NOT result STREQUAL expected_status)
    message(FATAL_ERROR "${ARGN}: status ${result}, expected ${expected_status}\n"
                        "stdout:\n${output}\nstderr:\n${errors}")
  endif()
  set(output "${output}" PARENT_SCOPE)
  set(errors "${errors}" PARENT_SCOPE)
endfunction()

function(expect_result name)
  file(READ "${work}/${name}" written HEX)
  file(READ "${expected}" wanted HEX)
  if(NOT written STREQUAL wanted)
    message(FATAL_ERROR "${name} is not the result")
  endif()
endfunction()

# Several files from a console: each result beside its input, a line for
# each, the worst status of them; no question, no waiting.
run(2 站/读数.csv second.csv workbook.csv)
expect_result(站/读数-结果.csv)
expect_result(second-结果.csv)
if(NOT output MATCHES "读数-结果\\.csv: 12 行, 5 行没有算出, 0 行跳过 \\(rows: 12, not computed: 5, skipped: 0\\)"
   OR output MATCHES "按任意键" OR NOT errors MATCHES "workbook\\.csv: 这是 Excel 工作簿"
   OR EXISTS "${work}/workbook-结果.csv")
  message(FATAL_ERROR "several files:\nstdout:\n${output}\nstderr:\n${errors}")
endif()

# From the file manager, again: the results there are kept, the new ones
# take the next free names; the console waits for a key before it closes.
set(ENV{VELMORA_BATCH_OWN_CONSOLE} 1)
run(1 站/读数.csv)
expect_result(站/读数-结果.csv)
expect_result("站/读数-结果 (2).csv")
if(NOT output MATCHES "-> 站/读数-结果 \\(2\\)\\.csv: .*按任意键关闭窗口[^\n]*\n$")
  message(FATAL_ERROR "from the file manager:\n${output}")
endif()

# English names; and a double-click without files shows how to use it.
run(1 --header en second.csv)
if(NOT EXISTS "${work}/second-results.csv")
  message(FATAL_ERROR "no second-results.csv")
endif()
run(0)
if(NOT output MATCHES "^用法: .*Usage: .*按任意键关闭窗口")
  message(FATAL_ERROR "a double-click:\n${output}")
endif()
