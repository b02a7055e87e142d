// Files, links and FIFOs under a scratch folder as one value, for the tests of the files the
// program writes: what a test puts there first, and everything found there afterwards.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

// Entries by their path under the folder: a file by its bytes, a link as "-> " and its target
// (under the folder unless absolute), a FIFO as kFifo. Folders are not listed.
using Tree = std::map<std::string, std::string>;
inline constexpr char kFifo[] = "(a FIFO)";

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Makes each entry of tree under root, with the folders it needs.
inline void PlantTree(const std::filesystem::path& root, const Tree& tree) {
    for (const auto& [path, content] : tree) {
        const std::filesystem::path at = root / path;
        std::filesystem::create_directories(at.parent_path());
        if (content.starts_with("-> "))
            std::filesystem::create_symlink(content[3] == '/'
                                                ? std::filesystem::path(content.substr(3))
                                                : root / content.substr(3),
                                            at);
        else if (content == kFifo)
            mkfifo(at.c_str(), 0600);
        else
            std::ofstream(at, std::ios::binary) << content;
    }
}

// Every entry under root but those named in skipped (paths under root).
inline Tree FoundTree(const std::filesystem::path& root, const std::set<std::string>& skipped) {
    Tree tree;
    const std::string prefix = root.string() + '/';
    for (auto entry = std::filesystem::recursive_directory_iterator(root);
         entry != std::filesystem::recursive_directory_iterator(); ++entry) {
        const std::string path = entry->path().string().substr(prefix.size());
        if (skipped.contains(path)) continue;
        if (entry->is_symlink()) {
            std::string target = std::filesystem::read_symlink(entry->path()).string();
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
