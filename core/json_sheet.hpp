#pragma once

#include <ostream>

#include "menu.hpp"
#include "sheet_writer.hpp"

namespace hahmot {

/// Writes one JSON document of characters: their sheets, their records and
/// what a tool needs to show a sheet without reading its text. Always UTF-8.
class JsonSheetWriter final : public SheetWriter {
public:
    /// program and version name the document's maker; menu gives race numbers.
    JsonSheetWriter(std::ostream& out, std::string_view program, std::string_view version, const Menu& menu)
        : out_(out), program_(program), version_(version), menu_(menu)
    {
    }

    void begin() override;
    void write(const RolledCharacter& character) override;
    void end() override;

private:
    std::ostream& out_;
    std::string_view program_;
    std::string_view version_;
    const Menu& menu_;
    bool first_ = true;
};

/// The version of the sheet document's shape; it changes only when a key's meaning does.
inline constexpr int sheet_format_version = 1;

}  // namespace hahmot
