#pragma once

#include <ostream>
#include <string_view>

#include "core/sheet/sheet_writer.hpp"

namespace hahmot {

/// Writes one self-contained HTML page of character forms, one A4 page a
/// character, for printing: inline CSS, no script, nothing fetched. Each
/// character is written as it comes, so a long run holds no document.
class HtmlSheetWriter final : public SheetWriter {
public:
    /// program and version go in each page's foot.
    HtmlSheetWriter(std::ostream& out, std::string_view program, std::string_view version)
        : out_(out), program_(program), version_(version)
    {
    }

    void begin() override;
    void write(const RolledCharacter& character) override;
    void end() override;

private:
    std::ostream& out_;
    std::string_view program_;
    std::string_view version_;
};

}  // namespace hahmot
