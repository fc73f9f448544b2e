#pragma once

// Hit-location columns that races of both programs share. Each goes with the
// body plan named in its comment, whose slots it prints.

#include "core/rules/race_profile.hpp"

namespace hahmot {

/// Four legs, two wings, an arm and the head, with a second movement
/// figure on the LIIK.NOP. row (body plan 1).
inline constexpr LocationCells legs_wings_arm_cells{
    .magia = {"\t\t1 = Jalka\t/", slot(5), "\t"},
    .kesto = {"\t\t2 = Jalka\t/", slot(5), "\t"},
    .os = {"\t\t3 = Jalka\t/", slot(5), "\t"},
    .va_to = {"\t\t4 = Jalka \t/", slot(5), "\t"},
    .nopeus = {"\t\t5 = Siipi \t/", slot(10), "\t"},
    .koko = {"\t\t6 = Siipi\t/", slot(10), "\t"},
    .liik_nop = {" / ", field(&Character::move_second), "\t7 = Käsi\t/", slot(11), "\t"},
    .zox = {"\t\t8 = Pää\t*\t/", slot(9)},
    .nox = no_location,
};

/// Six spider legs named in two groups of three, the belly, the chest, three
/// arms and the head (body plan 5).
inline constexpr LocationCells spider_cells{
    .magia = {"\t\t1-3 = Hämähäkjlt 1-3", "\t"},
    .kesto = {"\t\t/", slot(5), "\t/", slot(5), "\t/", slot(5), "\t"},
    .os = {"\t\t4-6 = Hämähäkjlt 4-6", "\t"},
    .va_to = {"\t\t/", slot(5), "\t/", slot(5), "\t/", slot(5), "\t"},
    .nopeus = {"\t\t7 = Vatsa *\t/", slot(7), "\t"},
    .koko = {"\t\t8 = Rinta *\t/", slot(6), "\t"},
    .liik_nop = {"\t\t9-11 = Kädet 1-3", "\t"},
    .zox = {"\t\t/", slot(0), "\t/", slot(0), "\t/", slot(0)},
    .nox = {"\t\t12 = Pää *\t/", slot(9), "\t"},
};

/// A Lölly, two arms and the head (body plan 6).
inline constexpr LocationCells lolly_two_arms_cells{
    .magia = {"\t\t1 = Lölly\t/", slot(2), "\t"},
    .kesto = {"\t\t2 = Käsi\t/", slot(0), "\t"},
    .os = {"\t\t3 = Käsi\t/", slot(0), "\t"},
    .va_to = {"\t\t4 = Pää *\t/", slot(9), "\t"},
    .nopeus = no_location,
    .koko = no_location,
    .liik_nop = no_location,
    .zox = {},
    .nox = no_location,
};

/// Three legs, three arms, the belly and the head (body plan 7).
inline constexpr LocationCells three_legs_three_arms_cells{
    .magia = {"\t\t1 = Jalka\t/", slot(5), "\t"},
    .kesto = {"\t\t2 = Jalka\t/", slot(5), "\t"},
    .os = {"\t\t3 = Jalka\t/", slot(5), "\t"},
    .va_to = {"\t\t4 = Käsi \t/", slot(0), "\t"},
    .nopeus = {"\t\t5 = Käsi \t/", slot(0), "\t"},
    .koko = {"\t\t6 = Käsi\t/", slot(0), "\t"},
    .liik_nop = {"\t\t7 = Vatsa *\t/", slot(7), "\t"},
    .zox = {"\t\t8 = Pää\t*\t/", slot(9)},
    .nox = no_location,
};

/// Two arms, the chest, the belly and two heads (body plan 8).
inline constexpr LocationCells two_heads_cells{
    .magia = {"\t\t1 = Käsi\t/", slot(0), "\t"},
    .kesto = {"\t\t2 = Käsi\t/", slot(0), "\t"},
    .os = {"\t\t3 = Rinta *\t/", slot(6), "\t"},
    .va_to = {"\t\t4 = Vatsa *\t/", slot(7), "\t"},
    .nopeus = {"\t\t5 = Pää *\t/", slot(9), "\t"},
    .koko = {"\t\t6 = Pää *\t/", slot(9), "\t"},
    .liik_nop = no_location,
    .zox = {},
    .nox = no_location,
};

}  // namespace hahmot
