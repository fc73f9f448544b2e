#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "core/rules/volume.hpp"
#include "core/sheet/output_buffer.hpp"
#include "core/sheet/sheet_writer.hpp"
#include "core/sheet/text_layout.hpp"

namespace hahmot {

/// What a document of a game table tells of a character beyond its sheet:
/// the program whose race it is (a table mixes both), the names written on
/// the form, when it was rolled, the roll's number at the table and whose
/// it is ("player" or "npc", the game master's).
struct TableCharacter {
    const Volume* volume;        // the race's program; race_number counts in it
    const TextLayouts* layouts;  // its text sheets' layouts
    std::string_view name;
    std::string_view player;
    std::string_view rolled_at;  // RFC 3339
    std::int64_t id = 0;
    std::string_view kind;
};

/// Writes one JSON document of characters: their sheets, their records and
/// what a tool needs to show a sheet without reading its text. Always UTF-8.
class JsonSheetWriter final : public SheetWriter {
public:
    /// The volume's program and version name the document's maker, its races
    /// their numbers; the layouts lay out each character's text sheet.
    JsonSheetWriter(std::ostream& out, const Volume& volume, const TextLayouts& layouts)
        : out_(out), program_(volume.command), version_(volume.version), volume_(&volume), layouts_(&layouts)
    {
    }
    /// A document made by another program, of a table's characters, each
    /// written with write_table_character().
    JsonSheetWriter(std::ostream& out, std::string_view program, std::string_view version)
        : out_(out), program_(program), version_(version)
    {
    }

    void begin() override;
    /// REQUIRES: the writer was made with a volume
    void write(const RolledCharacter& character) override;
    /// A character of a table, with the keys that only a table's document has.
    void write_table_character(const RolledCharacter& character, const TableCharacter& table);
    void end() override;

private:
    void begin_character();
    void write_character(const RolledCharacter& character, const Volume& volume, const TextLayouts& layouts);

    OutputBuffer out_;
    std::string_view program_;
    std::string_view version_;
    const Volume* volume_ = nullptr;
    const TextLayouts* layouts_ = nullptr;
    bool first_ = true;
    std::string sheet_;  // room for each character's text sheet
};

/// The version of the sheet document's shape; it changes only when a key's meaning does.
inline constexpr int sheet_format_version = 1;

}  // namespace hahmot
