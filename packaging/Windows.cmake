# SPDX-FileCopyrightText: 2026 The Adjective developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What a Windows user expects of a program: the icon and version information
# on the .exe, a folder that holds everything it needs (the .exe, Qt's DLLs
# and plugins, the MinGW runtime), and that folder as a portable .zip and as
# an installer (CPack's NSIS) with a Start-menu entry and an uninstaller,
# installed for the user alone, without administrator rights.
include(${PROJECT_SOURCE_DIR}/cmake/WindowsRuntime.cmake)

set(ADJECTIVE_DISPLAY_NAME "Имя прилагательное")
set(CPACK_PACKAGE_VENDOR "The Adjective developers")

# The icon: the window icon's own drawing at the sizes Windows asks for, the
# largest kept as PNG inside the .ico.
set(icon_svg "${PROJECT_SOURCE_DIR}/assets/pictures/shell/app_icon.svg")
set(icon_ico "${CMAKE_CURRENT_BINARY_DIR}/adjective.ico")
find_program(ICOTOOL_EXECUTABLE icotool REQUIRED)
set(icon_pngs)
foreach(size IN ITEMS 16 24 32 48 64 256)
    set(png "${CMAKE_CURRENT_BINARY_DIR}/icon/${size}.png")
    add_custom_command(
        OUTPUT "${png}"
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                "$<TARGET_FILE:rasterize>" "${icon_svg}" "${png}" ${size} ${size}
        DEPENDS rasterize "${icon_svg}"
        COMMENT "Rendering the program's icon at ${size}x${size}"
        VERBATIM)
    if(size EQUAL 256)
        list(APPEND icon_pngs --raw=${png})
    else()
        list(APPEND icon_pngs ${png})
    endif()
endforeach()
list(TRANSFORM icon_pngs REPLACE "^--raw=" "" OUTPUT_VARIABLE icon_files)
add_custom_command(
    OUTPUT "${icon_ico}"
    COMMAND "${ICOTOOL_EXECUTABLE}" --create --output=${icon_ico} ${icon_pngs}
    DEPENDS ${icon_files}
    COMMENT "Making the program's icon for Windows"
    VERBATIM)
add_custom_target(windows_icon DEPENDS "${icon_ico}")

set(resource "${CMAKE_CURRENT_BINARY_DIR}/adjective.rc")
configure_file(windows/adjective.rc.in "${resource}" @ONLY)
target_sources(adjective PRIVATE "${resource}")
set_source_files_properties("${resource}" PROPERTIES OBJECT_DEPENDS "${icon_ico}")
add_dependencies(adjective windows_icon)

# The folder: Qt's libraries and the plugins the program loads (the Windows
# platform, its style, the JPEG and other image formats) where Qt looks for
# them beside the .exe, and the MinGW runtime.
foreach(library IN ITEMS Core Gui Widgets)
    install(FILES "$<TARGET_FILE:Qt6::${library}>" DESTINATION .)
endforeach()
install(FILES "$<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>" DESTINATION platforms)
install(FILES "$<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>" DESTINATION styles)
foreach(plugin IN ITEMS QGifPlugin QICOPlugin QJpegPlugin)
    install(FILES "$<TARGET_FILE:Qt6::${plugin}>" DESTINATION imageformats)
endforeach()
# The runtime as shipped, without the debugging information Debian keeps in
# it (nine tenths of the C++ library's size).
set(runtime_dlls)
foreach(dll IN LISTS ADJECTIVE_WINDOWS_RUNTIME_DLLS)
    get_filename_component(name "${dll}" NAME)
    set(stripped "${CMAKE_CURRENT_BINARY_DIR}/runtime/${name}")
    add_custom_command(
        OUTPUT "${stripped}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/runtime"
        COMMAND "${CMAKE_STRIP}" --strip-unneeded -o "${stripped}" "${dll}"
        DEPENDS "${dll}"
        COMMENT "Stripping ${name}"
        VERBATIM)
    list(APPEND runtime_dlls "${stripped}")
endforeach()
add_custom_target(windows_runtime ALL DEPENDS ${runtime_dlls})
install(FILES ${runtime_dlls} DESTINATION .)
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION . RENAME LICENSE.txt)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME adjective)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${ADJECTIVE_DISPLAY_NAME}")
set(CPACK_SYSTEM_NAME win64)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "${ADJECTIVE_DISPLAY_NAME}")
set(CPACK_PACKAGE_EXECUTABLES adjective "${ADJECTIVE_DISPLAY_NAME}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")

set(CPACK_NSIS_PACKAGE_NAME "${ADJECTIVE_DISPLAY_NAME}")
set(CPACK_NSIS_DISPLAY_NAME "${ADJECTIVE_DISPLAY_NAME}")
set(CPACK_NSIS_MUI_ICON "${icon_ico}")
set(CPACK_NSIS_MUI_UNIICON "${icon_ico}")
set(CPACK_NSIS_INSTALLED_ICON_NAME adjective.exe)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# For the user alone: into the user's own programs folder, the Start-menu
# entry and the uninstaller's registration the user's too, so that no
# administrator is asked. CPack's own installer asks for one and installs for
# all users when it may; its script is taken with those lines changed.
set(CPACK_NSIS_INSTALL_ROOT "$LOCALAPPDATA\\\\Programs")
file(READ "${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in" script)
foreach(change IN ITEMS "RequestExecutionLevel admin|RequestExecutionLevel user"
                        "SetShellVarContext all|SetShellVarContext current")
    string(REPLACE "|" ";" change "${change}")
    list(GET change 0 from)
    list(GET change 1 to)
    string(FIND "${script}" "${from}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "CPack's NSIS script has no '${from}' to change")
    endif()
    string(REPLACE "${from}" "${to}" script "${script}")
endforeach()
# A 64-bit installer for the 64-bit program, in Unicode for the Russian
# texts; said after the script's first line (a comment behind the byte-order
# mark that says UTF-8).
string(FIND "${script}" "\n" first_line_end)
string(SUBSTRING "${script}" 0 ${first_line_end} first_line)
string(SUBSTRING "${script}" ${first_line_end} -1 rest)
file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/nsis/NSIS.template.in" "${first_line}\nTarget amd64-unicode${rest}")
set(CPACK_MODULE_PATH "${CMAKE_CURRENT_BINARY_DIR}/nsis")
include(CPack)
