#include "core/rules/sheet_values.hpp"

#include <algorithm>
#include <utility>

#include "core/rules/equipment.hpp"
#include "core/rules/professions.hpp"
#include "core/rules/weapon_skills.hpp"

namespace hahmot::sheet_value_rows {

std::vector<std::string> profession_texts()
{
    std::vector<std::string> texts;
    for (const Profession& p : professions()) texts.emplace_back(p.name);
    return texts;
}

namespace {

// Two keys give the same kit, and its texts are listed once.
void add(std::vector<std::string>& texts, std::string text)
{
    if (std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(std::move(text));
}

}  // namespace

// Each row's text, or each text its kit can roll: every experience with
// every weapon, every boat and none before the rod, every bow.
std::vector<std::string> equipment_texts()
{
    std::vector<std::string> texts;
    for (const Equipment& row : equipment_table) {
        switch (row.kit) {
        case Kit::none: add(texts, {}); break;
        case Kit::text: add(texts, std::string(row.text)); break;
        case Kit::soldier:
            for (int experience = 1; experience <= experience_die; ++experience) {
                for (const auto& weapon : weapon_table) {
                    add(texts, std::to_string(experience) + std::string(soldier_experience) + std::string(weapon));
                }
            }
            break;
        case Kit::fisher:
            for (const auto& boat : boat_table) add(texts, std::string(boat) + std::string(fishing_rod));
            add(texts, std::string(fishing_rod));
            break;
        case Kit::hunter:
            for (const auto& bow : bow_table) add(texts, std::string(bow));
            break;
        }
    }
    return texts;
}

std::vector<std::string> weapon_skill_texts()
{
    std::vector<std::string> texts{std::string(no_weapon_skill)};
    for (const auto& group : weapon_groups) {
        for (int bonus = skill_bonus.min(); bonus <= skill_bonus.max(); ++bonus) {
            texts.push_back(std::string(group) + std::to_string(bonus) + std::string(skill_bonus_unit));
        }
    }
    return texts;
}

}  // namespace hahmot::sheet_value_rows
