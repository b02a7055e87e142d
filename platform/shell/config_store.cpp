// The settings through QSettings and the classes root through QSaveFile.
#include "platform/shell/config_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

namespace {

// Moves the program's state between memory and two files. SettingsStore reads and writes the
// recent files and the preview pages through one QSettings object, which lives until Remove or the
// destructor. The two classes-root functions keep nothing between calls: each works out the path
// from the application's name, so that name must be set before the first call and stay the same.
const QString kRecentFileSection = QStringLiteral("Recent File List");
const QString kPreviewPages = QStringLiteral("Settings/PreviewPages");

// Entries count from 1 in the file: index 0 is "File1".
QString RecentFileEntry(int index) { return QStringLiteral("File%1").arg(index + 1); }

QString ClassesRootPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' +
           QCoreApplication::applicationName() + QStringLiteral("/classes-root.ini");
}

}  // namespace

SettingsStore::SettingsStore(const char* registryKey, const char* applicationName)
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            QString::fromUtf8(registryKey),
                                            QString::fromUtf8(applicationName))) {
    // Makes sync() fail rather than write in place when the file cannot be replaced through a
    // temporary one.
    settings_->setAtomicSyncRequired(true);
    // Kept separately because Remove needs the name after settings_ is gone.
    fileName_ = settings_->fileName();
}

// Defined here because the header only declares QSettings, and destroying the unique_ptr needs the
// complete type.
SettingsStore::~SettingsStore() = default;

StdProfile SettingsStore::Read(int maxRecentFiles) const {
    StdProfile profile;
    settings_->beginGroup(kRecentFileSection);
    // The limit counts the entries looked at, not those kept: with 4 and an empty "File2", at most
    // three come back and "File5" is not read. Gaps close up in the result.
    for (int i = 0; i < maxRecentFiles; ++i) {
        const QString entry = settings_->value(RecentFileEntry(i)).toString();
        if (!entry.isEmpty() && !profile.recentFiles.contains(entry))
            profile.recentFiles.append(entry);
    }
    // The group must end before the next read, or kPreviewPages would be looked up inside the
    // recent-file section.
    settings_->endGroup();
    bool ok = false;
    const int pages = settings_->value(kPreviewPages, 0).toInt(&ok);
    // Text that is not a number counts as 0.
    profile.previewPages = static_cast<UINT>(ok ? pages : 0);
    return profile;
}

bool SettingsStore::Write(const StdProfile& profile, int maxRecentFiles) {
    if (maxRecentFiles > 0) {
        settings_->beginGroup(kRecentFileSection);
        // An empty key removes the whole current group, so going from four files to two leaves no
        // old "File3" or "File4" behind.
        settings_->remove(QString());
        for (int i = 0; i < profile.recentFiles.size(); ++i)
            settings_->setValue(RecentFileEntry(i), profile.recentFiles[i]);
        settings_->endGroup();
    }
    settings_->setValue(kPreviewPages, static_cast<int>(profile.previewPages));
    // Writes now, so that the status tested next covers the writing and not just the values set in
    // memory.
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

bool SettingsStore::Remove() {
    // The settings object goes first, so that nothing it holds is written back afterwards.
    settings_.reset();
    // A file that does not exist counts as removed.
    return !QFile::exists(fileName_) || QFile::remove(fileName_);
}

bool LoadClassesRoot(RegistryKey& root, std::string& error) {
    const QString path = ClassesRootPath();
    QFile file(path);
    if (!file.exists()) {
        // Whatever the caller's root held is dropped, so the result does not depend on its earlier
        // content.
        root = RegistryKey{};
        return true;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        error =
            QStringLiteral("Cannot read \"%1\": %2.").arg(path, file.errorString()).toStdString();
        return false;
    }
    const QByteArray text = file.readAll();
    std::string message;
    if (!ReadClassesRootText(std::string_view(text.constData(), text.size()), root, message)) {
        error = "\"" + path.toStdString() + "\" is malformed: " + message + ".";
        return false;
    }
    return true;
}

bool SaveClassesRoot(const RegistryKey& root, std::string& error) {
    const QString path = ClassesRootPath();
    // QSaveFile does not create folders, so the path must exist before it opens. An existing
    // folder counts as success.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        error = "Cannot create the folder of \"" + path.toStdString() + "\".";
        return false;
    }
    const std::string text =
        WriteClassesRootText(root, QCoreApplication::applicationName().toStdString());
    QSaveFile file(path);
    // The steps stop at the first failure. Until commit() succeeds the data is only in the
    // temporary file, which the destructor discards, so a short write cannot damage the old file.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.commit()) {
        error =
            QStringLiteral("Cannot write \"%1\": %2.").arg(path, file.errorString()).toStdString();
        return false;
    }
    return true;
}
