// Reading and writing the classes-root file.
#include "platform/shell/classes_root_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "platform/shell/registry_text.h"

// Keeps a tree of registry keys in one file of the user's configuration folder. Loading and saving
// both ask this function for the path, which follows the application name at the time of the call,
// so the name must be set first. The registry text functions convert between tree and text, while
// the code here handles the file and turns failures into messages.
QString ClassesRootPath() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return config + QLatin1Char('/') + QCoreApplication::applicationName() +
           QStringLiteral("/classes-root.ini");
}

bool LoadClassesRoot(RegistryKey& root, QString& error) {
    const QString path = ClassesRootPath();
    QFile file(path);
    if (!file.exists()) {
        root = RegistryKey{};
        return true;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Cannot read \"%1\": %2.").arg(path, file.errorString());
        return false;
    }
    const QByteArray text = file.readAll();
    std::string message;
    // The view borrows the bytes of text, which has to live until the call returns.
    if (!ReadRegistryText(std::string_view(text.constData(), text.size()), root, message)) {
        error =
            QStringLiteral("\"%1\" is malformed: %2.").arg(path, QString::fromStdString(message));
        return false;
    }
    return true;
}

bool SaveClassesRoot(const RegistryKey& root, QString& error) {
    const QString path = ClassesRootPath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        error = QStringLiteral("Cannot create the folder of \"%1\".").arg(path);
        return false;
    }
    const std::string text = WriteRegistryText(
        root, "The classes root of " + QCoreApplication::applicationName().toStdString() +
                  ": keys written by its registration switches.");
    QSaveFile file(path);
    // Stops at the first step that fails, so errorString tells of that step. Without a successful
    // commit the temporary file is dropped and the old file stays.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.commit()) {
        error = QStringLiteral("Cannot write \"%1\": %2.").arg(path, file.errorString());
        return false;
    }
    return true;
}
