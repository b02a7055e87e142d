// Finding resources by id in a program's table.
#include "platform/shell/module_resources.h"

namespace {

template <typename Resource>
const Resource* FindById(std::span<const Resource> resources, UINT id) {
    for (const Resource& resource : resources)
        if (resource.id == id) return &resource;
    return nullptr;
}

}  // namespace

const MenuResource* FindMenuResource(HINSTANCE module, UINT id) {
    return module ? FindById(module->menus, id) : nullptr;
}

const AcceleratorResource* FindAcceleratorResource(HINSTANCE module, UINT id) {
    return module ? FindById(module->accelerators, id) : nullptr;
}

const char* FindStringResource(HINSTANCE module, UINT id) {
    const StringResource* found = module ? FindById(module->strings, id) : nullptr;
    return found ? found->text : nullptr;
}

const IconResource* FindIconResource(HINSTANCE module, UINT id) {
    return module ? FindById(module->icons, id) : nullptr;
}

const RawResource* FindRawResource(HINSTANCE module, std::string_view type, UINT id) {
    if (module == nullptr) return nullptr;
    for (const RawResource& resource : module->raw)
        if (resource.id == id && type == resource.type) return &resource;
    return nullptr;
}

std::string DocumentStringField(const char* documentString, int index) {
    std::string_view rest = documentString ? documentString : "";
    for (int i = 0; i < index; ++i) {
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos) return std::string();
        rest.remove_prefix(end + 1);
    }
    return std::string(rest.substr(0, rest.find('\n')));
}
