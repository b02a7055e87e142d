// The classes root of the registry, which this platform lacks: a tree of keys kept in
// <config>/<application name>/classes-root.ini, one section "[path]" per key, "@=" for a
// default value and "\"name\"=" for each named value, strings in double quotes with \\, \", \n
// and \r escaped. QSettings would escape the sections' backslashes and the quotes, so the file
// is written here.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// Orders names as the registry compares them: ASCII letters without regard to case.
struct RegistryNameLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

struct RegistryKey {
    std::optional<std::string> defaultValue;
    std::map<std::string, std::string, RegistryNameLess> values;
    std::map<std::string, RegistryKey, RegistryNameLess> subkeys;

    bool operator==(const RegistryKey&) const = default;
};

// A comment naming the application, then root's keys depth first, each in a section of its
// own so that a key without values survives.
std::string WriteClassesRootText(const RegistryKey& root, std::string_view applicationName);

// LF or CRLF line ends, ';' comments. False, with root unchanged and a message naming the line,
// when the text is malformed.
bool ReadClassesRootText(std::string_view text, RegistryKey& root, std::string& error);

// A missing file is an empty root. False with a message naming the file when it cannot be read
// or is malformed.
bool LoadClassesRoot(RegistryKey& root, std::string& error);

// Replaces the file whole (QSaveFile), creating its folder. False with a message naming the
// file on failure, when the old file is left as it was.
bool SaveClassesRoot(const RegistryKey& root, std::string& error);
