// Reading and writing the program's settings.
#include "gui/program_settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <climits>
#include <cstdio>

#include "gui/settings_file.h"

namespace ravune {
namespace {

// Carries the recent files and the page count between a ProgramSettings and an INI file. Loading
// checks the file and then filters entry by entry, so a bad entry costs only itself. Saving checks
// again, keeps a damaged file aside and only then has the file replaced. Both directions use the
// same keys, so a renamed key leaves values already stored under the old one unread.
const QString kPreviewPages = QStringLiteral("Settings/PreviewPages");

// Keys count from 1 and the list from 0: index 0 gives File1, index 3 gives File4.
QString recentFileKey(int index) {
    return QStringLiteral("Recent File List/File%1").arg(index + 1);
}

// The list holds absolute paths of text and nothing else.
bool isRecentFileEntry(const QVariant& entry) {
    // A missing key yields an invalid QVariant and an unquoted comma a string list; both stop
    // here.
    if (entry.typeId() != QMetaType::QString) return false;
    const QString path = entry.toString();
    if (!path.startsWith('/') || path.size() > PATH_MAX) return false;
    return std::none_of(path.begin(), path.end(), [](QChar c) {
        // Control characters are refused, and so is the character Qt puts in place of bytes it
        // cannot decode, since such a path no longer names the original file.
        return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F) ||
               c == QChar::ReplacementCharacter;
    });
}

}  // namespace

void ProgramSettings::addRecentFile(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Removing before prepending moves a known file up instead of doubling it: A B C D with C
    // added becomes C A B D, and with E added E A B C.
    recentFiles.removeAll(absolute);
    recentFiles.prepend(absolute);
    while (recentFiles.size() > kRecentFiles) recentFiles.removeLast();
}

QString settingsFilePath() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope,
                     QStringLiteral("Local AppWizard-Generated Applications"),
                     QCoreApplication::applicationName())
        .fileName();
}

ProgramSettings loadSettings(const QString& path) {
    ProgramSettings loaded;
    // This comes before the QSettings object, whose construction already parses the file.
    if (!checkSettingsFile(path).entriesCanBeRead()) return loaded;
    const QSettings file(path, QSettings::IniFormat);
    for (int i = 0; i < ProgramSettings::kRecentFiles; ++i) {
        const QVariant entry = file.value(recentFileKey(i));
        // Skipped entries leave no gap: if only File1 and File3 are valid, the list has two
        // entries.
        if (isRecentFileEntry(entry) && !loaded.recentFiles.contains(entry.toString()))
            loaded.recentFiles.append(entry.toString());
    }
    bool isNumber = false;
    const unsigned pages = file.value(kPreviewPages).toString().toUInt(&isNumber);
    loaded.previewPages = isNumber ? pages : 0;
    return loaded;
}

// The file is checked again here, where it is about to be replaced: a damaged one is kept aside
// first, and one that cannot be read is left alone, as nothing of it could be kept.
void saveSettings(const QString& path, const ProgramSettings& settings, const QString& program) {
    const QByteArray name = program.toLocal8Bit();
    const QByteArray file = path.toLocal8Bit();
    const SettingsFileCheck check = checkSettingsFile(path);
    if (check.kind == SettingsFileCheck::Unreadable) {
        std::fprintf(stderr, "%s: cannot read the settings file \"%s\" (%s); it is left as it is\n",
                     name.constData(), file.constData(), check.detail.c_str());
        return;
    }
    const QByteArray copy = damagedSettingsCopy(path).toLocal8Bit();
    std::string error;
    // Returning here keeps the replacement below from destroying the only copy of the damaged
    // file.
    if (check.isDamaged() && !keepDamagedSettingsFile(path, error)) {
        std::fprintf(stderr,
                     "%s: the settings file \"%s\" is damaged (%s) and cannot be kept as \"%s\" "
                     "(%s); it is left as it is\n",
                     name.constData(), file.constData(), check.detail.c_str(), copy.constData(),
                     error.c_str());
        return;
    }
    const bool written = replaceSettingsFile(
        path,
        [&settings](QSettings& out) {
            for (int i = 0; i < settings.recentFiles.size(); ++i)
                out.setValue(recentFileKey(i), settings.recentFiles[i]);
            out.setValue(kPreviewPages, settings.previewPages);
        },
        error);
    // The copy exists by now even if writing failed, so that case prints two lines.
    if (check.isDamaged())
        std::fprintf(stderr,
                     "%s: the settings file \"%s\" was damaged (%s); it is kept as \"%s\"%s\n",
                     name.constData(), file.constData(), check.detail.c_str(), copy.constData(),
                     written ? " and a clean one is written" : "");
    if (!written)
        std::fprintf(stderr, "%s: cannot write the settings to \"%s\": %s\n", name.constData(),
                     file.constData(), error.c_str());
}

}  // namespace ravune
