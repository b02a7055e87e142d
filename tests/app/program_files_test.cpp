// The files the built program writes, against a scratch home: a full disk, symbolic links planted
// where it writes, the files' modes, a kill at each step of a write, two windows that end one
// after the other, and names on the command line that are not regular files.
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>

#include "program_test.h"

namespace {

// Paths under the scratch home.
const std::string kSettings = "config/ravune/ravune.ini";
const std::string kCopy = kSettings + ".damaged";
// Where earlier versions kept them.
const std::string kOldSettings = "config/Local AppWizard-Generated Applications/ravune.ini";
const std::string kOldCopy = kOldSettings + ".damaged";
const std::string kRoot = "config/ravune/classes-root.ini";

const char kSound[] =
    "[Recent%20File%20List]\nFile1=/home/ann/sums.rvn\n\n[Settings]\nPreviewPages=2\n";
const char kTruncated[] = "[Settings]\nPreviewPages=2\n[Sett";
const char kClean[] = "[Settings]\nPreviewPages=2\n";
const char kStray[] = "[Settings]\nPreviewPages=2\nstray=1\n";
const std::string kTruncatedKept =
    "ravune: the settings file \"{home}/" + kSettings +
    "\" was damaged (line 3: \"[Sett\" is a section without its closing ']'); it is kept as "
    "\"{home}/" +
    kCopy + "\" and a clean one is written\n";
const char kOtherKey[] =
    "; The classes root of ravune: keys written by its registration switches.\n"
    "[AppID]\n[Other]\n@=\"kept\"\n";
const char kOtherKeyRegistered[] =
    "; The classes root of ravune: keys written by its registration switches.\n"
    "[AppID]\n"
    "[AppID\\Ravune.EXE]\n"
    "\"AppID\"=\"{5A0D93C7-2F41-4B8E-A6D2-7E19C40B3F65}\"\n"
    "[AppID\\{5A0D93C7-2F41-4B8E-A6D2-7E19C40B3F65}]\n"
    "@=\"Ravune\"\n"
    "[Other]\n@=\"kept\"\n";

// Files and links by their path under the home: a file by its bytes, a link as "-> " and its
// target (under the home unless absolute), a FIFO as kFifo. Folders are not listed.
using Tree = std::map<std::string, std::string>;
const char kFifo[] = "(a FIFO)";
// What a row's files after the run are when they are all as they were before it.
const Tree kUnchanged = {{"(every file as it was before)", ""}};

// What a message shows for ESC and BEL: their control pictures.
const char kEscShown[] = "\u241B";
const char kBelShown[] = "\u2407";

class FilesTest : public ProgramTest {
protected:
    fs::path At(const std::string& relative) const { return home_ / relative; }

    void Plant(const Tree& tree) const {
        for (const auto& [path, content] : tree) {
            fs::create_directories(At(path).parent_path());
            if (content.starts_with("-> "))
                fs::create_symlink(
                    content[3] == '/' ? fs::path(content.substr(3)) : At(content.substr(3)),
                    At(path));
            else if (content == kFifo)
                mkfifo(At(path).c_str(), 0600);
            else
                std::ofstream(At(path), std::ios::binary) << content;
        }
    }
    Tree Found() const {
        Tree tree;
        const std::string prefix = home_.string() + '/';
        for (auto entry = fs::recursive_directory_iterator(home_);
             entry != fs::recursive_directory_iterator(); ++entry) {
            const std::string path = entry->path().string().substr(prefix.size());
            if (path == "runtime" || path == "config/filler") continue;
            if (entry->is_symlink()) {
                std::string target = fs::read_symlink(entry->path()).string();
                if (target.starts_with(prefix)) target.erase(0, prefix.size());
                tree[path] = "-> " + target;
            } else if (entry->is_regular_file()) {
                tree[path] = ReadText(entry->path());
            } else if (entry->is_fifo()) {
                tree[path] = kFifo;
            }
        }
        return tree;
    }
    // "{home}" stands for the scratch home, "{reason}" for reason.
    std::string Expand(std::string text, const std::string& reason = {}) const {
        for (std::size_t at; (at = text.find("{home}")) != std::string::npos;)
            text.replace(at, 6, home_.string());
        for (std::size_t at; (at = text.find("{reason}")) != std::string::npos;)
            text.replace(at, 8, reason);
        return text;
    }
    // No arguments: a server ended by SIGTERM, which writes the settings at its end.
    ProgramRun Run(const std::vector<std::string>& arguments,
                   const std::map<std::string, std::string>& environment,
                   const std::function<void()>& inChild = {}) const {
        if (arguments.empty()) return RunServerUntilSigterm(environment, inChild);
        return RunProgram(kProgram, arguments, environment, inChild);
    }
};

// A run against files put there first: its exit status, its whole standard error, and every file
// it leaves.
struct FilesCase {
    const char* name;
    Tree before;
    std::vector<std::string> arguments;
    int status;
    std::string err;
    Tree after;  // every file the run leaves, or kUnchanged
};

void PrintTo(const FilesCase& c, std::ostream* out) { *out << c.name; }

// The disk is full: each write fails, says why, and leaves every file as it was (they used to
// become empty files, the damaged copy reported as kept).
class FullDiskTest : public FilesTest, public testing::WithParamInterface<FilesCase> {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        // A small tmpfs over the configuration folder, in a mount namespace of this test program
        // alone. Where mounting is not allowed, a file-size limit of 0 in the child makes every
        // write fail instead.
        static const bool isolated =
            unshare(CLONE_NEWNS) == 0 &&
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        mounted_ = isolated && mount("tmpfs", At("config").c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    void TearDown() override {
        if (mounted_) umount2(At("config").c_str(), MNT_DETACH);
        FilesTest::TearDown();
    }
    // Takes what space the tmpfs has left.
    void Fill() const {
        if (!mounted_) return;
        const int fd = open(At("config/filler").c_str(), O_WRONLY | O_CREAT, 0600);
        const std::string block(4096, 'f');
        while (write(fd, block.data(), block.size()) > 0) {
        }
        close(fd);
    }
    std::function<void()> Limit() const {
        if (mounted_) return {};
        return [] {
            const rlimit none = {0, 0};
            setrlimit(RLIMIT_FSIZE, &none);
            signal(SIGXFSZ, SIG_IGN);
        };
    }
    const char* Reason() const { return mounted_ ? "No space left on device" : "File too large"; }

    bool mounted_ = false;
};

const FilesCase kFullDiskCases[] = {
    {"TheSettings",
     {{kSettings, kSound}},
     {},
     0,
     "ravune: cannot write the settings to \"{home}/" + kSettings + "\": {reason}\n",
     {}},
    {"NoSettingsYet",
     {},
     {},
     0,
     "ravune: cannot write the settings to \"{home}/" + kSettings + "\": {reason}\n",
     {}},
    {"ADamagedSettingsFile",
     {{kSettings, kTruncated}, {kCopy, "an older copy"}},
     {},
     0,
     "ravune: the settings file \"{home}/" + kSettings +
         "\" is damaged (line 3: \"[Sett\" is a section without its closing ']') and cannot be "
         "kept as \"{home}/" +
         kCopy + "\" ({reason}); it is left as it is\n",
     {}},
    {"TheClassesRoot",
     {{kRoot, kOtherKey}},
     {"-RegServer"},
     1,
     "ravune: Cannot write \"{home}/" + kRoot + "\": {reason}.\n",
     {}},
};

TEST_P(FullDiskTest, LeavesEveryFileAsItWasAndSaysWhy) {
    const FilesCase& c = GetParam();
    if (!mounted_) std::cout << "no tmpfs could be mounted: a file-size limit stands in\n";
    Plant(c.before);
    Fill();
    const ProgramRun run = Run(c.arguments, Headless(), Limit());
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, Expand(c.err, Reason()));
    EXPECT_EQ(Found(), c.before) << "no file changed, no temporary file is left";
}

INSTANTIATE_TEST_SUITE_P(Files, FullDiskTest, testing::ValuesIn(kFullDiskCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Links planted where the program writes, and what earlier runs left there.
class PlantedFilesTest : public FilesTest, public testing::WithParamInterface<FilesCase> {};

const FilesCase kPlantedCases[] = {
    // The damaged text went into the link's target, a user's document.
    {"ALinkAtTheDamagedCopy",
     {{kSettings, kTruncated}, {kCopy, "-> notes.txt"}, {"notes.txt", "a user's document"}},
     {},
     0,
     kTruncatedKept,
     {{kSettings, kClean}, {kCopy, kTruncated}, {"notes.txt", "a user's document"}}},
    // A target that parsed was rewritten with no copy of what else it held. Dotfile managers
    // keep the file elsewhere and link to it: the link stays.
    {"ALinkToAFileWithMoreThanTheProgramsEntries",
     {{kSettings, "-> dotfiles/ravune.ini"}, {"dotfiles/ravune.ini", kStray}},
     {},
     0,
     "ravune: the settings file \"{home}/" + kSettings +
         "\" held more than the program's entries (line 3: \"stray=1\"); it is kept as \"{home}/" +
         kCopy + "\" and a clean one is written\n",
     {{kSettings, "-> dotfiles/ravune.ini"}, {"dotfiles/ravune.ini", kClean}, {kCopy, kStray}}},
    // The link's folders were made and a file written there.
    {"ALinkToNothing",
     {{kSettings, "-> gone/ravune.ini"}},
     {},
     0,
     "ravune: the settings file \"{home}/" + kSettings +
         "\" is a link to \"{home}/gone/ravune.ini\", which does not exist; it is left as it is\n",
     {{kSettings, "-> gone/ravune.ini"}}},
    {"ALinkAtTheClassesRoot",
     {{kRoot, "-> dotfiles/classes-root.ini"}, {"dotfiles/classes-root.ini", kOtherKey}},
     {"-RegServer"},
     0,
     "",
     {{kRoot, "-> dotfiles/classes-root.ini"}, {"dotfiles/classes-root.ini", kOtherKeyRegistered}}},
    {"AClassesRootLinkToNothing",
     {{kRoot, "-> gone/classes-root.ini"}},
     {"-RegServer"},
     1,
     "ravune: Cannot write \"{home}/" + kRoot + "\": it is a link to nothing.\n",
     {{kRoot, "-> gone/classes-root.ini"}}},
    // An interrupted write's new file and QSettings' lock stayed for good; the user's own file
    // beside them stays still. An empty file of the old six-letter names is what an earlier
    // version's write cut short after its first step left; nothing in it can be lost.
    {"WhatAnEarlierRunLeft",
     {{kSettings, kSound},
      {kSettings + ".ravune-tmp-a1B2c3", "[Sett"},
      {kSettings + ".AbCdEf", ""},
      {kSettings + ".lock", ""},
      {kCopy + ".ravune-tmp-QwErTy", "x"},
      {kSettings + ".ravune-tmp-fifo00", kFifo},
      {kSettings + ".backup", "mine"}},
     {},
     0,
     "",
     {{kSettings, kSound},
      {kSettings + ".ravune-tmp-fifo00", kFifo},
      {kSettings + ".backup", "mine"}}},
    // Any "ravune.ini." and six letters with an upper-case one was taken for a leftover and
    // removed, beside the settings and in the folder a link at them points into.
    {"APersonsFilesBesideTheSettings",
     {{kSettings, "-> dotfiles/ravune.ini"},
      {"dotfiles/ravune.ini", kSound},
      {"dotfiles/ravune.ini.Backup", "mine"},
      {"dotfiles/ravune.ini.OLDONE", kSound},
      {"dotfiles/ravune.ini.damaged.Before", "an old copy"},
      {"dotfiles/ravune.ini.QwErTy", "[Settings]\nPreviewPages=2\n"},
      {kSettings + ".Backup", "mine too"},
      {kSettings + ".OLDONE", kClean},
      {kCopy + ".Before", "older"}},
     {},
     0,
     "",
     kUnchanged},
    {"ALeftoverWhereALinkPoints",
     {{kSettings, "-> dotfiles/ravune.ini"},
      {"dotfiles/ravune.ini", kSound},
      {"dotfiles/ravune.ini.ravune-tmp-zZ9yY8", "[Sett"}},
     {},
     0,
     "",
     {{kSettings, "-> dotfiles/ravune.ini"}, {"dotfiles/ravune.ini", kSound}}},
    // Each of these was replaced by a regular file, exit 0 and no word; as root a link to
    // /dev/null would have replaced /dev/null.
    {"ALinkToADeviceAtTheSettings",
     {{kSettings, "-> /dev/null"}},
     {},
     0,
     "ravune: the settings file \"{home}/" + kSettings +
         "\" is a link to \"/dev/null\", a character device, not a regular file; it is left as it "
         "is\n",
     kUnchanged},
    {"AFifoAtTheSettings",
     {{kSettings, kFifo}},
     {},
     0,
     "ravune: the settings file \"{home}/" + kSettings +
         "\" is a FIFO, not a regular file; it is left as it is\n",
     kUnchanged},
    {"ALinkToAFifoAtTheSettings",
     {{kSettings, "-> pipe"}, {"pipe", kFifo}},
     {},
     0,
     "ravune: the settings file \"{home}/" + kSettings +
         "\" is a link to \"{home}/pipe\", a FIFO, not a regular file; it is left as it is\n",
     kUnchanged},
    {"AFifoAtTheDamagedCopy",
     {{kSettings, kTruncated}, {kCopy, kFifo}},
     {},
     0,
     "ravune: the settings file \"{home}/" + kSettings +
         "\" is damaged (line 3: \"[Sett\" is a section without its closing ']') and cannot be "
         "kept as \"{home}/" +
         kCopy + "\" (it is a FIFO, not a regular file); it is left as it is\n",
     kUnchanged},
    {"AFifoAtTheLock",
     {{kSettings, kSound}, {kSettings + ".lock", kFifo}},
     {},
     0,
     "ravune: cannot write the settings to \"{home}/" + kSettings + "\": its lock \"{home}/" +
         kSettings + ".lock\" is a FIFO, not a regular file\n",
     kUnchanged},
    {"AFifoAtTheSettingsOnUnregister",
     {{kSettings, kFifo}},
     {"-Unregister"},
     1,
     "ravune: the settings file \"{home}/" + kSettings +
         "\" is a FIFO, not a regular file; it is left as it is\n",
     kUnchanged},
    // -RegServer waited in open for good and ignored SIGTERM and SIGINT.
    {"AFifoAtTheClassesRoot",
     {{kRoot, kFifo}},
     {"-RegServer"},
     1,
     "ravune: Cannot read \"{home}/" + kRoot +
         "\": it is a FIFO, not a regular file; it is left as it is.\n",
     kUnchanged},
    // A gigabyte was read in under a second, then bad_alloc ended the program (status 134).
    {"ALinkToZerosAtTheClassesRoot",
     {{kRoot, "-> /dev/zero"}},
     {"-RegServer"},
     1,
     "ravune: Cannot read \"{home}/" + kRoot +
         "\": it is a link to \"/dev/zero\", a character device, not a regular file; it is left "
         "as it is.\n",
     kUnchanged},
    {"AClassesRootOverAMebibyte",
     {{kRoot, std::string(kOtherKey) + std::string(1 << 20, ';')}},
     {"-RegServer"},
     1,
     "ravune: Cannot read \"{home}/" + kRoot + "\": it has " +
         std::to_string(sizeof kOtherKey - 1 + (1 << 20)) +
         " bytes, more than the 1 MiB a classes-root file may have; it is left as it is.\n",
     kUnchanged},
    // The folder's message had no reason.
    {"AFileInPlaceOfTheClassesRootsFolder",
     {{"config/ravune", "not a folder"}},
     {"-RegServer"},
     1,
     "ravune: Cannot create the folder of \"{home}/" + kRoot + "\": Not a directory.\n",
     kUnchanged},
    // The link's target went to the terminal raw: its ESC and BEL set the window's title.
    {"ALinkWithControlCharactersToNothing",
     {{kSettings, "-> gone\x1B]0;TITLE\x07/ravune.ini"}},
     {},
     0,
     "ravune: the settings file \"{home}/" + kSettings + "\" is a link to \"{home}/gone" +
         kEscShown + "]0;TITLE" + kBelShown +
         "/ravune.ini\", which does not exist; it is left as "
         "it is\n",
     kUnchanged},
};

TEST_P(PlantedFilesTest, ReplacesOnlyWhatIsTheProgramsOwn) {
    const FilesCase& c = GetParam();
    Plant(c.before);
    const ProgramRun run = Run(c.arguments, Headless());
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, Expand(c.err));
    Tree after;
    for (const auto& [path, content] : c.after == kUnchanged ? c.before : c.after)
        after[path] = Expand(content);
    EXPECT_EQ(Found(), after);
    EXPECT_FALSE(fs::exists(At("gone"))) << "a link to nothing is not followed";
}

INSTANTIATE_TEST_SUITE_P(Files, PlantedFilesTest, testing::ValuesIn(kPlantedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The settings in the folder older versions wrote them to, moved to the program's own folder
// once, and what is found at the two places.
const std::string kMoved = "ravune: the settings file \"{home}/" + kOldSettings +
                           "\" is moved to \"{home}/" + kSettings + "\"\n";
const FilesCase kMoveCases[] = {
    {"AnOldFile", {{kOldSettings, kSound}}, {}, 0, kMoved, {{kSettings, kSound}}},
    // The damaged copy comes along, and the damaged file is then kept aside as at its new place.
    {"ADamagedOldFileAndItsCopy",
     {{kOldSettings, kTruncated}, {kOldCopy, "an older copy"}},
     {},
     0,
     kMoved + "ravune: the damaged settings file \"{home}/" + kOldCopy +
         "\" is moved to \"{home}/" + kCopy + "\"\n" + kTruncatedKept,
     {{kSettings, kClean}, {kCopy, kTruncated}}},
    // The new place wins; the old file is left for --unregister.
    {"BothPlaces",
     {{kOldSettings, kClean}, {kSettings, kSound}},
     {},
     0,
     "",
     {{kOldSettings, kClean}, {kSettings, kSound}}},
    {"AnOldLink",
     {{kOldSettings, "-> dotfiles/ravune.ini"}, {"dotfiles/ravune.ini", kSound}},
     {},
     0,
     kMoved,
     {{kSettings, "-> dotfiles/ravune.ini"}, {"dotfiles/ravune.ini", kSound}}},
    // The run goes on with the old file, which stays whole where it is. The message had no
    // reason.
    {"TheNewFolderCannotBeMade",
     {{kOldSettings, kSound}, {"config/ravune", "a file in the folder's place"}},
     {},
     0,
     "ravune: cannot move the settings file \"{home}/" + kOldSettings + "\" to \"{home}/" +
         kSettings + "\" (its folder cannot be created: Not a directory); it stays where it is\n",
     {{kOldSettings, kSound}, {"config/ravune", "a file in the folder's place"}}},
    // A run that does not use the settings does not move them.
    {"VersionMovesNothing",
     {{kOldSettings, kSound}},
     {"--version"},
     0,
     "",
     {{kOldSettings, kSound}}},
    {"UnregisterRemovesBothPlaces",
     {{kOldSettings, kSound}, {kSettings, kSound}},
     {"--unregister"},
     0,
     "",
     {}},
};

INSTANTIATE_TEST_SUITE_P(Move, PlantedFilesTest, testing::ValuesIn(kMoveCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilesTest, TheOldSettingsAreMovedOnceWithTheirModeAndTheirEmptyFolderRemoved) {
    Plant({{kOldSettings, kSound}});
    chmod(At(kOldSettings).c_str(), 0640);
    const ProgramRun first = Run({}, Headless());
    EXPECT_EQ(first.err, Expand(kMoved));
    EXPECT_FALSE(fs::exists(At(kOldSettings).parent_path()));
    struct stat info {};
    EXPECT_EQ(stat(At(kSettings).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    const ProgramRun second = Run({}, Headless());
    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(second.err, "") << "nothing is left to move";
    EXPECT_EQ(Found(), (Tree{{kSettings, kSound}}));

    // Another program's file keeps the old folder.
    Plant(
        {{kOldSettings, kClean}, {"config/Local AppWizard-Generated Applications/other.ini", "x"}});
    fs::remove(At(kSettings));
    EXPECT_EQ(Run({}, Headless()).err, Expand(kMoved));
    EXPECT_TRUE(fs::exists(At("config/Local AppWizard-Generated Applications/other.ini")));
}

TEST_F(FilesTest, ModesAreKeptAndAReadOnlyFileIsLeftAlone) {
    static const struct {
        const char* name;
        std::string path;
        const char* before;  // nullptr: no file
        mode_t mode;
        std::vector<std::string> arguments;
        std::string err;
        const char* after;
        mode_t modeAfter;
        mode_t copyMode;  // 0: no copy
    } cases[] = {
        {"APrivateFile", kSettings, kSound, 0600, {}, "", kSound, 0600, 0},
        {"AGroupReadableFile", kSettings, kSound, 0640, {}, "", kSound, 0640, 0},
        {"NoFileYet", kSettings, nullptr, 0, {}, "", "[Settings]\nPreviewPages=0\n", 0600, 0},
        // The copy was readable by others (0644), and the recent files with it.
        {"ADamagedPrivateFile",
         kSettings,
         kTruncated,
         0600,
         {},
         kTruncatedKept,
         kClean,
         0600,
         0600},
        // It was made writable (0644) and replaced.
        {"AReadOnlyFile",
         kSettings,
         kSound,
         0444,
         {},
         "ravune: the settings file \"{home}/" + kSettings +
             "\" is read-only; it is left as it is\n",
         kSound,
         0444,
         0},
        {"AGroupReadableClassesRoot",
         kRoot,
         kOtherKey,
         0640,
         {"-RegServer"},
         "",
         kOtherKeyRegistered,
         0640,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(At("config"));
        if (c.before) {
            Plant({{c.path, c.before}});
            chmod(At(c.path).c_str(), c.mode);
        }
        const ProgramRun run = Run(c.arguments, Headless());
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, Expand(c.err));
        EXPECT_EQ(ReadText(At(c.path)), c.after);
        struct stat info {};
        EXPECT_EQ(stat(At(c.path).c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.modeAfter);
        const bool hasCopy = stat(At(c.path + ".damaged").c_str(), &info) == 0;
        EXPECT_EQ(hasCopy ? info.st_mode & 07777 : 0, c.copyMode);
    }
}

// Each step of the write cut short by SIGKILL leaves the old file or the new one whole, and the
// next run removes the new file left half made (such files stayed for good) and its lock.
TEST_F(FilesTest, AKillAtEachStepOfAWriteLosesNothing) {
    const char old[] = "[Settings]\r\nPreviewPages=2\r\n";
    static const struct {
        int step;
        const char* left;
        std::size_t leftovers;
    } cases[] = {
        // The new file is written before the lock is taken, and renamed under it: the lock
        // stays after the rename, and the next run takes it over.
        {1, old, 1}, {2, old, 1}, {3, old, 1}, {4, old, 1}, {5, kClean, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("killed after step " + std::to_string(c.step));
        fs::remove_all(At("config"));
        Plant({{kSettings, old}});
        auto environment = Headless();
        environment["RAVUNE_KILL_AFTER_WRITE_STEP"] = std::to_string(c.step);
        const ProgramRun killed = Run({}, environment);
        EXPECT_EQ(killed.signal, SIGKILL);
        const Tree left = Found();
        EXPECT_EQ(left.at(kSettings), c.left);
        EXPECT_EQ(left.size(), 1 + c.leftovers);

        const ProgramRun next = Run({}, Headless());
        EXPECT_EQ(next.status, 0);
        EXPECT_EQ(next.err, "");
        EXPECT_EQ(Found(), (Tree{{kSettings, kClean}}));
    }
}

// Each keeps the file it opened in the list (the last to end wrote over the other's entry).
TEST_F(FilesTest, TwoWindowsEndingInTurnKeepBothRecentFiles) {
    Plant({{kSettings, kSound}, {"a.rvn", ""}, {"b.rvn", ""}});
    ProgramProcess first(kProgram, {At("a.rvn").string()}, WithWindows());
    ProgramProcess second(kProgram, {At("b.rvn").string()}, WithWindows());
    ASSERT_TRUE(first.WaitUntilCatchingSigterm());
    ASSERT_TRUE(second.WaitUntilCatchingSigterm());
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Finish().status, 0);
    second.Signal(SIGTERM);
    EXPECT_EQ(second.Finish().status, 0);
    EXPECT_EQ(ReadText(At(kSettings)),
              Expand("[Recent%20File%20List]\nFile1={home}/b.rvn\nFile2={home}/a.rvn\n"
                     "File3=/home/ann/sums.rvn\n\n[Settings]\nPreviewPages=2\n"));
}

// Two windows that end at the same moment, as at a desktop's logout, each keep the file they
// opened: without a lock around the read, the merge and the rename one of the two entries was
// lost in 196 of 220 rounds.
TEST_F(FilesTest, TwoWindowsEndingAtOnceKeepBothRecentFiles) {
    Plant({{"a.rvn", ""}, {"b.rvn", ""}});
    auto environment = WithWindows();
    // The offscreen platform's own warnings are not the program's.
    environment["QT_LOGGING_RULES"] = "default.warning=false";
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        fs::remove_all(At("config"));
        Plant({{kSettings, kSound}});
        ProgramProcess first(kProgram, {At("a.rvn").string()}, environment);
        ProgramProcess second(kProgram, {At("b.rvn").string()}, environment);
        ASSERT_TRUE(first.WaitUntilCatchingSigterm());
        ASSERT_TRUE(second.WaitUntilCatchingSigterm());
        first.Signal(SIGTERM);
        second.Signal(SIGTERM);
        const ProgramRun firstRun = first.Finish();
        const ProgramRun secondRun = second.Finish();
        EXPECT_EQ(firstRun.status, 0);
        EXPECT_EQ(secondRun.status, 0);
        EXPECT_EQ(firstRun.err + secondRun.err, "");
        const std::string written = ReadText(At(kSettings));
        const std::string tail = "File3=/home/ann/sums.rvn\n\n[Settings]\nPreviewPages=2\n";
        EXPECT_TRUE(
            written ==
                Expand("[Recent%20File%20List]\nFile1={home}/b.rvn\nFile2={home}/a.rvn\n" + tail) ||
            written ==
                Expand("[Recent%20File%20List]\nFile1={home}/a.rvn\nFile2={home}/b.rvn\n" + tail))
            << written;
        EXPECT_EQ(Found().size(), 3u) << "the settings and the two documents, no lock or new file";
    }
}

// Another run that holds the lock longer than the second a run waits for it: this run's
// settings are not written, and it says so.
TEST_F(FilesTest, ALockHeldByAnotherRunIsWaitedForASecondAndNamed) {
    Plant({{kSettings, kSound}, {kSettings + ".lock", ""}});
    const int held = open(At(kSettings + ".lock").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    const ProgramRun run = Run({}, Headless());
    close(held);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, Expand("ravune: cannot write the settings to \"{home}/" + kSettings +
                              "\": its lock \"{home}/" + kSettings +
                              ".lock\" is held by another run of the program\n"));
    EXPECT_EQ(Found(), (Tree{{kSettings, kSound}, {kSettings + ".lock", ""}}));
}

// A FIFO blocked the program before its event loop, where it ignored the termination signals.
TEST_F(FilesTest, ANameThatIsNoRegularFileIsRefusedWithoutBlocking) {
    ASSERT_EQ(mkfifo(At("fifo").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo(At("fifo\x1B]0;TITLE\x07name").c_str(), 0600), 0);
    static const struct {
        const char* name;
        const char* path;  // under the home unless absolute
        const char* err;   // the whole of standard error
    } cases[] = {
        {"AFifo", "fifo", "ravune: Cannot open \"{home}/fifo\": it is not a regular file.\n"},
        {"ADevice", "/dev/null", "ravune: Cannot open \"/dev/null\": it is not a regular file.\n"},
        {"AFolder", "config", "ravune: Cannot open \"{home}/config\": it is a folder.\n"},
        // The name's ESC and BEL went to the terminal raw.
        {"AFifoWithControlCharactersInItsName", "fifo\x1B]0;TITLE\x07name",
         "ravune: Cannot open \"{home}/fifo\u241B]0;TITLE\u2407name\": it is not a regular "
         "file.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto environment = WithWindows();
        // The offscreen platform's own warnings are not the program's.
        environment["QT_LOGGING_RULES"] = "default.warning=false";
        const std::string path = c.path[0] == '/' ? c.path : At(c.path).string();
        ProgramProcess program(kProgram, {path}, environment);
        const std::string err = Expand(c.err);
        // The message box waits for its OK; the signal answers for the user.
        ASSERT_TRUE(program.WaitForError(err));
        program.Signal(SIGTERM);
        const ProgramRun run = program.Finish();
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, err);
    }
}

// The name was read as UTF-8 and named no file.
TEST_F(FilesTest, AFileNameThatIsNotUtf8Opens) {
    const std::string name = At("\xFF\xFE.rvn").string();
    std::ofstream(name) << "kept";
    auto environment = WithWindows();
    environment["QT_LOGGING_RULES"] = "default.warning=false";
    ProgramProcess program(kProgram, {name}, environment);
    ASSERT_TRUE(program.WaitUntilCatchingSigterm());
    program.Signal(SIGTERM);
    const ProgramRun run = program.Finish();
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(ReadText(name), "kept");
}

}  // namespace
