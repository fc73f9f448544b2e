#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <streambuf>

namespace hahmot::bench {

/// An output stream that counts the bytes written to it and keeps none. Its
/// put area is as large as a file stream's, so a writer costs what it costs
/// into a pipe, less the system calls.
class CountingStream final : public std::ostream {
public:
    CountingStream() : std::ostream(nullptr) { rdbuf(&buffer_); }

    /// The bytes written so far.
    std::uint64_t bytes() const { return buffer_.bytes(); }

private:
    class Buffer final : public std::streambuf {
    public:
        Buffer() { setp(area_.data(), area_.data() + area_.size()); }

        std::uint64_t bytes() const { return emptied_ + static_cast<std::uint64_t>(pptr() - pbase()); }

    protected:
        int_type overflow(int_type ch) override
        {
            empty();
            if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
            return sputc(traits_type::to_char_type(ch));
        }

        // As a file stream does, a write of 1 KiB or more bypasses the buffer.
        std::streamsize xsputn(const char* text, std::streamsize size) override
        {
            if (size < 1024) return std::streambuf::xsputn(text, size);
            empty();
            emptied_ += static_cast<std::uint64_t>(size);
            return size;
        }

        int sync() override
        {
            empty();
            return 0;
        }

    private:
        void empty()
        {
            emptied_ += static_cast<std::uint64_t>(pptr() - pbase());
            setp(area_.data(), area_.data() + area_.size());
        }

        std::array<char, 8192> area_{};
        std::uint64_t emptied_ = 0;
    };

    Buffer buffer_;
};

}  // namespace hahmot::bench
