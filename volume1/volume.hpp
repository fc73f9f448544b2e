#pragma once

#include <array>

#include "core/rules/volume.hpp"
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

inline constexpr Volume volume{"hahmot-ag", "1.20", races};

}  // namespace hahmot::volume1
