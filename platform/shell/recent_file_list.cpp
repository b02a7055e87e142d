// Keeping the recent-file list and its place in the settings store.
#include "platform/shell/recent_file_list.h"

#include <QFileInfo>
#include <QSettings>

// Keeps the list in memory and copies it to and from numbered entries of a settings group. Add and
// ReadList both keep it free of duplicates and within size_; changes reach the settings only
// through WriteList, which numbers the entries afresh from 1.
CRecentFileList::CRecentFileList(QString section, QString entryFormat, int size)
    : section_(std::move(section)), entryFormat_(std::move(entryFormat)), size_(size) {}

QString CRecentFileList::EntryName(int index) const {
    QString name = entryFormat_;
    return name.replace(QStringLiteral("%d"), QString::number(index + 1));
}

void CRecentFileList::Add(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Removed first, so that a file already listed moves to the top.
    entries_.removeAll(absolute);
    entries_.prepend(absolute);
    while (entries_.size() > size_) entries_.removeLast();
}

void CRecentFileList::ReadList(QSettings& settings) {
    entries_.clear();
    settings.beginGroup(section_);
    for (int i = 0; i < size_; ++i) {
        const QString entry = settings.value(EntryName(i)).toString();
        if (!entry.isEmpty() && !entries_.contains(entry)) entries_.append(entry);
    }
    settings.endGroup();
}

void CRecentFileList::WriteList(QSettings& settings) const {
    settings.beginGroup(section_);
    // An empty key means the whole group, so leftovers of a longer list go too.
    settings.remove(QString());
    for (int i = 0; i < entries_.size(); ++i) settings.setValue(EntryName(i), entries_[i]);
    settings.endGroup();
}
