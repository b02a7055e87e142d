// Message map dispatch.
#include "platform/dialog/message_map.h"

// Walks the tables from the most derived class to the root, whose empty table and null base end
// the search. The first entry matching both code and id runs alone, so a derived binding hides a
// base one.
const MessageMap* CCmdTarget::GetThisMessageMap() {
    static const MessageMapEntry kEntries[] = {{0, 0, nullptr}};
    static const MessageMap kMap = {nullptr, kEntries};
    return &kMap;
}

const MessageMap* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CCmdTarget::OnCmdMsg(int id, UINT code) {
    for (const MessageMap* map = GetMessageMap(); map != nullptr;
         map = map->baseMap ? map->baseMap() : nullptr) {
        for (const MessageMapEntry* entry = map->entries; entry->handler != nullptr; ++entry) {
            if (entry->code == code && entry->id == id) {
                (this->*entry->handler)();
                return TRUE;
            }
        }
    }
    return FALSE;
}
