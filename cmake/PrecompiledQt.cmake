# SPDX-FileCopyrightText: 2026 The Adjective developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Qt's headers are most of what the compiler reads in every unit: they are
# precompiled once (PrecompiledQt.h) and the one result is reused by every
# target of the program, its tests and its benchmark, plain and sanitized.
# A target can only reuse a header compiled with its own flags; all of ours
# share them, and -Winvalid-pch (an error under ADJECTIVE_WERROR) says so
# should one ever differ. The clang-tidy run reads each unit without it
# (scripts/check.sh), so an include a unit lacks is still found.
option(ADJECTIVE_PCH "Precompile the Qt headers every unit reads" ON)

set(adjective_pch_owner adjective_qt_pch)
if(ADJECTIVE_PCH)
    add_compile_options(-Winvalid-pch)
    add_library(${adjective_pch_owner} OBJECT "${CMAKE_CURRENT_LIST_DIR}/PrecompiledQt.cpp")
    target_link_libraries(${adjective_pch_owner} PRIVATE Qt6::Widgets)
    set_target_properties(${adjective_pch_owner} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    target_precompile_headers(${adjective_pch_owner} PRIVATE "${CMAKE_CURRENT_LIST_DIR}/PrecompiledQt.h")
endif()

# adjective_reuse_qt_pch(<target>...): the targets read the shared header.
function(adjective_reuse_qt_pch)
    if(NOT ADJECTIVE_PCH)
        return()
    endif()
    foreach(target IN LISTS ARGN)
        target_precompile_headers(${target} REUSE_FROM ${adjective_pch_owner})
    endforeach()
endfunction()
