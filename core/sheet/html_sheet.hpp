#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/rules/race_profile.hpp"
#include "core/sheet/output_buffer.hpp"
#include "core/sheet/sheet_writer.hpp"

namespace hahmot {

/// Writes one self-contained HTML page of character forms, one A4 page a
/// character, for printing: inline CSS, no script, nothing fetched. Each
/// character is written as it comes, so a long run holds no document.
/// What a form carries beside the character: the names written on their
/// lines and the program that rolled it, for the foot.
struct FormOwner {
    std::string_view name;
    std::string_view player;
    std::string_view program;
    std::string_view version;
};

/// A link shown above the forms on a screen, and never printed.
struct ScreenLink {
    std::string label;
    std::string address;
};

class HtmlSheetWriter final : public SheetWriter {
public:
    /// program and version go in each page's foot; the title names the
    /// document, and without one it is the first character's sheets_title().
    HtmlSheetWriter(std::ostream& out, std::string_view program, std::string_view version, std::string title = {})
        : buffer_(out), program_(program), version_(version), title_(std::move(title))
    {
    }
    /// Into a string, which holds the document after end().
    HtmlSheetWriter(std::string& out, std::string_view program, std::string_view version, std::string title = {})
        : buffer_(out), program_(program), version_(version), title_(std::move(title))
    {
    }

    /// Links to show above the forms; before the first character.
    void set_links(std::vector<ScreenLink> links) { links_ = std::move(links); }

    void write(const RolledCharacter& character) override;
    /// A character's form with the names written in and its own program in the foot.
    void write_form(const RolledCharacter& character, const FormOwner& owner);
    void end() override;

private:
    void write_document_head();

    OutputBuffer buffer_;
    std::string_view program_;
    std::string_view version_;
    std::string title_;
    bool head_written_ = false;
    std::vector<ScreenLink> links_;
};

/// The title of a document of `count` characters of a race with consecutive
/// seeds from `first_seed` on: "Bez · Siemen: 9", "Bez · Siemenet: 9–13".
std::string sheets_title(const RaceProfile& race, std::uint16_t first_seed, std::uint32_t count);

}  // namespace hahmot
