// RegistryTree — a registry hive held in memory: keys with an optional default value, named
// string values and subkeys, names compared without regard to ASCII case.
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

// True when a and b name the same key or value.
bool SameRegistryName(std::string_view a, std::string_view b);

struct RegistryKey {
    std::optional<std::string> defaultValue;
    std::map<std::string, std::string, RegistryNameLess> values;
    std::map<std::string, RegistryKey, RegistryNameLess> subkeys;

    bool operator==(const RegistryKey&) const = default;
};

// The key at path, names separated by '\\' (an empty path is root itself); nullptr when any
// key on the way is absent.
const RegistryKey* FindRegistryKey(const RegistryKey& root, std::string_view path);
