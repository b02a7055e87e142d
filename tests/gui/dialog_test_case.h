// The fixture every dialog test shares: message boxes answered as a person presses OK, the
// application named as the program is, and each test ending with no box it did not expect.
// A test class derives from it and adds its test functions as private slots.
#pragma once

#include <QObject>
#include <QString>

#include "message_box_answerer.h"

class DialogTestCase : public QObject {
    Q_OBJECT

protected:
    // Checks the one box shown since the last check: its text, the application's title, the
    // warning icon and the OK button alone.
    void checkOneBox(const QString& text);

    MessageBoxAnswerer answerer_;

private slots:
    void initTestCase();
    void cleanup();
};
