#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "core/rules/race_profile.hpp"
#include "core/sheet/sheet_writer.hpp"

namespace hahmot {

/// Writes one self-contained HTML page of character forms, one A4 page a
/// character, for printing: inline CSS, no script, nothing fetched. Each
/// character is written as it comes, so a long run holds no document.
class HtmlSheetWriter final : public SheetWriter {
public:
    /// program and version go in each page's foot; the title names the
    /// document, and without one it is the first character's sheets_title().
    HtmlSheetWriter(std::ostream& out, std::string_view program, std::string_view version, std::string title = {})
        : out_(out), program_(program), version_(version), title_(std::move(title))
    {
    }

    void write(const RolledCharacter& character) override;
    void end() override;

private:
    void write_document_head();

    std::ostream& out_;
    std::string_view program_;
    std::string_view version_;
    std::string title_;
    bool head_written_ = false;
};

/// The title of a document of `count` characters of a race with consecutive
/// seeds from `first_seed` on: "Bez · Siemen: 9", "Bez · Siemenet: 9–13".
std::string sheets_title(const RaceProfile& race, std::uint16_t first_seed, std::uint32_t count);

}  // namespace hahmot
