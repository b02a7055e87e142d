// The lines of a batch input, one at a time, in the memory that the longest line needs.
#pragma once

#include <cstddef>
#include <memory>
#include <streambuf>
#include <string>
#include <string_view>

namespace ravune {

// Splits what a stream buffer gives into lines: '\n' ends one, and a last line without it
// counts too. A line that arrived within one block is handed out where it lies; a longer one is
// gathered in memory that grows with it.
class LineReader {
public:
    enum class Outcome { kLine, kTooLong, kNoMemory, kEnd };

    // `longest`: the most bytes a line may hold, its '\n' not counted.
    LineReader(std::streambuf& source, std::size_t longest);

    // kLine: the next line, without its '\n', in `line` (valid until the next call). kTooLong
    // as soon as a line passes `longest` bytes, kNoMemory when its bytes cannot be held: the
    // rest of that line is then passed over by the next call. kEnd once the input has ended.
    // What the source throws (a read that failed) passes through.
    Outcome Next(std::string_view& line);

private:
    bool Refill();
    // Passes over the rest of a refused line; false when the input ends first.
    bool SkipToLineEnd();

    std::streambuf& source_;
    std::size_t longest_;
    std::unique_ptr<char[]> block_;
    std::size_t begin_ = 0;  // the unread bytes of the block: [begin_, end_)
    std::size_t end_ = 0;
    std::string gathered_;  // a line that spans blocks
    bool skipping_ = false;
    bool ended_ = false;
};

}  // namespace ravune
