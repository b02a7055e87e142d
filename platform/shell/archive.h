// CArchive: the stream a document's Serialize reads from or writes to.
#pragma once

#include "platform/dialog/framework_types.h"

class QIODevice;

class CArchive {
public:
    enum Mode { load, store };

    // file stays the caller's and must outlive the archive.
    CArchive(QIODevice* file, Mode mode) : file_(file), mode_(mode) {}

    BOOL IsStoring() const { return mode_ == store ? TRUE : FALSE; }
    BOOL IsLoading() const { return mode_ == load ? TRUE : FALSE; }
    QIODevice* GetFile() const { return file_; }

private:
    QIODevice* file_;
    Mode mode_;
};
