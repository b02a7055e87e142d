// What every fuzz target shares: a reader over the fuzzer's bytes, the printable-message check
// and the property check that stops the run with a description of the failing input.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace ravune {

// Reads fields from the front of the input; past its end every field reads as 0.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t Byte() { return offset_ < size_ ? data_[offset_++] : 0; }
    std::uint16_t Word() {
        const std::uint16_t low = Byte();
        return static_cast<std::uint16_t>(low | (Byte() << 8));
    }
    std::int16_t SignedWord() { return static_cast<std::int16_t>(Word()); }
    // Up to `count` bytes as a text.
    std::string_view Text(std::size_t count) {
        const std::size_t taken = count < Remaining() ? count : Remaining();
        const std::string_view text(reinterpret_cast<const char*>(data_ + offset_), taken);
        offset_ += taken;
        return text;
    }
    std::string_view Rest() { return Text(Remaining()); }
    std::size_t Remaining() const { return size_ - offset_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t offset_ = 0;
};

// No byte that a terminal would act on instead of showing: a message is safe to print.
inline bool Printable(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

// A broken property ends the run: the fuzzer keeps the input, the corpus replay fails.
template <class Describe>
void Require(bool holds, const char* property, Describe&& describe) {
    if (holds) return;
    const std::string details = describe();
    std::fprintf(stderr, "PROPERTY FAILED: %s\n%s\n", property, details.c_str());
    std::abort();
}

}  // namespace ravune
