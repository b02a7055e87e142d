// The text form in which a registry hive is kept in a file: one section "[path]" per key,
// "@=" for its default value and "\"name\"=" for each named value, strings in double quotes.
#pragma once

#include <string>
#include <string_view>

#include "platform/shell/registry_tree.h"

// The text of root's subkeys, depth first, every key with its own section so that a key
// without values survives; each line of comment (may be empty) is written first after "; ".
std::string WriteRegistryText(const RegistryKey& root, std::string_view comment);

// Reads text as written by WriteRegistryText (LF or CRLF line ends). Returns false with a
// message naming the line when the text is malformed; root is then left unchanged.
bool ReadRegistryText(std::string_view text, RegistryKey& root, std::string& error);
