# Sets RAVUNE_VERSION ("1.0.0.1") from res/version_numbers.h, where the version block, the
# About box and the application read it, so that the project, ravune-calc and the package
# carry the same number and a new version is written in one file. Included before project().
set(ravune_version_header "${CMAKE_CURRENT_LIST_DIR}/../res/version_numbers.h")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${ravune_version_header}")
set(RAVUNE_VERSION "")
foreach(part MAJOR MINOR PATCH BUILD)
    file(STRINGS "${ravune_version_header}" line REGEX "^#define RAVUNE_VERSION_${part} +[0-9]+$")
    list(LENGTH line count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "${ravune_version_header}: expected one line '#define RAVUNE_VERSION_${part} <number>', found ${count}")
    endif()
    string(REGEX REPLACE "^.* ([0-9]+)$" "\\1" number "${line}")
    list(APPEND RAVUNE_VERSION "${number}")
endforeach()
list(JOIN RAVUNE_VERSION "." RAVUNE_VERSION)
