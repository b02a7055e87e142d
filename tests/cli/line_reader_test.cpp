// The lines of a batch input: where lines end, the longest line, input that comes in pieces.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/line_reader.h"

namespace ravune {

namespace {

// Hands out a text `piece` bytes per underflow, as a pipe that is written slowly does.
class Trickle : public std::streambuf {
public:
    Trickle(std::string text, std::size_t piece) : text_(std::move(text)), piece_(piece) {}

protected:
    int_type underflow() override {
        if (at_ == text_.size()) return traits_type::eof();
        const std::size_t size = std::min(piece_, text_.size() - at_);
        char* from = text_.data() + at_;
        setg(from, from, from + size);
        at_ += size;
        return traits_type::to_int_type(*from);
    }

private:
    std::string text_;
    std::size_t piece_;
    std::size_t at_ = 0;
};

// What the reader gave, one entry per call until kEnd: the line, or "<too long>".
std::vector<std::string> ReadAll(std::streambuf& source, std::size_t longest) {
    LineReader reader(source, longest);
    std::vector<std::string> got;
    std::string_view line;
    for (;;) {
        const LineReader::Outcome outcome = reader.Next(line);
        if (outcome == LineReader::Outcome::kEnd) return got;
        got.push_back(outcome == LineReader::Outcome::kLine ? std::string(line) : "<too long>");
    }
}

TEST(LineReader, GivesEachLineAndRefusesTheTooLongOnesAlone) {
    const std::string block(70000, '7');  // longer than the reader's block
    const struct {
        const char* name;
        std::string input;
        std::size_t longest;
        std::vector<std::string> lines;
    } cases[] = {
        {"nothing", "", 100, {}},
        {"one line", "1 2\n", 100, {"1 2"}},
        {"a last line without its line end", "1 2\n3 4", 100, {"1 2", "3 4"}},
        {"empty lines count", "\n\n", 100, {"", ""}},
        {"a carriage return stays", "1 2\r\n", 100, {"1 2\r"}},
        {"a NUL byte stays", std::string("1\0002\n", 4), 100, {std::string("1\0002", 3)}},
        {"exactly the longest", "12345\n6\n", 5, {"12345", "6"}},
        {"one byte more than the longest", "123456\n7\n", 5, {"<too long>", "7"}},
        {"too long without a line end", "123456", 5, {"<too long>"}},
        {"a line longer than a block", "1\n" + block + "\n2\n", 100000, {"1", block, "2"}},
        {"a line of many blocks refused",
         "1\n" + block + block + "\n2\n",
         100000,
         {"1", "<too long>", "2"}},
    };
    for (const auto& c : cases) {
        for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{1} << 20}) {
            SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece));
            Trickle source(c.input, piece);
            EXPECT_EQ(ReadAll(source, c.longest), c.lines);
        }
    }
}

// A source whose read fails after a first line, as a device can.
class FailingAfter : public std::streambuf {
public:
    explicit FailingAfter(std::string text) : text_(std::move(text)) {}

protected:
    int_type underflow() override {
        if (given_) throw std::runtime_error("the read failed");
        given_ = true;
        setg(text_.data(), text_.data(), text_.data() + text_.size());
        return traits_type::to_int_type(text_[0]);
    }

private:
    std::string text_;
    bool given_ = false;
};

TEST(LineReader, PassesAFailedReadOnAfterTheLinesBeforeIt) {
    FailingAfter source("1 2\n3");
    LineReader reader(source, 100);
    std::string_view line;
    ASSERT_EQ(reader.Next(line), LineReader::Outcome::kLine);
    EXPECT_EQ(line, "1 2");
    EXPECT_THROW(reader.Next(line), std::runtime_error);
}

}  // namespace

}  // namespace ravune
