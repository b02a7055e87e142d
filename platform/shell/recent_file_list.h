// The recent-file list: the last few documents opened or saved, newest first, kept in the
// settings store under one section with entries "File1", "File2", ...
#pragma once

#include <QString>
#include <QStringList>

class QSettings;

class CRecentFileList {
public:
    // section and entryFormat name the store's place ("Recent File List", "File%d"); at most
    // size entries are kept.
    CRecentFileList(QString section, QString entryFormat, int size);

    // Puts path (made absolute) first, removing an older entry of the same file and the
    // entries past the size.
    void Add(const QString& path);
    const QStringList& Entries() const { return entries_; }
    int GetSize() const { return size_; }

    // Reads the entries; empty and missing ones are skipped.
    void ReadList(QSettings& settings);
    // Replaces the section's entries by the list.
    void WriteList(QSettings& settings) const;

private:
    QString EntryName(int index) const;

    QString section_;
    QString entryFormat_;
    int size_;
    QStringList entries_;
};
