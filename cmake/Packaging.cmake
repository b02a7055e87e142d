# The Debian package, built by `cpack -G DEB` from the install rules (scripts/package runs it):
# ravune_<version>_<architecture>.deb with both programs and the files of share/. Included
# from the top CMakeLists.txt after every install rule.

# The package promises the window; a build without it makes none.
if(NOT RAVUNE_BUILD_GUI)
    return()
endif()

set(RAVUNE_PACKAGE_MAINTAINER "The Ravune authors <maintainers@ravune.org>"
    CACHE STRING "The Maintainer field of the Debian package: a name and an e-mail address")

set(CPACK_GENERATOR DEB)
# The values below go into CPackConfig.cmake unchanged, quotes and backslashes included.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME ravune)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Ravune authors")
set(CPACK_PACKAGE_CONTACT "${RAVUNE_PACKAGE_MAINTAINER}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

# Debian ships stripped programs; the symbols stay in the build folder's copies.
set(CPACK_STRIP_FILES ON)
# Directories 0755 whatever the umask of the one who builds: Debian's tools refuse others.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${RAVUNE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends is computed by dpkg-shlibdeps from the libraries the programs link (Qt 6, GMP, the C++
# runtime), so it names the Debian packages of the very versions the build used.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads the window's platform plugin at run time, so dpkg-shlibdeps never sees it: without
# the xcb plugin the window cannot start on an X11 desktop (nor under XWayland). The package that
# holds it is added to Depends where it is not already the one of the Qt Gui library, which
# dpkg-shlibdeps names (Debian 12 ships both in libqt6gui6; a Recommends would be left out by
# apt-get install --no-install-recommends).
find_package(Qt6 REQUIRED COMPONENTS Gui)
get_target_property(qt_gui_library Qt6::Gui LOCATION)
set(xcb_plugin "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/platforms/libqxcb.so")
# The Debian package that installed file, empty where dpkg does not know it.
function(ravune_debian_package_of result file)
    execute_process(COMMAND dpkg-query --search "${file}" OUTPUT_VARIABLE owner
                    RESULT_VARIABLE status ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(package "")
    if(status EQUAL 0)
        string(REGEX REPLACE "^([^:,]+).*" "\\1" package "${owner}")
    endif()
    set(${result} "${package}" PARENT_SCOPE)
endfunction()
ravune_debian_package_of(xcb_package "${xcb_plugin}")
ravune_debian_package_of(qt_gui_package "${qt_gui_library}")
if(NOT xcb_package)
    message(WARNING "no Debian package holds ${xcb_plugin}: the package's Depends cannot name it")
elseif(NOT xcb_package STREQUAL qt_gui_package)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${xcb_package}")
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for long numbers in any radix")
set(CPACK_PACKAGE_DESCRIPTION [[
Ravune adds, subtracts, multiplies and divides two numbers of up to 1024
digits in one radix from 2 to 255. Every result is cut, never rounded, to
the chosen digit count, or shown as OVERFLOW when it does not fit or the
divisor is zero.

Digits are written with one character each, from "0" upward in every radix.
The package holds the calculator window (ravune) and the command-line
calculator ravune-calc, which prints exactly the texts the window shows and
also reads a stream of calculations in batch.]])

# A source archive holds the tracked tree only, not the build folders.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/build[^/]*/" "/out/")

include(CPack)
