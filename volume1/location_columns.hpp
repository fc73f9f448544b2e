#pragma once

#include "core/rules/race_profile.hpp"

namespace hahmot::volume1 {

/// Three tentacles, the chest, the belly, two legs and the head (body plan 3).
inline constexpr LocationCells tentacle_cells{
    .magia = {"\t\t1 = Lonkero\t/", slot(8), "\t"},
    .kesto = {"\t\t2 = Lonkero\t/", slot(8), "\t"},
    .os = {"\t\t3 = Lonkero\t/", slot(8), "\t"},
    .va_to = {"\t\t4 = Rinta *\t/", slot(6), "\t"},
    .nopeus = {"\t\t5 = Vatsa *\t/", slot(7), "\t"},
    .koko = {"\t\t6 = Jalka\t/", slot(5), "\t"},
    .liik_nop = {"\t\t7 = Jalka\t/", slot(5), "\t"},
    .zox = {"\t\t8 = Pää\t*\t/", slot(9)},
    .nox = no_location,
};

}  // namespace hahmot::volume1
