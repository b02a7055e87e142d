// The registrar's scripts: the program's script 102 in both modes, the rest of the language it
// uses, and what lies outside that language refused.
#include <gtest/gtest.h>

#include "platform/shell/registry_script.h"
#include "res/shell_resource_ids.h"
#include "res/shell_resources.h"

namespace {

// The tests run a registrar script against an in-memory tree of keys and compare the tree, written
// back as text, with literals. Applied is the common path: it reads the starting text into a root,
// applies the script in register or unregister mode, and returns what the root then writes. Output
// of one call is fed into the next as the starting text, which is how registering twice and
// undoing a registration are checked. Refused scripts go past that helper, because they need the
// error text and the untouched root.
std::string_view ProgramScript() {
    const RegistryScriptResource* script =
        FindResource(kRavuneResources.registryScripts, IDR_RAVUNE);
    return script ? script->text : std::string_view();
}

// The classes root written as its file's text (without the file's comment), after script was
// applied to the root that before reads as.
std::string Applied(std::string_view script, bool bRegister, std::string_view before = "",
                    std::string_view modulePath = "/usr/bin/ravune") {
    // A fresh root for each call, so state passes from one call to the next only through the text
    // in before.
    RegistryKey root;
    std::string error;
    EXPECT_TRUE(ReadClassesRootText(before, root, error)) << error;
    EXPECT_TRUE(ApplyRegistryScript(script, bRegister, modulePath, root, error)) << error;
    const std::string text = WriteClassesRootText(root, "x");
    // Cuts the first line, which holds the comment. With no line feed in the text, find gives
    // npos, npos + 1 wraps to 0, and the whole text comes back.
    return text.substr(text.find('\n') + 1);
}

const std::string kRegistered =
    "[AppID]\n"
    "[AppID\\Ravune.EXE]\n"
    "\"AppID\"=\"{5A0D93C7-2F41-4B8E-A6D2-7E19C40B3F65}\"\n"
    "[AppID\\{5A0D93C7-2F41-4B8E-A6D2-7E19C40B3F65}]\n"
    "@=\"Ravune\"\n";

// Resource 102 holds the bytes of res/ravune.rgs, which the build turns into data: tabs for
// its indentation and a carriage return before every line feed.
TEST(RegistryScript, TheProgramsScriptIsItsTextWithTabsAndCrlf) {
    EXPECT_EQ(ProgramScript(),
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
}

// The last case also shows that unregistering creates nothing: on an empty root even the NoRemove
// key AppID stays absent.
TEST(RegistryScript, TheProgramsScriptWritesAndRemovesItsTwoKeys) {
    EXPECT_EQ(Applied(ProgramScript(), true), kRegistered);
    EXPECT_EQ(Applied(ProgramScript(), true, kRegistered), kRegistered) << "registering twice";
    EXPECT_EQ(Applied(ProgramScript(), false, kRegistered), "[AppID]\n") << "AppID is NoRemove";
    EXPECT_EQ(Applied(ProgramScript(), false), "") << "unregistering what is absent";
}

// The starting text has no [AppID] line, yet the result has one, since a key named by its path
// brings its parent into being. substr(8) drops the eight characters of "[AppID]\n" from
// kRegistered, so that the rest can follow Other.EXE, which sorts before Ravune.EXE.
TEST(RegistryScript, OtherKeysStayInBothModes) {
    const std::string others = "[AppID\\Other.EXE]\n\"AppID\"=\"{other}\"\n[CLSID]\n";
    const std::string registered = Applied(ProgramScript(), true, others);
    EXPECT_EQ(registered, "[AppID]\n[AppID\\Other.EXE]\n\"AppID\"=\"{other}\"\n" +
                              kRegistered.substr(8) + "[CLSID]\n");
    EXPECT_EQ(Applied(ProgramScript(), false, registered),
              "[AppID]\n[AppID\\Other.EXE]\n\"AppID\"=\"{other}\"\n[CLSID]\n");
}

// A key keeps the spelling it has; a value takes the script's.
TEST(RegistryScript, NamesMatchWithoutRegardToCase) {
    // Only the parent's spelling "appid" survives in the new {5A0D...} key's path, while "APPID"
    // becomes "AppID" because the value is written anew.
    const std::string before = "[appid\\ravune.exe]\n\"APPID\"=\"old\"\n";
    const std::string registered = Applied(ProgramScript(), true, before);
    EXPECT_EQ(registered,
              "[appid]\n"
              "[appid\\ravune.exe]\n"
              "\"AppID\"=\"{5A0D93C7-2F41-4B8E-A6D2-7E19C40B3F65}\"\n"
              "[appid\\{5A0D93C7-2F41-4B8E-A6D2-7E19C40B3F65}]\n"
              "@=\"Ravune\"\n");
    EXPECT_EQ(Applied(ProgramScript(), false, registered), "[appid]\n");
}

// Unregistering deletes "a" whatever data it holds: the script says x, the root has 1. The default
// value and "b" stay, being unnamed, and Gone goes with its subkey Deep, which the script never
// mentions. The root key's long name and VAL also show that keywords match in either case.
TEST(RegistryScript, NoRemoveKeepsAKeyAndRemovesOnlyTheValuesItNames) {
    const char script[] = "hkey_classes_root { NoRemove Kept { VAL a = s x Gone } }";
    const std::string before = "[Kept]\n@=\"own\"\n\"a\"=\"1\"\n\"b\"=\"2\"\n[Kept\\Gone\\Deep]\n";
    EXPECT_EQ(Applied(script, false, before), "[Kept]\n@=\"own\"\n\"b\"=\"2\"\n");
}

// Inside quotes a doubled ' gives one, braces open no block, and %% gives one percent sign. An
// apostrophe in the module path must arrive as it is and not end the quoted value around %MODULE%.
// An empty value is allowed, though an empty name is refused.
TEST(RegistryScript, QuotedNamesAndTheModuleReplacement) {
    const char script[] =
        "HKCR { 'a b' = s 'it''s { }' { val 'c d' = s '' val path = s '%MODULE%' "
        "val share = s '100%%' } }";
    EXPECT_EQ(Applied(script, true, "", "/home/o'neil/bin/ravune"),
              "[a b]\n@=\"it's { }\"\n\"c d\"=\"\"\n\"path\"=\"/home/o'neil/bin/ravune\"\n"
              "\"share\"=\"100%\"\n");
}

TEST(RegistryScript, WhatTheLanguageLacksIsRefusedAndChangesNothing) {
    static const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"HKCR { ForceRemove AppID }", "line 1: the flag 'ForceRemove' is not supported"},
        {"HKCR { Delete AppID }", "line 1: the flag 'Delete' is not supported"},
        {"HKLM { Software }", "line 1: 'HKLM' stands where the root key HKCR belongs"},
        {"HKCR { a = d 5 }", "line 1: 'd' stands where the value type s belongs"},
        {"HKCR { a = s '%APPID%' }", "line 1: the replacement %APPID% is unknown"},
        {"HKCR\n{ a = s '%MODULE }", "line 2: a '%' is not closed"},
        {"HKCR\n{\n\tAppID\n", "line 3: the end of the script stands where '}' belongs"},
        {"HKCR {\n AppID {\n", "line 2: the end of the script stands where '}' belongs"},
        {"HKCR", "line 1: the end of the script stands where '{' belongs"},
        {"HKCR { a }\n}", "line 2: '}' stands where the root key HKCR belongs"},
        {"HKCR { a = s }", "'}' stands where a value belongs"},
        {"HKCR { a { val = s x } }", "'=' stands where a name belongs"},
        {"HKCR { a { val b s x } }", "'s' stands where '=' belongs"},
        {"HKCR { a = s", "the end of the script stands where a value belongs"},
        {"HKCR { 'open }", "a quoted name or value is not closed"},
        {"HKCR { a\\b }", "the key name 'a\\b' holds a backslash"},
        {"HKCR { '' }", "a name is empty"},
        {"HKCR { 'two\nlines' }", "a name spans lines"},
        {"HKCR { NoRemove }", "'}' stands where a name belongs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        RegistryKey root;
        // Indexing creates the key. Some scripts name a complete key before their fault, as "HKCR
        // { a }\n}" does, so applying while parsing would leave two keys here and fail the size
        // check below.
        root.subkeys["kept"];
        std::string error;
        EXPECT_FALSE(ApplyRegistryScript(c.script, true, "/usr/bin/ravune", root, error));
        EXPECT_NE(error.find(c.message), std::string::npos)
            << "wanted: " << c.message << "\ngot: " << error;
        EXPECT_EQ(root.subkeys.size(), 1u) << "a refused script changes nothing";
    }
}

}  // namespace
