// Message maps: one central table per class that binds a control's notification to a member
// function. The macros expand to checked member pointers, so a misspelt handler or one of the
// wrong signature does not compile.
//
//     BEGIN_MESSAGE_MAP(CCalcDlg, CDialog)
//         ON_BN_CLICKED(IDC_CALCULATE, &CCalcDlg::OnCalculate)
//     END_MESSAGE_MAP()
#pragma once

#include "platform/dialog/framework_types.h"

class CCmdTarget;

// Notification codes.
inline constexpr UINT BN_CLICKED = 0;  // a button was clicked, or its command sent
inline constexpr UINT EN_CHANGE = 1;   // an edit's text changed, typed or written by the program
// Enter was pressed in an edit, the Enter a dialog takes as a press of its default button. An
// edit whose Enter the map binds keeps the key: the default button is not pressed.
inline constexpr UINT EN_ENTER = 2;

using CommandHandler = void (CCmdTarget::*)();

struct MessageMapEntry {
    UINT code;
    int id;
    CommandHandler handler;  // nullptr ends the table
};

struct MessageMap {
    const MessageMap* (*baseMap)();  // nullptr for the root
    const MessageMapEntry* entries;
};

// The root of every class that handles commands through a message map.
class CCmdTarget {
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    // Runs the handler that the most derived map binding (code, id) names, searching the base
    // maps after the class's own. Returns FALSE when no map binds it.
    BOOL OnCmdMsg(int id, UINT code);

protected:
    static const MessageMap* GetThisMessageMap();
    virtual const MessageMap* GetMessageMap() const;
};

// clang-format off
#define DECLARE_MESSAGE_MAP()                                                          \
protected:                                                                             \
    static const MessageMap* GetThisMessageMap();                                      \
    const MessageMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                         \
    const MessageMap* theClass::GetMessageMap() const { return GetThisMessageMap(); }  \
    const MessageMap* theClass::GetThisMessageMap() {                                  \
        using ThisClass [[maybe_unused]] = theClass;                                   \
        using TheBaseClass = baseClass;                                                \
        static const MessageMapEntry kEntries[] = {

// The inner cast checks the handler is a void() member of this class; the outer one stores it
// as a member of the root, which the dispatch calls on an object of this class only.
#define ON_CONTROL(code, id, memberFxn)                                                \
            {(code), (id),                                                             \
             static_cast<CommandHandler>(static_cast<void (ThisClass::*)()>(memberFxn))},

#define ON_COMMAND(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_ENTER(id, memberFxn) ON_CONTROL(EN_ENTER, id, memberFxn)

#define END_MESSAGE_MAP()                                                              \
            {0, 0, nullptr}};                                                          \
        static const MessageMap kMap = {&TheBaseClass::GetThisMessageMap, kEntries};   \
        return &kMap;                                                                  \
    }
// clang-format on
