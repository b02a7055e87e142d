// The settings file as a whole: whether it can be trusted, a damaged one kept aside, and a clean
// one put in its place. QSettings reads and writes the entries; it neither says which line it
// could not read nor tells a failed read from a failed write, so that is done here.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QSettings;

namespace ravune {

// The program's own settings file holds a few lines; a larger one is not read at all.
inline constexpr qint64 kMaxSettingsFileBytes = qint64{1} << 20;

// The first line (after a UTF-8 byte-order mark, which is read past) that is neither blank, a
// ';' or '#' comment, a "[section]" nor a "name=value", or that is not UTF-8 text without
// control characters, described as "line N: ..." with the line shown short and printable.
// nullopt when every line parses.
std::optional<std::string> findSettingsDamage(std::string_view text);

struct SettingsFileCheck {
    enum Kind {
        Absent,      // no file, or something else in its place (a folder there fails the write)
        Sound,       // every line parses
        Damaged,     // a line does not parse
        TooLarge,    // more than kMaxSettingsFileBytes, not read
        Unreadable,  // a file that cannot be opened or read
    };
    Kind kind = Absent;
    std::string detail;  // what is damaged, how large it is, or why it cannot be read

    bool entriesCanBeRead() const { return kind == Sound || kind == Damaged; }
    bool isDamaged() const { return kind == Damaged || kind == TooLarge; }
};

SettingsFileCheck checkSettingsFile(const QString& path);

// path + ".damaged", where a damaged file is kept.
QString damagedSettingsCopy(const QString& path);

// Copies the file whole, a piece at a time, to damagedSettingsCopy(path), replacing an older
// copy in one step. False with the reason when it could not; path itself is never changed.
bool keepDamagedSettingsFile(const QString& path, std::string& error);

// Writes a new file holding only what write puts in the given settings, then puts it in place
// of path (of the file a symbolic link there names) in one rename, creating the folder. False
// with the reason when it could not; then path is left as it was.
bool replaceSettingsFile(const QString& path, const std::function<void(QSettings&)>& write,
                         std::string& error);

}  // namespace ravune
