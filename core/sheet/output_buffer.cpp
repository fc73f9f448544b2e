#include "core/sheet/output_buffer.hpp"

namespace hahmot {

void OutputBuffer::flush()
{
    const std::size_t used = static_cast<std::size_t>(at_ - data_.get());
    if (used == 0) return;
    out_.write(data_.get(), static_cast<std::streamsize>(used));
    at_ = data_.get();
}

// A text larger than the room left is written after the buffer's bytes, as
// part of the next block, or at once when it is larger than a block.
void OutputBuffer::spill(std::string_view bytes)
{
    flush();
    if (bytes.size() > static_cast<std::size_t>(end_ - at_)) {
        out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return;
    }
    copy_short(bytes.data(), bytes.size(), at_);
    at_ += bytes.size();
}

char* OutputBuffer::reserve_after_flush(std::size_t size)
{
    flush();
    return size <= static_cast<std::size_t>(end_ - at_) ? at_ : nullptr;
}

}  // namespace hahmot
