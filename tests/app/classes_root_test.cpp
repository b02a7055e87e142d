// The text of the classes-root file: what is written reads back the same, and malformed text
// is refused without touching the tree.
#include <gtest/gtest.h>

#include "platform/shell/classes_root.h"

namespace {

TEST(ClassesRootText, WritesOneSectionPerKeyDepthFirstInAnyCase) {
    RegistryKey root;
    root.subkeys["AppID"].subkeys["{id}"].defaultValue = "Ravune";
    root.subkeys["AppID"].subkeys["Ravune.EXE"].values["AppID"] = "{id}";
    root.subkeys["a"].subkeys["b"];
    root.subkeys["CLSID"];
    EXPECT_EQ(WriteClassesRootText(root, "ravune"),
              "; The classes root of ravune: keys written by its registration switches.\n"
              "[a]\n"
              "[a\\b]\n"
              "[AppID]\n"
              "[AppID\\Ravune.EXE]\n\"AppID\"=\"{id}\"\n"
              "[AppID\\{id}]\n@=\"Ravune\"\n"
              "[CLSID]\n");
}

TEST(ClassesRootText, OddCharactersReadBackUnchanged) {
    RegistryKey root;
    RegistryKey& key = root.subkeys["it's [odd]"].subkeys["a \"b\" ] c"];
    key.defaultValue = "back\\slash \"quoted\"\nsecond line\r";
    key.values["@"] = "named at";
    key.values["="] = "";
    root.subkeys["empty"];
    RegistryKey read;
    std::string error;
    ASSERT_TRUE(ReadClassesRootText(WriteClassesRootText(root, "x"), read, error)) << error;
    EXPECT_EQ(read, root) << WriteClassesRootText(read, "x");
}

TEST(ClassesRootText, CrlfLinesCommentsAndBlankLinesAreAcceptedAndPathsMadeWhole) {
    RegistryKey read;
    std::string error;
    ASSERT_TRUE(ReadClassesRootText("; note\r\n\r\n[A\\B]\r\n\"v\"=\"x\"\r\n", read, error))
        << error;
    EXPECT_EQ(WriteClassesRootText(read, "x"),
              "; The classes root of x: keys written by its registration switches.\n"
              "[A]\n[A\\B]\n\"v\"=\"x\"\n");
    EXPECT_EQ(read.subkeys.at("a").subkeys.at("b").values.at("V"), "x") << "names in any case";
}

TEST(ClassesRootText, MalformedTextIsRefusedWithItsLine) {
    static const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"@=\"x\"", "line 1: a value stands before the first key"},
        {"[A\n", "line 1: a key's section does not end in ']'"},
        {"[]", "line 1: a key's path is empty or has an empty name"},
        {"[A\\\\B]", "line 1: a key's path is empty or has an empty name"},
        {"[A\\]", "line 1: a key's path is empty or has an empty name"},
        {"[A]\n\"v\"\"x\"", "line 2: a value's name is not followed by '='"},
        {"[A]\nv=\"x\"", "line 2: a value's name is not a well-formed quoted string"},
        {"[A]\n@=\"x", "line 2: a value is not a well-formed quoted string"},
        {"[A]\n@=\"x\" trailing", "line 2: a value is not a well-formed quoted string"},
        {"[A]\n@=\"\\q\"", "line 2: a value is not a well-formed quoted string"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        RegistryKey root;
        root.subkeys["kept"];
        std::string error;
        EXPECT_FALSE(ReadClassesRootText(c.text, root, error));
        EXPECT_EQ(error, c.message);
        EXPECT_EQ(root.subkeys.size(), 1u);
    }
}

}  // namespace
