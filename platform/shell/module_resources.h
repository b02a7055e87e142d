// A program's resources as plain data, each list searched by id: menus, accelerator tables,
// strings, icons and registrar scripts, with the version block. A program hands its one table
// to the framework.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/dialog/framework_types.h"

using WORD = std::uint16_t;

enum class MenuItemKind { kCommand, kPopup, kSeparator };

struct MenuItemResource {
    MenuItemKind kind;
    const char* text;  // with '&' before the mnemonic; null for a separator
    int command;       // for kCommand
    std::span<const MenuItemResource> popup = {};  // for kPopup
};

struct MenuResource {
    UINT id;
    std::span<const MenuItemResource> bar;
};

struct AcceleratorEntry {
    const char* keys;  // QKeySequence's portable text: "Ctrl+N", "Shift+Del"
    int command;
};

struct AcceleratorResource {
    UINT id;
    std::span<const AcceleratorEntry> entries;
};

struct StringResource {
    UINT id;
    const char* text;  // UTF-8
};

// One picture of an icon: a file the image readers load, or a Qt resource path (":/...").
struct IconImage {
    int size;  // width and height in pixels
    const char* path;
};

struct IconResource {
    UINT id;
    std::span<const IconImage> images;
};

// A script of resource type "REGISTRY".
struct RegistryScriptResource {
    UINT id;
    std::string_view text;
};

struct VersionString {
    const char* name;  // "FileVersion", "ProductName", ...
    const char* value;
};

struct VersionResource {
    WORD fileVersion[4];
    WORD productVersion[4];
    const char* language;  // the string block's language and code page, "040904B0"
    std::span<const VersionString> strings;
};

struct ModuleResources {
    std::span<const MenuResource> menus = {};
    std::span<const AcceleratorResource> accelerators = {};
    std::span<const StringResource> strings = {};
    std::span<const IconResource> icons = {};
    std::span<const RegistryScriptResource> registryScripts = {};
    const VersionResource* version = nullptr;
    const char* desktopEntry = nullptr;  // without ".desktop"; null for the executable's name
};

// The handle by which the framework names a program's resources.
using HINSTANCE = const ModuleResources*;

// nullptr when the list has no resource of that id.
template <typename Resource>
const Resource* FindResource(std::span<const Resource> resources, UINT id) {
    for (const Resource& resource : resources)
        if (resource.id == id) return &resource;
    return nullptr;
}

inline const char* FindStringResource(HINSTANCE module, UINT id) {
    const StringResource* found = FindResource(module->strings, id);
    return found ? found->text : nullptr;
}
