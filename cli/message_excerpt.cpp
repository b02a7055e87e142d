// Input quoted in a message, cut around its column.
#include "cli/message_excerpt.h"

#include <algorithm>

#include "calc/utf8_text.h"

namespace ravune {

namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // …

// The byte where character `index` (from 0) begins, or the text's size past its end.
std::size_t ByteOfCharacter(std::string_view text, std::size_t index) {
    std::size_t at = 0;
    for (std::size_t n = 0; n < index && at < text.size(); ++n) at = CharacterEnd(text, at);
    return at;
}

}  // namespace

Excerpt ExcerptAround(std::string_view text, std::size_t column) {
    const std::size_t count = CharacterCount(text);
    if (count <= kLongestExcerpt) return {std::string(text), column};
    const std::size_t at = std::clamp<std::size_t>(column, 1, count + 1) - 1;
    const std::size_t first =
        std::min(at > kLongestExcerpt / 2 ? at - kLongestExcerpt / 2 : 0, count - kLongestExcerpt);
    const std::size_t begin = ByteOfCharacter(text, first);
    const std::size_t end = begin + ByteOfCharacter(text.substr(begin), kLongestExcerpt);
    Excerpt excerpt{std::string(first > 0 ? kEllipsis : ""), at - first + 1};
    if (first > 0) ++excerpt.column;
    excerpt.text.append(text.substr(begin, end - begin));
    if (end < text.size()) excerpt.text.append(kEllipsis);
    return excerpt;
}

}  // namespace ravune
