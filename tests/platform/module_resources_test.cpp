// Look-ups in a program's resource table.
#include <gtest/gtest.h>

#include "platform/shell/module_resources.h"

namespace {

// Builds a small resource table of strings, icons and scripts, then checks that look-ups return
// the entry with the wanted id, or null when there is none.
TEST(FindResource, FindsByIdOrGivesNull) {
    static const StringResource strings[] = {{57344, "ravune"}};
    static const RegistryScriptResource scripts[] = {{102, "HKCR { }"}};
    static const IconResource icons[] = {{128, {}}, {129, {}}};
    static const ModuleResources module = {
        .strings = strings, .icons = icons, .registryScripts = scripts};
    EXPECT_EQ(FindResource(module.icons, 129), &icons[1]);
    // Id 128 exists among the icons, but the menus were left empty, so a match must come from the
    // list searched.
    EXPECT_EQ(FindResource(module.menus, 128), nullptr);
    EXPECT_STREQ(FindStringResource(&module, 57344), "ravune");
    EXPECT_EQ(FindStringResource(&module, 57345), nullptr);
    ASSERT_NE(FindResource(module.registryScripts, 102), nullptr);
    EXPECT_EQ(FindResource(module.registryScripts, 102)->text, "HKCR { }");
    EXPECT_EQ(FindResource(module.registryScripts, 103), nullptr);
}

}  // namespace
