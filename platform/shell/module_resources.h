// A program's resources as plain data: menus, accelerator tables, strings, icons, the version
// block and raw resources such as registrar scripts. A program hands its one table to the
// framework, which finds resources by id in it.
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
    std::span<const MenuItemResource> bar;  // the items on the menu bar itself
};

// Accelerator flags; every entry here is a virtual-key entry.
inline constexpr BYTE FVIRTKEY = 0x01;
inline constexpr BYTE FSHIFT = 0x04;
inline constexpr BYTE FCONTROL = 0x08;
inline constexpr BYTE FALT = 0x10;

// The virtual-key codes the accelerator tables use besides letters ('A' .. 'Z').
inline constexpr WORD VK_BACK = 0x08;
inline constexpr WORD VK_INSERT = 0x2D;
inline constexpr WORD VK_DELETE = 0x2E;
inline constexpr WORD VK_F6 = 0x75;

struct AcceleratorEntry {
    BYTE flags;
    WORD key;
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

// A resource of a named type, handed out as bytes ("REGISTRY" scripts).
struct RawResource {
    const char* type;
    UINT id;
    std::string_view data;
};

struct ModuleResources {
    std::span<const MenuResource> menus = {};
    std::span<const AcceleratorResource> accelerators = {};
    std::span<const StringResource> strings = {};
    std::span<const IconResource> icons = {};
    std::span<const RawResource> raw = {};
    const VersionResource* version = nullptr;
    // The desktop entry that describes the program, without ".desktop"; null for the
    // executable's name.
    const char* desktopEntry = nullptr;
};

// The handle by which the framework names a program's resources.
using HINSTANCE = const ModuleResources*;

// The resource of that id in one of a table's lists (module->menus, ...); nullptr when absent.
template <typename Resource>
const Resource* FindResource(std::span<const Resource> resources, UINT id) {
    for (const Resource& resource : resources)
        if (resource.id == id) return &resource;
    return nullptr;
}

// The text of string id; nullptr when the table has none.
inline const char* FindStringResource(HINSTANCE module, UINT id) {
    const StringResource* found = FindResource(module->strings, id);
    return found ? found->text : nullptr;
}

// The raw resource of that type (compared exactly) and id; nullptr when the table has none.
inline const RawResource* FindRawResource(HINSTANCE module, std::string_view type, UINT id) {
    for (const RawResource& resource : module->raw)
        if (resource.id == id && type == resource.type) return &resource;
    return nullptr;
}
