// The string table: the document string, the application's title and idle message, the
// prompts of the standard commands ("status bar text\ntool tip") and the names of the status
// indicators. Without a status bar or a toolbar only 128 and 57344 are ever read.
#include "res/string_table.h"

#include "res/shell_resource_ids.h"

namespace {

// clang-format off
constexpr StringResource kStrings[] = {
    {IDR_MAINFRAME, "ravune\n\nRavune\n\n\nRavune.Document\nRavune Document"},
    {57344, "ravune"},
    {57345, "Ready"},

    {57600, "Start a new document\nNew"},
    {57601, "Open a document from a file\nOpen"},
    {57602, "Close the document\nClose"},
    {57603, "Save the document\nSave"},
    {57604, "Save the document under another name\nSave As"},

    {57616, "Open this recent document"},
    {57617, "Open this recent document"},
    {57618, "Open this recent document"},
    {57619, "Open this recent document"},
    {57620, "Open this recent document"},
    {57621, "Open this recent document"},
    {57622, "Open this recent document"},
    {57623, "Open this recent document"},
    {57624, "Open this recent document"},
    {57625, "Open this recent document"},
    {57626, "Open this recent document"},
    {57627, "Open this recent document"},
    {57628, "Open this recent document"},
    {57629, "Open this recent document"},
    {57630, "Open this recent document"},
    {57631, "Open this recent document"},
    {57632, "Remove the selection\nDelete"},
    {57633, "Remove everything\nDelete All"},
    {57634, "Copy the selection to the clipboard\nCopy"},
    {57635, "Move the selection to the clipboard\nCut"},
    {57636, "Look for a text\nFind"},
    {57637, "Insert what the clipboard holds\nPaste"},

    {57640, "Do the last action again\nRepeat"},
    {57641, "Replace a text by another\nReplace"},
    {57642, "Select the whole document\nSelect All"},
    {57643, "Take back the last action\nUndo"},
    {57644, "Do again what was taken back\nRedo"},

    {57653, "Split the window into panes\nSplit"},

    {57664, "Show the program's name, version and copyright\nAbout"},
    {57665, "Quit the program\nExit"},

    {57680, "Go to the next pane\nNext Pane"},
    {57681, "Go back to the previous pane\nPrevious Pane"},

    {59136, "EXT"},
    {59137, "CAP"},
    {59138, "NUM"},
    {59139, "SCRL"},
    {59140, "OVR"},
    {59141, "REC"},
};
// clang-format on

}  // namespace

const std::span<const StringResource> kRavuneStrings = kStrings;
