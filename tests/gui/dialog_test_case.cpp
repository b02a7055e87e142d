// The shared fixture of the dialog tests.
#include "dialog_test_case.h"

#include <QCoreApplication>
#include <QTest>

void DialogTestCase::initTestCase() {
    // The program's executable is "ravune", which Qt takes as the display name that heads the
    // message boxes; the test executable stands in for it.
    QCoreApplication::setApplicationName(QStringLiteral("ravune"));
}

void DialogTestCase::cleanup() {
    const QList<ShownMessageBox> left = answerer_.Take();
    QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("unexpected message box: ") +
                                        (left.isEmpty() ? QString() : left.first().text)));
}

void DialogTestCase::checkOneBox(const QString& text) {
    const QList<ShownMessageBox> shown = answerer_.Take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, text);
    QCOMPARE(shown.first().title, QStringLiteral("ravune"));
    QCOMPARE(shown.first().icon, QMessageBox::Warning);
    QCOMPARE(shown.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}
