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

/// The races of hahmot-ag, in menu order.
inline constexpr std::array<const RaceProfile*, 14> races{{
    &adeveq,
    &bez,
    &carh,
    &cer,
    &chrim,
    &corq,
    &crops,
    &eferqe,
    &elen,
    &flix,
    &gatra,
    &gax,
    &gezziw,
    &gornox,
}};

inline constexpr Volume volume{"hahmot-ag", version, races};

/// The layout of each race's text sheet.
inline constexpr std::array<RaceTextLayout, 14> text_layouts{{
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
}};

}  // namespace hahmot::volume1
