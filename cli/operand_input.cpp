// Operand texts in and result texts out, in UTF-8 through the digit table or as raw bytes.
#include "cli/operand_input.h"

#include <cstdio>

#include "calc/digit_table.h"

namespace {

std::string CodePointName(char32_t character) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(character));
    return name;
}

}  // namespace

OperandBytes ReadOperand(std::string_view given, char operand, bool raw) {
    if (raw) return {std::string(given), std::nullopt};
    VisibleTextReading reading = ReadVisibleText(given);
    if (reading.ok()) return {std::move(reading.bytes), std::nullopt};

    const std::string where =
        " at position " + std::to_string(*reading.badPosition + 1) + " of " + operand;
    if (reading.malformed) return {{}, "Malformed UTF-8" + where + "."};
    return {{},
            "The character " + EncodeUtf8(reading.badCharacter) + " (" +
                CodePointName(reading.badCharacter) + ")" + where + " is not in the digit table."};
}

std::string ShowResult(std::string_view bytes, bool raw) {
    return raw ? std::string(bytes) : ToVisibleText(bytes);
}
