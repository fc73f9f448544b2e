/*
 * Moves bytes between stream buffers and file descriptors. Input is refilled a block at a time by
 * underflow; on output, overflow, xsputn and sync empty the buffer through drain, which leaves the
 * system calls to write_all. Both directions retry a call that a signal interrupted, and write_all
 * records the first real error in failed_ and error_.
 */
#include "console/fd_streams.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ios>
#include <system_error>

namespace hahmot {

FdInputBuffer::int_type FdInputBuffer::underflow()
{
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    for (;;) {
        const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
        if (got > 0) {
            setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
            return traits_type::to_int_type(*gptr());
        }
        if (got == 0) return traits_type::eof();
        if (errno != EINTR) throw std::ios_base::failure("read", std::error_code(errno, std::system_category()));
    }
}

bool FdOutputBuffer::write_all(const char* s, std::streamsize n)
{
    while (!failed_ && n > 0) {
        const ssize_t put = ::write(fd_, s, static_cast<std::size_t>(n));
        // A write may take less than asked: if 20,000 of 32,768 bytes go, the loop continues with
        // the other 12,768.
        if (put >= 0) {
            s += put;
            n -= put;
        } else if (errno != EINTR) {
            failed_ = true;
            error_ = std::error_code(errno, std::system_category());
        }
    }
    return !failed_;
}

bool FdOutputBuffer::drain()
{
    const bool written = write_all(pbase(), pptr() - pbase());
    // The area is emptied even after a failure, so the unwritten bytes are dropped and the
    // destructor's sync does not try them again.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return written;
}

FdOutputBuffer::int_type FdOutputBuffer::overflow(int_type ch)
{
    if (!drain()) return traits_type::eof();
    if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
    return ch;
}

std::streamsize FdOutputBuffer::xsputn(const char* s, std::streamsize n)
{
    if (n <= 0) return 0;  // an empty text may come with a null pointer
    if (n <= epptr() - pptr()) {
        std::memcpy(pptr(), s, static_cast<std::size_t>(n));
        pbump(static_cast<int>(n));
        return n;
    }
    // What is buffered must go out first to keep the bytes in order, even when the new text then
    // bypasses the buffer.
    if (!drain()) return 0;
    if (n >= static_cast<std::streamsize>(buffer_.size())) return write_all(s, n) ? n : 0;
    std::memcpy(pptr(), s, static_cast<std::size_t>(n));
    pbump(static_cast<int>(n));
    return n;
}

int FdOutputBuffer::sync() { return drain() ? 0 : -1; }

}  // namespace hahmot
