/*
 * Tallies generated characters into distributions and line counts, then turns these into sorted
 * lists and a table of races side by side. race_stats builds its counters from the race's own
 * tables before the seed loop, feeds them each character that passes the filter, and takes the
 * results out only after the last seed. gather_stats runs it for one race, or for all of them on a
 * thread each, and in the second case hands the finished results to compare once the threads have
 * joined. Beneath every figure lies a Distribution, a dense array of counts that starts at the
 * lowest value seen.
 */
#include "core/stats/stats.hpp"

#include <algorithm>
#include <array>
#include <exception>
#include <string_view>
#include <thread>
#include <tuple>

#include "core/rules/equipment.hpp"
#include "core/rules/generation.hpp"
#include "core/rules/hit_locations.hpp"
#include "core/rules/modifier_tables.hpp"
#include "core/rules/professions.hpp"
#include "core/rules/record_fields.hpp"
#include "core/rules/weapon_skills.hpp"
#include "core/stats/finnish_order.hpp"

namespace hahmot {

// Widens the range to take in a value that add() found outside it, then counts it. The new end
// slot is the one incremented, which keeps the first and last counts above 0, as min() and max()
// need.
void Distribution::add_outside(std::int32_t value)
{
    if (counts_.empty()) {
        lowest_ = value;
        counts_.assign(1, 0);
    } else if (value < lowest_) {
        // With lowest_ 5 and value 3, two zeros go in front and lowest_ becomes 3, so the old
        // counts keep their values. The difference is taken in 64 bits because two 32-bit values
        // can lie further apart than 32 bits hold.
        counts_.insert(counts_.begin(), static_cast<std::size_t>(std::int64_t{lowest_} - value), 0);
        lowest_ = value;
    } else {
        // With lowest_ 5 and value 9 the array grows to 5 slots, for 5 to 9; the values between
        // start at 0.
        counts_.resize(static_cast<std::size_t>(std::int64_t{value} - lowest_) + 1, 0);
    }
    ++counts_[static_cast<std::size_t>(std::int64_t{value} - lowest_)];
}

std::uint32_t Distribution::total() const
{
    std::uint32_t total = 0;
    for (std::uint32_t n : counts_) total += n;
    return total;
}

std::int64_t Distribution::sum() const
{
    std::int64_t sum = 0;
    // The value is widened to 64 bits before multiplying, so negative values keep their sign and
    // large counts do not overflow 32 bits.
    for (std::size_t i = 0; i < counts_.size(); ++i) sum += (lowest_ + std::int64_t(i)) * counts_[i];
    return sum;
}

double Distribution::mean() const
{
    const std::uint32_t n = total();
    return n == 0 ? 0.0 : static_cast<double>(sum()) / n;
}

std::int32_t Distribution::median() const
{
    // Rounds up: 5 characters give rank 3, and 4 give rank 2, the lower of the middle two.
    const std::uint32_t rank = (total() + 1) / 2;
    std::uint32_t seen = 0;
    for (std::size_t i = 0; i < counts_.size(); ++i) {
        seen += counts_[i];
        if (seen >= rank) return static_cast<std::int32_t>(lowest_ + std::int64_t(i));
    }
    return max();
}

std::uint32_t Distribution::count(std::int32_t value) const
{
    // Taken in 64 bits and signed, so a value below the range shows as negative instead of
    // wrapping round to a large index.
    const std::int64_t i = std::int64_t{value} - lowest_;
    return i < 0 || i >= std::int64_t(counts_.size()) ? 0 : counts_[static_cast<std::size_t>(i)];
}

std::vector<std::pair<std::int32_t, std::uint32_t>> Distribution::counts() const
{
    std::vector<std::pair<std::int32_t, std::uint32_t>> out;
    for (std::size_t i = 0; i < counts_.size(); ++i) {
        // Gaps inside the range hold zeros and are left out, so a caller sees only values that
        // occurred.
        if (counts_[i] != 0) out.emplace_back(static_cast<std::int32_t>(lowest_ + std::int64_t(i)), counts_[i]);
    }
    return out;
}

namespace {

constexpr ValueSource from_field(CharacterField f) { return {.field = f}; }
constexpr ValueSource from_rolled(std::int16_t RolledCharacter::*f)
{
    return {.from = ValueSource::From::rolled, .rolled = f};
}

// Finds a field's name by comparing member pointers along record_fields; a field not listed there
// gives an empty name.
std::string_view field_name(CharacterField field)
{
    for (const NamedField& f : record_fields) {
        if (f.field == field) return f.name;
    }
    return {};
}

// The figures of a race's sheet and where each is read.
class FigureList {
public:
    // Both vectors grow together, so that values_[i] is always the figure read through
    // sources_[i].
    void add(ValueStats value, const ValueSource& source)
    {
        values_.push_back(std::move(value));
        sources_.push_back(source);
    }
    void count(const RolledCharacter& r)
    {
        for (std::size_t i = 0; i < sources_.size(); ++i) values_[i].values.add(read_number(sources_[i], r));
    }
    // Moves the figures out and leaves the sources behind, so it must be the last call: a later
    // count() would index an empty values_.
    std::vector<ValueStats> take() { return std::move(values_); }

private:
    std::vector<ValueStats> values_;
    std::vector<ValueSource> sources_;
};

// Every number the race's sheet shows, a hit location's points once a location.
FigureList sheet_figures(const RaceProfile& race, const HitLocationList& layout)
{
    FigureList figures;
    for (const SheetValue& v : sheet_values) {
        if (v.kind != ValueKind::number || (v.shown_for != nullptr && !v.shown_for(race))) continue;
        // Only a figure read from a list carries an element number; for the others it stays empty.
        const std::optional<std::size_t> element =
            v.source.from == ValueSource::From::list ? std::optional(v.source.index) : std::nullopt;
        if (v.source.from != ValueSource::From::location) {
            figures.add({.key = std::string(v.key), .label = caption(v), .section = v.section, .element = element},
                        v.source);
            continue;
        }
        // One sheet row becomes a figure for each location, in layout order. The source is copied
        // because each figure needs its own index, and a vital location's label ends in a star, as
        // in "8 = Pää *".
        for (std::size_t i = 0; i < layout.count; ++i) {
            const HitLocation& l = layout.items[i];
            ValueSource source = v.source;
            source.index = i;
            figures.add({.key = std::string(v.key),
                         .label = std::string(l.roll) + " = " + std::string(l.name) + (l.vital ? " *" : ""),
                         .section = v.section,
                         .location = l},
                        source);
        }
    }
    return figures;
}

// A line that some characters show, with the figures it holds.
class LineCounter {
public:
    explicit LineCounter(LineStats line) : line_(std::move(line)) {}
    // A figure of the line, shown as "n" in its label.
    void add_figure(std::string_view key, const ValueSource& source)
    {
        line_.figures.push_back({.key = std::string(key), .label = "n", .section = Section::life_and_body});
        sources_.push_back(source);
    }
    void count(const RolledCharacter& r, bool shown)
    {
        // A character without the line adds nothing to its figures either, so each figure's total
        // equals the line's count and its mean is over those who show the line.
        if (!shown) return;
        ++line_.count;
        for (std::size_t i = 0; i < sources_.size(); ++i) line_.figures[i].values.add(read_number(sources_[i], r));
    }
    LineStats take() { return std::move(line_); }

private:
    LineStats line_;
    std::vector<ValueSource> sources_;
};

// A counter for each race-only line, in the race's order.
std::vector<LineCounter> race_lines_of(const RaceProfile& race)
{
    // race_stats picks a counter by the line number stored in a character, so this vector must
    // match race.race_lines index for index.
    std::vector<LineCounter> lines;
    for (const RaceLine& line : race.race_lines) {
        // The label is built in a first pass because the counter takes it when constructed: a text
        // "A ", a field and a text " B" give "A n B". The second pass adds the fields in the same
        // order, so the k-th "n" belongs to figures[k].
        std::string label;
        for (const LineItem& item : line.items) {
            if (item.kind == LineItem::Kind::text) label += item.text.view();
            if (item.kind == LineItem::Kind::field) label += "n";
        }
        LineCounter counter({.label = std::move(label)});
        for (const LineItem& item : line.items) {
            if (item.kind == LineItem::Kind::field) counter.add_figure(field_name(item.field), from_field(item.field));
        }
        lines.push_back(std::move(counter));
    }
    return lines;
}

// How many characters show each text of a table, counted by row.
template <std::size_t N>
class RowCounter {
public:
    // The row is not checked: it must be below N.
    void add(std::size_t row) { ++counts_[row]; }
    // The texts shown, in the order of their bytes.
    template <typename Text>
    std::vector<LineStats> lines(const std::array<Text, N>& texts) const
    {
        std::vector<LineStats> out;
        for (std::size_t row = 0; row < N; ++row) {
            // Rows that no character drew are left out, so a list holds only texts that were
            // shown.
            if (counts_[row] != 0) out.push_back({.label = std::string(texts[row].view()), .count = counts_[row]});
        }
        std::sort(out.begin(), out.end(), [](const LineStats& a, const LineStats& b) { return a.label < b.label; });
        return out;
    }

private:
    std::array<std::uint32_t, N> counts_{};
};

// The damage texts of the VOIMA totals counted, each with how many show it,
// by the smallest total that gives it, then by text.
std::vector<LineStats> damage_lines(const Distribution& totals)
{
    // Totals arrive in rising order, so the one stored when a text is first met is its smallest.
    // If totals 3 and 4 give the same text with counts 10 and 20, one entry remains with total 3
    // and count 30.
    std::vector<std::tuple<std::int32_t, std::string_view, std::uint32_t>> lines;
    for (const auto& [total, count] : totals.counts()) {
        const std::string_view text = damage_bonus_text(static_cast<std::int16_t>(total));
        const auto same = std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return std::get<1>(l) == text; });
        if (same == lines.end()) {
            lines.emplace_back(total, text, count);
        } else {
            std::get<2>(*same) += count;
        }
    }
    std::sort(lines.begin(), lines.end());
    std::vector<LineStats> out;
    for (const auto& [total, text, count] : lines) out.push_back({.label = std::string(text), .count = count});
    return out;
}

// The most common first, and lines as common as each other in Finnish
// alphabetical order: the few professions, as a reader compares them.
std::vector<LineStats> most_common_first(std::vector<LineStats> lines)
{
    // With Ö at 300, B at 500 and A at 300, the order becomes B, A, Ö.
    std::sort(lines.begin(), lines.end(), [](const LineStats& a, const LineStats& b) {
        if (a.count != b.count) return a.count > b.count;
        return finnish_before(a.label, b.label);
    });
    return lines;
}

// In Finnish alphabetical order: the long lists of equipment and weapon
// skills, whose lines a reader looks up by their words.
std::vector<LineStats> alphabetical(std::vector<LineStats> lines)
{
    // Numbers in the labels are compared by value, so "Ase 2" comes before "Ase 10".
    std::sort(lines.begin(), lines.end(),
              [](const LineStats& a, const LineStats& b) { return finnish_before(a.label, b.label); });
    return lines;
}

}  // namespace

RaceStats race_stats(const RaceProfile& race, std::size_t race_number, const CharacterFilter& filter)
{
    // One layout serves both the figures and the generator, so the two work from the same list of
    // locations.
    const HitLocationList layout = hit_location_list(race);
    FigureList figures = sheet_figures(race, layout);

    // The label is the race's own wording, while the key is fixed: compare() matches notices
    // across races by key.
    LineCounter feature({.key = "random_feature", .label = std::string(race.notices.feature_line.view())});
    const std::string armour_line = std::string(armour_notice_lead) + "n" + std::string(race.notices.armour_tail.view());
    LineCounter armour({.key = "natural_armour", .label = armour_line});
    armour.add_figure("armour_points", from_rolled(&RolledCharacter::armour_points));
    LineCounter zox_extra({.key = "zox_extra_die", .label = "ZOX-lisänoppa", .printed = false});
    zox_extra.add_figure(field_name(&Character::zox_extra), from_field(&Character::zox_extra));
    LineCounter unemployed({.key = std::string(sheet_value("unemployed").key),
                            .label = std::string(sheet_value("unemployed").label)});
    std::vector<LineCounter> race_lines = race_lines_of(race);

    // Slots 0 to 100 let a roll serve directly as the index. Rolls are counted in the loop, and
    // only afterwards summed into professions.
    std::array<std::uint32_t, 101> profession_rolls{};  // by the d100 that picked the profession
    RowCounter<every_equipment_text.size()> equipment;
    RowCounter<every_weapon_skill_text.size()> weapon_skills;
    Distribution voima_totals;

    LcgDice dice;
    std::uint32_t characters = 0;
    for (std::uint32_t seed = 0; seed < seed_count; ++seed) {
        const RolledCharacter r = generate_character(race, layout, static_cast<std::int32_t>(seed), dice);
        // Comes before every counter, so that all figures and shares are over the same characters.
        // An empty function must be tested first, since calling it would throw.
        if (filter.fits && !filter.fits(r)) continue;
        ++characters;
        const Character& c = r.record;
        figures.count(r);
        feature.count(r, r.random_feature);
        armour.count(r, r.natural_armour);
        zox_extra.count(r, c.zox_extra != 0);
        unemployed.count(r, r.unemployed);
        // Only the first race_line_count entries are read; being among them is what makes a line
        // shown, hence the fixed true.
        for (std::size_t i = 0; i < r.race_line_count; ++i) race_lines[r.race_lines[i].line].count(r, true);
        ++profession_rolls[static_cast<std::size_t>(c.profession_roll)];
        equipment.add(r.equipment_row);
        weapon_skills.add(r.weapon_skill_row);
        voima_totals.add(r.voima_total);
    }

    RaceStats stats{.race = &race, .race_number = race_number, .characters = characters};
    stats.values = figures.take();
    stats.notices = {feature.take(), armour.take(), zox_extra.take()};
    for (LineCounter& line : race_lines) stats.race_lines.push_back(line.take());
    for (const Profession& p : professions()) {
        std::uint32_t count = 0;
        // Both ends of the range belong to the profession: for rolls 11 to 13 counted 3, 0 and 2
        // times the sum is 5. A profession nobody got still has its line, with count 0.
        for (int roll = p.roll_min; roll <= p.roll_max; ++roll) count += profession_rolls[static_cast<std::size_t>(roll)];
        stats.professions.push_back({.label = std::string(p.name), .count = count});
    }
    stats.unemployed = unemployed.take();
    stats.professions = most_common_first(std::move(stats.professions));
    stats.equipment = alphabetical(equipment.lines(every_equipment_text));
    stats.weapon_skills = alphabetical(weapon_skills.lines(every_weapon_skill_text));
    stats.damage_bonus = damage_lines(voima_totals);
    return stats;
}

Comparison compare(std::span<const RaceStats> races)
{
    Comparison comparison;
    // Needed before the calls to races.front() below, which are undefined for an empty span.
    if (races.empty()) return comparison;
    // Returns a pointer into the race's own values, or null if it has no figure with that key; the
    // first match wins.
    const auto value_of = [](const RaceStats& race, std::string_view key) -> const ValueStats* {
        for (const ValueStats& v : race.values) {
            if (v.key == key) return &v;
        }
        return nullptr;
    };
    // The attributes and their totals that conditions name by their labels: VOIMA to NOX, KK and Kan.
    const auto compared = [](const ValueStats& v) {
        if (v.section != Section::rolled && v.section != Section::derived) return false;
        for (const SheetValue& row : sheet_values) {
            if (row.key.view() == v.key) return row.naming == Naming::key_and_label;
        }
        return false;
    };
    // The first race decides which rows exist and their order; a figure that another race lacks
    // leaves an empty cell there.
    for (const ValueStats& v : races.front().values) {
        if (!compared(v)) continue;
        ComparisonRow row{.label = v.label};
        for (const RaceStats& race : races) {
            // A race with no characters gets an empty cell, because mean() would return 0 for it
            // and look like a real result.
            const ValueStats* same = race.characters == 0 ? nullptr : value_of(race, v.key);
            row.cells.push_back(same ? std::optional<double>(same->values.mean()) : std::nullopt);
        }
        comparison.means.push_back(std::move(row));
    }

    // A row of the share of the line that `pick` finds in each race, where it has one.
    const auto share_row = [&](std::string_view label, const auto& pick) {
        ComparisonRow row{.label = std::string(label), .percent = true};
        for (const RaceStats& race : races) {
            const LineStats* line = race.characters == 0 ? nullptr : pick(race);
            // Starting from 100.0 keeps the division in floating point: 16,384 of 65,536 gives 25.
            // The test above also keeps a zero count of characters from being the divisor.
            row.cells.push_back(line ? std::optional<double>(100.0 * line->count / race.characters) : std::nullopt);
        }
        comparison.shares.push_back(std::move(row));
    };
    const auto find_line = [](const std::vector<LineStats>& lines, const auto& is_it) -> const LineStats* {
        const auto it = std::find_if(lines.begin(), lines.end(), is_it);
        return it == lines.end() ? nullptr : &*it;
    };
    // A notice by what it tells, since races word it differently; race-only lines by their text.
    const std::array<std::pair<std::string_view, std::string_view>, 3> notices{{
        {"random_feature", "Satunnainen ominaisuus"},
        {"natural_armour", "Luontainen panssari"},
        {"zox_extra_die", "ZOX-lisänoppa"},
    }};
    // race_stats fills in all three notices for each race, so one that nobody shows appears as 0
    // percent, not as an empty cell.
    for (const auto& [key, label] : notices) {
        share_row(label, [&, key = key](const RaceStats& race) {
            return find_line(race.notices, [&](const LineStats& line) { return line.key == key; });
        });
    }
    // Collects each distinct label in order of first appearance: races with lines A, B and B, C
    // give A, B, C. The views point into the races' labels, which stay unchanged here.
    std::vector<std::string_view> race_line_labels;
    for (const RaceStats& race : races) {
        for (const LineStats& line : race.race_lines) {
            if (std::find(race_line_labels.begin(), race_line_labels.end(), line.label) == race_line_labels.end()) {
                race_line_labels.push_back(line.label);
            }
        }
    }
    for (std::string_view label : race_line_labels) {
        share_row(label, [&](const RaceStats& race) {
            return find_line(race.race_lines, [&](const LineStats& line) { return line.label == label; });
        });
    }
    // The label comes from the first race, and the line is a plain member of every RaceStats, so
    // the pointer is never null.
    share_row(races.front().unemployed.label, [](const RaceStats& race) { return &race.unemployed; });
    return comparison;
}

StatsReport gather_stats(const Volume& volume, std::optional<std::size_t> race, const CharacterFilter& filter)
{
    StatsReport report;
    if (filter.fits) report.condition = filter.condition;
    // Race numbers start at 1, as in the loop below. A single race runs on the calling thread, and
    // its comparison stays empty.
    if (race) {
        report.races.push_back(race_stats(volume.race(*race), *race, filter));
        return report;
    }
    // Each race on a thread of its own: the races share nothing but the
    // volume and the filter, which they only read.
    report.races.resize(volume.size());
    // One slot a race, like report.races, so each thread writes only to its own elements and no
    // lock is needed.
    std::vector<std::exception_ptr> failures(volume.size());
    {
        // The threads live in an inner block because jthread joins when destroyed: past its
        // closing brace every result and failure is complete.
        std::vector<std::jthread> threads;
        threads.reserve(volume.size());
        for (std::size_t n = 1; n <= volume.size(); ++n) {
            // n is captured by value since the loop goes on changing it while threads run; what is
            // captured by reference outlives the block.
            threads.emplace_back([&, n] {
                try {
                    report.races[n - 1] = race_stats(volume.race(n), n, filter);
                } catch (...) {
                    // An exception leaving a thread's function would end the program, so it is
                    // kept for the calling thread.
                    failures[n - 1] = std::current_exception();
                }
            });
        }
    }
    // If several races failed, the one earliest in menu order is reported, whichever thread
    // finished first.
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
    report.comparison = compare(report.races);
    return report;
}

}  // namespace hahmot
