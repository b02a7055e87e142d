// The fixture of the tests that run the built program: a scratch home with its configuration
// and runtime folders, the environments of a terminal session and of a desktop, and the paths of
// the files the program writes there.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>

#include "program_process.h"

namespace fs = std::filesystem;

inline const std::string kProgram = RAVUNE_PROGRAM;

inline std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class ProgramTest : public testing::Test {
protected:
    void SetUp() override {
        std::random_device seed;
        home_ = fs::temp_directory_path() / ("ravune-process-test-" + std::to_string(seed()));
        fs::create_directories(home_ / "config");
        fs::create_directories(home_ / "runtime");
        fs::permissions(home_ / "runtime", fs::perms::owner_all);
    }
    void TearDown() override { fs::remove_all(home_); }

    // No display: what a server or a terminal session has. Windows are refused there.
    std::map<std::string, std::string> Headless() const {
        return {{"HOME", home_.string()},
                {"PATH", "/usr/bin:/bin"},
                {"XDG_CONFIG_HOME", (home_ / "config").string()},
                {"XDG_RUNTIME_DIR", (home_ / "runtime").string()}};
    }
    // The offscreen platform stands in for a display, so that windows open.
    std::map<std::string, std::string> WithWindows() const {
        auto environment = Headless();
        environment["QT_QPA_PLATFORM"] = "offscreen";
        return environment;
    }

    // A server writes the settings at its end.
    ProgramRun RunServerUntilSigterm() const { return RunServerUntilSigterm(Headless()); }
    static ProgramRun RunServerUntilSigterm(const std::map<std::string, std::string>& environment,
                                            const std::function<void()>& inChild = {}) {
        ProgramProcess server(kProgram, {"-Embedding"}, environment, inChild);
        if (server.WaitUntilCatchingSigterm()) server.Signal(SIGTERM);
        return server.Finish();
    }

    fs::path ClassesRoot() const { return home_ / "config/ravune/classes-root.ini"; }
    fs::path Settings() const { return home_ / "config/ravune/ravune.ini"; }

    fs::path home_;
};
