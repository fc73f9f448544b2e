#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace hahmot {

/// A text stored inside the object that holds it. A constant table of these
/// holds no pointers, so it stays in read-only pages that the loader of a
/// position-independent program has nothing to relocate in.
template <std::size_t Capacity>
class FixedText {
    static_assert(Capacity <= UINT8_MAX);

public:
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

    constexpr std::string_view view() const { return {chars_.data(), size_}; }
    constexpr operator std::string_view() const { return view(); }  // as std::string converts
    constexpr bool empty() const { return size_ == 0; }

private:
    std::array<char, Capacity> chars_{};
    std::uint8_t size_ = 0;
};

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
