// Finding resources by id in a program's table.
#include "platform/shell/module_resources.h"

// Searches a module's lists, where the first match wins and a miss gives nullptr, and cuts single
// fields out of document strings.
const char* FindStringResource(HINSTANCE module, UINT id) {
    const StringResource* found = FindResource(module->strings, id);
    return found ? found->text : nullptr;
}

const RawResource* FindRawResource(HINSTANCE module, std::string_view type, UINT id) {
    for (const RawResource& resource : module->raw)
        if (resource.id == id && type == resource.type) return &resource;
    return nullptr;
}

// Fields count from 0: with A, B and C separated by line feeds, index 1 gives B and index 3 an
// empty string, as does a null documentString.
std::string DocumentStringField(const char* documentString, int index) {
    std::string_view rest = documentString ? documentString : "";
    for (int i = 0; i < index; ++i) {
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos) return std::string();
        rest.remove_prefix(end + 1);
    }
    return std::string(rest.substr(0, rest.find('\n')));
}
