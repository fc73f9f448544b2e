#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace hahmot {

/// The characters a whole number takes in decimal, its minus sign included.
constexpr std::size_t decimal_width(long long number)
{
    std::size_t width = number < 0 ? 2 : 1;
    for (; number <= -10 || number >= 10; number /= 10) ++width;
    return width;
}

/// The widest 16-bit number in decimal: "-32768".
inline constexpr std::size_t int16_width = decimal_width(INT16_MIN);

/// A text stored inside the object that holds it. A constant table of these
/// holds no pointers, so it stays in read-only pages that the loader of a
/// position-independent program has nothing to relocate in; a text put
/// together from a table's words and a number is built in one without the heap.
template <std::size_t Capacity>
class FixedText {
    static_assert(Capacity <= UINT8_MAX);

public:
    static constexpr std::size_t capacity = Capacity;

    constexpr FixedText() = default;

    // Implicit, so that a table reads like its texts: .name = "Bez". A
    // literal longer than the capacity does not compile.
    template <std::size_t N>
        requires(N - 1 <= Capacity)
    consteval FixedText(const char (&text)[N]) : size_(static_cast<std::uint8_t>(N - 1))
    {
        for (std::size_t i = 0; i + 1 < N; ++i) chars_[i] = text[i];
    }

    /// The same text in a larger capacity.
    template <std::size_t Smaller>
        requires(Smaller < Capacity)
    constexpr FixedText(const FixedText<Smaller>& text) : size_(static_cast<std::uint8_t>(text.view().size()))
    {
        for (std::size_t i = 0; i < size_; ++i) chars_[i] = text.view()[i];
    }

    /// Add a text at the end. A composed text's capacity is worked out from
    /// the capacities of its parts, so nothing is cut; what would not fit is
    /// left out rather than written past the end.
    constexpr FixedText& append(std::string_view text)
    {
        const std::size_t n = std::min(text.size(), Capacity - size_);
        std::copy_n(text.data(), n, chars_.data() + size_);  // a memmove, not a byte loop, outside constant evaluation
        size_ = static_cast<std::uint8_t>(size_ + n);
        return *this;
    }

    /// Add a whole number in decimal, as std::to_string writes it.
    constexpr FixedText& append_number(long long number)
    {
        std::array<char, 20> digits{};  // the widest long long, sign included
        std::size_t first = digits.size();
        // Digit by digit from the last, on the negative side, where even the smallest number fits.
        long long rest = number < 0 ? number : -number;
        do {
            digits[--first] = static_cast<char>('0' - rest % 10);
            rest /= 10;
        } while (rest != 0);
        if (number < 0) digits[--first] = '-';
        return append({digits.data() + first, digits.size() - first});
    }

    constexpr std::string_view view() const { return {chars_.data(), size_}; }
    constexpr operator std::string_view() const { return view(); }  // as std::string converts
    constexpr bool empty() const { return size_ == 0; }

private:
    std::array<char, Capacity> chars_{};
    std::uint8_t size_ = 0;
};

/// Whether no two texts of a table are the same, so that counting by row
/// counts each text once.
template <std::size_t Capacity, std::size_t N>
constexpr bool texts_differ(const std::array<FixedText<Capacity>, N>& texts)
{
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t j = i + 1; j < N; ++j) {
            // empty() first: g++ cannot read the view of a text left empty at compile time.
            if (texts[i].empty() != texts[j].empty()) continue;
            if (texts[i].empty() || texts[i].view() == texts[j].view()) return false;
        }
    }
    return true;
}

/// Up to Capacity items stored inside the object that holds them, for the
/// same reason as FixedText.
template <typename T, std::size_t Capacity>
class FixedList {
public:
    constexpr FixedList() = default;

    template <std::size_t N>
        requires(N <= Capacity)
    consteval FixedList(const std::array<T, N>& items) : size_(N)
    {
        for (std::size_t i = 0; i < N; ++i) items_[i] = items[i];
    }

    // So that a table reads like its rows: .hit_locations = {{.roll = "1", ...}, ...}.
    // More items than the capacity do not compile.
    consteval FixedList(std::initializer_list<T> items) : size_(items.size())
    {
        if (items.size() > Capacity) too_many_items();
        std::size_t i = 0;
        for (const T& item : items) items_[i++] = item;
    }

    constexpr std::size_t size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }
    constexpr const T& operator[](std::size_t i) const { return items_[i]; }
    constexpr const T* begin() const { return items_.data(); }
    constexpr const T* end() const { return items_.data() + size_; }
    constexpr const T& front() const { return items_[0]; }
    constexpr const T& back() const { return items_[size_ - 1]; }

private:
    static void too_many_items() {}  // not constexpr: calling it stops compilation

    std::array<T, Capacity> items_{};
    std::size_t size_ = 0;
};

}  // namespace hahmot
