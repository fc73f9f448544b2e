/*
 * Gathers the races of the first program into one table known at compile time. Each row pairs the
 * address of a race's rules with that of its text layout, and the list of races is derived from
 * the same table. The volume constant then joins that list to the program name and the version.
 */
#pragma once

#include <array>

#include "core/rules/version.hpp"
#include "core/rules/volume.hpp"
#include "core/sheet/text_layout.hpp"
#include "volume1/races/adeveq.hpp"
#include "volume1/races/bez.hpp"
#include "volume1/races/carh.hpp"
#include "volume1/races/cer.hpp"
#include "volume1/races/chrim.hpp"
#include "volume1/races/corq.hpp"
#include "volume1/races/crops.hpp"
#include "volume1/races/eferqe.hpp"
#include "volume1/races/elen.hpp"
#include "volume1/races/flix.hpp"
#include "volume1/races/gatra.hpp"
#include "volume1/races/gax.hpp"
#include "volume1/races/gezziw.hpp"
#include "volume1/races/gornox.hpp"

namespace hahmot::volume1 {

/// The races of hahmot-ag in menu order, each with the layout of its text sheet.
inline constexpr auto text_layouts = std::to_array<RaceTextLayout>({
    {&adeveq, &adeveq_text},
    {&bez, &bez_text},
    {&carh, &carh_text},
    {&cer, &cer_text},
    {&chrim, &chrim_text},
    {&corq, &corq_text},
    {&crops, &crops_text},
    {&eferqe, &eferqe_text},
    {&elen, &elen_text},
    {&flix, &flix_text},
    {&gatra, &gatra_text},
    {&gax, &gax_text},
    {&gezziw, &gezziw_text},
    {&gornox, &gornox_text},
});
// A new race needs its include and its row above; this check over the finished table has to pass
// before anything builds.
static_assert(every_race_has_its_layout(text_layouts));

/// The races alone, in the same order.
inline constexpr auto races = races_of(text_layouts);

// The list comes from text_layouts, so reordering rows there also changes the order here.
inline constexpr Volume volume{"hahmot-ag", version, races};

}  // namespace hahmot::volume1
