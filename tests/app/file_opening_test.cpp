// Opening the program's files: what findFile makes of each kind of entry before it reads a byte,
// and the lock beside a file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "gui/file_opening.h"

namespace {

using ravune::FoundFile;

TEST(FindFile, EachKindOfEntryIsNamedBeforeAnyOfItIsRead) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto at = [&folder](const char* name) { return folder.filePath(name).toStdString(); };
    std::ofstream(at("small")) << "0123456789";
    std::ofstream(at("large")) << "0123456789A";
    ASSERT_EQ(mkfifo(at("fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", at("zeros"));
    std::filesystem::create_symlink(at("fifo"), at("to-fifo"));
    std::filesystem::create_symlink(at("gone"), at("to-nothing"));
    std::filesystem::create_directory(at("folder"));
    static const struct {
        const char* name;
        FoundFile::Kind kind;
        const char* detail;
        bool linked;
        const char* text;
    } cases[] = {
        {"none", FoundFile::Absent, "", false, ""},
        {"none/below", FoundFile::Absent, "", false, ""},
        {"small", FoundFile::Readable, "", false, "0123456789"},
        {"large", FoundFile::TooLarge, "11", false, ""},
        // A FIFO held the open for good; a device that streams zeros was read until memory ran
        // out.
        {"fifo", FoundFile::NotRegular, "a FIFO", false, ""},
        {"to-fifo", FoundFile::NotRegular, "a FIFO", true, ""},
        {"zeros", FoundFile::NotRegular, "a character device", true, ""},
        {"folder", FoundFile::NotRegular, "a folder", false, ""},
        {"to-nothing", FoundFile::LinkToNothing, "", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FoundFile found = ravune::findFile(folder.filePath(c.name), 10);
        EXPECT_EQ(found.kind, c.kind);
        EXPECT_EQ(found.detail, c.detail);
        EXPECT_EQ(!found.linkTarget.empty(), c.linked);
        EXPECT_EQ(found.text, c.text);
        EXPECT_EQ(found.fd.isOpen(),
                  c.kind == FoundFile::Readable || c.kind == FoundFile::TooLarge);
    }
}

TEST(QuotedName, ControlCharactersAndStrayBytesShowAsStandIns) {
    EXPECT_EQ(ravune::quotedName(QFile::decodeName("/a\x1B]0;T\x07z")), "\"/a\u241B]0;T\u2407z\"");
    EXPECT_EQ(ravune::quotedName(QStringLiteral("/ünï 😀")), "\"/ünï 😀\"");
}

// A second lock on the same file waits its second and says who holds it; once the first is
// released the file is gone and a new lock can be had.
TEST(FileLock, IsHadByOneAtATimeAndLeavesNoFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("ravune.ini");
    const std::string lockFile = (path + ".lock").toStdString();
    {
        const ravune::FileLock first(path);
        ASSERT_TRUE(first.held()) << first.error();
        EXPECT_TRUE(std::filesystem::exists(lockFile));
        const ravune::FileLock second(path);
        EXPECT_FALSE(second.held());
        EXPECT_EQ(second.error(), "its lock " + ravune::quotedName(path + ".lock") +
                                      " is held by another run of the program");
    }
    EXPECT_FALSE(std::filesystem::exists(lockFile));
    const ravune::FileLock again(path);
    EXPECT_TRUE(again.held()) << again.error();
}

}  // namespace
