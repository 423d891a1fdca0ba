# SPDX-FileCopyrightText: 2026 The Adjective developers
# SPDX-License-Identifier: GPL-3.0-or-later

# read_latest_release(<changelog> <package> <version var> <date var>): the
# version and the date (YYYY-MM-DD) of the latest entry of a Debian changelog.
function(read_latest_release changelog package version_var date_var)
    file(STRINGS "${changelog}" lines)
    list(GET lines 0 head)
    if(NOT head MATCHES "^${package} \\(([^)]+)\\) ")
        message(FATAL_ERROR "${changelog}: the first line is not an entry of ${package}")
    endif()
    set(version "${CMAKE_MATCH_1}")

    # The entry's trailer: " -- Name <address>  Mon, 21 Dec 2026 12:00:00 +0000".
    set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    foreach(line IN LISTS lines)
        if(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
            math(EXPR day "${CMAKE_MATCH_1}")
            list(FIND month_names "${CMAKE_MATCH_2}" month_index)
            set(year "${CMAKE_MATCH_3}")
            break()
        endif()
    endforeach()
    if(NOT DEFINED year OR month_index LESS 0)
        message(FATAL_ERROR "${changelog}: the latest entry has no valid trailer line")
    endif()
    math(EXPR month "${month_index} + 1")
    foreach(part IN ITEMS month day)
        if(${part} LESS 10)
            set(${part} "0${${part}}")
        endif()
    endforeach()

    set(${version_var} "${version}" PARENT_SCOPE)
    set(${date_var} "${year}-${month}-${day}" PARENT_SCOPE)
endfunction()
