// The settings file: its check, the damaged copy and the clean replacement.
#include "gui/settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStringDecoder>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace ravune {
namespace {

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

}  // namespace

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

SettingsFileCheck checkSettingsFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile()) return {SettingsFileCheck::Absent, {}};
    const auto tooLarge = [](qint64 size) {
        return SettingsFileCheck{
            SettingsFileCheck::TooLarge,
            std::to_string(size) + " bytes, more than the 1 MiB a settings file may have"};
    };
    if (info.size() > kMaxSettingsFileBytes) return tooLarge(info.size());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {SettingsFileCheck::Unreadable, file.errorString().toStdString()};
    // One more byte than is allowed tells a file that grew since its size was taken.
    const QByteArray text = file.read(kMaxSettingsFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {SettingsFileCheck::Unreadable, file.errorString().toStdString()};
    if (text.size() > kMaxSettingsFileBytes) return tooLarge(text.size());
    if (std::optional<std::string> damage =
            findSettingsDamage(std::string_view(text.constData(), text.size())))
        return {SettingsFileCheck::Damaged, std::move(*damage)};
    return {SettingsFileCheck::Sound, {}};
}

QString damagedSettingsCopy(const QString& path) { return path + QStringLiteral(".damaged"); }

bool keepDamagedSettingsFile(const QString& path, std::string& error) {
    const auto failed = [&error](const QIODevice& device) {
        error = device.errorString().toStdString();
        return false;
    };
    QFile original(path);
    if (!original.open(QIODevice::ReadOnly)) return failed(original);
    QSaveFile copy(damagedSettingsCopy(path));
    if (!copy.open(QIODevice::WriteOnly)) return failed(copy);
    char piece[64 * 1024];
    for (qint64 got; (got = original.read(piece, sizeof piece)) != 0;) {
        if (got < 0) return failed(original);
        if (copy.write(piece, got) != got) return failed(copy);
    }
    return copy.commit() || failed(copy);
}

bool replaceSettingsFile(const QString& path, const std::function<void(QSettings&)>& write,
                         std::string& error) {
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
        QSettings settings(fresh.fileName(), QSettings::IniFormat);
        settings.setAtomicSyncRequired(true);
        write(settings);
        settings.sync();
        if (settings.status() != QSettings::NoError) {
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

}  // namespace ravune
