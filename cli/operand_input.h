// Operand texts as ravune-calc receives them, and result texts as it writes them: UTF-8
// through the visible digit table, or with --raw the single bytes of the text form.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct OperandBytes {
    std::string bytes;                   // the text form, valid when no problem is set
    std::optional<std::string> problem;  // why the operand cannot be read, for a person
};

// The text form of an operand named `operand` ('A' or 'B'). Raw input is taken byte for byte.
// UTF-8 input is read through the digit table; a character outside it, or malformed UTF-8,
// gives a problem naming the operand and the character's position, counted from 1.
OperandBytes ReadOperand(std::string_view given, char operand, bool raw);

// A result text (a text-form byte string, or "OVERFLOW") as it is written out.
std::string ShowResult(std::string_view bytes, bool raw);
