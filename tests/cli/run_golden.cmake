# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs calendrier-cli with ARGS (a list) and compares its standard output with EXPECTED.
# The run must succeed and write nothing on standard error.
execute_process(COMMAND ${CLI} ${ARGS}
    OUTPUT_FILE ${ACTUAL}
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "calendrier-cli ${ARGS}: exit status ${status}\n${errors}")
endif()
if(NOT errors STREQUAL "")
    message(FATAL_ERROR "calendrier-cli ${ARGS}: unexpected standard error\n${errors}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${EXPECTED} ${ACTUAL}
    RESULT_VARIABLE different)
if(different)
    execute_process(COMMAND diff -u ${EXPECTED} ${ACTUAL})
    message(FATAL_ERROR "calendrier-cli ${ARGS}: output differs from ${EXPECTED}")
endif()
