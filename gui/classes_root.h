// The classes-root file, <config>/<application name>/classes-root.ini, where the registration
// switches write the program's two keys under AppID: a section "[path]" per key, "@=" for a
// default value, "\"name\"=" for a named one, strings quoted with \\, \", \n and \r escaped.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ravune {

// Orders names and key paths as the classes root compares them: ASCII letters without regard to
// case, and a '\\' before everything, so that a key comes right before its subkeys.
struct NameLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

struct ClassesRootKey {
    std::optional<std::string> defaultValue;
    std::map<std::string, std::string, NameLess> values;

    bool operator==(const ClassesRootKey&) const = default;
};

// Every key by its full path ("AppID\\Ravune.EXE"); a key's parents are in it too.
using ClassesRoot = std::map<std::string, ClassesRootKey, NameLess>;

// A comment naming the application, then every key in its own section, values or not.
std::string writeClassesRootText(const ClassesRoot& root, std::string_view applicationName);

// LF or CRLF line ends, ';' comments. False, with root unchanged and a message naming the line,
// when the text is malformed.
bool readClassesRootText(std::string_view text, ClassesRoot& root, std::string& error);

// Registering sets the program's two keys under AppID, unregistering removes them with their
// subkeys; all else in the file is kept, a missing file counts as empty. Read and replaced under
// the file's FileLock, through findFile (at most 1 MiB). False with a message naming the file,
// which is then as it was, when it is unreadable, over 1 MiB, no regular file (a FIFO, a device
// or a link to one), malformed or unwritable.
bool updateRegistration(bool registering, std::string& error);

}  // namespace ravune
