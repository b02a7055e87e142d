// The settings file's text: which lines parse, how the first one that does not is named, which
// are the program's own, and the bytes of its entries.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "gui/settings_file.h"

namespace {

// Narrows the reader's result to its damage field; std::nullopt means that each line parsed.
// Whether the lines are the program's own is a separate answer, the foreign field, tested further
// down.
std::optional<std::string> findSettingsDamage(std::string_view text) {
    return ravune::readSettingsText(text).damage;
}

TEST(SettingsFileText, WhatQSettingsWritesAndPeopleAddParses) {
    // Parsing is about form alone: a byte order mark, CRLF ends, notes, indentation, an empty
    // value, a name outside a section and a last line without its newline all pass, though some of
    // these lines are not the program's entries.
    static const char* const texts[] = {
        "",
        "[Recent%20File%20List]\nFile1=/home/ann/sums.rvn\n\n[Settings]\nPreviewPages=0\n",
        "\xEF\xBB\xBF[Settings]\nPreviewPages=2\n",
        "[Settings]\r\nPreviewPages=2\r\n",
        "; a note\n# another\n  [General]  \n\tname = value with \"quotes\", ünïcode and\ttab\n",
        "[Settings]\nPreviewPages=2",
        "key=",
    };
    for (const char* text : texts) EXPECT_EQ(findSettingsDamage(text), std::nullopt) << text;
}

TEST(SettingsFileText, TheFirstLineThatDoesNotParseIsNamedAndShownPrintable) {
    static const struct {
        // A view, not a const char*, because one row holds a NUL: its explicit length of 5 keeps
        // the "\0b" that a C string would drop.
        std::string_view text;
        const char* damage;
    } cases[] = {
        // clang-format off
        {"[Settings]\nPreviewPages=0\n\n[Sett", "line 4: \"[Sett\" is a section without its closing ']'"},
        {"[Settings]\r\nFil\r\nalso bad\r\n", "line 2: \"Fil\" is neither a [section] nor a name=value"},
        {"[Settings]\n =3\n", "line 2: \"=3\" is a value without a name"},
        {"a=1\n\xFF\xFE\n", "line 2: bytes that are not text"},
        {"a=\xC0\xAF\n", "line 1: bytes that are not text"},
        {"a=\x1B[31mred\n", "line 1: bytes that are not text"},
        {"a=\xC2\x9B" "31m\n", "line 1: bytes that are not text"},
        {std::string_view("a=1\0b", 5), "line 1: bytes that are not text"},
        {"0123456789012345678901234567890123456789overlong",
         "line 1: \"0123456789012345678901234567890123456789…\" is neither a [section] nor a name=value"},
        {"ééééééééééééééééééééééééééééééééééééééé😀x",
         "line 1: \"ééééééééééééééééééééééééééééééééééééééé…\" is neither a [section] nor a name=value"},
        // clang-format on
    };
    for (const auto& c : cases) EXPECT_EQ(findSettingsDamage(c.text), c.damage) << c.text;
}

}  // namespace

// The file is written without QSettings now; older runs and people's tools wrote it with
// QSettings, so both must give and read the same bytes.
TEST(SettingsFileText, EntriesAreWrittenAsQSettingsWritesThemAndReadBack) {
    static const struct {
        const char* path;
        bool taken;  // false: a path the list does not take, neither written nor read
    } cases[] = {
        {"/home/ann/sums.rvn", true},
        {"/a,b;c=d.rvn", true},
        {"/quote\"and\\back.rvn", true},
        {"/trailing space ", true},
        {"/ünï 😀.rvn", true},
        {"/@at", true},
        {"/tab\there\x01"
         "1",
         false},
        {"relative.rvn", false},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const QString file = folder.filePath(QStringLiteral("written.ini"));
        // The rows share one file name, and QSettings keeps the keys it finds in an existing file:
        // a File2 left by the row before would stay in a row that writes only File1.
        QFile::remove(file);
        {
            // QSettings writes its pending values when it is destroyed, so this block has to close
            // before the bytes are read.
            QSettings written(file, QSettings::IniFormat);
            QStringList files = {QString::fromUtf8(c.path), QStringLiteral("/second")};
            // With the refused path gone, "/second" moves up and is written as File1, so the
            // program's writer must number the entries after skipping, without a gap.
            if (!c.taken) files.removeFirst();
            for (int i = 0; i < files.size(); ++i)
                written.setValue(QStringLiteral("Recent File List/File%1").arg(i + 1), files[i]);
            written.setValue(QStringLiteral("Settings/PreviewPages"), 7u);
        }
        QFile bytes(file);
        ASSERT_TRUE(bytes.open(QIODevice::ReadOnly));
        const std::string byQSettings = bytes.readAll().toStdString();

        ravune::ProgramSettings settings;
        // The refused path stays in the list here, so that the writer itself has to leave it out.
        settings.recentFiles = {QString::fromUtf8(c.path), QStringLiteral("/second")};
        settings.previewPages = 7;
        EXPECT_EQ(ravune::writeSettingsText(settings), byQSettings);
        const ravune::SettingsText read = ravune::readSettingsText(byQSettings);
        // From here on settings is the expected reading. Removing the path before the write above
        // would leave the writer's skipping untested.
        if (!c.taken) settings.recentFiles.removeFirst();
        EXPECT_EQ(read.settings.recentFiles, settings.recentFiles);
        EXPECT_EQ(read.settings.previewPages, 7u);
        EXPECT_EQ(read.damage, std::nullopt);
        EXPECT_EQ(read.foreign, std::nullopt);
    }
}

// A line that parses but is none of the program's entries makes the file one to keep aside.
TEST(SettingsFileText, TheFirstLineThatIsNotTheProgramsOwnIsNamed) {
    // An empty optional means that nothing is foreign. Names decide, not values: "PreviewPages=not
    // a number" is still the program's own, while File5, File01 and a File1 outside its section
    // are not. Of two foreign lines the first is named.
    static const struct {
        const char* text;
        std::optional<std::string> foreign;
    } cases[] = {
        {"[Recent%20File%20List]\r\nFile4=/x\r\n\r\n[Settings]\r\nPreviewPages=1\r\n", {}},
        {"[Recent File List]\nFile1=/x\n", {}},
        {"[Settings]\nPreviewPages=not a number\n", {}},
        {"[Settings]\nKeepHistory=false\n", {}},
        {"[General]\nx=1\n", "line 1: \"[General]\""},
        {"[Settings]\nPreviewPages=1\nOther=2\n", "line 3: \"Other=2\""},
        {"[Recent%20File%20List]\nFile5=/x\nFile01=/y\n", "line 2: \"File5=/x\""},
        {"[Recent%20File%20List]\nFile01=/y\n", "line 2: \"File01=/y\""},
        {"File1=/x\n", "line 1: \"File1=/x\""},
        {"[Settings]\n; a note\n", "line 2: \"; a note\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ravune::readSettingsText(c.text).foreign, c.foreign) << c.text;
}

// The history is kept unless the file turns it off; the setting is written back only when off.
TEST(SettingsFileText, KeepHistoryIsOffOnlyForFalseAndWrittenBackSo) {
    // Just "false" and "0" turn the history off; an empty or unknown value such as "no" leaves it
    // on.
    static const struct {
        const char* value;
        bool keeps;
    } cases[] = {
        {"false", false}, {"0", false}, {"true", true}, {"1", true}, {"", true}, {"no", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const ravune::ProgramSettings read =
            ravune::readSettingsText(std::string("[Settings]\nKeepHistory=") + c.value + "\n")
                .settings;
        EXPECT_EQ(read.keepsHistory, c.keeps);
        // The text is built anew from the settings, not copied: "0" comes back as "false", "1" and
        // "true" leave no KeepHistory line, and PreviewPages=0 appears though the input had none.
        EXPECT_EQ(ravune::writeSettingsText(read),
                  c.keeps ? "[Settings]\nPreviewPages=0\n"
                          : "[Settings]\nPreviewPages=0\nKeepHistory=false\n");
    }
}
