#pragma once

#include "core/rules/rolled_character.hpp"

namespace hahmot {

/// Writes one document of one or more characters in one format. A writer
/// only lays out what generation worked out; it draws no die.
class SheetWriter {
public:
    virtual ~SheetWriter() = default;
    /// Start the document.
    virtual void begin() {}
    /// Add the next character.
    virtual void write(const RolledCharacter& character) = 0;
    /// Close the document.
    virtual void end() {}
};

}  // namespace hahmot
