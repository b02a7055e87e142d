// The program's version, written once: the version block, the application's version and the
// About box all spell it from these numbers.
#pragma once

#define RAVUNE_VERSION_MAJOR 1
#define RAVUNE_VERSION_MINOR 0
#define RAVUNE_VERSION_PATCH 0
#define RAVUNE_VERSION_BUILD 1

#define RAVUNE_VERSION_STRINGIZE_(x) #x
#define RAVUNE_VERSION_STRINGIZE(x) RAVUNE_VERSION_STRINGIZE_(x)

// "1.0.0.1"
#define RAVUNE_VERSION_DOTTED                                                        \
    RAVUNE_VERSION_STRINGIZE(RAVUNE_VERSION_MAJOR)                                   \
    "." RAVUNE_VERSION_STRINGIZE(RAVUNE_VERSION_MINOR) "." RAVUNE_VERSION_STRINGIZE( \
        RAVUNE_VERSION_PATCH) "." RAVUNE_VERSION_STRINGIZE(RAVUNE_VERSION_BUILD)

// "1, 0, 0, 1", as the version block's strings write it.
#define RAVUNE_VERSION_COMMAS                                                          \
    RAVUNE_VERSION_STRINGIZE(RAVUNE_VERSION_MAJOR)                                     \
    ", " RAVUNE_VERSION_STRINGIZE(RAVUNE_VERSION_MINOR) ", " RAVUNE_VERSION_STRINGIZE( \
        RAVUNE_VERSION_PATCH) ", " RAVUNE_VERSION_STRINGIZE(RAVUNE_VERSION_BUILD)
