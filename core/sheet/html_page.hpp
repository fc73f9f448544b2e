#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "core/sheet/html_escape.hpp"

namespace hahmot {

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

private:
    std::ostream& out_;
};

}  // namespace hahmot
