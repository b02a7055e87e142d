// The history's list: its model, its items' texts, and the actions on an entry.
#include "gui/history_view.h"

#include <QAction>
#include <QApplication>
#include <QCache>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <algorithm>

#include "gui/history_file.h"

namespace ravune {
namespace {

// A tooltip breaks a line this long, since numbers have no spaces to wrap at.
constexpr qsizetype kToolTipLineLength = 96;

// Passes the length along, so the text is not measured again for its end.
QString text(const std::string& utf8) { return QString::fromUtf8(utf8.data(), utf8.size()); }

QString wholeToolTip(const HistoryEntry& entry) {
    QStringList broken;
    for (const QString& line : text(historyEntryText(entry)).split('\n')) {
        // A line of 200 characters comes out as pieces of 96, 96 and 8.
        for (qsizetype start = 0; start < line.size();) {
            qsizetype length = std::min(kToolTipLineLength, line.size() - start);
            // A character beyond 16 bits takes two places in a QString. When the cut would fall
            // between its halves the piece ends one place earlier, at 95, and the pair opens the
            // next piece.
            if (start + length < line.size() && line.at(start + length - 1).isHighSurrogate())
                --length;
            broken << line.mid(start, length);
            start += length;
        }
    }
    // The text is escaped because the tooltip is rich text, where a "<" or "&" in a value would be
    // read as markup. The pre style keeps the line breaks as made above.
    return QStringLiteral("<p style=\"white-space:pre\">%1</p>")
        .arg(broken.join('\n').toHtmlEscaped());
}

}  // namespace

// Sizes an item by its line count alone, since the list lays out every item whenever one comes
// or goes, and paints each line cut to the item's width with "…". The style's own item text,
// laid out as one block several times a paint, made the list's paint after a press slower
// than the press.
class HistoryItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Used by both sizeHint and paint; the height of an item adds it twice, above and below.
    static constexpr int kMargin = 3;

    // The view's line spacing, set by the view for its font: a font's metrics looked up for
    // each of a thousand items at every layout cost more than the layout.
    void setLineSpacing(int spacing) { lineSpacing_ = spacing; }

    // Must agree with what paint draws: an entry with two results has 5 lines, so a spacing of 16
    // gives 5 * 16 + 6 = 86. The cast needs the view to show a HistoryModel directly, with no
    // proxy model between.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const auto* model = static_cast<const HistoryModel*>(index.model());
        return {option.rect.width(), model->lineCount(index.row()) * lineSpacing_ + 2 * kMargin};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem panel = option;
        initStyleOption(&panel, index);
        // With the text cleared the style draws just the item's panel, such as its background and
        // selection, and the lines go on top.
        panel.text.clear();
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &panel, painter, widget);

        const bool selected = option.state & QStyle::State_Selected;
        // The view paints its other items with the same painter, so font and pen are put back at
        // the end.
        painter->save();
        painter->setFont(option.font);
        painter->setPen(option.palette.color(
            option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive,
            selected ? QPalette::HighlightedText : QPalette::Text));
        const QRect text = option.rect.adjusted(kMargin, kMargin, -kMargin, -kMargin);
        // Has to match lineSpacing_, from which sizeHint took the height, or the last lines would
        // leave the item.
        const int spacing = option.fontMetrics.lineSpacing();
        int top = text.top();
        // A reference into the cache, good until linesOf is next called, since an insertion there
        // may delete it.
        const std::vector<QStaticText>& lines = linesOf(option, index, text.width());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            painter->setFont(i == 0 ? headingFont(option.font) : option.font);
            painter->drawStaticText(text.left(), top, lines[i]);
            top += spacing;
        }
        painter->restore();
    }

private:
    // An item's lines cut to width, laid out once: a list repaints every item it shows at each
    // press, and laying out their texts anew cost more than the press.
    struct LaidOutLines {
        // The layout depends on width and font; linesOf compares both and lays the lines out again
        // when either has changed.
        int width;
        QFont font;
        std::vector<QStaticText> lines;
    };
    // Counted in items, as each is inserted at the cache's default cost of 1.
    static constexpr int kLaidOutItems = 256;

    const std::vector<QStaticText>& linesOf(const QStyleOptionViewItem& option,
                                            const QModelIndex& index, int width) const {
        const auto* model = static_cast<const HistoryModel*>(index.model());
        const quint64 serial = model->serial(index.row());
        // The key is the entry's serial and not its row, because every row moves up by one when
        // append drops the oldest entry.
        LaidOutLines* laidOut = laidOut_.object(serial);
        if (laidOut && laidOut->width == width && laidOut->font == option.font)
            return laidOut->lines;
        laidOut = new LaidOutLines{width, option.font, {}};
        // The settings line in bold sets one entry apart from the next.
        const QFont heading = headingFont(option.font);
        for (const QString& line : index.data(Qt::DisplayRole).toString().split('\n')) {
            // The first line is measured in the bold font it is painted with, since bold text is
            // often wider and would run past the edge.
            const QFont& font = laidOut->lines.empty() ? heading : option.font;
            QStaticText shown(QFontMetrics(font).elidedText(line, Qt::ElideRight, width));
            // Keeps a "<" in a value from being taken for markup. It is set before prepare, which
            // lays the text out.
            shown.setTextFormat(Qt::PlainText);
            shown.prepare(QTransform(), font);
            laidOut->lines.push_back(std::move(shown));
        }
        // The cache takes ownership and deletes an outdated layout under the same serial, and
        // perhaps the least recently used ones. The new one stays, its cost of 1 being within the
        // limit, so the return below is valid.
        laidOut_.insert(serial, laidOut);
        return laidOut->lines;
    }

    static QFont headingFont(QFont font) {
        font.setBold(true);
        return font;
    }

    // Stays 0 until the view sets it, which its constructor does before it installs the delegate.
    int lineSpacing_ = 0;
    mutable QCache<quint64, LaidOutLines> laidOut_{kLaidOutItems};
};

HistoryModel::HistoryModel(QObject* parent) : QAbstractListModel(parent) {}

int HistoryModel::rowCount(const QModelIndex& parent) const {
    // A list has no children, so a valid parent gets 0.
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const HistoryEntry& entry = entries_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole: {
            QStringList lines;
            // Numbers are cut here to keep the item text short; the delegate cuts each line again
            // to the width on screen. The tooltip and the copied text are whole.
            for (const std::string& line : historyEntryLines(entry, kShownCharacters))
                lines << text(line);
            return lines.join('\n');
        }
        case Qt::ToolTipRole:
            return wholeToolTip(entry);
        case Qt::AccessibleTextRole:
            return text(historyEntryWords(entry));
        case kLineCountRole:
            return lineCount(index.row());
        default:
            return {};
    }
}

quint64 HistoryModel::serial(int row) const { return rows_[static_cast<std::size_t>(row)].serial; }

int HistoryModel::lineCount(int row) const { return rows_[static_cast<std::size_t>(row)].lines; }

// 3 stands for the settings, A and B, as historyEntryLines orders them, so a line added there has
// to be counted here. Each call uses up a serial, so no two rows ever share a cached layout.
HistoryModel::Row HistoryModel::rowOf(const HistoryEntry& entry) {
    return {nextSerial_++, 3 + static_cast<int>(entry.results.size())};
}

void HistoryModel::append(HistoryEntry entry) {
    // Testing for equality is enough while reset is given no more than kMaxHistoryEntries entries,
    // as loadHistory ensures.
    if (entries_.size() == kMaxHistoryEntries) {
        beginRemoveRows(QModelIndex(), 0, 0);
        entries_.pop_front();
        rows_.erase(rows_.begin());
        endRemoveRows();
    }
    // Taken after the removal: a full list of 1000 has shrunk to 999, so the new row is 999.
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    // rows_ and entries_ must both have grown before endInsertRows, since its signal lets the view
    // ask for the new row's size and text.
    rows_.push_back(rowOf(entry));
    entries_.push_back(std::move(entry));
    endInsertRows();
}

void HistoryModel::reset(std::vector<HistoryEntry> entries) {
    beginResetModel();
    entries_.assign(std::make_move_iterator(entries.begin()),
                    std::make_move_iterator(entries.end()));
    // The rows are built anew with fresh serials, so layouts cached for the former entries are not
    // found again.
    rows_.clear();
    for (const HistoryEntry& entry : entries_) rows_.push_back(rowOf(entry));
    endResetModel();
}

HistoryView::HistoryView(HistoryModel* model, QWidget* parent) : QListView(parent), model_(model) {
    // Comes before the connections below: it creates the selection model they use, and it connects
    // the view's own slots first, so the view knows of a new row before the handlers here run.
    setModel(model);
    // setItemDelegate does not take ownership; the view deletes the delegate as its parent.
    delegate_ = new HistoryItemDelegate(this);
    delegate_->setLineSpacing(fontMetrics().lineSpacing());
    setItemDelegate(delegate_);
    setObjectName(QStringLiteral("history"));
    setAccessibleName(QStringLiteral("History"));
    setAccessibleDescription(QStringLiteral(
        "The calculations of this run and earlier ones, newest last. Enter opens one in the "
        "calculator; Ctrl+C copies it as text, Ctrl+1 to Ctrl+4 one result, Ctrl+Shift+C the "
        "ravune-calc command line."));
    // With nothing in it, the client area shows only its background.
    setFrameShape(QFrame::NoFrame);
    setTextElideMode(Qt::ElideRight);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSpacing(2);
    setAlternatingRowColors(true);

    // The keys are read in keyPressEvent, from the list's own key events: as shortcuts they
    // would follow the application's focus widget, which stays the list while a calculator
    // opened from it has yet to become the active window, and Enter there opened another.
    const auto addAction = [this](const QString& text, QList<QKeySequence> keys) {
        // The action is not added to the view itself. Its shortcuts serve as the menu's key hints
        // and as the list that keyPressEvent searches.
        auto* action = new QAction(text, this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        actions_.push_back(action);
        return action;
    };
    open_ = addAction(QStringLiteral("&Open in Calculator"),
                      {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    connect(open_, &QAction::triggered, this, &HistoryView::openCurrent);
    copyEntry_ = addAction(QStringLiteral("&Copy Entry"), {QKeySequence(Qt::CTRL | Qt::Key_C)});
    connect(copyEntry_, &QAction::triggered, this, &HistoryView::copyEntry);
    // slot is the index in kHistoryOperations and in copyResults_ alike; copyResult and
    // updateActions rely on that. Slot 0 gets Ctrl+1.
    for (int slot = 0; slot < static_cast<int>(std::size(kHistoryOperations)); ++slot) {
        const std::string_view label = kHistoryOperations[slot].label;
        QAction* action = addAction(QStringLiteral("Copy %1").arg(text(std::string(label))),
                                    {QKeySequence(Qt::CTRL | (Qt::Key_1 + slot))});
        connect(action, &QAction::triggered, this, [this, slot] { copyResult(slot); });
        copyResults_.push_back(action);
    }
    copyCommandLine_ = addAction(QStringLiteral("Copy Command &Line"),
                                 {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)});
    connect(copyCommandLine_, &QAction::triggered, this, &HistoryView::copyCommandLine);

    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            &HistoryView::updateActions);
    connect(this, &QAbstractItemView::doubleClicked, this, &HistoryView::openCurrent);
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int, int last) {
                // A new entry becomes the current one even if another was chosen, so the keys then
                // act on the latest calculation.
                setCurrentIndex(model_->index(last));
                scrollToBottom();
            });
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        if (model_->rowCount() > 0) setCurrentIndex(model_->index(model_->rowCount() - 1));
        scrollToBottom();
        // Called outright because a reset clears the current index without a currentChanged
        // signal, and an emptied list sets no new one.
        updateActions();
    });
    updateActions();
}

// Points into the model's own entries, so the result is to be used at once and not kept across a
// change of the model. With no current row it is nullptr, which each caller tests.
const HistoryEntry* HistoryView::currentEntry() const {
    const QModelIndex index = currentIndex();
    if (!index.isValid() || index.row() >= model_->rowCount()) return nullptr;
    return &model_->entries()[static_cast<std::size_t>(index.row())];
}

void HistoryView::openCurrent() {
    if (const HistoryEntry* entry = currentEntry()) emit openRequested(*entry);
}

void HistoryView::copyEntry() {
    if (const HistoryEntry* entry = currentEntry()) copy(historyEntryText(*entry));
}

void HistoryView::copyResult(int slot) {
    const HistoryEntry* entry = currentEntry();
    if (!entry) return;
    // Copies the result's whole text without its label or reason. An entry without this operation
    // leaves the clipboard as it was.
    for (const HistoryResult& result : entry->results)
        if (result.operation == kHistoryOperations[slot].label) copy(result.text);
}

void HistoryView::copyCommandLine() {
    if (const HistoryEntry* entry = currentEntry()) copy(historyCommandLine(*entry));
}

void HistoryView::copy(const std::string& copied) {
    QGuiApplication::clipboard()->setText(text(copied));
}

void HistoryView::updateActions() {
    const HistoryEntry* entry = currentEntry();
    for (QAction* action : {open_, copyEntry_, copyCommandLine_}) action->setEnabled(entry);
    // A result's action is enabled when the current entry holds that operation: with a sum and a
    // product, slots 0 and 2.
    for (std::size_t slot = 0; slot < copyResults_.size(); ++slot) {
        bool present = false;
        if (entry)
            for (const HistoryResult& result : entry->results)
                present = present || result.operation == kHistoryOperations[slot].label;
        copyResults_[slot]->setEnabled(present);
    }
}

void HistoryView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        // The new spacing must be in place before the items are laid out again, as sizeHint reads
        // it.
        delegate_->setLineSpacing(fontMetrics().lineSpacing());
        scheduleDelayedItemsLayout();
    }
    QListView::changeEvent(event);
}

void HistoryView::keyPressEvent(QKeyEvent* event) {
    // Opens the menu from the keyboard, at the middle of the current item.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        showMenu(visualRect(currentIndex()).center());
        return;
    }
    // Enter on the keypad is Enter.
    const QKeySequence pressed(
        QKeyCombination(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key())));
    // The enabled states decide below what the key does, so they are first fitted to the current
    // entry.
    updateActions();
    for (QAction* action : actions_) {
        if (!action->shortcuts().contains(pressed)) continue;
        // A disabled action still uses up its key. Passed on, Ctrl+C would make the base class
        // copy the item's display text, in which long numbers are cut.
        if (action->isEnabled()) action->trigger();
        return;
    }
    QListView::keyPressEvent(event);
}

void HistoryView::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Mouse) {
        // A right click first makes the item under it current, so that the menu acts on the item
        // clicked. A click beside the items keeps the current one.
        const QModelIndex index = indexAt(event->pos());
        if (index.isValid()) setCurrentIndex(index);
    }
    // A menu asked for by key has no mouse position to go by and opens on the current item.
    showMenu(event->reason() == QContextMenuEvent::Mouse ? event->pos()
                                                         : visualRect(currentIndex()).center());
}

void HistoryView::showMenu(QPoint where) {
    updateActions();
    if (!currentEntry()) return;
    auto* menu = new QMenu(this);
    // popup returns at once, so the menu has to outlive this method and deletes itself on closing.
    // The actions are children of the view and stay for the next menu.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(open_);
    menu->addSeparator();
    menu->addAction(copyEntry_);
    for (QAction* action : copyResults_) menu->addAction(action);
    menu->addAction(copyCommandLine_);
    // where is in the viewport's coordinates, as visualRect and the mouse event give it.
    menu->popup(viewport()->mapToGlobal(where));
}

}  // namespace ravune
