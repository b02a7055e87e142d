// The main window: an empty client area under the menu bar "&File" (with "E&xit"), "Calculate"
// and "&About ravune...", the keys Ctrl+N, Ctrl+O and Ctrl+S, and the caption "<document> -
// ravune". The document holds nothing: Open only reads that a file can be read, and Save writes
// an empty file; both take the file's name as the document's title.
#pragma once

#include <QMainWindow>
#include <QString>

namespace ravune {

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

    QString documentTitle() const { return title_; }
    QString filePath() const { return filePath_; }  // absolute; empty for a new document

    // Ctrl+N: a new document titled "Untitled", without a file.
    void newDocument();
    // Ctrl+O: asks for an existing file in Qt's file dialog and opens it.
    void open();
    // Ctrl+S: asks for the file in a "Save As" dialog (a file there is replaced only after a
    // question whose default answer is No; No asks again) and saves there.
    void save();
    // Takes the file as the document after checking, without blocking, that it is a regular file
    // that can be opened; when it is not, says why, changes nothing and returns false. fileName,
    // when given, is the name as the file system spells it, for a name that is not UTF-8 (path
    // shows it with stand-ins, which name no file).
    bool openFile(const QString& path, const QByteArray& fileName = {});
    // Writes the empty document into a temporary file renamed over path, and takes path as the
    // document's file. When that fails, says so, leaves the old file as it was and returns false.
    bool saveFile(const QString& path);
    // "Calculate": the calculator dialog, modal, with its opening values.
    void openCalculator();
    // "&About ravune...": the About box, modal.
    void showAbout();

signals:
    // The document was opened from or saved to this file (absolute path).
    void fileTaken(const QString& path);

private:
    // Takes the file at path (a new document "Untitled" when empty) as the document.
    void setDocument(const QString& path);
    // The file chosen in Qt's own dialog; empty when cancelled.
    QString askForFile(const QString& caption, bool existing, const QString& preselected);
    // A failure, in a message box and as one line on standard error.
    void reportFailure(const QString& text);

    QString title_;
    QString filePath_;
};

}  // namespace ravune
