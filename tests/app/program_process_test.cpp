// The built program as a process: the registration switches against a scratch configuration
// folder, a server that starts no window and ends on a signal, the settings carried from one
// run to the next, a file that cannot be opened, and the command line a Linux user types.
#include <sys/stat.h>
#include <unistd.h>

#include "program_test.h"

namespace {

// The classes-root file as registering writes it, and as unregistering leaves it.
const char kRegistered[] =
    "; The classes root of ravune: keys written by its registration switches.\n"
    "[AppID]\n"
    "[AppID\\Ravune.EXE]\n"
    "\"AppID\"=\"{5A0D93C7-2F41-4B8E-A6D2-7E19C40B3F65}\"\n"
    "[AppID\\{5A0D93C7-2F41-4B8E-A6D2-7E19C40B3F65}]\n"
    "@=\"Ravune\"\n";
// Only the two sections below AppID go, along with their values; the AppID section itself and the
// leading comment line stay.
const char kUnregistered[] =
    "; The classes root of ravune: keys written by its registration switches.\n"
    "[AppID]\n";

TEST_F(ProgramTest, RegServerWritesTheTwoKeysAndEndsSilently) {
    for (const char* spelling : {"-RegServer", "/regserver", "-REGSERVER", "--regserver"}) {
        SCOPED_TRACE(spelling);
        // Each spelling starts without a classes root, so the file compared below can only come
        // from this run and not from the spelling before it.
        fs::remove(ClassesRoot());
        const ProgramRun run = RunProgram(kProgram, {spelling}, Headless());
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(ReadText(ClassesRoot()), kRegistered);
        EXPECT_FALSE(fs::exists(Settings())) << "a registration run touches no settings";
    }
}

// Each round registers first, because the spelling before it has already taken the keys away and
// there would be nothing left to remove.
TEST_F(ProgramTest, UnregServerRemovesTheTwoKeysAndKeepsAppId) {
    for (const char* spelling : {"-UnregServer", "/unregserver", "-UNREGSERVER"}) {
        SCOPED_TRACE(spelling);
        ASSERT_EQ(RunProgram(kProgram, {"-RegServer"}, Headless()).status, 0);
        const ProgramRun run = RunProgram(kProgram, {spelling}, Headless());
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out + run.err, "");
        EXPECT_EQ(ReadText(ClassesRoot()), kUnregistered) << "AppID is marked NoRemove";
    }
}

// The expected text is the same as for the program in its usual place: what registering writes
// holds no path, so quotes and blanks in the program's own path must not show up in it.
TEST_F(ProgramTest, RegistrationFromAPathWithAnApostropheAndABlank) {
    const fs::path folder = home_ / "o'neil's apps";
    fs::create_directories(folder);
    const fs::path copy = folder / "ravune";
    // Copying a file this way carries its permission bits along, so the copy can be run without a
    // further step.
    fs::copy_file(kProgram, copy);
    const ProgramRun run = RunProgram(copy.string(), {"-RegServer"}, Headless());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadText(ClassesRoot()), kRegistered);
}

TEST_F(ProgramTest, ASwitchWithABlankAfterItIsNoSwitch) {
    // Not recognised, so the program goes on to open its window, which needs a display.
    const ProgramRun run = RunProgram(kProgram, {"-RegServer "}, Headless());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
    // The missing file shows that nothing was registered before the program gave up for want of a
    // display.
    EXPECT_FALSE(fs::exists(ClassesRoot()));
}

TEST_F(ProgramTest, AMalformedClassesRootIsReportedAndLeftAlone) {
    fs::create_directories(ClassesRoot().parent_path());
    std::ofstream(ClassesRoot()) << "[AppID\n";
    const ProgramRun run = RunProgram(kProgram, {"-RegServer"}, Headless());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("is malformed: line 1"), std::string::npos) << run.err;
    EXPECT_EQ(ReadText(ClassesRoot()), "[AppID\n");
}

TEST_F(ProgramTest, AServerStartsNoWindowAndEndsOnATerminationSignal) {
    static const struct {
        const char* option;
        int signal;
    } cases[] = {
        {"-Embedding", SIGTERM},
        {"-Embedding", SIGINT},
        {"-Embedding", SIGHUP},
        {"/Automation", SIGTERM},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " ended by " + strsignal(c.signal));
        // Without this, the settings read at the end of a round could be those written by the
        // round before.
        fs::remove(Settings());
        // Headless: a window would have ended the program with "no display".
        ProgramProcess server(kProgram, {c.option}, Headless());
        // A signal sent before the handler is in place would kill the program by default action,
        // and run.signal would not be 0. Finish in the message is evaluated only when the
        // assertion fails, so it does not take the result away from the call further down.
        ASSERT_TRUE(server.WaitUntilCatchingSigterm()) << server.Finish().err;
        server.Signal(c.signal);
        const ProgramRun run = server.Finish();
        // No ending signal together with status 0 means that the program caught the signal and
        // left by its own exit, which is what gives it the chance to write its settings.
        EXPECT_EQ(run.signal, 0);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(ReadText(Settings()), "[Settings]\nPreviewPages=0\n")
            << "the settings are written at the end";
    }
}

// Two runs share one settings file: the first opens a document and so fills the recent list, the
// second opens none and must hand the same list on.
TEST_F(ProgramTest, SettingsAreWrittenAtTheEndAndReadAtTheNextStart) {
    const fs::path document = home_ / "notes.rvn";
    std::ofstream(document) << "kept";

    ProgramProcess windowed(kProgram, {document.string()}, WithWindows());
    ASSERT_TRUE(windowed.WaitUntilCatchingSigterm());
    windowed.Signal(SIGTERM);
    ProgramRun run = windowed.Finish();
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string written =
        "[Recent%20File%20List]\nFile1=" + document.string() + "\n\n[Settings]\nPreviewPages=0\n";
    EXPECT_EQ(ReadText(Settings()), written);
    // Ending by a signal must not write to the document that was open.
    EXPECT_EQ(ReadText(document), "kept");

    // A run that opens nothing writes back what it read.
    ProgramProcess server(kProgram, {"-Embedding"}, Headless());
    ASSERT_TRUE(server.WaitUntilCatchingSigterm());
    server.Signal(SIGTERM);
    run = server.Finish();
    ASSERT_EQ(run.status, 0) << run.err;
    // A run that failed to read the list would leave only the Settings section, as the server runs
    // that start without a file do.
    EXPECT_EQ(ReadText(Settings()), written);
}

TEST_F(ProgramTest, AFileThatCannotBeOpenedIsNamedAndTheProgramEndsWithStatus1) {
    const std::string missing = (home_ / "missing.rvn").string();
    ProgramProcess program(kProgram, {missing}, WithWindows());
    // The message box waits for its OK; a termination signal answers for the user.
    ASSERT_TRUE(
        program.WaitForError("Cannot open \"" + missing + "\": No such file or directory."));
    // The signal goes out only once the error text has been read; sent earlier, it could end the
    // program before the failure was reported.
    program.Signal(SIGTERM);
    const ProgramRun run = program.Finish();
    // The failed opening decides the status, not the signal: the runs above that end on SIGTERM
    // after a good start give 0.
    EXPECT_EQ(run.status, 1) << run.err;
}

TEST_F(ProgramTest, TheWindowWithoutADisplayIsRefusedInOneLine) {
    const ProgramRun run = RunProgram(kProgram, {}, Headless());
    EXPECT_EQ(run.status, 1);
    // The whole of standard error is compared, so any further line, such as a toolkit's own
    // warning, fails the test.
    EXPECT_EQ(run.err,
              "ravune: there is no display to open the window on (neither DISPLAY nor "
              "WAYLAND_DISPLAY is set)\n");
}

TEST_F(ProgramTest, TheCommandLineAnswersAsALinuxUserExpects) {
    static const struct {
        std::vector<std::string> arguments;
        int status;
        const char* out;  // the start of standard output
        const char* err;  // the start of standard error
    } cases[] = {
        {{"--version"},
         0,
         "ravune (Ravune) 1.0.0.1\nCopyright (C) 2026 the Ravune authors\nLicense MIT: ",
         ""},
        {{"--help"}, 0, "Usage: ravune [OPTION]... [FILE]\n", ""},
        {{"-h"}, 0, "Usage: ravune", ""},
        {{"--bogus"}, 2, "", "ravune: unknown option 'bogus'\nTry 'ravune --help'"},
        {{"a.rvn", "b.rvn"}, 2, "", "ravune: only one file can be opened"},
        {{"-p", "a.rvn"}, 2, "", "ravune: printing is not supported here"},
    };
    for (const auto& c : cases) {
        // The first argument names the case in a failure, so every case needs at least one.
        SCOPED_TRACE(c.arguments.front());
        // No display is offered, yet none of these runs may end with status 1 as a window would:
        // the command line is answered before one is needed.
        const ProgramRun run = RunProgram(kProgram, c.arguments, Headless());
        EXPECT_EQ(run.status, c.status);
        // Only as many characters as the case gives are compared: "Usage: ravune" checks the first
        // 13, so the rest of the help can change freely. Output shorter than that is no problem
        // for substr and simply compares unequal.
        EXPECT_EQ(run.out.substr(0, std::string(c.out).size()), c.out) << run.out;
        EXPECT_EQ(run.err.substr(0, std::string(c.err).size()), c.err) << run.err;
        EXPECT_FALSE(fs::exists(Settings())) << "a run that ends before its work writes none";
    }
}

TEST_F(ProgramTest, UnregisterRemovesTheSettings) {
    ProgramProcess server(kProgram, {"-Embedding"}, Headless());
    ASSERT_TRUE(server.WaitUntilCatchingSigterm());
    server.Signal(SIGTERM);
    ASSERT_EQ(server.Finish().status, 0);
    // Makes sure there is a file to remove; otherwise the last check would hold even if the switch
    // did nothing.
    ASSERT_TRUE(fs::exists(Settings()));
    const ProgramRun run = RunProgram(kProgram, {"--unregister"}, Headless());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(fs::exists(Settings()));
}

// A settings file (or what stands in its place) put there before a server run, and what the run
// is to leave: "{file}" in a message stands for the settings file's path.
struct SettingsFileCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    enum Setup { File, Directory, FileInReadOnlyFolder, UnreadableFile, FileInPlaceOfFolder } setup;
    std::string contents;
    const char* message;  // standard error, or for a file kept aside only what is damaged
    const char* written;  // the clean file, or nullptr when the old one is to be left as it was
    const char* aside;    // the message when a copy replaces the older one, nullptr when none
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing case would be shown as raw bytes.
void PrintTo(const SettingsFileCase& c, std::ostream* out) { *out << c.name; }

std::string RandomBytes(std::size_t count) {
    std::mt19937 bits(14);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(bits() & 0xFF);
    return bytes;
}

// Appends whole copies until the size is reached, then cuts the surplus. For the 26-byte text of
// the ten-mebibyte case that is 403299 copies, or 10485774 bytes, cut by 14 to 10485760. The text
// must not be empty, or the loop would never end.
std::string Repeated(std::string_view text, std::size_t bytes) {
    std::string out;
    while (out.size() < bytes) out += text;
    out.resize(bytes);
    return out;
}

const char kDefaults[] = "[Settings]\nPreviewPages=0\n";
// PreviewPages is 2 rather than the default 0, so a value that was lost and replaced by the
// default shows up in the comparison.
const char kOneFile[] =
    "[Recent%20File%20List]\nFile1=/home/ann/sums.rvn\n\n[Settings]\nPreviewPages=2\n";
// The %s is filled by Message with the case's own text, not by printf; {file} may occur any number
// of times.
const char kDamaged[] =
    "ravune: the settings file \"{file}\" was damaged (%s); it is kept as \"{file}.damaged\" and a "
    "clean one is written\n";
const char kForeign[] =
    "ravune: the settings file \"{file}\" held more than the program's entries (%s); it is kept as "
    "\"{file}.damaged\" and a clean one is written\n";

// What can still be read is kept. In ATruncatedLine the recent file survives and only PreviewPages
// falls back to 0; in ValuesOutOfRange the relative path is dropped, the absolute one moves up
// from File2 to File1, and -1 becomes 0 without a message or a copy. TenMebibytes keeps nothing:
// its 7 is not taken over, and the defaults are written.
const SettingsFileCase kSettingsFileCases[] = {
    {"RandomBytes", SettingsFileCase::File, RandomBytes(100'000), "line 1: bytes that are not text",
     kDefaults, kDamaged},
    {"ATruncatedLine", SettingsFileCase::File,
     "[Recent%20File%20List]\nFile1=/home/ann/sums.rvn\n\n[Sett",
     "line 4: \"[Sett\" is a section without its closing ']'",
     "[Recent%20File%20List]\nFile1=/home/ann/sums.rvn\n\n[Settings]\nPreviewPages=0\n", kDamaged},
    {"AByteOrderMark", SettingsFileCase::File, std::string("\xEF\xBB\xBF") + kOneFile, "", kOneFile,
     nullptr},
    {"ValuesOutOfRange", SettingsFileCase::File,
     "[Recent%20File%20List]\nFile1=sums.rvn\nFile2=/home/ann/sums.rvn\n\n[Settings]\n"
     "PreviewPages=-1\n",
     "", "[Recent%20File%20List]\nFile1=/home/ann/sums.rvn\n\n[Settings]\nPreviewPages=0\n",
     nullptr},
    // Lines the program did not write were dropped without a copy.
    {"EntriesOfNoUse", SettingsFileCase::File,
     std::string("[General]\nstray=1\n\n") + kOneFile + "Other=x\n", "line 1: \"[General]\"",
     kOneFile, kForeign},
    {"AComment", SettingsFileCase::File, std::string("; mine\n") + kOneFile, "line 1: \"; mine\"",
     kOneFile, kForeign},
    {"TenMebibytes", SettingsFileCase::File, Repeated("[Settings]\nPreviewPages=7\n", 10 << 20),
     "10485760 bytes, more than the 1 MiB a settings file may have", kDefaults, kDamaged},
    {"ADirectoryInItsPlace", SettingsFileCase::Directory, "",
     "ravune: the settings file \"{file}\" is a folder, not a regular file; it is left as it is\n",
     nullptr, nullptr},
    {"AReadOnlyFolder", SettingsFileCase::FileInReadOnlyFolder, kOneFile,
     "ravune: cannot write the settings to \"{file}\": Permission denied\n", nullptr, nullptr},
    {"AnUnreadableFile", SettingsFileCase::UnreadableFile, kOneFile,
     "ravune: cannot read the settings file \"{file}\" (Permission denied); it is left as it is\n",
     nullptr, nullptr},
    {"AFileInPlaceOfItsFolder", SettingsFileCase::FileInPlaceOfFolder, "not a folder",
     "ravune: cannot write the settings to \"{file}\": its folder cannot be created (Not a "
     "directory)\n",
     nullptr, nullptr},
    {"AnEmptyFile", SettingsFileCase::File, "", "", kDefaults, nullptr},
};

class SettingsFileRunTest : public ProgramTest,
                            public testing::WithParamInterface<SettingsFileCase> {
protected:
    // Builds the exact standard error expected. An empty message without an aside text means a
    // silent run.
    std::string Message(const SettingsFileCase& c) const {
        std::string message = c.message;
        if (c.aside) {
            message = c.aside;
            // An aside text must contain %s, since replace throws when find comes back with npos.
            // Filling it first lets the case's own text use {file} too.
            message.replace(message.find("%s"), 2, c.message);
        }
        // Searches from the start again after each replacement, so the settings path must not
        // itself contain "{file}", or this would not end.
        for (std::size_t at; (at = message.find("{file}")) != std::string::npos;)
            message.replace(at, 6, Settings().string());
        return message;
    }
};

TEST_P(SettingsFileRunTest, LeavesATrueMessageAndLosesNothing) {
    const SettingsFileCase& c = GetParam();
    const bool needsPermissions = c.setup == SettingsFileCase::FileInReadOnlyFolder ||
                                  c.setup == SettingsFileCase::UnreadableFile;
    // The kernel checks permissions against the effective user, and root passes them all, so the
    // two failures could not be brought about.
    if (needsPermissions && geteuid() == 0)
        GTEST_SKIP() << "root reads and writes past permissions; run as another user to see this";

    const fs::path folder = Settings().parent_path();
    const fs::path copy = Settings().string() + ".damaged";
    // Here a regular file occupies the folder's own path, so neither the settings nor a copy can
    // exist beneath it. The checks further down do not apply, and this case ends early.
    if (c.setup == SettingsFileCase::FileInPlaceOfFolder) {
        std::ofstream(folder) << c.contents;
        const ProgramRun run = RunServerUntilSigterm();
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, Message(c));
        EXPECT_EQ(ReadText(folder), c.contents);
        return;
    }
    fs::create_directories(folder);
    // An older copy is planted in every remaining case, so the end of the test can tell a replaced
    // copy from an untouched one.
    std::ofstream(copy, std::ios::binary) << "an older copy";
    if (c.setup == SettingsFileCase::Directory) {
        fs::create_directories(Settings());
        std::ofstream(Settings() / "inside") << "kept";
    } else {
        std::ofstream(Settings(), std::ios::binary) << c.contents;
    }
    // Permissions are taken away only after all files are in place; done earlier, the test could
    // not create them itself.
    if (c.setup == SettingsFileCase::UnreadableFile) fs::permissions(Settings(), fs::perms::none);
    // Read and execute still let the program find and read the settings, but without write
    // permission no file can be created, renamed or removed in the folder.
    if (c.setup == SettingsFileCase::FileInReadOnlyFolder)
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);

    const ProgramRun run = RunServerUntilSigterm();
    // Given back before anything is checked: the unreadable file has to be readable for the
    // comparison, and a folder without write permission could not be emptied afterwards.
    fs::permissions(folder, fs::perms::owner_all);
    if (!fs::is_directory(Settings())) fs::permissions(Settings(), fs::perms::owner_all);

    // Trouble with the settings is reported but does not turn the run into a failure, even when
    // nothing could be written.
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, Message(c));
    // The comparisons below use EXPECT_TRUE on purpose-sized output: EXPECT_EQ would print both
    // contents on a failure, which may be 100000 random bytes or 10 MiB.
    if (c.setup == SettingsFileCase::Directory)
        EXPECT_EQ(ReadText(Settings() / "inside"), "kept");
    else
        EXPECT_TRUE(ReadText(Settings()) == (c.written ? c.written : c.contents))
            << ReadText(Settings()).substr(0, 200);
    // A case with an aside text must leave the old contents in the copy byte for byte; in the
    // others the older copy has to survive.
    EXPECT_TRUE(ReadText(copy) == (c.aside ? c.contents : "an older copy"))
        << "the damaged copy holds " << fs::file_size(copy) << " bytes";
    // The two entries are the settings, as file or folder, and the copy beside them;
    // directory_iterator does not list "." and "..".
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2)
        << "no temporary file is left behind";
}

INSTANTIATE_TEST_SUITE_P(SettingsFiles, SettingsFileRunTest, testing::ValuesIn(kSettingsFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
