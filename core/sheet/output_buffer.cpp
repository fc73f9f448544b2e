#include "core/sheet/output_buffer.hpp"

#include <algorithm>

namespace hahmot {

void OutputBuffer::flush()
{
    if (text_ != nullptr) {
        text_->resize(static_cast<std::size_t>(at_ - text_->data()));
        at_ = end_ = text_->data() + text_->size();
        return;
    }
    const std::size_t used = static_cast<std::size_t>(at_ - data_.get());
    if (used == 0) return;
    out_->write(data_.get(), static_cast<std::streamsize>(used));
    at_ = data_.get();
}

// A text larger than the room left is written after the buffer's bytes, as
// part of the next block, or at once when it is larger than a block.
void OutputBuffer::spill(std::string_view bytes)
{
    if (text_ != nullptr) {
        grow_text(bytes.size());
        copy_short(bytes.data(), bytes.size(), at_);
        at_ += bytes.size();
        return;
    }
    flush();
    if (bytes.size() > static_cast<std::size_t>(end_ - at_)) {
        out_->write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return;
    }
    copy_short(bytes.data(), bytes.size(), at_);
    at_ += bytes.size();
}

char* OutputBuffer::reserve_after_flush(std::size_t size)
{
    if (text_ != nullptr) {
        grow_text(size);
        return at_;
    }
    flush();
    return size <= static_cast<std::size_t>(end_ - at_) ? at_ : nullptr;
}

// Room for `size` bytes more in the string, at least twice what it had.
void OutputBuffer::grow_text(std::size_t size)
{
    constexpr std::size_t least = 4096;
    const std::size_t used = static_cast<std::size_t>(at_ - text_->data());
    text_->resize(std::max({used + size, 2 * text_->size(), least}));
    at_ = text_->data() + used;
    end_ = text_->data() + text_->size();
}

}  // namespace hahmot
