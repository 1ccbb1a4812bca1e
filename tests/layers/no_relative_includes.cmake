# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when a source file under one of ROOTS includes a quoted path that climbs out of its
# folder ("../"), which would reach past the layer fence.
foreach(root ${ROOTS})
    file(GLOB_RECURSE sources ${root}/*.h ${root}/*.cpp ${root}/*.inc ${root}/*.in)
    foreach(source ${sources})
        file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]*\\.\\./")
        foreach(line ${lines})
            string(APPEND found "\n${source}: ${line}")
        endforeach()
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "includes that climb out of their folder:${found}")
endif()
