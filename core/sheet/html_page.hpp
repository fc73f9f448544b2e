#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "core/sheet/html_escape.hpp"

namespace hahmot {

/// What a page's head holds beside what every page has (the doctype, lang
/// "fi" and charset UTF-8), and its body's class.
struct PageHead {
    std::string_view title;
    std::string_view style;  // the page's whole style sheet, inline
    bool viewport = false;   // a phone lays the page out at its own width
    std::string_view body_class{};
};

/// Writes an HTML page for the writers that make one: markup as it stands,
/// every text escaped, so that a text from the model can never become markup.
class HtmlPage {
public:
    explicit HtmlPage(std::ostream& out) : out_(out) {}

    /// Raw markup, never text from the model.
    HtmlPage& markup(std::string_view markup)
    {
        out_ << markup;
        return *this;
    }
    /// Escaped text.
    HtmlPage& text(std::string_view text)
    {
        write_html_escaped(out_, text);
        return *this;
    }
    HtmlPage& number(long value) { return text(std::to_string(value)); }
    /// An element holding a text: element("td class=\"n\"", "12") writes <td class="n">12</td>.
    HtmlPage& element(std::string_view open, std::string_view text)
    {
        const std::string_view name = open.substr(0, open.find(' '));
        return markup("<").markup(open).markup(">").text(text).markup("</").markup(name).markup(">");
    }

    /// The document's shell up to and with <body>: one for every page.
    HtmlPage& begin_document(const PageHead& head)
    {
        markup("<!DOCTYPE html>\n<html lang=\"fi\">\n<head>\n<meta charset=\"utf-8\">\n");
        if (head.viewport) markup("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n");
        element("title", head.title).markup("\n<style>\n").markup(head.style).markup("</style>\n</head>\n");
        if (head.body_class.empty()) return markup("<body>\n");
        return markup("<body class=\"").text(head.body_class).markup("\">\n");
    }
    /// The shell's end, after the body's content.
    HtmlPage& end_document() { return markup("</body>\n</html>\n"); }

private:
    std::ostream& out_;
};

}  // namespace hahmot
