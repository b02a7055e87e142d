// The classes-root file's text: what is written reads back the same, malformed text is refused
// without touching the keys, and the program's keys are set and removed among a user's own.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "gui/classes_root.h"

namespace {

using ravune::ClassesRoot;
using ravune::readClassesRootText;
using ravune::writeClassesRootText;

// Checks the text form of the classes root in both directions, then the registration switches that
// rewrite it on disk. The text tests work on ClassesRoot maps in memory and compare whole texts,
// so the header line, the order of keys and their spelling all count. The registration test points
// the configuration directory at a temporary one and follows a single file through registering,
// unregistering and unregistering without a file.
TEST(ClassesRootText, WritesOneSectionPerKeyDepthFirstInAnyCase) {
    ClassesRoot root;
    root["AppID\\{id}"].defaultValue = "Ravune";
    root["AppID\\Ravune.EXE"].values["AppID"] = "{id}";
    root["AppID"];
    root["a\\b"];
    root["a"];
    root["CLSID"];
    root["A-b"];  // a '-' sorts below a '\\' in the text, yet a key comes before its subkeys
    EXPECT_EQ(writeClassesRootText(root, "ravune"),
              "; The classes root of ravune: keys written by its registration switches.\n"
              "[a]\n"
              "[a\\b]\n"
              "[A-b]\n"
              "[AppID]\n"
              "[AppID\\Ravune.EXE]\n\"AppID\"=\"{id}\"\n"
              "[AppID\\{id}]\n@=\"Ravune\"\n"
              "[CLSID]\n");
}

TEST(ClassesRootText, OddCharactersReadBackUnchanged) {
    ClassesRoot root;
    // The parent is added by hand because reading creates missing parents; without it the map read
    // back would hold one key more than root.
    root["it's [odd]"];
    // The name holds a ']' of its own, so a reader that ended the section at the first ']' would
    // cut it short.
    ravune::ClassesRootKey& key = root["it's [odd]\\a \"b\" ] c"];
    // Line breaks have to be escaped on writing, since a raw one would end the line in the middle
    // of the value.
    key.defaultValue = "back\\slash \"quoted\"\nsecond line\r";
    // A value named "@" must stay apart from the default value, which the text writes as an
    // unquoted @.
    key.values["@"] = "named at";
    key.values["="] = "";
    root["empty"];
    ClassesRoot read;
    std::string error;
    ASSERT_TRUE(readClassesRootText(writeClassesRootText(root, "x"), read, error)) << error;
    EXPECT_EQ(read, root) << writeClassesRootText(read, "x");
}

TEST(ClassesRootText, CrlfLinesCommentsAndBlankLinesAreAcceptedAndPathsMadeWhole) {
    ClassesRoot read;
    std::string error;
    ASSERT_TRUE(
        readClassesRootText("; note\r\n\r\n[A\\B]\r\n\"v\"=\"x\"\r\n[a\\b\\c]\n", read, error))
        << error;
    // [A] was never in the text and is made for [A\B]; [a\b\c] joins the key already there and so
    // comes out as [A\B\c].
    EXPECT_EQ(writeClassesRootText(read, "x"),
              "; The classes root of x: keys written by its registration switches.\n"
              "[A]\n[A\\B]\n\"v\"=\"x\"\n[A\\B\\c]\n")
        << "a key keeps the spelling it was first read with";
    EXPECT_EQ(read.at("a\\b").values.at("V"), "x") << "names in any case";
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
        ClassesRoot root;
        // A key present beforehand shows whether a refused text leaves the caller's map alone.
        root["kept"];
        std::string error;
        EXPECT_FALSE(readClassesRootText(c.text, root, error));
        EXPECT_EQ(error, c.message);
        // Several cases open with a well-formed [A]; had it been stored before the error was
        // found, the size would be 2.
        EXPECT_EQ(root.size(), 1u);
    }
}

// The switches change the program's two keys only: what a user or another program put in the
// file stays, whatever its spelling.
TEST(Registration, SetsAndRemovesTheProgramsKeysAndKeepsTheRest) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    // Must come before the first updateRegistration, so that the file is looked for under the
    // temporary directory and not in the user's own configuration.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QCoreApplication::setApplicationName("ravune");
    const QString path = config.filePath("ravune/classes-root.ini");
    // Opening a QFile for writing does not create missing directories.
    ASSERT_TRUE(QDir().mkpath(config.filePath("ravune")));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The program's key is already there in lower case, with an old value, a foreign value and
        // a subkey. AppIDs merely begins with the same letters as AppID, and CLSID\{x} lacks its
        // parent.
        file.write(
            "[appid]\n\"Other\"=\"1\"\n[appid\\ravune.exe]\n\"appid\"=\"old\"\n\"Mine\"=\"2\"\n"
            "[appid\\ravune.exe\\sub]\n[AppIDs]\n[CLSID\\{x}]\n");
    }
    // Reads the file afresh on each call; one that cannot be opened yields a text that matches no
    // expectation.
    const auto contents = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(unreadable)";
    };
    const std::string head =
        "; The classes root of ravune: keys written by its registration switches.\n";

    std::string error;
    ASSERT_TRUE(ravune::updateRegistration(true, error)) << error;
    // The keys keep the file's spelling, while the value "appid" is replaced by "AppID" with the
    // new id instead of standing beside it. "Other" and "Mine" stay, and the missing [CLSID] is
    // added.
    EXPECT_EQ(contents(), head +
                              "[appid]\n\"Other\"=\"1\"\n"
                              "[appid\\ravune.exe]\n\"AppID\"=\"{5A0D93C7-2F41-4B8E-A6D2-"
                              "7E19C40B3F65}\"\n\"Mine\"=\"2\"\n"
                              "[appid\\ravune.exe\\sub]\n"
                              "[appid\\{5A0D93C7-2F41-4B8E-A6D2-7E19C40B3F65}]\n@=\"Ravune\"\n"
                              "[AppIDs]\n[CLSID]\n[CLSID\\{x}]\n");

    // "Mine" and the subkey sub go as well, because the whole key that holds them is removed.
    ASSERT_TRUE(ravune::updateRegistration(false, error)) << error;
    EXPECT_EQ(contents(), head + "[appid]\n\"Other\"=\"1\"\n[AppIDs]\n[CLSID]\n[CLSID\\{x}]\n")
        << "the two keys go with their subkeys; AppID and its neighbours stay";

    // A missing file counts as an empty root: the call succeeds and writes a file with the header
    // line alone.
    QFile::remove(path);
    ASSERT_TRUE(ravune::updateRegistration(false, error)) << error;
    EXPECT_EQ(contents(), head) << "unregistering makes no AppID";
}

}  // namespace
