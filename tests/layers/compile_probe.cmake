# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later

# Compiles PROBE with the include folders INCLUDES (a list) and checks the outcome:
# EXPECTED FOUND, it compiles; REFUSED, the compiler stops because HEADER is not found.
foreach(folder ${INCLUDES})
    list(APPEND flags -I${folder})
endforeach()
execute_process(
    COMMAND ${COMPILER} -std=c++20 -fsyntax-only ${flags} ${PROBE}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(EXPECTED STREQUAL "FOUND")
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${HEADER} should be found from this layer:\n${output}")
    endif()
elseif(status EQUAL 0)
    message(FATAL_ERROR "${HEADER} was found from a layer below it: the fence is open.")
else()
    string(FIND "${output}" "${HEADER}: No such file or directory" missing)
    if(missing EQUAL -1)
        message(FATAL_ERROR "the probe failed, but not for want of ${HEADER}:\n${output}")
    endif()
endif()
