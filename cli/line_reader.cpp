// The lines of a batch input.
#include "cli/line_reader.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace ravune {

namespace {

// Splits a stream buffer into lines, one per call of Next. Refill loads a block whose unread part
// runs from begin_ to end_; a line inside one block is returned as a view of it, and a line that
// spans blocks is collected in gathered_. Either way the view holds only until the next call. A
// line that is too long or does not fit in memory is dropped and reported, and reading goes on
// with the line after it.
constexpr std::size_t kBlock = std::size_t{64} << 10;

}  // namespace

LineReader::LineReader(std::streambuf& source, std::size_t longest)
    : source_(source), longest_(longest), block_(std::make_unique<char[]>(kBlock)) {}

// Call it only when begin_ equals end_, since it overwrites the block. Once the end is seen,
// ended_ keeps the source from being asked again.
bool LineReader::Refill() {
    if (ended_) return false;
    // One underflow of the source, then what it holds: a line is handled once it has come,
    // without waiting for a whole block.
    if (std::streambuf::traits_type::eq_int_type(source_.sgetc(),
                                                 std::streambuf::traits_type::eof())) {
        ended_ = true;
        return false;
    }
    // Asks for no more than the source already holds: with 20 bytes ready, a request for a full
    // block would make sgetn wait for more. At least 1 is certain, because sgetc has just
    // succeeded.
    const std::streamsize ready = std::max<std::streamsize>(source_.in_avail(), 1);
    const std::streamsize got =
        source_.sgetn(block_.get(), std::min(ready, static_cast<std::streamsize>(kBlock)));
    begin_ = 0;
    end_ = static_cast<std::size_t>(std::max<std::streamsize>(got, 0));
    if (end_ == 0) ended_ = true;
    return end_ > 0;
}

bool LineReader::SkipToLineEnd() {
    for (;;) {
        if (begin_ == end_ && !Refill()) return false;
        const char* from = block_.get() + begin_;
        const void* lineEnd = std::memchr(from, '\n', end_ - begin_);
        if (lineEnd != nullptr) {
            begin_ += static_cast<std::size_t>(static_cast<const char*>(lineEnd) - from) + 1;
            return true;
        }
        begin_ = end_;
    }
}

LineReader::Outcome LineReader::Next(std::string_view& line) {
    // The rest of a dropped line is skipped only now, so its outcome was reported without waiting
    // for its end.
    if (skipping_) {
        skipping_ = false;
        if (!SkipToLineEnd()) return Outcome::kEnd;
    }
    gathered_.clear();
    for (;;) {
        if (begin_ == end_ && !Refill()) {
            // A last line without a line end still counts, while input ending in '\n' gives no
            // extra empty line.
            if (gathered_.empty()) return Outcome::kEnd;
            line = gathered_;
            return Outcome::kLine;
        }
        const char* from = block_.get() + begin_;
        const std::size_t available = end_ - begin_;
        const void* found = std::memchr(from, '\n', available);
        const std::size_t piece =
            found != nullptr ? static_cast<std::size_t>(static_cast<const char*>(found) - from)
                             : available;
        // The '\n' is not counted, and exactly longest_ bytes pass: with a limit of 10, 8 gathered
        // and a piece of 3 are refused.
        if (gathered_.size() + piece > longest_) {
            // Assigning a new string gives the memory back, which clear() need not do.
            gathered_ = std::string();
            if (found != nullptr) {
                begin_ += piece + 1;
            } else {
                begin_ = end_;
                skipping_ = true;
            }
            return Outcome::kTooLong;
        }
        if (found != nullptr && gathered_.empty()) {
            line = std::string_view(from, piece);
            begin_ += piece + 1;
            return Outcome::kLine;
        }
        try {
            gathered_.append(from, piece);
        } catch (const std::bad_alloc&) {
            gathered_ = std::string();  // the memory goes back for the lines that follow
            // The piece is consumed although it was not stored, so that the next call does not
            // take it for a new line.
            begin_ += piece + (found != nullptr ? 1 : 0);
            skipping_ = found == nullptr;
            return Outcome::kNoMemory;
        }
        if (found != nullptr) {
            begin_ += piece + 1;
            line = gathered_;
            return Outcome::kLine;
        }
        begin_ = end_;
    }
}

}  // namespace ravune
