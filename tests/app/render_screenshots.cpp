// Renders the main window, with the history of a few calculations made in its calculator, and
// the About box offscreen into PNG files, for the documentation:
//     render_screenshots <folder>    writes <folder>/main-window.png and <folder>/about-box.png
// Not a test; run it by hand after a change to the windows' look.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "gui/application.h"
#include "gui/history_view.h"
#include "gui/main_window.h"

namespace {

// The offscreen platform draws no window frame; a plain title bar with the window's icon
// and caption stands in for the one a desktop draws, so that the caption shows.
QImage WithTitleBar(QWidget* window) {
    const QPixmap client = window->grab();
    constexpr int kBar = 26;
    QImage image(client.width(), client.height() + kBar, QImage::Format_ARGB32);
    image.fill(QColor(0x2e, 0x34, 0x36));
    QPainter painter(&image);
    painter.drawPixmap(5, (kBar - 16) / 2, window->windowIcon().pixmap(16, 16));
    QFont font = window->font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(28, 0, client.width() - 56, kBar), Qt::AlignVCenter | Qt::AlignLeft,
                     window->windowTitle());
    painter.drawText(QRect(client.width() - 24, 0, 20, kBar), Qt::AlignCenter,
                     QStringLiteral("\u00d7"));
    painter.drawPixmap(0, kBar, client);
    return image;
}

struct Run {
    const char* digits;
    const char* radix;
    const char* a;
    const char* b;
    std::vector<const char*> ticked;  // "select A+B=", ...
    const char* alphabet = "digit table";
    bool exact = false;
};

// Makes the runs in the calculator, as a user would, and closes it.
void Calculate(ravune::MainWindow* frame, const std::vector<Run>& runs) {
    QTimer::singleShot(0, [&runs] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) return;
        for (const Run& run : runs) {
            auto* alphabet = dialog->findChild<QComboBox*>("alphabet");
            alphabet->setCurrentIndex(alphabet->findText(run.alphabet));
            dialog->findChild<QAbstractButton*>("exact")->setChecked(run.exact);
            dialog->findChild<QLineEdit*>("digits")->setText(run.digits);
            dialog->findChild<QLineEdit*>("enumeration system")->setText(run.radix);
            dialog->findChild<QLineEdit*>("A")->setText(run.a);
            dialog->findChild<QLineEdit*>("B")->setText(run.b);
            for (QAbstractButton* box : dialog->findChildren<QAbstractButton*>())
                if (box->objectName().startsWith("select "))
                    box->setChecked(std::find(run.ticked.begin(), run.ticked.end(),
                                              box->objectName()) != run.ticked.end());
            dialog->findChild<QAbstractButton*>("calculate")->click();
        }
        dialog->close();
    });
    frame->openCalculator();
}

bool Save(QWidget* widget, const QString& path) {
    const bool saved = widget && WithTitleBar(widget).save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    // Settings go to a scratch folder, not the user's.
    const QString scratch = QDir::temp().filePath(QStringLiteral("ravune-screenshots"));
    qputenv("XDG_CONFIG_HOME", scratch.toLocal8Bit());
    qputenv("XDG_STATE_HOME", scratch.toLocal8Bit());
    QDir(scratch).removeRecursively();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int toolkitArgc = 1;
    QApplication toolkit(toolkitArgc, argv);
    ravune::nameApplication();
    ravune::Application application({"ravune"}, {"ravune"}, true);
    if (!application.start()) return 1;

    ravune::MainWindow* frame = application.mainWindow();
    Calculate(frame, {{"64", "10", "12", "3", {"select A+B=", "select A-B="}},
                      {"64", "10", "1", "3", {"select A/B="}},
                      {"4", "10", "999", "1", {"select A+B=", "select A*B="}},
                      {"32", "16", "FF.8", "1.1", {"select A*B="}, "letters"},
                      {"64", "60", "1", "7", {"select A/B="}, "digit values", true}});
    frame->historyView()->setFocus();
    bool ok = Save(frame, folder + QStringLiteral("/main-window.png"));
    QTimer::singleShot(0, [&] {
        QWidget* about = QApplication::activeModalWidget();
        ok = Save(about, folder + QStringLiteral("/about-box.png")) && ok;
        if (about) about->close();
    });
    frame->showAbout();
    application.finish();
    QDir(scratch).removeRecursively();
    return ok ? 0 : 1;
}
