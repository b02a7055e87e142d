// The classes root of the registry, which this platform lacks: a tree of keys kept in
// <config>/<application name>/classes-root.ini, one section "[path]" per key, "@=" for a
// default value and "\"name\"=" for each named value, strings in double quotes with \\, \", \n
// and \r escaped. QSettings would not keep this form as it stands, so it is read and written
// here.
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

// The file's text: a comment naming the application, then root's keys depth first, each with a
// section of its own so that a key without values survives.
std::string WriteClassesRootText(const RegistryKey& root, std::string_view applicationName);

// Reads the file's text (LF or CRLF line ends, ';' comments). False with a message naming the
// line when it is malformed; root is then unchanged.
bool ReadClassesRootText(std::string_view text, RegistryKey& root, std::string& error);

// Reads the running application's file; a missing file is an empty root. False with a message
// naming the file when it cannot be read or is malformed.
bool LoadClassesRoot(RegistryKey& root, std::string& error);

// Writes the file whole through a temporary file renamed over the old one, creating its folder.
// False with a message naming the file on failure, when the old file is left as it was.
bool SaveClassesRoot(const RegistryKey& root, std::string& error);
