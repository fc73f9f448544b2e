#pragma once

#include <string>
#include <string_view>

#include "core/sheet/text_stream.hpp"
#include "core/rules/rolled_character.hpp"
#include "core/sheet/sheet_writer.hpp"
#include "core/sheet/text_layout.hpp"

namespace hahmot {

/// A character's sheet, the reference form of every format: tab-aligned rows,
/// exactly as the game's sheet has always looked, in UTF-8.
std::string text_sheet(const RolledCharacter& character, const TextLayout& layout);

/// The same sheet written into `room`, whose size stays as room for the next
/// one; the sheet is the view's bytes.
std::string_view text_sheet(const RolledCharacter& character, const TextLayout& layout, std::string& room);

/// Text sheets one after another, each but the first after a line holding
/// only a form feed, so that a printer starts each on a page of its own.
/// Into a pipe or file they are written in batches; end() writes the last.
class TextSheetWriter final : public SheetWriter {
public:
    TextSheetWriter(TextStream& out, const TextLayouts& layouts) : out_(out), layouts_(layouts) {}

    void write(const RolledCharacter& character) override;
    void end() override;

private:
    void write_batch();

    TextStream& out_;
    const TextLayouts& layouts_;
    bool first_ = true;
    std::string text_;      // the sheets not yet written, then room for more
    std::size_t used_ = 0;  // the bytes of text_ not yet written
};

}  // namespace hahmot
