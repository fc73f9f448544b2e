#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <string_view>

namespace hahmot {

/// Copies `size` bytes. Most texts are a tag, a key or a figure of up to 16
/// bytes, copied here in two moves that may overlap, as memcpy itself does
/// once its call and the choice of its variant are paid for.
inline void copy_short(const char* from, std::size_t size, char* to)
{
    if (size > 16) {
        std::memcpy(to, from, size);
    } else if (size >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + size - 8, from + size - 8, 8);
    } else if (size >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + size - 4, from + size - 4, 4);
    } else {
        for (std::size_t i = 0; i < size; ++i) to[i] = from[i];
    }
}

/// Bytes gathered in a buffer of its own and handed to a stream in large
/// blocks: a writer appends its few bytes at a time for the cost of copying
/// them, and the stream sees one write a block. What is left is handed on by
/// flush() or when the buffer is destroyed.
class OutputBuffer {
public:
    /// How much a writer gathers before handing it on.
    static constexpr std::size_t default_block = 32 * 1024;

    /// A block of 0 hands every append to the stream at once, for a stream
    /// that is read back while it is written.
    explicit OutputBuffer(std::ostream& out, std::size_t block = default_block)
        : out_(out), data_(block == 0 ? nullptr : new char[block]), at_(data_.get()), end_(at_ + block)
    {
    }
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;
    ~OutputBuffer() { flush(); }

    void append(std::string_view bytes)
    {
        if (bytes.size() > static_cast<std::size_t>(end_ - at_)) [[unlikely]] {
            spill(bytes);
            return;
        }
        copy_short(bytes.data(), bytes.size(), at_);
        at_ += bytes.size();
    }
    void append(char byte) { append(std::string_view(&byte, 1)); }
    void append_number(std::int64_t value)
    {
        constexpr std::size_t longest = 20;  // "-9223372036854775808"
        if (static_cast<std::size_t>(end_ - at_) >= longest) [[likely]] {
            at_ = std::to_chars(at_, at_ + longest, value).ptr;
            return;
        }
        char digits[longest];
        const char* const end = std::to_chars(digits, digits + longest, value).ptr;
        append(std::string_view(digits, static_cast<std::size_t>(end - digits)));
    }

    /// Room for `size` bytes from the pointer on, for a writer that makes
    /// them in place and then calls commit(); none (nullptr) when a block is
    /// smaller than that.
    char* reserve(std::size_t size)
    {
        if (size > static_cast<std::size_t>(end_ - at_)) [[unlikely]] return reserve_after_flush(size);
        return at_;
    }
    /// Keep what was written into the room of reserve() up to `end`.
    void commit(char* end) { at_ = end; }

    /// Hand everything appended so far to the stream.
    void flush();

private:
    // Out of line, so that append stays small enough to be inlined.
    [[gnu::noinline]] void spill(std::string_view bytes);
    [[gnu::noinline]] char* reserve_after_flush(std::size_t size);

    std::ostream& out_;
    std::unique_ptr<char[]> data_;
    char* at_;
    char* end_;
};

}  // namespace hahmot
