// Strings, icons and key sequences from the resource table.
#include "platform/shell/resource_loading.h"

#include <cassert>
#include <string_view>

// Looks entries up in a module's resource table, or takes them from the caller, and turns them
// into Qt values or plain strings. The functions share no state and can be called in any order. An
// id or field that is absent gives an empty result instead of an error, so callers need no check
// before using it.
QString LoadStringResource(HINSTANCE module, UINT id) {
    const char* text = FindStringResource(module, id);
    return text ? QString::fromUtf8(text) : QString();
}

QIcon LoadIconResource(HINSTANCE module, UINT id) {
    const IconResource* resource = FindIconResource(module, id);
    QIcon icon;
    if (resource == nullptr) return icon;
    // Each picture is registered under its own square size, which lets QIcon pick the best match
    // for the size asked for.
    for (const IconImage& image : resource->images)
        icon.addFile(QString::fromUtf8(image.path), QSize(image.size, image.size));
    return icon;
}

QKeySequence KeySequenceFor(const AcceleratorEntry& entry) {
    assert((entry.flags & FVIRTKEY) && "only virtual-key accelerators are read");
    int key = 0;
    // Virtual-key codes of letters equal their upper-case ASCII codes, so 'C' gives Qt::Key_A + 2,
    // which is Qt::Key_C.
    if (entry.key >= 'A' && entry.key <= 'Z') {
        key = Qt::Key_A + (entry.key - 'A');
    } else {
        switch (entry.key) {
            case VK_BACK:
                key = Qt::Key_Backspace;
                break;
            case VK_INSERT:
                key = Qt::Key_Insert;
                break;
            case VK_DELETE:
                key = Qt::Key_Delete;
                break;
            case VK_F6:
                key = Qt::Key_F6;
                break;
            default:
                assert(false && "a virtual key the framework has no name for");
                return {};
        }
    }
    // The modifier flags add up: FCONTROL and FSHIFT with 'S' give Ctrl+Shift+S.
    Qt::KeyboardModifiers modifiers;
    if (entry.flags & FCONTROL) modifiers |= Qt::ControlModifier;
    if (entry.flags & FSHIFT) modifiers |= Qt::ShiftModifier;
    if (entry.flags & FALT) modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
}

// Drops index fields from the front, then cuts at the next line feed. For "A\nB\nC" and index 1,
// rest becomes "B\nC" and the result is "B". The last field has no line feed after it, so find
// gives npos and substr takes everything left.
std::string DocumentStringField(const char* documentString, int index) {
    if (documentString == nullptr) return std::string();
    std::string_view rest = documentString;
    for (int i = 0; i < index; ++i) {
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos) return std::string();
        rest.remove_prefix(end + 1);
    }
    return std::string(rest.substr(0, rest.find('\n')));
}
