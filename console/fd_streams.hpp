#pragma once

#include <array>
#include <streambuf>
#include <system_error>

namespace hahmot {

// The program's standard input and output. The standard streams are fast
// only with stdio synchronisation switched off, and that allocates six file
// buffers, wide ones included, before the program prints anything; these
// two hold their buffers inline and cost a run nothing it does not use.

/// Reads a file descriptor with read(2). A failed read throws
/// std::ios_base::failure carrying errno, as the standard file buffer does,
/// so the menu can say why the input could not be read.
class FdInputBuffer : public std::streambuf {
public:
    explicit FdInputBuffer(int fd) : fd_(fd) {}

protected:
    int_type underflow() override;

private:
    int fd_;
    std::array<char, 4096> buffer_;
};

/// Writes a file descriptor with write(2), 32 KiB at a time; a write of a
/// whole buffer or more goes straight through. After a failed write every
/// later one fails too, so the stream's badbit reports it, and error() says why.
class FdOutputBuffer : public std::streambuf {
public:
    explicit FdOutputBuffer(int fd) : fd_(fd) { setp(buffer_.data(), buffer_.data() + buffer_.size()); }
    FdOutputBuffer(const FdOutputBuffer&) = delete;
    FdOutputBuffer& operator=(const FdOutputBuffer&) = delete;
    ~FdOutputBuffer() override { sync(); }

    /// Why the first failed write failed; no error while none has.
    std::error_code error() const { return error_; }

protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

private:
    bool write_all(const char* s, std::streamsize n);
    bool drain();

    int fd_;
    bool failed_ = false;
    std::error_code error_{};
    std::array<char, 32768> buffer_;
};

}  // namespace hahmot
