#pragma once

#include "core/rules/race_profile.hpp"

namespace hahmot::volume2 {

/// Leiju, two wings, two Lpesäke, Tart. koura, an arm and the head (body plan 9).
inline constexpr LocationCells leiju_wings_cells{
    .magia = {"\t\t1 = Leiju (*)\t/", slot(4), "\t"},
    .kesto = {"\t\t2 = Siipi\t/", slot(4), "\t"},
    .os = {"\t\t3 = Siipi\t/", slot(4), "\t"},
    .va_to = {"\t\t4 = Lpesäke (*)\t/", slot(1), "\t"},
    .nopeus = {"\t\t5 = Lpesäke (*)\t/", slot(1), "\t"},
    .koko = {"\t\t6 = Tart. koura\t/", slot(4), "\t"},
    .liik_nop = {"\t\t7 = Käsi *\t/", slot(4), "\t"},
    .zox = {"\t\t8 = Pää\t*\t/", slot(4)},
    .nox = no_location,
};

/// One arm and the head on die faces 2 to 4 (body plan 12).
inline constexpr LocationCells arm_and_head_cells{
    .magia = {"\t\t1 = Käsi\t/", slot(11), "\t"},
    .kesto = {"\t\t2-4 = Pää *\t/", slot(9), "\t"},
    .os = no_location,
    .va_to = no_location,
    .nopeus = no_location,
    .koko = no_location,
    .liik_nop = no_location,
    .zox = {},
    .nox = no_location,
};

}  // namespace hahmot::volume2
