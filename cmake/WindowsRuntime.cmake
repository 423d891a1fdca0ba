# SPDX-FileCopyrightText: 2026 The Adjective developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What the program needs beside its .exe on Windows, for the portable folder,
# the installer and the tests under Wine:
#   ADJECTIVE_WINDOWS_RUNTIME_DLLS  the MinGW runtime (C++ library, GCC's
#                                   support, POSIX threads), found by the compiler
#   ADJECTIVE_QT_BIN_DIR            the folder of Qt's DLLs
set(ADJECTIVE_WINDOWS_RUNTIME_DLLS)
foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "The compiler does not know where ${dll} is")
    endif()
    get_filename_component(path "${path}" REALPATH)
    list(APPEND ADJECTIVE_WINDOWS_RUNTIME_DLLS "${path}")
endforeach()
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(ADJECTIVE_QT_BIN_DIR "${qt_core_dll}" DIRECTORY)
