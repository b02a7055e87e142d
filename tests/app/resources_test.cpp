// The shell's resources as the framework finds them: the registrar script byte for byte, the
// string table's entries, the menu, the accelerators, the icons and the version block.
#include <gtest/gtest.h>

#include "platform/shell/command_ids.h"
#include "platform/shell/registry_script.h"
#include "res/shell_resource_ids.h"
#include "res/shell_resources.h"

namespace {

// The tests look up entries of the resource table kRavuneResources by kind and number and compare
// them with literals, so a changed resource needs the same change here. The table is only read,
// and no test depends on another. Pointers and sizes are asserted before they are followed or
// indexed, which ends a test at a missing entry instead of crashing it. The script is checked both
// as bytes and as something the parser accepts.
TEST(Resources, TheRegistrarScriptIsItsTextWithTabsAndCrlf) {
    const RawResource* script = FindRawResource(&kRavuneResources, "REGISTRY", IDR_RAVUNE);
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->data,
              "HKCR\r\n"
              "{\r\n"
              "\tNoRemove AppID\r\n"
              "\t{\r\n"
              "\t\t{5A0D93C7-2F41-4B8E-A6D2-7E19C40B3F65} = s 'Ravune'\r\n"
              "\t\t'Ravune.EXE'\r\n"
              "\t\t{\r\n"
              "\t\t\tval AppID = s {5A0D93C7-2F41-4B8E-A6D2-7E19C40B3F65}\r\n"
              "\t\t}\r\n"
              "\t}\r\n"
              "}\r\n");
    RegistryScript parsed;
    std::string error;
    EXPECT_TRUE(ParseRegistryScript(script->data, parsed, error)) << error;
    // Kind and number must both match: 103 is absent under REGISTRY, and IDR_RAVUNE, found above
    // under REGISTRY, is absent under TYPELIB.
    EXPECT_EQ(FindRawResource(&kRavuneResources, "REGISTRY", 103), nullptr);
    EXPECT_EQ(FindRawResource(&kRavuneResources, "TYPELIB", IDR_RAVUNE), nullptr);
}

TEST(Resources, TheStringTableHoldsTheProgramsEntries) {
    static const struct {
        UINT id;
        const char* text;
    } cases[] = {
        {128, "ravune\n\nRavune\n\n\nRavune.Document\nRavune Document"},
        {57344, "ravune"},
        {57345, "Ready"},
    };
    // EXPECT_STREQ takes a null pointer as different from any text, so an absent string fails here
    // without being read.
    for (const auto& c : cases) EXPECT_STREQ(FindStringResource(&kRavuneResources, c.id), c.text);

    // The standard commands' prompts and the status indicators' names: present, never shown.
    std::vector<UINT> standard;
    // The ranges have gaps on purpose to match the table: they and the five single numbers come to
    // 5 + 22 + 5 + 5 + 6 = 43 entries.
    for (UINT id = 57600; id <= 57604; ++id) standard.push_back(id);
    for (UINT id = 57616; id <= 57637; ++id) standard.push_back(id);
    for (UINT id = 57640; id <= 57644; ++id) standard.push_back(id);
    for (UINT id : {57653u, 57664u, 57665u, 57680u, 57681u}) standard.push_back(id);
    for (UINT id = 59136; id <= 59141; ++id) standard.push_back(id);
    for (UINT id : standard) {
        const char* text = FindStringResource(&kRavuneResources, id);
        EXPECT_TRUE(text && *text) << "string " << id;
    }
    EXPECT_EQ(FindStringResource(&kRavuneResources, ID_OPEN_CALCULATOR), nullptr)
        << "the Calculate command has no prompt";
    // Catches entries that no lookup above asks for, such as one numbered 57605. The 3 is the
    // number of rows in cases and must grow with them; the total is now 3 + 43 = 46.
    EXPECT_EQ(kRavuneResources.strings.size(), 3 + standard.size());
}

// The order of the bar is part of the check, as items are reached by index. The About command's
// number 57664 is also among the standard strings above, so that command has a prompt while
// Calculate has none.
TEST(Resources, TheMenuBarHoldsFilesPopupAndTwoCommands) {
    const MenuResource* menu = FindMenuResource(&kRavuneResources, IDR_MAINFRAME);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->bar.size(), 3u);
    EXPECT_EQ(menu->bar[0].kind, MenuItemKind::kPopup);
    EXPECT_STREQ(menu->bar[0].text, "&File");
    ASSERT_EQ(menu->bar[0].popup.size(), 2u);
    EXPECT_EQ(menu->bar[0].popup[0].kind, MenuItemKind::kSeparator);
    EXPECT_STREQ(menu->bar[0].popup[1].text, "E&xit");
    EXPECT_EQ(menu->bar[0].popup[1].command, ID_APP_EXIT);
    EXPECT_STREQ(menu->bar[1].text, "Calculate");
    EXPECT_EQ(menu->bar[1].command, 32771);
    EXPECT_STREQ(menu->bar[2].text, "&About ravune...");
    EXPECT_EQ(menu->bar[2].command, 57664);
}

// With FVIRTKEY set, key is a virtual-key code and not a character. For letters that code equals
// the capital's ASCII value, which is why it can be compared with 'N'. Entries are checked by
// position, so inserting one before the third shifts what the last line looks at.
TEST(Resources, TheAcceleratorsAreVirtualKeyEntries) {
    const AcceleratorResource* keys = FindAcceleratorResource(&kRavuneResources, IDR_MAINFRAME);
    ASSERT_NE(keys, nullptr);
    ASSERT_EQ(keys->entries.size(), 13u);
    for (const AcceleratorEntry& entry : keys->entries) EXPECT_TRUE(entry.flags & FVIRTKEY);
    EXPECT_EQ(keys->entries[0].key, 'N');
    EXPECT_EQ(keys->entries[0].command, 57600);
    EXPECT_EQ(keys->entries[2].command, 57603);
}

// The larger image must come first. A failed assertion leaves the whole test, so the second icon
// is not checked once the first fails.
TEST(Resources, IconsHaveTheirTwoSizes) {
    for (UINT id : {IDR_MAINFRAME, IDR_RAVUNETYPE}) {
        const IconResource* icon = FindIconResource(&kRavuneResources, id);
        ASSERT_NE(icon, nullptr) << id;
        ASSERT_EQ(icon->images.size(), 2u);
        EXPECT_EQ(icon->images[0].size, 32);
        EXPECT_EQ(icon->images[1].size, 16);
    }
}

TEST(Resources, TheVersionBlockNamesTheProgram) {
    const VersionResource* version = kRavuneResources.version;
    ASSERT_NE(version, nullptr);
    for (int i = 0; i < 4; ++i) {
        // Gives 1, 0, 0, 1, the same four numbers as the strings below. A new version number has
        // to change in this condition, in both string rows, in kRavuneVersionText and, for its
        // first two parts, in the About box's text.
        EXPECT_EQ(version->fileVersion[i], (i == 0 || i == 3) ? 1 : 0);
        EXPECT_EQ(version->productVersion[i], version->fileVersion[i]);
    }
    EXPECT_STREQ(version->language, "040904B0");
    static const struct {
        const char* name;
        const char* value;
    } cases[] = {
        {"FileVersion", "1, 0, 0, 1"},
        {"ProductVersion", "1, 0, 0, 1"},
        {"FileDescription", "ravune MFC Application"},
        {"InternalName", "ravune"},
        {"OriginalFilename", "ravune.EXE"},
        {"ProductName", "ravune Application"},
        {"CompanyName", ""},
        {"LegalTrademarks", ""},
    };
    // The two empty values must be present and empty: a null result would not equal "".
    for (const auto& c : cases) EXPECT_STREQ(FindVersionString(&kRavuneResources, c.name), c.value);
    EXPECT_STREQ(kRavuneVersionText, "1.0.0.1");
}

// itemCount is kept beside the items, so it is asserted before items[3] is reached. The button's
// id 1 is the value Win32 gives IDOK, the id a dialog's OK button reports.
TEST(Resources, TheAboutBoxTemplateIsTemplate100) {
    EXPECT_EQ(kAboutBoxTemplate.id, 100u);
    EXPECT_EQ(kAboutBoxTemplate.width, 207);
    EXPECT_EQ(kAboutBoxTemplate.height, 132);
    EXPECT_STREQ(kAboutBoxTemplate.caption, "About ravune");
    EXPECT_STREQ(kAboutBoxTemplate.fontName, "MS Sans Serif");
    EXPECT_EQ(kAboutBoxTemplate.fontPointSize, 8);
    ASSERT_EQ(kAboutBoxTemplate.itemCount, 5u);
    EXPECT_EQ(kAboutBoxTemplate.items[0].kind, DialogItemKind::Icon);
    EXPECT_STREQ(kAboutBoxTemplate.items[1].text, "Ravune Version 1.0");
    EXPECT_EQ(kAboutBoxTemplate.items[3].kind, DialogItemKind::DefPushButton);
    EXPECT_EQ(kAboutBoxTemplate.items[3].id, 1);
}

}  // namespace
