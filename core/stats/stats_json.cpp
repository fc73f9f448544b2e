/*
 * Writes a statistics report as one JSON document. Small functions build values from the inside
 * out: a distribution, a line with its share, a race, and at last the document, which is held
 * whole in memory and written in one go. Objects keep the order in which keys are first set, so
 * the order of the assignments is the order in the output.
 */
#include "core/stats/stats_json.hpp"

#include <nlohmann/json.hpp>

#include <string>

namespace hahmot {

namespace {

using Json = nlohmann::ordered_json;

Json distribution_json(const Distribution& values)
{
    // Keys of a JSON object are strings, so the values become decimal texts. They keep the order
    // of counts(), where sorting them as texts would put 10 before 9.
    Json counts = Json::object();
    for (const auto& [value, count] : values.counts()) counts[std::to_string(value)] = count;
    return Json{
        {"min", values.min()},
        {"max", values.max()},
        {"mean", values.mean()},
        {"median", values.median()},
        {"counts", counts},
    };
}

// A count with its share of the characters counted: exact, count / 65536,
// when every seed's are.
void add_share(Json& object, std::uint32_t count, std::uint32_t total)
{
    object["count"] = count;
    // The cast makes the division real. The total is not zero, because race_json returns early for
    // a race without characters.
    object["share"] = static_cast<double>(count) / total;
}

Json line_json(const LineStats& line, std::string_view text_key, std::uint32_t total)
{
    Json object = Json::object();
    // A line that is not printed has no text to give, but its count and share still follow.
    if (line.printed) object[std::string(text_key)] = line.label;
    add_share(object, line.count, total);
    for (const ValueStats& figure : line.figures) {
        // A figure that no character has is left out, key and all, so a reader must expect it to
        // be missing.
        if (figure.values.total() != 0) object[figure.key] = distribution_json(figure.values);
    }
    return object;
}

Json lines_json(const std::vector<LineStats>& lines, std::string_view text_key, std::uint32_t total)
{
    Json array = Json::array();
    for (const LineStats& line : lines) array.push_back(line_json(line, text_key, total));
    return array;
}

// With a condition, the race's share of the 65,536 follows its count; a race
// that no character of fits has nothing more.
Json race_json(const RaceStats& race, bool picked)
{
    Json object = Json::object();
    object["race"] = race.race->name.view();
    object["race_number"] = race.race_number;
    object["characters"] = race.characters;
    // This share is of all seeds; the shares further down are of the race's own characters.
    if (picked) object["share"] = static_cast<double>(race.characters) / seed_count;
    if (race.characters == 0) return object;
    Json values = Json::object();
    Json locations = Json::array();
    for (const ValueStats& v : race.values) {
        // A value goes one of three ways. One with a location becomes an entry of hit_locations,
        // its distribution under the value's own key; an element joins an array that the first
        // element of that key creates; the rest stand alone under their key. Three elements of one
        // key thus give an array of three, in the order of race.values.
        if (v.location) {
            const HitLocation& l = *v.location;
            locations.push_back(Json{{"roll", l.roll},
                                     {"name", l.name},
                                     {"vital", l.vital},
                                     {"parts", l.parts},
                                     {v.key, distribution_json(v.values)}});
        } else if (v.element) {
            if (!values.contains(v.key)) values[v.key] = Json::array();
            values[v.key].push_back(distribution_json(v.values));
        } else {
            values[v.key] = distribution_json(v.values);
        }
    }
    Json notices = Json::object();
    // Notices are looked up by key, unlike the other lines, which are arrays; keys must differ, or
    // a later notice replaces an earlier one.
    for (const LineStats& line : race.notices) notices[line.key] = line_json(line, "line", race.characters);
    Json unemployed = Json::object();
    // Count and share alone, with no text.
    add_share(unemployed, race.unemployed.count, race.characters);
    object["values"] = values;
    object["hit_locations"] = locations;
    object["notices"] = notices;
    object["race_lines"] = lines_json(race.race_lines, "line", race.characters);
    object["professions"] = lines_json(race.professions, "name", race.characters);
    object["unemployed"] = unemployed;
    object["equipment"] = lines_json(race.equipment, "line", race.characters);
    object["weapon_skills"] = lines_json(race.weapon_skills, "line", race.characters);
    object["damage_bonus"] = lines_json(race.damage_bonus, "line", race.characters);
    return object;
}

}  // namespace

void write_stats_json(const StatsReport& report, std::string_view program, std::string_view version,
                      std::ostream& out)
{
    Json races = Json::array();
    for (const RaceStats& race : report.races) races.push_back(race_json(race, report.condition.has_value()));
    Json document = Json::object();
    document["format"] = "hahmot-stats";
    document["format_version"] = stats_format_version;
    document["program"] = program;
    document["version"] = version;
    document["seeds"] = seed_count;
    if (report.condition) document["where"] = *report.condition;
    document["races"] = races;
    // The text is complete before any of it is written. dump throws on a string that is not valid
    // UTF-8, and then nothing has reached out.
    out << document.dump(2) << "\n";
}

}  // namespace hahmot
