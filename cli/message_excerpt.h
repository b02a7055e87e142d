// Input quoted in a message: a long line is cut to the stretch around the column the message
// names, so that a message stays readable however long the line is.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ravune {

// At most this many characters of an input are quoted, "…" marks not counted.
inline constexpr std::size_t kLongestExcerpt = 60;

struct Excerpt {
    std::string text;    // the quoted stretch, with "…" where the input goes on
    std::size_t column;  // the named column within `text`, from 1
};

// The stretch of `text` (UTF-8) around `column` (in characters, from 1): the whole text when it
// has at most kLongestExcerpt characters, otherwise that many around the column with "…" on
// each side that is cut. A column past the end is taken as the end.
Excerpt ExcerptAround(std::string_view text, std::size_t column);

}  // namespace ravune
