// The history in the main window: one item an entry, newest at the bottom, each showing its
// lines cut with "…", the whole text in its tooltip and its words for a screen reader. Enter,
// a double click or "Open in Calculator" asks for the calculator with the entry; the context
// menu (also Shift+F10 and the Menu key) and the keys copy it: Ctrl+C as text, Ctrl+1 to Ctrl+4
// its A+B, A-B, A*B or A/B result alone, Ctrl+Shift+C as a ravune-calc command line.
#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <deque>
#include <vector>

#include "gui/history_entry.h"

class QAction;

namespace ravune {

class HistoryItemDelegate;

class HistoryModel : public QAbstractListModel {
    Q_OBJECT

public:
    // How many characters of a number or a reason a line shows before its "…".
    static constexpr std::size_t kShownCharacters = 60;

    explicit HistoryModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // How many lines an entry's item shows: known without writing them, for the list's layout.
    static constexpr int kLineCountRole = Qt::UserRole;

    // DisplayRole: the cut lines; ToolTipRole: the whole text; AccessibleTextRole: the words;
    // kLineCountRole: how many lines DisplayRole has.
    QVariant data(const QModelIndex& index, int role) const override;

    const std::deque<HistoryEntry>& entries() const { return entries_; }
    int lineCount(int row) const;  // kLineCountRole
    // A number of the entry's own, never given to another entry of the model, for what is
    // kept of it elsewhere.
    quint64 serial(int row) const;
    // Appends entry as the newest, dropping the oldest past kMaxHistoryEntries.
    void append(HistoryEntry entry);
    void reset(std::vector<HistoryEntry> entries);

private:
    std::deque<HistoryEntry> entries_;  // oldest first; the oldest goes at the limit
    // What the list's layout and paint ask of each entry, kept beside it so that a layout of a
    // thousand items reads one small array.
    struct Row {
        quint64 serial;
        int lines;
    };
    Row rowOf(const HistoryEntry& entry);

    std::vector<Row> rows_;
    quint64 nextSerial_ = 0;
};

class HistoryView : public QListView {
    Q_OBJECT

public:
    explicit HistoryView(HistoryModel* model, QWidget* parent = nullptr);

    // The entry of the current item, or nullptr when there is none.
    const HistoryEntry* currentEntry() const;

    void openCurrent();         // Enter
    void copyEntry();           // Ctrl+C
    void copyResult(int slot);  // Ctrl+1 .. Ctrl+4: the result of kHistoryOperations[slot]
    void copyCommandLine();     // Ctrl+Shift+C

signals:
    void openRequested(const HistoryEntry& entry);

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void copy(const std::string& text);
    // The actions for the current entry, each enabled when it has what it copies.
    void updateActions();
    void showMenu(QPoint where);

    HistoryModel* model_;
    HistoryItemDelegate* delegate_;
    QAction* open_;
    QAction* copyEntry_;
    std::vector<QAction*> copyResults_;
    QAction* copyCommandLine_;
    std::vector<QAction*> actions_;  // every action above, whose keys keyPressEvent reads
};

}  // namespace ravune
