// Name comparison and path lookup in the in-memory registry hive.
#include "platform/shell/registry_tree.h"

#include <algorithm>

namespace {

// Only the bytes 'A' to 'Z' change ('Q' becomes 'q'), so the bytes of non-ASCII characters compare
// exactly and no locale plays a part.
char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool RegistryNameLess::operator()(std::string_view a, std::string_view b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // Unsigned comparison puts bytes above 0x7F after ASCII whether or not char is signed.
        return static_cast<unsigned char>(FoldAscii(x)) < static_cast<unsigned char>(FoldAscii(y));
    });
}

bool SameRegistryName(std::string_view a, std::string_view b) {
    // The sizes are compared first because this form of std::equal would read past the end of a
    // shorter b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return FoldAscii(x) == FoldAscii(y);
           });
}

const RegistryKey* FindRegistryKey(const RegistryKey& root, std::string_view path) {
    const RegistryKey* key = &root;
    while (!path.empty()) {
        const std::size_t separator = path.find('\\');
        const std::string_view name = path.substr(0, separator);
        const auto found = key->subkeys.find(name);
        if (found == key->subkeys.end()) return nullptr;
        key = &found->second;
        // Without the npos case, npos + 1 would wrap to 0 and path would never get shorter. A
        // trailing '\\' leaves an empty rest, so "A\\" finds the same key as "A".
        path =
            separator == std::string_view::npos ? std::string_view{} : path.substr(separator + 1);
    }
    return key;
}
