// Resources of the program's table made into what Qt shows: strings, icons and the key
// sequences of accelerator entries.
#pragma once

#include <QIcon>
#include <QKeySequence>
#include <QString>

#include "platform/shell/module_resources.h"

// String id of the table, or the empty string when there is none.
QString LoadStringResource(HINSTANCE module, UINT id);

// Icon id with each of its pictures; a null icon when there is none.
QIcon LoadIconResource(HINSTANCE module, UINT id);

// The key sequence of a virtual-key accelerator entry. An entry of a kind the framework does
// not read (not FVIRTKEY, or a key it has no name for) fails an assertion and gives an empty
// sequence.
QKeySequence KeySequenceFor(const AcceleratorEntry& entry);

// Field index (0-based) of a document string, fields separated by line feeds; empty when the
// string has fewer fields.
std::string DocumentStringField(const char* documentString, int index);
