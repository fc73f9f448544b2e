#pragma once

namespace hahmot {

/// The formats the command line writes sheets and statistics in.
enum class Format { text, json, html };

}  // namespace hahmot
