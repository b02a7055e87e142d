// Checking, keeping aside and replacing the settings file, and the program's entries in it.
#include "gui/settings_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStringDecoder>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

namespace ravune {
namespace {

// The program's own settings file holds a few lines; a larger one is not read at all.
constexpr qint64 kMaxBytes = qint64{1} << 20;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Enough of a damaged line to recognise it, short enough for one line of a terminal.
constexpr qsizetype kShownCharacters = 40;

// The line as text, or nullopt when it is not UTF-8 or holds control characters (tab aside).
std::optional<QString> lineAsText(std::string_view line) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(QByteArrayView(line.data(), static_cast<qsizetype>(line.size())));
    if (decoder.hasError()) return std::nullopt;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if ((code < 0x20 && code != '\t') || (code >= 0x7F && code <= 0x9F)) return std::nullopt;
    }
    return text;
}

std::string shown(const QString& line) {
    if (line.size() <= kShownCharacters) return '"' + line.toStdString() + '"';
    qsizetype cut = kShownCharacters;
    if (line.at(cut - 1).isHighSurrogate()) --cut;
    return '"' + line.left(cut).toStdString() + "…\"";
}

// Why the line does not parse, or nullopt when it does.
std::optional<std::string> lineDamage(std::string_view line) {
    const std::optional<QString> text = lineAsText(line);
    if (!text) return "bytes that are not text";
    const QString trimmed = text->trimmed();
    if (trimmed.isEmpty() || trimmed.front() == ';' || trimmed.front() == '#') return std::nullopt;
    if (trimmed.front() == '[') {
        if (trimmed.back() == ']') return std::nullopt;
        return shown(trimmed) + " is a section without its closing ']'";
    }
    const qsizetype equals = trimmed.indexOf('=');
    if (equals > 0) return std::nullopt;
    if (equals == 0) return shown(trimmed) + " is a value without a name";
    return shown(trimmed) + " is neither a [section] nor a name=value";
}

struct Check {
    enum Kind {
        Absent,      // no file, or something else in its place (a folder there fails the write)
        Sound,       // every line parses
        Damaged,     // a line does not parse
        TooLarge,    // more than kMaxBytes, not read
        Unreadable,  // a file that cannot be opened or read
    };
    Kind kind = Absent;
    std::string detail;  // what is damaged, how large it is, or why it cannot be read

    bool entriesCanBeRead() const { return kind == Sound || kind == Damaged; }
    bool isDamaged() const { return kind == Damaged || kind == TooLarge; }
};

Check checkFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile()) return {Check::Absent, {}};
    const auto tooLarge = [](qint64 size) {
        return Check{Check::TooLarge,
                     std::to_string(size) + " bytes, more than the 1 MiB a settings file may have"};
    };
    if (info.size() > kMaxBytes) return tooLarge(info.size());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {Check::Unreadable, file.errorString().toStdString()};
    // One more byte than is allowed tells a file that grew since its size was taken.
    const QByteArray text = file.read(kMaxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {Check::Unreadable, file.errorString().toStdString()};
    if (text.size() > kMaxBytes) return tooLarge(text.size());
    if (std::optional<std::string> damage =
            findSettingsDamage(std::string_view(text.constData(), text.size())))
        return {Check::Damaged, std::move(*damage)};
    return {Check::Sound, {}};
}

// Copies the file a piece at a time to copyPath, replacing an older copy in one step.
bool keepCopy(const QString& path, const QString& copyPath, std::string& error) {
    const auto failed = [&error](const QIODevice& device) {
        error = device.errorString().toStdString();
        return false;
    };
    QFile original(path);
    if (!original.open(QIODevice::ReadOnly)) return failed(original);
    QSaveFile copy(copyPath);
    if (!copy.open(QIODevice::WriteOnly)) return failed(copy);
    char piece[64 * 1024];
    for (qint64 got; (got = original.read(piece, sizeof piece)) != 0;) {
        if (got < 0) return failed(original);
        if (copy.write(piece, got) != got) return failed(copy);
    }
    return copy.commit() || failed(copy);
}

const QString kPreviewPages = QStringLiteral("Settings/PreviewPages");

QString recentFileKey(int index) {
    return QStringLiteral("Recent File List/File%1").arg(index + 1);
}

bool writeFresh(const QString& path, const ProgramSettings& settings, std::string& error) {
    const QFileInfo link(path);
    const QString target = link.isSymLink() ? link.symLinkTarget() : link.absoluteFilePath();
    if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
        error = "its folder cannot be created";
        return false;
    }
    // A new file rather than the old one rewritten: QSettings would first read the old one and
    // carry on whatever it found there.
    QTemporaryFile fresh(target + QStringLiteral(".XXXXXX"));
    if (!fresh.open()) {
        error = fresh.errorString().toStdString();
        return false;
    }
    fresh.close();
    if (const QFileInfo old(target); old.isFile()) fresh.setPermissions(old.permissions());
    {
        QSettings out(fresh.fileName(), QSettings::IniFormat);
        out.setAtomicSyncRequired(true);
        for (int i = 0; i < settings.recentFiles.size(); ++i)
            out.setValue(recentFileKey(i), settings.recentFiles[i]);
        out.setValue(kPreviewPages, settings.previewPages);
        out.sync();
        if (out.status() != QSettings::NoError) {
            error = "writing the new file failed";
            return false;
        }
    }
    if (std::rename(QFile::encodeName(fresh.fileName()).constData(),
                    QFile::encodeName(target).constData()) != 0) {
        error = std::strerror(errno);
        return false;
    }
    fresh.setAutoRemove(false);
    return true;
}

// The list holds absolute paths of text and nothing else.
bool isRecentFileEntry(const QVariant& entry) {
    if (entry.typeId() != QMetaType::QString) return false;
    const QString path = entry.toString();
    if (!path.startsWith('/') || path.size() > PATH_MAX) return false;
    return std::none_of(path.begin(), path.end(), [](QChar c) {
        return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F) ||
               c == QChar::ReplacementCharacter;
    });
}

}  // namespace

void ProgramSettings::addRecentFile(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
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

std::optional<std::string> findSettingsDamage(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (std::optional<std::string> damage = lineDamage(line))
            return "line " + std::to_string(lineNumber) + ": " + *damage;
    }
    return std::nullopt;
}

ProgramSettings loadSettings(const QString& path) {
    ProgramSettings loaded;
    if (!checkFile(path).entriesCanBeRead()) return loaded;
    const QSettings file(path, QSettings::IniFormat);
    for (int i = 0; i < ProgramSettings::kRecentFiles; ++i) {
        const QVariant entry = file.value(recentFileKey(i));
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
    const Check check = checkFile(path);
    if (check.kind == Check::Unreadable) {
        std::fprintf(stderr, "%s: cannot read the settings file \"%s\" (%s); it is left as it is\n",
                     name.constData(), file.constData(), check.detail.c_str());
        return;
    }
    const QString copyPath = path + QStringLiteral(".damaged");
    const QByteArray copy = copyPath.toLocal8Bit();
    std::string error;
    if (check.isDamaged() && !keepCopy(path, copyPath, error)) {
        std::fprintf(stderr,
                     "%s: the settings file \"%s\" is damaged (%s) and cannot be kept as \"%s\" "
                     "(%s); it is left as it is\n",
                     name.constData(), file.constData(), check.detail.c_str(), copy.constData(),
                     error.c_str());
        return;
    }
    const bool written = writeFresh(path, settings, error);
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
