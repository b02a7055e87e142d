// The system clipboard.
#include "platform/dialog/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

// Converts the UTF-8 bytes to a QString; needs an existing QGuiApplication.
void CopyTextToClipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}
