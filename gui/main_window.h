// The main window: the menu bar "&File", "&Calculate" and "&About ravune...", the keys Ctrl+N,
// Ctrl+O and Ctrl+S, and the caption "<document> - ravune". The document holds nothing: Open
// checks the file, Save writes an empty one; both take the file's name as the title. The client
// area lists the history of calculations (Ctrl+H puts the focus there); "Clear History" in the
// File menu empties it. The calculator opens with what it showed when it was last closed.
#pragma once

#include <QMainWindow>
#include <QString>
#include <vector>

#include "gui/calculator_fields.h"
#include "gui/history_entry.h"

namespace ravune {

class HistoryModel;
class HistoryView;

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
    // The calculator filled with an earlier calculation's fields (Enter or a double click in the
    // history).
    void openCalculatorWith(const HistoryEntry& entry);
    void showAbout();  // "&About ravune...": the About box, modal

    const CalculatorFields& calculatorFields() const { return calculatorFields_; }
    void setCalculatorFields(const CalculatorFields& fields) { calculatorFields_ = fields; }

    // Shows the history kept in the file at path and keeps this run's calculations there from
    // now on; without a call they are listed for this run alone.
    void keepHistoryIn(const QString& path);
    // Writes this run's calculations not yet written; a message for each failure on standard
    // error. The calculator writes them when it closes.
    void writeHistory();
    // "Clear History": after a question whose default is No, empties the list and the file.
    void clearHistory();
    HistoryView* historyView() const { return history_; }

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

    void runCalculator(const HistoryEntry* shown);
    void appendToHistory(const CalculatorRun& run);
    void say(const std::vector<std::string>& messages);

    QString title_;
    QString filePath_;
    HistoryModel* entries_;
    HistoryView* history_;
    QString historyPath_;                  // empty: the history is not kept
    std::vector<HistoryEntry> unwritten_;  // this run's calculations not in the file yet
    CalculatorFields calculatorFields_;
};

}  // namespace ravune
