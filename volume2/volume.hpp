#pragma once

#include <array>

#include "core/rules/version.hpp"
#include "core/rules/volume.hpp"
#include "core/sheet/text_layout.hpp"
#include "volume2/races/morstos.hpp"
#include "volume2/races/ocif.hpp"
#include "volume2/races/ortox.hpp"
#include "volume2/races/qix.hpp"
#include "volume2/races/rogs.hpp"
#include "volume2/races/slort.hpp"
#include "volume2/races/tyrek.hpp"
#include "volume2/races/tyrq.hpp"
#include "volume2/races/xiga.hpp"
#include "volume2/races/xuljaf.hpp"
#include "volume2/races/zoc.hpp"

namespace hahmot::volume2 {

/// The races of hahmot-ho in menu order, each with the layout of its text sheet.
inline constexpr auto text_layouts = std::to_array<RaceTextLayout>({
    {&morstos, &morstos_text},
    {&ocif, &ocif_text},
    {&ortox, &ortox_text},
    {&qix, &qix_text},
    {&rogs, &rogs_text},
    {&slort, &slort_text},
    {&tyrek, &tyrek_text},
    {&tyrq, &tyrq_text},
    {&xiga, &xiga_text},
    {&xuljaf, &xuljaf_text},
    {&zoc, &zoc_text},
});
static_assert(every_race_has_its_layout(text_layouts));

/// The races alone, in the same order.
inline constexpr auto races = races_of(text_layouts);

inline constexpr Volume volume{"hahmot-ho", version, races};

}  // namespace hahmot::volume2
