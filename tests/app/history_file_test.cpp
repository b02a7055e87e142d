// The history file: its text read and written, its limits, and saveHistory against what may be
// found at its path (damaged, foreign, read-only, unreadable, linked, not a regular file, a full
// disk), and two programs writing it at once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "file_tree.h"
#include "gui/history_file.h"
#include "gui/program_paths.h"
#include "program_process.h"

namespace {

namespace fs = std::filesystem;
using ravune::HistoryEntry;
using ravune::HistoryText;

// Sets the operands and results and leaves the other fields at the defaults of HistoryEntry. A
// test that needs another radix or digit count changes the entry afterwards.
HistoryEntry Entry(std::string a, std::string b, std::vector<ravune::HistoryResult> results) {
    HistoryEntry entry;
    entry.a = std::move(a);
    entry.b = std::move(b);
    entry.results = std::move(results);
    return entry;
}

// The sound entry that most tests here share. kSumLine is its written form, and the two must be
// changed together.
const HistoryEntry kSum = Entry("12.0", "3.0", {{"A+B", "+15.0", ""}});
const std::string kHeader = "# ravune history 1\n";
// Fields are parted by tabs. The results radix and the exact flag do not appear, since kSum leaves
// them at their defaults.
const std::string kSumLine = "digits=64\tradix=10\talphabet=table\tA=12.0\tB=3.0\tA+B=+15.0\n";

// A round trip: each entry is written, compared with the exact line where one is given, and read
// back.
TEST(HistoryText, EntriesAreWrittenOneALineAndReadBackTheSame) {
    HistoryEntry full = Entry("-1:23.0", "0.5",
                              {{"A+B", "+1:23.5", ""},
                               {"A*B", "OVERFLOW", "A*B does not fit 4 digits"},
                               {"A/B", "+.(3)", ""}});
    // Values other than the defaults, so that the results-radix and exact fields are written as
    // well.
    full.digits = 1024;
    full.radix = 60;
    full.alphabet = "values";
    full.resultsRadix = 2;
    full.exact = true;
    static const struct {
        const char* name;
        HistoryEntry entry;
        std::string line;  // empty: not checked, only read back
    } cases[] = {
        {"the defaults", kSum, kSumLine},
        {"every field", full,
         "digits=1024\tradix=60\talphabet=values\tresults-radix=2\texact=yes\tA=-1:23.0\tB=0.5\t"
         "A+B=+1:23.5\tA*B=OVERFLOW\tA*B reason=A*B does not fit 4 digits\tA/B=+.(3)\n"},
        // The digit table's characters past 127 (radix 255 writes them) are UTF-8 text.
        {"digits of the table past ASCII", Entry("ÿø€␀.0", "1.0", {{"A-B", "+ÿø€␀.0", ""}}), ""},
        {"the writer's own escapes in a value",
         Entry("a\tb\\n\nc\rd\x01\x7F", "=", {{"A+B", "x", "why\tnot"}}),
         "digits=64\tradix=10\talphabet=table\tA=a\\tb\\\\n\\nc\\rd\\x01\\x7F\tB==\tA+B=x\t"
         "A+B reason=why\\tnot\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // kSum follows the entry under test, so a line end or tab that was left unescaped in a
        // value would also spoil the count of entries or the second one.
        const std::string text = ravune::writeHistoryText({c.entry, kSum});
        if (!c.line.empty()) {
            EXPECT_EQ(text, kHeader + c.line + kSumLine);
        }
        const HistoryText read = ravune::readHistoryText(text);
        EXPECT_EQ(read.kind, HistoryText::Own);
        EXPECT_EQ(read.damage, std::nullopt);
        ASSERT_EQ(read.entries.size(), 2u);
        EXPECT_EQ(read.entries[0], c.entry);
        EXPECT_EQ(read.entries[1], kSum);
    }
}

TEST(HistoryText, TheFirstLineThatIsNoEntryIsNamedAndNothingIsTaken) {
    static const struct {
        std::string body;  // after the header and one sound entry
        const char* damage;
    } cases[] = {
        // A write cut short leaves a last line that may still parse, with a wrong result.
        {"digits=64\tradix=10\talphabet=table\tA=1.0\tB=1.0\tA+B=+2",
         "line 3: cut short, with no "
         "line end"},
        {"digits=64\tradix=10\tA=1.0\tB=1.0\tA+B=+2.0\n", "line 3: the entry has no alphabet"},
        {"digits=64\tradix=10\talphabet=table\tA=1.0\tB=1.0\n", "line 3: the entry has no result"},
        {"digits=0\tradix=10\talphabet=table\tA=1.0\tB=1.0\tA+B=+2.0\n",
         "line 3: the digit count \"0\" is not 1 to 1000000"},
        {"digits=64\tradix=256\talphabet=table\tA=1.0\tB=1.0\tA+B=+2.0\n",
         "line 3: the radix \"256\" is not 1 to 255"},
        {"digits=64\tradix=10\talphabet=roman\tA=1.0\tB=1.0\tA+B=+2.0\n",
         "line 3: the alphabet \"roman\" is none of table, letters, values"},
        {"digits=64\tradix=10\talphabet=table\tA=1.0\tA=2.0\tB=1.0\tA+B=+2.0\n",
         "line 3: \"A\" is given twice"},
        {"digits=64\tradix=10\talphabet=table\tA=1.0\tB=1.0\tA%B=+2.0\n",
         "line 3: \"A%B\" is no field of an entry"},
        {"digits=64\tradix=10\talphabet=table\tA=1.0\tB=1.0\tA+B reason=x\tA-B=0.0\n",
         "line 3: a reason for A+B without its result"},
        {"digits=64\tradix=10\talphabet=table\tA=1\\q\tB=1.0\tA+B=+2.0\n",
         "line 3: the value of \"A\" has a stray backslash"},
        {"digits=64\tradix=10\talphabet=table\tA=1.0\tB\tA+B=+2.0\n",
         "line 3: \"B\" is not a "
         "name=value"},
        {"digits=64\tradix=10\talphabet=table\tA=\xFF\tB=1.0\tA+B=+2.0\n",
         "line 3: bytes that are not text"},
        {"\n", "line 3: \"\" is not a name=value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        const HistoryText read = ravune::readHistoryText(kHeader + kSumLine + c.body);
        EXPECT_EQ(read.kind, HistoryText::Own);
        EXPECT_EQ(read.damage, c.damage);
        EXPECT_TRUE(read.entries.empty());
    }
}

// The first line has to match exactly. An empty text and a header without its line end are still
// the program's own, but one blank after the header makes the text foreign.
TEST(HistoryText, OnlyAFileThatStartsWithTheHeaderIsTheProgramsOwn) {
    static const struct {
        std::string text;
        HistoryText::Kind kind;
        std::size_t entries;
    } cases[] = {
        {"", HistoryText::Own, 0},
        {kHeader, HistoryText::Own, 0},
        {"# ravune history 1", HistoryText::Own, 0},
        {kHeader + kSumLine, HistoryText::Own, 1},
        {"notes of mine\n", HistoryText::Foreign, 0},
        {kSumLine, HistoryText::Foreign, 0},
        // A later format is a later program's to rewrite.
        {"# ravune history 2\n" + kSumLine, HistoryText::Foreign, 0},
        {"# ravune history 1 \n" + kSumLine, HistoryText::Foreign, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const HistoryText read = ravune::readHistoryText(c.text);
        EXPECT_EQ(read.kind, c.kind);
        EXPECT_EQ(read.entries.size(), c.entries);
    }
}

// Makes entries that can be told apart by their index. Numbered(2) gives A=0.0 and A=1.0 with the
// results +0.0 and +1.0; length is the number of sevens in B and so sets how large each entry
// gets.
std::vector<HistoryEntry> Numbered(std::size_t count, std::size_t length = 1) {
    std::vector<HistoryEntry> entries;
    for (std::size_t i = 0; i < count; ++i)
        entries.push_back(Entry(std::to_string(i) + ".0", std::string(length, '7') + ".0",
                                {{"A+B", "+" + std::to_string(i) + ".0", ""}}));
    return entries;
}

// Two limits are tried one after the other: 1000 entries, and 32 MiB of text. In both cases the
// oldest entries are dropped.
TEST(HistoryText, TheNewestEntriesWithinBothLimitsAreKept) {
    const std::vector<HistoryEntry> many = Numbered(1001);
    const HistoryText written = ravune::readHistoryText(ravune::writeHistoryText(many));
    ASSERT_EQ(written.entries.size(), 1000u);
    // Of the indexes 0 to 1000, only 0 is gone: the list starts at many[1] and still ends at
    // many[1000].
    EXPECT_EQ(written.entries.front(), many[1]);
    EXPECT_EQ(written.entries.back(), many[1000]);

    // A text that holds more (written by hand, or by two programs' merges) is read to its last
    // 1000.
    std::string text = kHeader;
    // Built by hand, because writeHistoryText would already have cut the list to 1000 and the
    // reader's own limit would not be reached.
    for (int i = 0; i < 1001; ++i) text += kSumLine;
    EXPECT_EQ(ravune::readHistoryText(text).entries.size(), 1000u);

    // 40 entries of over a MiB each: the newest that fit 32 MiB.
    const std::vector<HistoryEntry> large = Numbered(40, 1 << 20);
    const std::string bytes = ravune::writeHistoryText(large);
    EXPECT_LE(bytes.size(), ravune::kMaxHistoryBytes);
    // Guards against dropping too much. Each line is a little over 1 MiB, so 32 of them pass the
    // limit and 31 leave not quite 1 MiB unused, well within the 2 MiB allowed here.
    EXPECT_GT(bytes.size(), ravune::kMaxHistoryBytes - (std::size_t{2} << 20));
    const HistoryText kept = ravune::readHistoryText(bytes);
    ASSERT_EQ(kept.entries.size(), 31u);
    EXPECT_EQ(kept.entries.back(), large.back());
}

// Covers the variable set, unset, empty and relative; the last three fall back to .local/state
// under HOME.
TEST(HistoryPath, FollowsXdgStateHome) {
    static const struct {
        const char* state;  // nullptr: unset
        std::string path;
    } cases[] = {
        {"/var/state", "/var/state/ravune/history"},
        {nullptr, "/home/ann/.local/state/ravune/history"},
        {"", "/home/ann/.local/state/ravune/history"},
        // A relative path is none, by the base directory rules.
        {"state", "/home/ann/.local/state/ravune/history"},
    };
    QCoreApplication::setApplicationName(QStringLiteral("ravune"));
    // The environment belongs to the whole process, so both variables are saved here and put back
    // at the end for the tests that run later.
    const QByteArray home = qgetenv("HOME");
    const QByteArray state = qgetenv("XDG_STATE_HOME");
    qputenv("HOME", "/home/ann");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state ? c.state : "unset");
        if (c.state)
            qputenv("XDG_STATE_HOME", c.state);
        else
            qunsetenv("XDG_STATE_HOME");
        // EXPECT and not ASSERT: a failed ASSERT would return from the test before the environment
        // is restored.
        EXPECT_EQ(ravune::historyFilePath().toStdString(), c.path);
    }
    qputenv("HOME", home);
    // A null array means the variable was not set, which differs from set but empty, so it is
    // unset again and not given an empty value.
    if (state.isNull())
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", state);
}

// Relative to the test's root folder. The part after "state/" is what the program adds to
// XDG_STATE_HOME, which the test with two programs relies on.
const std::string kHistory = "state/ravune/history";

// Gives each test a scratch folder of its own that stands for the user's files, with helpers to
// fill it, list it and spell its path in messages.
class HistoryFileTest : public testing::Test {
protected:
    void SetUp() override {
        // A random number in the name keeps test programs that run at the same time out of each
        // other's folders.
        std::random_device seed;
        root_ = fs::temp_directory_path() / ("ravune-history-test-" + std::to_string(seed()));
        // Only state is made here. Its ravune folder is left for Plant or for saveHistory itself
        // to create.
        fs::create_directories(root_ / "state");
    }
    void TearDown() override {
        // The file system mounted over state goes first, since a folder cannot be removed while
        // something is mounted on it. MNT_DETACH lets this work even if the mount is still busy.
        if (mounted_) umount2(At("state").c_str(), MNT_DETACH);
        // Deleting what a folder holds needs write and search rights on it.
        fs::permissions(root_ / "state", fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(root_);
    }
    fs::path At(const std::string& relative) const { return root_ / relative; }
    QString History() const { return QString::fromStdString(At(kHistory).string()); }

    void Plant(const Tree& tree) const { PlantTree(root_, tree); }
    // The lock file is the replacement's; the filler takes a full disk's space.
    Tree Found() const { return FoundTree(root_, {"state/filler", "state/ravune/history.lock"}); }
    // Fills in what the constant texts cannot know: the root folder is chosen in SetUp, after they
    // are built. Each loop searches from the start again, so a replacement must not contain its
    // own placeholder, or the loop would not end.
    std::string Expand(std::string text, const std::string& reason = {}) const {
        for (std::size_t at; (at = text.find("{root}")) != std::string::npos;)
            text.replace(at, 6, root_.string());
        for (std::size_t at; (at = text.find("{reason}")) != std::string::npos;)
            text.replace(at, 8, reason);
        return text;
    }
    // For message lists without a {reason}: that placeholder would be replaced by nothing here.
    std::vector<std::string> Expand(const std::vector<std::string>& lines) const {
        std::vector<std::string> out;
        for (const std::string& line : lines) out.push_back(Expand(line));
        return out;
    }

    fs::path root_;
    // Set by the full disk test once its mount succeeded; TearDown unmounts only then.
    bool mounted_ = false;
};

// A sound history with one entry, the usual state of the file before a save.
const std::string kOld = kHeader + kSumLine;
// The entry that the saves in these tests add. It differs from kSum, so the old and the new line
// can be told apart in the result.
const HistoryEntry kProduct = Entry("2.0", "4.0", {{"A*B", "+8.0", ""}});
const std::string kProductLine = "digits=64\tradix=10\talphabet=table\tA=2.0\tB=4.0\tA*B=+8.0\n";
const std::string kDamaged = kHeader + kSumLine + "digits=6";
// The quotes are part of the messages; {root} is filled in by Expand.
const std::string kHistoryFile = "\"{root}/state/ravune/history\"";
const std::string kDamagedKept =
    "the history file " + kHistoryFile +
    " was damaged (line 3: cut short, with no line end); it is kept as \"{root}/state/ravune/"
    "history.damaged\" and a clean one is written";

// Exactly the given number of bytes: the header, then zero bytes. The count must be at least the
// header's length, or the unsigned subtraction would wrap round. Since the text starts with the
// program's header, it is its size that decides the case.
std::string Sparse(std::size_t bytes) { return kHeader + std::string(bytes - kHeader.size(), 0); }

// One save: the files before it, the call, and what must come out of it.
struct SaveCase {
    const char* name;
    Tree before;
    // Passed to saveHistory as its last argument: true drops the entries already in the file and
    // keeps those being added.
    bool clear;
    // Not the opposite of having messages: a damaged file is reported and a clean one is written
    // all the same.
    bool written;
    // In the order saveHistory gives them, with {root} still to be filled in.
    std::vector<std::string> messages;
    Tree after;  // the files that changed or were made; the rest must be as before
};

// GoogleTest finds this by the type's namespace and prints the case's name in place of the
// object's raw bytes.
void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }

// Joins the fixture's scratch folder with one SaveCase a test, so each case starts in a folder of
// its own.
class SaveHistoryTest : public HistoryFileTest, public testing::WithParamInterface<SaveCase> {};

// Built from the strings above when the program starts. Objects of one source file are initialized
// in the order they are defined, so those strings must stay above this table.
const SaveCase kSaveCases[] = {
    {"NoFileYet", {}, false, true, {}, {{kHistory, kHeader + kProductLine}}},
    {"TheProgramsOwn", {{kHistory, kOld}}, false, true, {}, {{kHistory, kOld + kProductLine}}},
    {"AnEmptyFile", {{kHistory, ""}}, false, true, {}, {{kHistory, kHeader + kProductLine}}},
    // Clear History writes no entry; this run's added ones are the calculations after it.
    {"Cleared", {{kHistory, kOld}}, true, true, {}, {{kHistory, kHeader + kProductLine}}},
    {"ADamagedFile",
     {{kHistory, kDamaged}, {kHistory + ".damaged", "older"}},
     false,
     true,
     {kDamagedKept},
     {{kHistory, kHeader + kProductLine}, {kHistory + ".damaged", kDamaged}}},
    // Larger than any the program writes: not read, kept aside whole.
    {"AnOversizedFile",
     {{kHistory, Sparse(ravune::kMaxHistoryBytes + 1)}},
     false,
     true,
     {"the history file " + kHistoryFile +
      " was damaged (33554433 bytes, more than the 32 MiB a history file may have); it is kept "
      "as \"{root}/state/ravune/history.damaged\" and a clean one is written"},
     {{kHistory, kHeader + kProductLine},
      {kHistory + ".damaged", Sparse(ravune::kMaxHistoryBytes + 1)}}},
    {"AFileOfAnotherProgram",
     {{kHistory, "my notes\n"}},
     true,
     false,
     {"the history file " + kHistoryFile +
      " was not written by ravune (its first line is not \"# ravune history 1\"); it is left as "
      "it is"},
     {}},
    // Dotfile managers keep the file elsewhere and link to it: the link stays.
    {"ALinkToTheProgramsOwn",
     {{kHistory, "-> dotfiles/history"}, {"dotfiles/history", kOld}},
     false,
     true,
     {},
     {{"dotfiles/history", kOld + kProductLine}}},
    {"ALinkToNothing",
     {{kHistory, "-> gone/history"}},
     false,
     false,
     {"the history file " + kHistoryFile +
      " is a link to \"{root}/gone/history\", which does not exist; it is left as it is"},
     {}},
    // The damaged text went into the link's target, a user's document.
    {"ALinkAtTheDamagedCopy",
     {{kHistory, kDamaged},
      {kHistory + ".damaged", "-> notes.txt"},
      {"notes.txt", "a user's document"}},
     false,
     true,
     {kDamagedKept},
     {{kHistory, kHeader + kProductLine}, {kHistory + ".damaged", kDamaged}}},
    // A FIFO is neither waited on nor replaced.
    {"AFifo",
     {{kHistory, kFifo}},
     false,
     false,
     {"the history file " + kHistoryFile + " is a FIFO, not a regular file; it is left as it is"},
     {}},
    {"ALinkToADevice",
     {{kHistory, "-> /dev/null"}},
     false,
     false,
     {"the history file " + kHistoryFile +
      " is a link to \"/dev/null\", a character device, not a regular file; it is left as it is"},
     {}},
    {"AFolderInItsPlace",
     {{kHistory + "/inside", "kept"}},
     false,
     false,
     {"the history file " + kHistoryFile + " is a folder, not a regular file; it is left as it is"},
     {}},
    {"AFileInPlaceOfItsFolder",
     {{"state/ravune", "not a folder"}},
     false,
     false,
     {"cannot write the history to " + kHistoryFile +
      ": its folder cannot be created (Not a directory)"},
     {}},
    // An interrupted write's new file goes; the user's own files beside it stay.
    {"WhatAnEarlierRunLeft",
     {{kHistory, kOld},
      {kHistory + ".ravune-tmp-a1B2c3", "digits"},
      {kHistory + ".AbCdEf", "mine"},
      {kHistory + ".backup", "mine"}},
     false,
     true,
     {},
     {{kHistory, kOld + kProductLine}, {kHistory + ".ravune-tmp-a1B2c3", "(removed)"}}},
};

// Runs one case: plants the files, saves one entry, then compares the result, the messages and
// everything left in the folder.
TEST_P(SaveHistoryTest, ReplacesOnlyWhatIsTheProgramsOwnAndSaysWhy) {
    const SaveCase& c = GetParam();
    Plant(c.before);
    const ravune::HistorySave save = ravune::saveHistory(History(), {kProduct}, c.clear);
    EXPECT_EQ(save.written, c.written);
    EXPECT_EQ(save.messages, Expand(c.messages));
    // What is expected is the state before, overlaid with the case's changes. For a link to the
    // history, the case names just the target's new text; the link itself comes from before and so
    // must still be a link.
    Tree after = c.before;
    for (const auto& [path, content] : c.after) after[path] = content;
    // "(removed)" is a mark, not a content: it takes a planted file out of the expected ones, as
    // with the temporary file of an earlier run.
    std::erase_if(after, [](const auto& file) { return file.second == "(removed)"; });
    const Tree found = Found();
    // Together with the search for each path below, equal sizes mean the same set of files, so a
    // stray temporary file fails the test.
    EXPECT_EQ(found.size(), after.size());
    for (const auto& [path, content] : after) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(found.contains(path));
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts on a failure, and
        // one case holds over 32 MiB. The first 200 characters are enough to see what was found.
        EXPECT_TRUE(found.at(path) == content) << found.at(path).substr(0, 200);
    }
}

// The case names become part of the test names, so they must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(HistoryFiles, SaveHistoryTest, testing::ValuesIn(kSaveCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A new file gets mode 0600, and a replaced one keeps the mode it had even though its content is
// new.
TEST_F(HistoryFileTest, ModesAreKeptAndAReadOnlyFileIsLeftAlone) {
    static const struct {
        const char* name;
        mode_t mode;  // 0: no file
        bool written;
        std::vector<std::string> messages;
        mode_t modeAfter;
    } cases[] = {
        {"NoFileYet", 0, true, {}, 0600},
        {"AGroupReadableFile", 0640, true, {}, 0640},
        {"AReadOnlyFile",
         0444,
         false,
         {"the history file " + kHistoryFile + " is read-only; it is left as it is"},
         0444},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one scratch folder, so what the last one left is cleared first.
        fs::remove_all(At("state/ravune"));
        if (c.mode != 0) {
            Plant({{kHistory, kOld}});
            // Set by chmod after the file is made, because the mode given at creation is narrowed
            // by the process's umask.
            chmod(At(kHistory).c_str(), c.mode);
        }
        const ravune::HistorySave save = ravune::saveHistory(History(), {kProduct}, false);
        EXPECT_EQ(save.written, c.written);
        EXPECT_EQ(save.messages, Expand(c.messages));
        EXPECT_EQ(ReadText(At(kHistory)),
                  c.written ? (kHeader + (c.mode ? kSumLine : "") + kProductLine) : kOld);
        struct stat info {};
        ASSERT_EQ(stat(At(kHistory).c_str(), &info), 0);
        // The mask drops the file type, which st_mode holds beside the permission bits.
        EXPECT_EQ(info.st_mode & 07777, c.modeAfter);
    }
    // The folder made for it is the user's alone.
    fs::remove_all(At("state/ravune"));
    ravune::saveHistory(History(), {kProduct}, false);
    struct stat folder {};
    ASSERT_EQ(stat(At("state/ravune").c_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 07777, 0700u);
}

// Run as a user other than root (CTest runs them as nobody where it runs as root).
TEST_F(HistoryFileTest, PermissionsAnUnreadableFileOrAReadOnlyFolderAreSaid) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads and writes past permissions; run as another user to see this";
    Plant({{kHistory, kOld}});
    // With no permission bits, opening the file fails for its owner too.
    chmod(At(kHistory).c_str(), 0);
    ravune::HistorySave save = ravune::saveHistory(History(), {kProduct}, false);
    EXPECT_FALSE(save.written);
    EXPECT_EQ(save.messages,
              Expand(std::vector<std::string>{"cannot read the history file " + kHistoryFile +
                                              " (Permission denied); it is left as it is"}));
    // Loading reports nothing for a file it cannot read; it just gives an empty history.
    EXPECT_TRUE(ravune::loadHistory(History()).empty());
    // Readable again, so that the second half meets the folder's permissions alone.
    chmod(At(kHistory).c_str(), 0600);

    // Mode 0500 still lets the file be found and read, but no entry can be created or renamed in
    // the folder.
    chmod(At("state/ravune").c_str(), 0500);
    save = ravune::saveHistory(History(), {kProduct}, false);
    // Given back right after the save, before any check, so that TearDown can delete what the
    // folder holds.
    chmod(At("state/ravune").c_str(), 0700);
    EXPECT_FALSE(save.written);
    EXPECT_EQ(save.messages,
              Expand(std::vector<std::string>{"cannot write the history to " + kHistoryFile +
                                              ": Permission denied"}));
    EXPECT_EQ(ReadText(At(kHistory)), kOld);
}

// loadHistory returns entries and no messages, so a case checks just their number. The damaged
// file gives 0 although its second line is sound, and the FIFO must not be waited on: a plain open
// for reading would block until a writer came.
TEST_F(HistoryFileTest, WhatIsReadAtTheStart) {
    static const struct {
        const char* name;
        Tree files;
        std::size_t entries;
    } cases[] = {
        {"TheProgramsOwn", {{kHistory, kOld + kProductLine}}, 2},
        {"NoFile", {}, 0},
        {"ADamagedFile", {{kHistory, kDamaged}}, 0},
        {"AFileOfAnotherProgram", {{kHistory, "my notes\n"}}, 0},
        {"AnOversizedFile", {{kHistory, Sparse(ravune::kMaxHistoryBytes + 1)}}, 0},
        {"AFifo", {{kHistory, kFifo}}, 0},
        {"ALinkToTheProgramsOwn", {{kHistory, "-> kept"}, {"kept", kOld}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(At("state/ravune"));
        // The link's target lies outside state/ravune, so clearing that folder does not remove it.
        fs::remove_all(At("kept"));
        Plant(c.files);
        EXPECT_EQ(ravune::loadHistory(History()).size(), c.entries);
    }
}

// The disk is full: the write fails, says why, and leaves the old file as it was.
TEST_F(HistoryFileTest, AFullDiskLeavesTheOldFileAndSaysWhy) {
    // A small tmpfs over the state folder, in a mount namespace of this test program alone.
    // Where mounting is not allowed, a file-size limit of 0 makes every write fail instead.
    static const bool isolated = unshare(CLONE_NEWNS) == 0 &&
                                 mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    // The mount is tried only in a namespace of its own, so it cannot show up elsewhere on the
    // system. It covers the state folder made in SetUp and is small enough to fill quickly.
    mounted_ = isolated && mount("tmpfs", At("state").c_str(), "tmpfs", 0, "size=64k") == 0;
    if (!mounted_) std::cout << "no tmpfs could be mounted: a file-size limit stands in\n";
    // The system's text for the error differs: a full file system reports no space, while a write
    // past the size limit reports a file that is too large.
    const std::string reason = mounted_ ? "No space left on device" : "File too large";
    static const struct {
        const char* name;
        Tree before;
        std::vector<std::string> messages;
    } cases[] = {
        {"TheProgramsOwn",
         {{kHistory, kOld}},
         {"cannot write the history to " + kHistoryFile + ": {reason}"}},
        {"NoFileYet", {}, {"cannot write the history to " + kHistoryFile + ": {reason}"}},
        {"ADamagedFile",
         {{kHistory, kDamaged}, {kHistory + ".damaged", "an older copy"}},
         {"the history file " + kHistoryFile +
          " is damaged (line 3: cut short, with no line end) and cannot be kept as "
          "\"{root}/state/ravune/history.damaged\" ({reason}); it is left as it is"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(At("state/ravune"));
        // The filler of the last case is deleted before planting, or there would be no room for
        // the files of this one.
        fs::remove(At("state/filler"));
        Plant(c.before);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        if (mounted_) {
            const int fd = open(At("state/filler").c_str(), O_WRONLY | O_CREAT, 0600);
            const std::string block(4096, 'f');
            // Writes blocks until the file system takes no more, when write returns -1 and ends
            // the loop. The planted files are already in place, so they are whole.
            while (write(fd, block.data(), block.size()) > 0) {
            }
            close(fd);
        } else {
            // Passing the size limit raises SIGXFSZ, which ends the process by default. With the
            // signal ignored, the write returns an error that saveHistory can report.
            signal(SIGXFSZ, SIG_IGN);
            // Only the soft limit becomes 0. The hard limit keeps its value, because without
            // privileges a process may raise its soft limit no further than that.
            const rlimit none = {0, saved.rlim_max};
            setrlimit(RLIMIT_FSIZE, &none);
        }
        const ravune::HistorySave save = ravune::saveHistory(History(), {kProduct}, false);
        // Restored before the checks, since the limit holds for any file this process writes.
        // Where the disk was filled instead, this sets the limit it already has.
        setrlimit(RLIMIT_FSIZE, &saved);
        EXPECT_FALSE(save.written);
        std::vector<std::string> expected;
        // {reason} depends on which way the disk was made full, so it is filled in here and not in
        // the table.
        for (const std::string& line : c.messages) expected.push_back(Expand(line, reason));
        EXPECT_EQ(save.messages, expected);
        // The whole tree is compared: in the damaged case, the older .damaged copy must also
        // survive the failed attempt to replace it.
        EXPECT_EQ(Found(), c.before) << "no file changed, no temporary file is left";
    }
}

// Two programs that write at once each keep their entries: each write reads the file again
// and renames its own into place under the lock only when the other has not replaced it since.
TEST_F(HistoryFileTest, TwoProgramsWritingAtOnceKeepEveryEntry) {
    // Two times 40 entries stay far below the limit of 1000, so an entry that is missing was lost
    // and not dropped for age.
    constexpr int kWrites = 40;
    // Points both programs at the scratch folder, so that their history is the file kHistory
    // names.
    const std::map<std::string, std::string> environment = {
        {"XDG_STATE_HOME", At("state").string()}, {"HOME", root_.string()}};
    ProgramProcess first(HISTORY_WRITER, {"first", std::to_string(kWrites)}, environment);
    // Made before Finish is called on the first, so the two runs can overlap; finishing the first
    // before this line would make them take turns.
    ProgramProcess second(HISTORY_WRITER, {"second", std::to_string(kWrites)}, environment);
    const ProgramRun firstRun = first.Finish();
    const ProgramRun secondRun = second.Finish();
    EXPECT_EQ(firstRun.status, 0) << firstRun.err;
    EXPECT_EQ(secondRun.status, 0) << secondRun.err;
    // Read only after both programs have ended, so the file no longer changes.
    const HistoryText read = ravune::readHistoryText(ReadText(At(kHistory)));
    EXPECT_EQ(read.damage, std::nullopt);
    ASSERT_EQ(read.entries.size(), 2u * kWrites);
    // The number expected next from each writer, in the order first, second.
    int next[2] = {0, 0};
    for (const HistoryEntry& entry : read.entries) {
        const int writer = entry.a == "first" ? 0 : 1;
        // The writers may mix in any way, but each one's numbers must rise by one. The order first
        // 0, second 0, first 1 passes; first 0, first 2 fails, as an entry between them is gone.
        EXPECT_EQ(entry.b, std::to_string(next[writer]++)) << "each writer's entries in order";
    }
    // Entries by any other name would count as the second writer's, so both totals are checked.
    EXPECT_EQ(next[0], kWrites);
    EXPECT_EQ(next[1], kWrites);
}

}  // namespace
