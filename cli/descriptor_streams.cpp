// The streams of ravune-calc on file descriptors.
#include "cli/descriptor_streams.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ravune {

namespace {

// False when a read would wait: nothing has come and the writer is still there. A descriptor
// that poll cannot look at counts as ready, so that the read itself reports what is wrong.
bool InputReady(int descriptor) {
    pollfd ready{descriptor, POLLIN, 0};
    return poll(&ready, 1, 0) != 0;
}

// For a descriptor that was left non-blocking by whoever opened it.
void WaitUntilReady(int descriptor, short events) {
    pollfd ready{descriptor, events, 0};
    while (poll(&ready, 1, -1) < 0 && errno == EINTR) {
    }
}

}  // namespace

DescriptorInput::DescriptorInput(int descriptor, std::streambuf* flushBeforeWaiting)
    : descriptor_(descriptor),
      flushBeforeWaiting_(flushBeforeWaiting),
      buffer_(std::make_unique<char[]>(kInputBlock)) {}

DescriptorInput::int_type DescriptorInput::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (flushBeforeWaiting_ != nullptr && !InputReady(descriptor_)) flushBeforeWaiting_->pubsync();
    for (;;) {
        const ssize_t got = read(descriptor_, buffer_.get(), kInputBlock);
        if (got > 0) {
            setg(buffer_.get(), buffer_.get(), buffer_.get() + got);
            return traits_type::to_int_type(*gptr());
        }
        if (got == 0) return traits_type::eof();
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            WaitUntilReady(descriptor_, POLLIN);
            continue;
        }
        throw ReadFailure(errno);
    }
}

DescriptorOutput::DescriptorOutput(int descriptor)
    : descriptor_(descriptor), buffer_(std::make_unique<char[]>(kOutputBlock)) {
    setp(buffer_.get(), buffer_.get() + kOutputBlock);
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c) {
    WritePending();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

std::streamsize DescriptorOutput::xsputn(const char* bytes, std::streamsize count) {
    const auto size = static_cast<std::size_t>(count);
    if (size <= static_cast<std::size_t>(epptr() - pptr())) {
        std::memcpy(pptr(), bytes, size);
        pbump(static_cast<int>(count));
        return count;
    }
    // More than the block has room for: what is pending goes first, then a long text straight
    // from where it is, without a copy.
    WritePending();
    if (size >= kOutputBlock) {
        WriteAll(bytes, size);
    } else {
        std::memcpy(pptr(), bytes, size);
        pbump(static_cast<int>(count));
    }
    return count;
}

int DescriptorOutput::sync() {
    WritePending();
    return 0;
}

void DescriptorOutput::WritePending() {
    const std::size_t pending = static_cast<std::size_t>(pptr() - pbase());
    // Emptied first: a failed write throws, and its bytes must not be written again.
    setp(buffer_.get(), buffer_.get() + kOutputBlock);
    WriteAll(buffer_.get(), pending);
}

void DescriptorOutput::WriteAll(const char* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t written = write(descriptor_, bytes, count);
        if (written < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                WaitUntilReady(descriptor_, POLLOUT);
                continue;
            }
            throw WriteFailure(errno);
        }
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
}

}  // namespace ravune
