// Look-ups in a program's resource table.
#include <gtest/gtest.h>

#include "platform/shell/module_resources.h"

namespace {

TEST(FindResource, FindsByIdAndTypeOrGivesNull) {
    static const StringResource strings[] = {{57344, "ravune"}};
    static const RawResource raw[] = {{"REGISTRY", 102, "HKCR { }"}};
    static const IconResource icons[] = {{128, {}}, {129, {}}};
    static const ModuleResources module = {.strings = strings, .icons = icons, .raw = raw};
    EXPECT_EQ(FindResource(module.icons, 129), &icons[1]);
    EXPECT_EQ(FindResource(module.menus, 128), nullptr);
    EXPECT_STREQ(FindStringResource(&module, 57344), "ravune");
    EXPECT_EQ(FindStringResource(&module, 57345), nullptr);
    ASSERT_NE(FindRawResource(&module, "REGISTRY", 102), nullptr);
    EXPECT_EQ(FindRawResource(&module, "REGISTRY", 102)->data, "HKCR { }");
    EXPECT_EQ(FindRawResource(&module, "TYPELIB", 102), nullptr);
    EXPECT_EQ(FindRawResource(&module, "REGISTRY", 103), nullptr);
}

}  // namespace
