// The system clipboard, for commands that copy a text of their own.
#pragma once

#include <string>

// Puts text (UTF-8) on the clipboard as plain text, in place of what it held.
void CopyTextToClipboard(const std::string& text);
