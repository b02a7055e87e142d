// Checking, keeping aside and replacing the settings file, and the program's entries in it.
#include "gui/settings_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include "gui/calculator_entries.h"
#include "gui/file_opening.h"
#include "gui/file_replacement.h"

namespace ravune {
namespace {

// The program's own settings file holds a few lines; a larger one is not read at all.
constexpr qint64 kMaxBytes = qint64{1} << 20;
// Only readSettingsText uses the mark, to skip it at the start; writeSettingsText puts none in, so
// a file that had one loses it at the next save.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Enough of a damaged line to recognise it, short enough for one line of a terminal.
constexpr qsizetype kShownCharacters = 40;
// New settings are the user's alone: the recent files name their documents.
constexpr mode_t kNewFileMode = 0600;

// The decoded form: section names are compared after percentDecoded, while writeSettingsText
// writes this one with its spaces as %20.
const QString kRecentSection = QStringLiteral("Recent File List");
const QString kSettingsSection = QStringLiteral("Settings");
const QString kPreviewPages = QStringLiteral("PreviewPages");
// A key's index here is also its slot in readSettingsText's array, so there must not be more keys
// than kRecentFiles.
const QStringList kRecentKeys = {QStringLiteral("File1"), QStringLiteral("File2"),
                                 QStringLiteral("File3"), QStringLiteral("File4")};

// The line as text, or nullopt when it is not UTF-8 or holds control characters (tab aside).
std::optional<QString> lineAsText(std::string_view line) {
    // Stateless makes a UTF-8 sequence cut off at the line's end an error, instead of being held
    // back for a later call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(QByteArrayView(line.data(), static_cast<qsizetype>(line.size())));
    const auto isControl = [](QChar c) {
        return c != '\t' && c.category() == QChar::Other_Control;
    };
    // The decoding happens when the result is turned into a QString, so hasError() tells something
    // only after that conversion.
    if (decoder.hasError() || std::any_of(text.begin(), text.end(), isControl)) return std::nullopt;
    return text;
}

// Lengths count UTF-16 units. When the 40th unit is the first half of a surrogate pair, the cut
// moves back to 39, as half a pair has no UTF-8 form.
std::string shown(const QString& line) {
    if (line.size() <= kShownCharacters) return '"' + line.toStdString() + '"';
    qsizetype cut = kShownCharacters;
    if (line.at(cut - 1).isHighSurrogate()) --cut;
    return '"' + line.left(cut).toStdString() + "…\"";
}

// Trims before decoding, so blanks around a name are dropped but encoded ones stay: "
// Recent%20File%20List " gives "Recent File List".
QString percentDecoded(QStringView name) {
    return QString::fromUtf8(QByteArray::fromPercentEncoding(name.trimmed().toUtf8()));
}

// A value as QSettings reads it back, for the values the program writes (paths and numbers):
// quoted parts and a backslash before '"' or '\\'. nullopt for a list (an unquoted ','), an
// unclosed quote or another escape, which stands for characters no entry takes.
std::optional<QString> valueText(QStringView raw) {
    // Quotes are dropped and only switch the meaning of a comma: "/a,b" in quotes gives /a,b,
    // while the same text without them gives nullopt. The escapes work both inside and outside
    // quotes. The ++i in the third condition steps onto the escaped character and is reached only
    // at a backslash; one at the very end finds nothing there and gives nullopt.
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] == '"') {
            quoted = !quoted;
        } else if (raw[i] == ',' && !quoted) {
            return std::nullopt;
        } else if (raw[i] != '\\') {
            out += raw[i];
        } else if (++i < raw.size() && (raw[i] == '"' || raw[i] == '\\')) {
            out += raw[i];
        } else {
            return std::nullopt;
        }
    }
    return quoted ? std::nullopt : std::optional<QString>(out);
}

// Appends a path as QSettings writes a string without control characters.
void appendValue(QString& out, const QString& value) {
    QString escaped = value;
    // Backslashes are doubled first; the other way round, those put before the quotes would be
    // doubled too. The path /a"b becomes /a\"b.
    escaped.replace('\\', QStringLiteral("\\\\")).replace('"', QStringLiteral("\\\""));
    // Without quotes, valueText would take a comma for a list, and the reader's trimming would
    // drop a space at the end.
    const bool quoted =
        value.contains(';') || value.contains(',') || value.contains('=') || value.endsWith(' ');
    out += quoted ? '"' + escaped + '"' : escaped;
}

// The list holds absolute paths of text and nothing else.
bool isRecentFileEntry(const QString& path) {
    // This also drops the slots that no line filled, since an empty string does not start with
    // '/'. A replacement character stands for bytes that did not decode, so such a path no longer
    // names its file.
    if (!path.startsWith('/') || path.size() > PATH_MAX) return false;
    return std::none_of(path.begin(), path.end(), [](QChar c) {
        return c.category() == QChar::Other_Control || c == QChar::ReplacementCharacter;
    });
}

}  // namespace

// Entries are compared as text and links are not resolved, so one file reached by two names can
// stand twice. With A, B, C, D in the list, adding E gives E, A, B, C, and adding C gives C, A, B,
// D.
void ProgramSettings::addRecentFile(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    recentFiles.removeAll(absolute);
    recentFiles.prepend(absolute);
    while (recentFiles.size() > kRecentFiles) recentFiles.removeLast();
}

// Each line ends as blank, damaged, the program's own or foreign. Values are gathered as raw
// strings on the way and checked only after the last line, so the order of the lines does not
// matter, and for a recent file or page count given twice the later line wins.
SettingsText readSettingsText(std::string_view text) {
    SettingsText read;
    // Left in place, the mark would become part of the first line, and a "[Settings]" there would
    // no longer start with '['.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::array<QString, ProgramSettings::kRecentFiles> recent;
    QString preview;
    QString section;
    for (int lineNumber = 1; !text.empty(); ++lineNumber) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Takes the '\r' of a CRLF ending, which lineAsText would otherwise reject as a control
        // character.
        if (line.ends_with('\r')) line.remove_suffix(1);
        const std::optional<QString> lineText = lineAsText(line);
        const std::string number = "line " + std::to_string(lineNumber) + ": ";
        // Text that did not decode also becomes empty here, which is why the branches below test
        // lineText before they test for a blank line.
        const QString trimmed = lineText.value_or(QString()).trimmed();
        const qsizetype equals = trimmed.indexOf('=');
        std::optional<std::string> damage;
        bool isOwn = false;
        if (!lineText) {
            damage = "bytes that are not text";
        } else if (trimmed.isEmpty()) {
            // The loop's increment still runs, so blank lines count in the reported line numbers.
            continue;
        } else if (trimmed.front() == ';' || trimmed.front() == '#') {
            // A comment, which is not one of the program's entries.
        } else if (trimmed.front() == '[' && trimmed.back() != ']') {
            damage = shown(trimmed) + " is a section without its closing ']'";
        } else if (trimmed.front() == '[') {
            // The branch above has taken a lone "[", so there are at least two characters and the
            // length cannot be negative; "[]" gives an empty name.
            section = percentDecoded(QStringView(trimmed).sliced(1, trimmed.size() - 2));
            isOwn = section == kRecentSection || section == kSettingsSection ||
                    section == kCalculatorSection;
        } else if (equals <= 0) {
            damage = shown(trimmed) + (equals == 0 ? " is a value without a name"
                                                   : " is neither a [section] nor a name=value");
        } else {
            const QString name = percentDecoded(QStringView(trimmed).left(equals));
            // Splits at the first '=' only, so a path may hold further ones.
            const std::optional<QString> parsed =
                valueText(QStringView(trimmed).sliced(equals + 1).trimmed());
            // A value that does not parse counts as empty: isRecentFileEntry then drops the path,
            // and the page count becomes 0.
            const QString value = parsed.value_or(QString());
            const qsizetype file = section == kRecentSection ? kRecentKeys.indexOf(name) : -1;
            if (file >= 0) recent[file] = value;
            if (section == kSettingsSection && name == kPreviewPages) preview = value;
            // The calculator's entries go straight into read.settings, and only under their own
            // section, as && stops the call elsewhere.
            isOwn = file >= 0 || (section == kSettingsSection && name == kPreviewPages) ||
                    (section == kCalculatorSection &&
                     readCalculatorEntry(name, parsed, read.settings.calculator));
        }
        if (damage && !read.damage) read.damage = number + *damage;
        // A damaged line is not also foreign, but a file can have one line of each kind.
        if (!damage && !isOwn && !read.foreign) read.foreign = number + shown(trimmed);
    }
    // Goes from File1 up, so the newest stays first. A gap closes, with File1 and File3 giving two
    // entries, and of two equal paths the earlier slot is kept.
    for (const QString& path : recent)
        if (isRecentFileEntry(path) && !read.settings.recentFiles.contains(path))
            read.settings.recentFiles.append(path);
    // Empty text, "-1", "abc" and a number too large for unsigned all leave isNumber false.
    bool isNumber = false;
    const unsigned pages = preview.toUInt(&isNumber);
    read.settings.previewPages = isNumber ? pages : 0;
    return read;
}

// Filters with the same test as the reader, and before numbering, so the keys run from File1
// without gaps.
std::string writeSettingsText(const ProgramSettings& settings) {
    QStringList files = settings.recentFiles;
    files.removeIf([](const QString& path) { return !isRecentFileEntry(path); });
    QString out = files.isEmpty() ? QString() : QStringLiteral("[Recent%20File%20List]\n");
    for (int i = 0; i < files.size(); ++i) {
        // The number is filled in before the path is appended, so a "%1" inside a path stays as it
        // is. The count is not limited here: addRecentFile keeps the list to four, and a File5
        // would be read back as foreign.
        out += QStringLiteral("File%1=").arg(i + 1);
        appendValue(out, files[i]);
        out += i + 1 == files.size() ? QStringLiteral("\n\n") : QStringLiteral("\n");
    }
    out += QStringLiteral("[Settings]\nPreviewPages=%1\n").arg(settings.previewPages);
    if (const QString calculator = calculatorEntriesText(settings.calculator);
        !calculator.isEmpty())
        out += '\n' + calculator;
    return out.toStdString();
}

ProgramSettings loadSettings(const QString& path) {
    const FoundFile found = findFile(path, kMaxBytes);
    // Damage and foreign lines are passed over silently here; saveSettings reads the file again
    // and reports them.
    if (found.kind != FoundFile::Readable) return {};
    return readSettingsText(found.text).settings;
}

// The choice of what to write is made in decide, which replaceMerged calls with the file as found.
// It leaves its outcome in refusal and keptAside, and these are printed only after replaceMerged
// returns, so a repeated attempt does not repeat its messages.
void saveSettings(const QString& path, const QStringList& takenThisRun, unsigned previewPages,
                  const QString& program, const std::optional<CalculatorFields>& calculator) {
    const std::string file = quotedName(path);
    const std::string leftAlone = "; it is left as it is";
    const auto say = [&program](const std::string& line) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(program), line.c_str());
    };
    const std::string cannotWrite = "cannot write the settings to " + file + ": ";
    if (const std::optional<std::string> error = makeFolderOf(path))
        return say(cannotWrite + "its folder cannot be created (" + *error + ")");

    // Why the file is left as it is, or that a copy of it was kept; of the last file read.
    std::optional<std::string> refusal;
    std::optional<std::string> keptAside;
    const auto decide = [&](const FoundFile& found) -> std::optional<Replacement> {
        // A later call judges a newer file; a reason left from the earlier one would be reported
        // although it no longer holds.
        refusal.reset();
        keptAside.reset();
        switch (found.kind) {
            case FoundFile::Unreadable:
                refusal = "cannot read the settings file " + file + " (" + found.detail + ")";
                return std::nullopt;
            case FoundFile::LinkToNothing:
                refusal = "the settings file " + file + " is a link to " + found.linkTarget +
                          ", which does not exist";
                return std::nullopt;
            case FoundFile::NotRegular:
                refusal = "the settings file " + file + " is " + found.notRegularName() +
                          ", not a regular file";
                return std::nullopt;
            case FoundFile::Absent:
            case FoundFile::Readable:
            // Too large is no refusal: the file is treated as damaged below, kept aside and
            // replaced.
            case FoundFile::TooLarge:
                break;
        }
        const bool isFile = found.kind != FoundFile::Absent;
        // Write permission is the user's word that the file is not to change, root's too.
        if (isFile && (found.info.st_mode & S_IWUSR) == 0) {
            refusal = "the settings file " + file + " is read-only";
            return std::nullopt;
        }
        const SettingsText read = readSettingsText(found.text);
        ProgramSettings written = read.settings;
        // Goes from oldest to newest, because addRecentFile puts each path first. With B, A taken
        // in this run and C in the file, the list becomes A, C and then B, A, C.
        for (auto taken = takenThisRun.crbegin(); taken != takenThisRun.crend(); ++taken)
            written.addRecentFile(*taken);
        written.previewPages = previewPages;
        if (calculator) written.calculator = *calculator;

        const QString copyPath = path + QStringLiteral(".damaged");
        const std::string copy = quotedName(copyPath);
        const std::optional<std::string> damage =
            found.kind == FoundFile::TooLarge
                ? found.detail + " bytes, more than the 1 MiB a settings file may have"
                : read.damage;
        // Damage outranks foreign lines, so only one reason is given even when both are found.
        const std::optional<std::string> why = damage ? damage : read.foreign;
        const std::string what =
            (damage ? "damaged (" : "more than the program's entries (") + why.value_or("") + ")";
        std::string error;
        // The copy must be in place before a replacement is returned; if it fails, the refusal
        // keeps the only full version where it is. It is made from the open descriptor, not from
        // the text read, so an oversized file is kept whole as well.
        if (why && !replaceFile(copyPath, found.info.st_mode & 07777, found.fd.get(), error)) {
            refusal = "the settings file " + file + (damage ? " is " : " holds ") + what +
                      " and cannot be kept as " + copy + " (" + error + ")";
            return std::nullopt;
        }
        if (why)
            keptAside = "the settings file " + file + (damage ? " was " : " held ") + what +
                        "; it is kept as " + copy;
        const QString target = fileBehind(path);
        // An existing file keeps its permission bits, and only a new one gets kNewFileMode.
        return Replacement{target,
                           isFile ? found.info.st_mode & 07777 : kNewFileMode,
                           writeSettingsText(written),
                           {target, copyPath}};
    };
    // Read and merged again when another run (a second window ending too) replaced the file
    // meanwhile, so that both keep their recent files.
    const std::optional<std::string> error = replaceMerged(path, kMaxBytes, decide);
    // A refusal comes first because it is the actual reason that nothing was written.
    if (refusal) return say(*refusal + leftAlone);
    // The copy is reported even when the write then failed, since it exists either way; only the
    // ending about a clean file depends on success.
    if (keptAside) say(*keptAside + (error ? "" : " and a clean one is written"));
    if (error) say(cannotWrite + *error);
}

std::optional<std::string> removeSettings(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const std::string file = quotedName(path);
    struct stat entry {};
    // lstat looks at a link itself, so a link to nothing is still found and removed. A missing
    // file or parent folder counts as already removed.
    if (::lstat(name.constData(), &entry) != 0)
        return errno == ENOENT || errno == ENOTDIR
                   ? std::nullopt
                   : std::optional<std::string>("cannot remove the settings " + file + ": " +
                                                std::strerror(errno));
    // Checked before unlink, which would remove a FIFO or a socket without complaint.
    if (!S_ISREG(entry.st_mode) && !S_ISLNK(entry.st_mode))
        return "the settings file " + file + " is " + fileTypeName(entry.st_mode) +
               ", not a regular file; it is left as it is";
    // Held until the function returns, so it covers the unlink below.
    const FileLock lock(path);
    if (!lock.held()) return "cannot remove the settings " + file + ": " + lock.error();
    // ENOENT here means that the file went away after the lstat above, which is the wanted result.
    if (::unlink(name.constData()) != 0 && errno != ENOENT)
        return "cannot remove the settings " + file + ": " + std::strerror(errno);
    return std::nullopt;
}

}  // namespace ravune
