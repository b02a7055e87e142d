// The registrar's script language: parsing, replacements, and applying in both modes.
#include <gtest/gtest.h>

#include "platform/shell/registry_script.h"

namespace {

const char kAppIdScript[] =
    "HKCR\r\n{\r\n\tNoRemove AppID\r\n\t{\r\n"
    "\t\t{5A0D93C7-2F41-4B8E-A6D2-7E19C40B3F65} = s 'Ravune'\r\n"
    "\t\t'Ravune.EXE'\r\n\t\t{\r\n"
    "\t\t\tval AppID = s {5A0D93C7-2F41-4B8E-A6D2-7E19C40B3F65}\r\n"
    "\t\t}\r\n\t}\r\n}\r\n";
const char kAppId[] = "{5A0D93C7-2F41-4B8E-A6D2-7E19C40B3F65}";

RegistryScript Parsed(const std::string& text) {
    RegistryScript script;
    std::string error;
    EXPECT_TRUE(ParseRegistryScript(text, script, error)) << error << "\nin:\n" << text;
    return script;
}

RegistryKey Applied(const std::string& text, ScriptMode mode, RegistryKey root = {}) {
    ApplyRegistryScript(Parsed(text), mode, root);
    return root;
}

TEST(RegistryScript, RegisteringWritesTheTwoKeysUnderAppId) {
    const RegistryKey root = Applied(kAppIdScript, ScriptMode::kRegister);
    const RegistryKey* id = FindRegistryKey(root, std::string("AppID\\") + kAppId);
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->defaultValue, "Ravune");
    EXPECT_TRUE(id->values.empty());
    const RegistryKey* exe = FindRegistryKey(root, "AppID\\Ravune.EXE");
    ASSERT_NE(exe, nullptr);
    EXPECT_FALSE(exe->defaultValue);
    ASSERT_EQ(exe->values.size(), 1u);
    EXPECT_EQ(exe->values.at("AppID"), kAppId);
    EXPECT_EQ(FindRegistryKey(root, "AppID")->subkeys.size(), 2u);
}

TEST(RegistryScript, RegisteringTwiceChangesNothing) {
    const RegistryKey once = Applied(kAppIdScript, ScriptMode::kRegister);
    EXPECT_EQ(Applied(kAppIdScript, ScriptMode::kRegister, once), once);
}

TEST(RegistryScript, UnregisteringRemovesTheKeysAndKeepsNoRemoveAndOthers) {
    RegistryKey root = Applied(kAppIdScript, ScriptMode::kRegister);
    root.subkeys["AppID"].subkeys["Other.EXE"].values["AppID"] = "{other}";
    root.subkeys["CLSID"];
    const RegistryKey after = Applied(kAppIdScript, ScriptMode::kUnregister, root);
    const RegistryKey* appId = FindRegistryKey(after, "AppID");
    ASSERT_NE(appId, nullptr) << "AppID is marked NoRemove";
    EXPECT_EQ(appId->subkeys.size(), 1u);
    EXPECT_NE(FindRegistryKey(after, "AppID\\Other.EXE"), nullptr) << "another program's key";
    EXPECT_NE(FindRegistryKey(after, "CLSID"), nullptr);
}

TEST(RegistryScript, UnregisteringWhatIsAbsentLeavesTheRootAlone) {
    EXPECT_EQ(Applied(kAppIdScript, ScriptMode::kUnregister), RegistryKey{});
}

TEST(RegistryScript, KeyNamesMatchWithoutRegardToCase) {
    RegistryKey root;
    root.subkeys["appid"].subkeys["ravune.exe"].values["APPID"] = "old";
    const RegistryKey after = Applied(kAppIdScript, ScriptMode::kRegister, root);
    ASSERT_EQ(after.subkeys.size(), 1u);
    const RegistryKey* exe = FindRegistryKey(after, "AppID\\Ravune.EXE");
    ASSERT_NE(exe, nullptr);
    ASSERT_EQ(exe->values.size(), 1u);
    EXPECT_EQ(exe->values.begin()->second, kAppId);
    EXPECT_EQ(
        Applied(kAppIdScript, ScriptMode::kUnregister, after).subkeys.at("appid").subkeys.size(),
        0u);
}

TEST(RegistryScript, FlagsDecideWhatHappensToExistingKeys) {
    RegistryKey root;
    root.subkeys["Forced"].subkeys["Old"];
    root.subkeys["Gone"].subkeys["Old"];
    root.subkeys["Kept"].subkeys["Old"];
    const char script[] =
        "HKEY_CLASSES_ROOT { ForceRemove Forced { New } Delete Gone Kept { New } }";
    const RegistryKey registered = Applied(script, ScriptMode::kRegister, root);
    EXPECT_EQ(FindRegistryKey(registered, "Forced\\Old"), nullptr);
    EXPECT_NE(FindRegistryKey(registered, "Forced\\New"), nullptr);
    EXPECT_EQ(FindRegistryKey(registered, "Gone"), nullptr);
    EXPECT_NE(FindRegistryKey(registered, "Kept\\Old"), nullptr);
    EXPECT_NE(FindRegistryKey(registered, "Kept\\New"), nullptr);

    RegistryKey again = registered;
    again.subkeys["Gone"];
    const RegistryKey unregistered = Applied(script, ScriptMode::kUnregister, again);
    EXPECT_EQ(FindRegistryKey(unregistered, "Forced"), nullptr);
    EXPECT_NE(FindRegistryKey(unregistered, "Gone"), nullptr)
        << "Delete acts only when registering";
    EXPECT_EQ(FindRegistryKey(unregistered, "Kept"), nullptr);
}

TEST(RegistryScript, QuotedNamesKeepBlanksBracesAndDoubledApostrophes) {
    const RegistryKey root =
        Applied("HKCR { 'a b' = s 'it''s { }' { val 'c d' = s '' } }", ScriptMode::kRegister);
    const RegistryKey* key = FindRegistryKey(root, "a b");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->defaultValue, "it's { }");
    EXPECT_EQ(key->values.at("c d"), "");
}

TEST(RegistryScript, MalformedScriptsAreRefusedWithTheirLine) {
    static const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"HKCR\n{\n\tAppID\n", "line 3: the root key's '{' is not closed"},
        {"HKCR {\n AppID {\n", "the '{' of key 'AppID' is not closed"},
        {"HKCR", "'{' is missing"},
        {"HKCR { a }\n}", "line 2: '}' is not a root key here"},
        {"HKLM { Software }", "'HKLM' is not a root key here"},
        {"HKCR { a = d 5 }", "the value type 'd' is not supported"},
        {"HKCR { a = s }", "'}' stands where a value belongs"},
        {"HKCR { a = }", "the value type '}' is not supported"},
        {"HKCR { a { val = s x } }", "'=' stands where a name belongs"},
        {"HKCR { a { val b s x } }", "'=' is missing"},
        {"HKCR { 'open }", "a quoted name or value is not closed"},
        {"HKCR { a\\b }", "holds a backslash"},
        {"HKCR { '' }", "a name is empty"},
        {"HKCR { NoRemove }", "'}' stands where a name belongs"},
        {"HKCR { = }", "'=' stands where a name belongs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        RegistryScript script;
        script.classesRootKeys.resize(1);
        std::string error;
        EXPECT_FALSE(ParseRegistryScript(c.script, script, error));
        EXPECT_NE(error.find(c.message), std::string::npos)
            << "wanted: " << c.message << "\ngot: " << error;
        EXPECT_EQ(script.classesRootKeys.size(), 1u) << "a refused script leaves its output alone";
    }
}

TEST(RegistryScript, ReplacementsStandForTheirValues) {
    static const struct {
        const char* script;
        const char* expanded;
    } cases[] = {
        {"'%MODULE%'", "'/opt/it''s/ravune'"},
        {"'%module%'", "'/opt/it''s/ravune'"},
        {"100%%", "100%"},
        {"none", "none"},
    };
    const std::vector<ScriptReplacement> replacements = {{"Module", "/opt/it''s/ravune"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        std::string expanded;
        std::string error;
        EXPECT_TRUE(ExpandScriptReplacements(c.script, replacements, expanded, error)) << error;
        EXPECT_EQ(expanded, c.expanded);
    }
}

TEST(RegistryScript, AModulePathWithAnApostropheReadsBackWhole) {
    const std::string path = "/home/o'neil/bin/ravune";
    std::string doubled;
    for (const char c : path) doubled += (c == '\'') ? std::string("''") : std::string(1, c);
    std::string expanded;
    std::string error;
    ASSERT_TRUE(ExpandScriptReplacements("HKCR { Ravune.EXE = s '%MODULE%' }",
                                         {{"Module", doubled}}, expanded, error));
    const RegistryKey root = Applied(expanded, ScriptMode::kRegister);
    EXPECT_EQ(FindRegistryKey(root, "Ravune.EXE")->defaultValue, path);
}

TEST(RegistryScript, UnknownOrOpenReplacementsAreRefused) {
    static const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"a\n'%APPID%'", "line 2: the replacement %APPID% is unknown"},
        {"'%MODULE'", "line 1: a '%' is not closed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        std::string expanded = "untouched";
        std::string error;
        EXPECT_FALSE(ExpandScriptReplacements(c.script, {{"Module", "x"}}, expanded, error));
        EXPECT_EQ(error, c.message);
        EXPECT_EQ(expanded, "untouched");
    }
}

}  // namespace
