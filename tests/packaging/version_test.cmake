# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later

# Both programs give the version CMake gives the project (the one the Debian package
# carries): "calendrier-cli 0.1", "calendrier 0.1". The desktop program answers before it
# opens any window: here it has no display to open one on.
foreach(program IN ITEMS CLI DESKTOP)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                            QT_QPA_PLATFORM=xcb ${${program}} --version
        OUTPUT_VARIABLE out
        ERROR_VARIABLE errors
        RESULT_VARIABLE status)
    get_filename_component(name ${${program}} NAME)
    if(NOT status EQUAL 0 OR NOT errors STREQUAL "" OR NOT out STREQUAL "${name} ${VERSION}\n")
        message(FATAL_ERROR "${name} --version: status ${status}, wrote « ${out} », errors « ${errors} »; "
                            "expected « ${name} ${VERSION} »")
    endif()
endforeach()
