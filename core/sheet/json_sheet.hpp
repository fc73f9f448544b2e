#pragma once

#include <ostream>

#include "core/rules/volume.hpp"
#include "core/sheet/sheet_writer.hpp"
#include "core/sheet/text_layout.hpp"

namespace hahmot {

/// Writes one JSON document of characters: their sheets, their records and
/// what a tool needs to show a sheet without reading its text. Always UTF-8.
class JsonSheetWriter final : public SheetWriter {
public:
    /// The volume's program and version name the document's maker, its races
    /// their numbers; the layouts lay out each character's text sheet.
    JsonSheetWriter(std::ostream& out, const Volume& volume, const TextLayouts& layouts)
        : out_(out), volume_(volume), layouts_(layouts)
    {
    }

    void begin() override;
    void write(const RolledCharacter& character) override;
    void end() override;

private:
    std::ostream& out_;
    const Volume& volume_;
    const TextLayouts& layouts_;
    bool first_ = true;
};

/// The version of the sheet document's shape; it changes only when a key's meaning does.
inline constexpr int sheet_format_version = 1;

}  // namespace hahmot
