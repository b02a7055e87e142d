// Drives the calculator dialog through its widgets, as a person at the keyboard and mouse does.
// Controls are named by their object names, which are also their accessible names.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <functional>
#include <string>

#include "gui/calculator_dialog.h"

inline constexpr const char* kClose = "close";
inline constexpr const char* kDigits = "digits";
inline constexpr const char* kRadix = "enumeration system";
inline constexpr const char* kAlphabet = "alphabet";
inline constexpr const char* kResultsRadix = "results radix";
inline constexpr const char* kExact = "exact";
inline constexpr const char* kA = "A";
inline constexpr const char* kB = "B";
inline constexpr const char* kCalculate = "calculate";
inline constexpr const char* kSelectSum = "select A+B=";
inline constexpr const char* kSum = "A+B=";
inline constexpr const char* kSelectDifference = "select A-B=";
inline constexpr const char* kDifference = "A-B=";
inline constexpr const char* kSelectProduct = "select A*B=";
inline constexpr const char* kProduct = "A*B=";
inline constexpr const char* kSelectQuotient = "select A/B=";
inline constexpr const char* kQuotient = "A/B=";
inline constexpr const char* kStatusBox = "status box";
inline constexpr const char* kStatus = "status";

// Runs the dialog with exec() and, inside its modal loop once the window is active, script.
// Closes the dialog with Esc when the script leaves it open, so a failing check cannot hang the
// test. Returns exec()'s result.
int RunModal(QDialog& dialog, const std::function<void()>& script);

// The control of that name (null when there is none of that kind).
QWidget* Control(const QDialog& dialog, const QString& name);
QLineEdit* EditOf(const QDialog& dialog, const QString& name);
QAbstractButton* ButtonOf(const QDialog& dialog, const QString& name);
QLabel* LabelOf(const QDialog& dialog, const QString& name);

// The text an edit or label shows.
QString FieldText(const QDialog& dialog, const QString& name);

// Replaces a field's text by typing: a click into it, Ctrl+A, then the text key by key.
void TypeInto(QDialog& dialog, const QString& name, const QString& text);
// Replaces a field's text by pasting text from the clipboard.
void PasteInto(QDialog& dialog, const QString& name, const QString& text);
// Chooses the alphabet's item from the keyboard, as a person does; an item that is not offered
// cannot be chosen.
void ChooseAlphabet(QDialog& dialog, const QString& item);
// The radix, the alphabet, the results radix and exact mode, in the order of the fields.
void SetChoices(QDialog& dialog, const QString& radix, const QString& alphabet,
                const QString& resultsRadix = QString(), bool exact = false);
// A left mouse click on a button or check box.
void Click(QDialog& dialog, const QString& name);
// A key pressed on whatever control has the focus.
void PressKey(Qt::Key key);

// The name of the control that has the focus inside the dialog, empty when none has.
QString FocusedControl(const QDialog& dialog);

// A byte text as a field shows it, through the visible digit table.
QString Shown(const std::string& bytes);
