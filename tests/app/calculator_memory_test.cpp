// The calculator remembers its fields across runs of the program: each run is a process of its
// own, started by this test with its own configuration folder, that opens the calculator,
// prints what it shows, fills it with the next values and closes it; the settings file carries
// them to the next run. A damaged entry gives its field's default and leaves the others.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "gui/application.h"
#include "gui/calculator_dialog.h"
#include "gui/main_window.h"
#include "modal_script.h"

namespace {

constexpr const char* kChildSwitch = "--one-run";

// One line a field, as the child prints what its calculator showed.
QString Described(const ravune::CalculatorFields& fields) {
    QString ticks;
    for (const bool ticked : fields.ticked) ticks += ticked ? '1' : '0';
    return QStringLiteral(
               "digits=%1 radix=%2 alphabet=%3 results radix=%4 exact=%5 ticks=%6 A=%7 B=%8")
        .arg(fields.digits, fields.radix)
        .arg(int(fields.alphabet))
        .arg(fields.resultsRadix)
        .arg(fields.exact)
        .arg(ticks, fields.a, fields.b);
}

// The values the first run leaves, and the second shows.
ravune::CalculatorFields Filled() {
    ravune::CalculatorFields fields;
    fields.digits = QStringLiteral("100");
    fields.radix = QStringLiteral("60");
    fields.alphabet = ravune::Alphabet::kValues;
    fields.resultsRadix = QStringLiteral("2");
    fields.exact = true;
    fields.ticked = {false, true, false, true};
    fields.a = QStringLiteral(" 1:23:45.30 ");  // blanks at both ends stay
    fields.b = QStringLiteral("a \"quoted\" \\ ;=, text ÿ␀");
    return fields;
}

// The child: the program's run, the calculator opened from the menu's command, printed and
// filled (fill) or only printed, then the window closed and the settings written.
int OneRun(int argc, char** argv, bool fill) {
    QApplication toolkit(argc, argv);
    ravune::nameApplication();
    ravune::Application application({"ravune"}, {"ravune"}, true);
    if (!application.start()) return 2;
    QTimer::singleShot(0, application.mainWindow(), [&application, fill] {
        OnNextModal([fill](QWidget* window) {
            auto* dialog = qobject_cast<ravune::CalculatorDialog*>(window);
            if (dialog == nullptr) return;
            std::printf("%s\n", qPrintable(Described(dialog->fields())));
            if (fill) dialog->setFields(Filled());
            dialog->reject();
        });
        application.mainWindow()->openCalculator();
        application.mainWindow()->close();
    });
    return application.run();
}

}  // namespace

class CalculatorMemoryTest : public QObject {
    Q_OBJECT

private slots:
    void fieldsLastShownOpenTheNextRun();

private:
    QString runOnce(const QString& config, bool fill) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(kChildSwitch), fill ? "fill" : "show"});
        if (!child.waitForFinished(60000)) return QStringLiteral("<the run did not end>");
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            return QStringLiteral("<the run failed: %1>")
                .arg(QString::fromLocal8Bit(child.readAllStandardError()));
        return QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    }
};

void CalculatorMemoryTest::fieldsLastShownOpenTheNextRun() {
    QTemporaryDir config;
    QVERIFY(config.isValid());
    QCOMPARE(runOnce(config.path(), true), Described(ravune::CalculatorFields{}));
    QCOMPARE(runOnce(config.path(), false), Described(Filled()));

    // A damaged entry (or one its field refuses) gives that field's default alone.
    const QString path = config.filePath(QStringLiteral("ravune/ravune.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    QVERIFY2(text.contains(QStringLiteral("Digits=100\n")), qPrintable(text));
    text.replace(QStringLiteral("Digits=100\n"), QStringLiteral("Digits=abc\n"));
    text.replace(QStringLiteral("Alphabet=values\n"), QStringLiteral("Alphabet=runes\n"));
    text.replace(QStringLiteral("Ticked=0101\n"), QStringLiteral("Ticked=01\n"));
    text.replace(QStringLiteral("A=\" 1:23:45.30 \""), QStringLiteral("A=\"unclosed"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
    file.close();
    ravune::CalculatorFields kept = Filled();
    kept.digits = ravune::CalculatorFields{}.digits;
    kept.alphabet = ravune::CalculatorFields{}.alphabet;
    kept.ticked = ravune::CalculatorFields{}.ticked;
    kept.a = ravune::CalculatorFields{}.a;
    QCOMPARE(runOnce(config.path(), false), Described(kept));
}

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], kChildSwitch) == 0)
        return OneRun(argc, argv, std::strcmp(argv[2], "fill") == 0);
    QApplication toolkit(argc, argv);
    CalculatorMemoryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "calculator_memory_test.moc"
