// The typing limit of an edit: what the user types or pastes cannot make its text longer than
// the limit, while a longer text that the program writes stays whole (a line edit's own
// maximum length would cut it).
#pragma once

#include <QLineEdit>
#include <QString>

// Sets the typing limit of an edit to nChars characters.
void LimitEditTyping(QLineEdit& edit, int nChars);

// Writes an edit's text as the program does: never cut by its typing limit, and shown from its
// start with the cursor there.
void WriteEditText(QLineEdit& edit, const QString& text);
