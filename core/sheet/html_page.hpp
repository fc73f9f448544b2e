#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string_view>

#include "core/sheet/html_escape.hpp"
#include "core/sheet/output_buffer.hpp"

namespace hahmot {

/// What a page's head holds beside what every page has (the doctype, lang
/// "fi" and charset UTF-8), and its body's class.
struct PageHead {
    std::string_view title;
    std::string_view style;  // the page's whole style sheet, inline
    bool viewport = false;   // a phone lays the page out at its own width
    std::string_view body_class{};
    int refresh_seconds = 0;  // without a script the page reloads itself this often; 0 never
};

/// An element's opening and closing tags, made at compile time from what
/// the opening tag holds: Tag("td class=\"n\"") is <td class="n"> and </td>.
class Tag {
public:
    template <std::size_t N>
    consteval Tag(const char (&inside)[N])  // implicit, so that a call reads element("th", text)
    {
        const std::string_view text(inside, N - 1);
        const std::string_view name = text.substr(0, text.find(' '));
        open_size_ = join(open_, {"<", text, ">"});
        close_size_ = join(close_, {"</", name, ">"});
    }

    constexpr std::string_view open() const { return {open_.data(), open_size_}; }
    constexpr std::string_view close() const { return {close_.data(), close_size_}; }

private:
    static constexpr std::size_t capacity = 48;

    static consteval std::uint8_t join(std::array<char, capacity>& to, std::initializer_list<std::string_view> parts)
    {
        std::size_t size = 0;
        for (std::string_view part : parts) {
            for (const char ch : part) to.at(size++) = ch;
        }
        return static_cast<std::uint8_t>(size);
    }

    std::array<char, capacity> open_{};
    std::array<char, capacity> close_{};
    std::uint8_t open_size_ = 0;
    std::uint8_t close_size_ = 0;
};

/// Writes an HTML page for the writers that make one: markup as it stands,
/// every text escaped, so that a text from the model can never become markup.
class HtmlPage {
public:
    /// Into a buffer that its owner hands to the stream.
    explicit HtmlPage(OutputBuffer& out) : out_(out) {}
    /// Straight into a stream, for a page read back while it is written.
    explicit HtmlPage(std::ostream& out) : through_(std::in_place, out, 0), out_(*through_) {}
    HtmlPage(const HtmlPage&) = delete;
    HtmlPage& operator=(const HtmlPage&) = delete;

    /// Raw markup, never text from the model.
    HtmlPage& markup(std::string_view markup)
    {
        out_.append(markup);
        return *this;
    }
    /// Escaped text.
    HtmlPage& text(std::string_view text)
    {
        append_html_escaped(out_, text);
        return *this;
    }
    HtmlPage& number(long value)
    {
        out_.append_number(value);
        return *this;
    }
    /// An element holding a text: element("td class=\"n\"", "12") writes <td class="n">12</td>.
    HtmlPage& element(const Tag& tag, std::string_view text)
    {
        return markup(tag.open()).text(text).markup(tag.close());
    }
    /// An element holding a number.
    HtmlPage& element(const Tag& tag, long value) { return markup(tag.open()).number(value).markup(tag.close()); }

    /// The document's shell up to and with <body>: one for every page.
    HtmlPage& begin_document(const PageHead& head)
    {
        markup("<!DOCTYPE html>\n<html lang=\"fi\">\n<head>\n<meta charset=\"utf-8\">\n");
        if (head.viewport) markup("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n");
        if (head.refresh_seconds > 0) {
            markup("<noscript><meta http-equiv=\"refresh\" content=\"").number(head.refresh_seconds);
            markup("\"></noscript>\n");
        }
        element("title", head.title).markup("\n<style>\n").markup(head.style).markup("</style>\n</head>\n");
        if (head.body_class.empty()) return markup("<body>\n");
        return markup("<body class=\"").text(head.body_class).markup("\">\n");
    }
    /// The shell's end, after the body's content.
    HtmlPage& end_document() { return markup("</body>\n</html>\n"); }

private:
    std::optional<OutputBuffer> through_;  // for a page written straight into a stream
    OutputBuffer& out_;
};

}  // namespace hahmot
