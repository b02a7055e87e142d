// The main window: the menu bar "&File", "&Calculate" and "&About ravune...", the keys Ctrl+N,
// Ctrl+O and Ctrl+S, and the caption "<document> - ravune". The document holds nothing: Open
// checks the file, Save writes an empty one; both take the file's name as the title. The
// calculator opens with what it showed when it was last closed.
#pragma once

#include <QMainWindow>
#include <QString>

#include "gui/calculator_fields.h"

namespace ravune {

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

    QString documentTitle() const { return title_; }
    QString filePath() const { return filePath_; }  // absolute; empty for a new document

    void newDocument();  // Ctrl+N
    void open();         // Ctrl+O
    // Ctrl+S: "Save As"; a file there is replaced only after a question whose default is No.
    void save();
    // Takes the file as the document when it is a regular file that opens without blocking;
    // otherwise says why and returns false. fileName, when given, is the name's bytes, for a
    // name that is not UTF-8.
    bool openFile(const QString& path, const QByteArray& fileName = {});
    // Replaces path (or a link's target) with the empty document and takes it as the document;
    // on failure says so, leaves the old file as it was and returns false.
    bool saveFile(const QString& path);
    // "&Calculate": the calculator dialog, modal, filled with calculatorFields(), which take
    // what it shows when it closes.
    void openCalculator();
    void showAbout();  // "&About ravune...": the About box, modal

    const CalculatorFields& calculatorFields() const { return calculatorFields_; }
    void setCalculatorFields(const CalculatorFields& fields) { calculatorFields_ = fields; }

signals:
    // The document was opened from or saved to this file (absolute path).
    void fileTaken(const QString& path);

private:
    // Takes the file at path (a new document "Untitled" when empty) as the document.
    void setDocument(const QString& path);
    // The file chosen in Qt's own dialog; empty when cancelled.
    QString askForFile(const QString& caption, bool existing, const QString& preselected);
    // Says text in a message box and as one line on standard error; false, for the caller.
    bool reportFailure(const QString& text);

    QString title_;
    QString filePath_;
    CalculatorFields calculatorFields_;
};

}  // namespace ravune
