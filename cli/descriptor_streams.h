// The streams of ravune-calc on file descriptors: read and written in blocks, with every
// failure of the system passed on as an exception that carries its reason, never taken for
// the end of the input or dropped.
#pragma once

#include <cstddef>
#include <ios>
#include <memory>
#include <streambuf>
#include <system_error>

namespace ravune {

// A read the system refused; code() holds its errno.
class ReadFailure : public std::system_error {
public:
    explicit ReadFailure(int error) : std::system_error(error, std::generic_category()) {}
};

// A write the system refused; code() holds its errno. An ios_base::failure, so that a stream
// whose exceptions include badbit passes it on unchanged.
class WriteFailure : public std::ios_base::failure {
public:
    explicit WriteFailure(int error)
        : std::ios_base::failure("write error", std::error_code(error, std::generic_category())) {}
};

// Reads a descriptor it does not own, one read(2) of up to kInputBlock bytes per underflow,
// so that a line is handled as soon as it has come. Before a read that would wait (nothing is
// ready on the descriptor) it flushes `flushBeforeWaiting`, so that a reader of the results
// gets every one computed so far while the input pauses. A failed read throws ReadFailure
// (EINTR is retried, EAGAIN waits until input is ready).
class DescriptorInput : public std::streambuf {
public:
    static constexpr std::size_t kInputBlock = std::size_t{64} << 10;

    explicit DescriptorInput(int descriptor, std::streambuf* flushBeforeWaiting = nullptr);

protected:
    int_type underflow() override;

private:
    int descriptor_;
    std::streambuf* flushBeforeWaiting_;
    std::unique_ptr<char[]> buffer_;
};

// Writes to a descriptor it does not own in blocks: the bytes wait until kOutputBlock of them
// are pending or sync() (flush) is asked for, and go out whole (a partial write is continued,
// EINTR retried, EAGAIN waits). The first write that fails throws WriteFailure. The destructor
// writes nothing: flush before it.
class DescriptorOutput : public std::streambuf {
public:
    static constexpr std::size_t kOutputBlock = std::size_t{128} << 10;

    explicit DescriptorOutput(int descriptor);

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;
    int sync() override;

private:
    void WritePending();
    void WriteAll(const char* bytes, std::size_t count);

    int descriptor_;
    std::unique_ptr<char[]> buffer_;
};

}  // namespace ravune
