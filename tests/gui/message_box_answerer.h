// Answers every message box that opens while it lives, the way a person presses OK, and keeps
// what each box showed.
#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>

struct ShownMessageBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
};

class MessageBoxAnswerer final : public QObject {
public:
    MessageBoxAnswerer();
    ~MessageBoxAnswerer() override;

    // The boxes shown since the last call, oldest first.
    QList<ShownMessageBox> Take();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<ShownMessageBox> shown_;
};
