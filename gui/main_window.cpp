// The main window, its document and its commands.
#include "gui/main_window.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "gui/about_box.h"
#include "gui/calculator_dialog.h"
#include "gui/calculator_history.h"
#include "gui/file_opening.h"
#include "gui/file_replacement.h"
#include "gui/history_file.h"
#include "gui/history_view.h"

namespace ravune {
namespace {

// A file's name in a message, quoted, its control characters shown and not acted on.
QString shownName(const QString& path) { return QString::fromStdString(quotedName(path)); }

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    resize(640, 400);
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/ravune-32.xpm"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/icons/ravune-16.xpm"), QSize(16, 16));
    setWindowIcon(icon);

    entries_ = new HistoryModel(this);
    history_ = new HistoryView(entries_, this);
    setCentralWidget(history_);
    connect(history_, &HistoryView::openRequested, this, &MainWindow::openCalculatorWith);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("Clear &History"), Qt::CTRL | Qt::SHIFT | Qt::Key_Delete, this,
                    &MainWindow::clearHistory);
    file->addSeparator();
    file->addAction(QStringLiteral("E&xit"), this, &MainWindow::close);
    menuBar()->addAction(QStringLiteral("&Calculate"), this, &MainWindow::openCalculator);
    menuBar()->addAction(QStringLiteral("&About ravune..."), this, &MainWindow::showAbout);

    addAction(QString(), Qt::CTRL | Qt::Key_N, this, &MainWindow::newDocument);
    addAction(QString(), Qt::CTRL | Qt::Key_O, this, &MainWindow::open);
    addAction(QString(), Qt::CTRL | Qt::Key_S, this, &MainWindow::save);
    // F10 takes the keyboard to the menu bar, opening its first menu, as desktops do.
    addAction(QString(), Qt::Key_F10, this,
              [this] { menuBar()->setActiveAction(menuBar()->actions().constFirst()); });
    addAction(QString(), Qt::CTRL | Qt::Key_H, history_,
              [this] { history_->setFocus(Qt::ShortcutFocusReason); });
    newDocument();
}

void MainWindow::newDocument() { setDocument(QString()); }

void MainWindow::open() {
    const QString path = askForFile(QStringLiteral("Open"), true, QString());
    if (!path.isEmpty()) openFile(path);
}

void MainWindow::save() {
    // Every save asks for the file, so that Ctrl+S never overwrites a file that was only opened
    // for viewing without a question.
    const QString path =
        askForFile(QStringLiteral("Save As"), false, filePath_.isEmpty() ? title_ : filePath_);
    if (!path.isEmpty()) saveFile(path);
}

bool MainWindow::openFile(const QString& path, const QByteArray& fileName) {
    // Without blocking, so that a FIFO or a device does not hold the program before its window.
    const int fd = ::open((fileName.isEmpty() ? QFile::encodeName(path) : fileName).constData(),
                          O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat info {};
    const bool isKnown = fd >= 0 && fstat(fd, &info) == 0;
    const int reason = errno;
    if (fd >= 0) ::close(fd);
    if (!isKnown || !S_ISREG(info.st_mode)) {
        const QString why = !isKnown ? QString::fromLocal8Bit(std::strerror(reason)) + '.'
                            : S_ISDIR(info.st_mode) ? QStringLiteral("it is a folder.")
                                                    : QStringLiteral("it is not a regular file.");
        return reportFailure(QStringLiteral("Cannot open %1: ").arg(shownName(path)) + why);
    }
    setDocument(path);
    return true;
}

bool MainWindow::saveFile(const QString& path) {
    const QString target = fileBehind(path);
    std::string error = "it is a link to nothing";
    if (target.isEmpty() || !replaceFile(target, std::nullopt, std::string_view(), error)) {
        return reportFailure(QStringLiteral("Cannot save %1: %2. Nothing was changed.")
                                 .arg(shownName(path), QString::fromStdString(error)));
    }
    setDocument(path);
    return true;
}

void MainWindow::openCalculator() { runCalculator(nullptr); }

void MainWindow::openCalculatorWith(const HistoryEntry& entry) {
    // A copy: the entry may leave the list while the calculator is open.
    const HistoryEntry shown = entry;
    runCalculator(&shown);
}

void MainWindow::runCalculator(const HistoryEntry* shown) {
    CalculatorDialog dialog(this);
    dialog.setFields(shown ? calculatorFieldsOf(*shown) : calculatorFields_);
    connect(&dialog, &CalculatorDialog::calculated, this, &MainWindow::appendToHistory);
    dialog.exec();
    calculatorFields_ = dialog.fields();
    writeHistory();
}

void MainWindow::appendToHistory(const CalculatorRun& run) {
    const std::optional<HistoryEntry> made = historyEntryOf(run);
    if (!made) return;
    const HistoryEntry& entry = *made;
    entries_->append(entry);
    if (historyPath_.isEmpty()) return;
    unwritten_.push_back(entry);
    // Past the limit the oldest would be dropped at the write anyway.
    if (unwritten_.size() > kMaxHistoryEntries) unwritten_.erase(unwritten_.begin());
}

void MainWindow::keepHistoryIn(const QString& path) {
    historyPath_ = path;
    unwritten_.clear();
    entries_->reset(path.isEmpty() ? std::vector<HistoryEntry>{} : loadHistory(path));
}

void MainWindow::writeHistory() {
    if (historyPath_.isEmpty() || unwritten_.empty()) return;
    const HistorySave save = saveHistory(historyPath_, unwritten_, false);
    // What could not be written is tried again at the next write.
    if (save.written) unwritten_.clear();
    say(save.messages);
}

void MainWindow::clearHistory() {
    QMessageBox question(QMessageBox::Question, QApplication::applicationDisplayName(),
                         QStringLiteral("Clear the history of calculations?\nEvery entry is "
                                        "removed from the list and from the history file."),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.setDefaultButton(QMessageBox::No);
    if (question.exec() != QMessageBox::Yes) return;
    entries_->reset({});
    unwritten_.clear();
    if (historyPath_.isEmpty()) return;
    say(saveHistory(historyPath_, {}, true).messages);
}

void MainWindow::say(const std::vector<std::string>& messages) {
    for (const std::string& message : messages)
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                     message.c_str());
    std::fflush(stderr);
}

void MainWindow::showAbout() {
    AboutBox box(this);
    box.exec();
}

void MainWindow::setDocument(const QString& path) {
    const QFileInfo file(path);
    title_ = path.isEmpty() ? QStringLiteral("Untitled") : file.fileName();
    filePath_ = path.isEmpty() ? QString() : file.absoluteFilePath();
    setWindowTitle(title_ + QStringLiteral(" - ravune"));
    if (!filePath_.isEmpty()) emit fileTaken(filePath_);
}

QString MainWindow::askForFile(const QString& caption, bool existing, const QString& preselected) {
    // Qt's own dialog rather than the desktop's, so that it looks and behaves the same
    // everywhere (and can be driven in tests).
    QFileDialog dialog(this, caption);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(existing ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(existing ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!preselected.isEmpty()) dialog.selectFile(preselected);
    while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        const QString chosen = dialog.selectedFiles().constFirst();
        if (existing || !QFileInfo::exists(chosen)) return chosen;
        QMessageBox question(
            QMessageBox::Warning, QApplication::applicationDisplayName(),
            QStringLiteral("\"%1\" already exists.\nDo you want to replace it?").arg(chosen),
            QMessageBox::Yes | QMessageBox::No, this);
        question.setDefaultButton(QMessageBox::No);
        if (question.exec() == QMessageBox::Yes) return chosen;
    }
    return QString();
}

bool MainWindow::reportFailure(const QString& text) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(text));
    std::fflush(stderr);
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, this);
    box.exec();
    return false;
}

}  // namespace ravune
