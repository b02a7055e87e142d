// A number as it is written, and the alphabets it is written in.
#include "calc/written_number.h"

namespace ravune {

// Gives a number written without a point a zero fraction digit, and converts between alphabets and
// their exact, case-sensitive names.
WrittenNumber CompleteWrittenNumber(WrittenNumber number) {
    if (!number.point) {
        // Must precede the push, so that the point indexes the new zero: 1 2 becomes 1 2 0, point
        // 2.
        number.point = number.digits.size();
        number.digits.push_back(0);
    }
    return number;
}

std::optional<Alphabet> AlphabetNamed(std::string_view name) {
    if (name == "table") return Alphabet::kTable;
    if (name == "letters") return Alphabet::kLetters;
    if (name == "values") return Alphabet::kValues;
    return std::nullopt;
}

std::string_view NameOf(Alphabet alphabet) {
    switch (alphabet) {
        case Alphabet::kTable:
            return "table";
        case Alphabet::kLetters:
            return "letters";
        case Alphabet::kValues:
            return "values";
    }
    // Reached only by a value outside the enumerators.
    return "table";
}

}  // namespace ravune
