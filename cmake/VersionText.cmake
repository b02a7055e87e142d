# The --version text of both programs: ravune_version, a header-only library holding
# ravune_version_text.h, made from cmake/version_text.h.in with the version and the copyright
# line of LICENSE ("Copyright (c) 2026 the Ravune authors" is written "Copyright (C) ...", as GNU
# tools write it). Included from the top CMakeLists.txt after project().
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE RAVUNE_COPYRIGHT REGEX "^Copyright \\(c\\) " LIMIT_COUNT 1)
if(NOT RAVUNE_COPYRIGHT)
    message(FATAL_ERROR "LICENSE: no line \"Copyright (c) <year> <holder>\" found")
endif()
string(REPLACE "Copyright (c)" "Copyright (C)" RAVUNE_COPYRIGHT "${RAVUNE_COPYRIGHT}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/version_text.h.in
               ${PROJECT_BINARY_DIR}/include/ravune_version/ravune_version_text.h @ONLY)
add_library(ravune_version INTERFACE)
target_include_directories(ravune_version INTERFACE ${PROJECT_BINARY_DIR}/include/ravune_version)
