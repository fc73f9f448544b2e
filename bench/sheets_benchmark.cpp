// Sheets a second, in process: generation alone, generation with each
// format's writer into a stream that keeps nothing, and the floor of each
// format: its bytes alone copied through the writers' buffer into the same
// stream. As in a run, the race's hit locations are laid out once.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "bench/benchmarks.hpp"
#include "core/sheet/text_stream.hpp"
#include "core/rules/dice.hpp"
#include "core/rules/generation.hpp"
#include "core/rules/hit_locations.hpp"
#include "core/sheet/html_sheet.hpp"
#include "core/sheet/json_sheet.hpp"
#include "core/sheet/output_buffer.hpp"
#include "core/sheet/text_sheet.hpp"
#include "bench/counting_stream.hpp"
#include "bench/races.hpp"

namespace hahmot::bench {

namespace {

// The seeds run 0, 1, ... 65535, 0, ... as in a run of --count 65536.
std::int32_t next_seed(std::int32_t seed) { return (seed + 1) & 0xFFFF; }

// The layout and the dice are made before the loop, so the time is that of generate_character and
// the step to the next seed.
void generate(benchmark::State& state, const BenchRace& race)
{
    LcgDice dice;
    const HitLocationList layout = hit_location_list(*race.race);
    std::int32_t seed = 0;
    for (auto _ : state) {
        RolledCharacter character = generate_character(*race.race, layout, seed, dice);
        // Nothing reads the character, so without this the compiler could drop work whose result
        // is unused.
        benchmark::DoNotOptimize(character);
        seed = next_seed(seed);
    }
    state.SetItemsProcessed(state.iterations());
}

// The timed loop that text, json and html share. The caller must have built writer over out, since
// the byte rate is read from out alone. What begin and end write counts in the bytes but not in
// the time.
void write_sheets(benchmark::State& state, const BenchRace& race, SheetWriter& writer, CountingStream& out)
{
    LcgDice dice;
    const HitLocationList layout = hit_location_list(*race.race);
    std::int32_t seed = 0;
    writer.begin();
    for (auto _ : state) {
        // Generation is timed along with the writing, so the writer's own share is this time less
        // that of Generate for the same race.
        writer.write(generate_character(*race.race, layout, seed, dice));
        seed = next_seed(seed);
    }
    writer.end();
    out.flush();
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(out.bytes()));
}

// The encoding is a parameter so that Text and TextCp437 time the same path: writer into
// TextStream into the counter.
void text(benchmark::State& state, const BenchRace& race, Encoding encoding)
{
    CountingStream out;
    TextStream text(out, encoding);
    TextSheetWriter writer(text, race.program->text_layouts);
    write_sheets(state, race, writer, out);
}

void json(benchmark::State& state, const BenchRace& race)
{
    CountingStream out;
    JsonSheetWriter writer(out, race.program->volume, race.program->text_layouts);
    write_sheets(state, race, writer, out);
}

void html(benchmark::State& state, const BenchRace& race)
{
    CountingStream out;
    HtmlSheetWriter writer(out, race.program->volume.command, race.program->volume.version);
    write_sheets(state, race, writer, out);
}

// 256 sheets of a format from seed 0 on, for copy().
template <typename Writer, typename... Args>
void make_sheets(const BenchRace& race, std::ostream& out, Args&&... args)
{
    LcgDice dice;
    const HitLocationList layout = hit_location_list(*race.race);
    // The stream comes first and the rest is forwarded, which fits the JSON and HTML writers.
    // TextSheetWriter takes a TextStream instead, so text has a function of its own, text_sheets.
    Writer writer(out, std::forward<Args>(args)...);
    writer.begin();
    for (std::int32_t seed = 0; seed < 256; ++seed) writer.write(generate_character(*race.race, layout, seed, dice));
    writer.end();
}

void text_sheets(const BenchRace& race, std::ostream& out)
{
    TextStream text(out, Encoding::utf8);
    TextSheetWriter writer(text, race.program->text_layouts);
    LcgDice dice;
    const HitLocationList layout = hit_location_list(*race.race);
    for (std::int32_t seed = 0; seed < 256; ++seed) writer.write(generate_character(*race.race, layout, seed, dice));
    writer.end();
}

void json_sheets(const BenchRace& race, std::ostream& out)
{
    make_sheets<JsonSheetWriter>(race, out, race.program->volume, race.program->text_layouts);
}

void html_sheets(const BenchRace& race, std::ostream& out)
{
    make_sheets<HtmlSheetWriter>(race, out, race.program->volume.command, race.program->volume.version);
}

// The floor: a sheet's worth of a document made beforehand, appended to the
// buffer the writers use, so that only the copying of the bytes is timed.
void copy(benchmark::State& state, const BenchRace& race, void (*make)(const BenchRace&, std::ostream&))
{
    // Must match the 256 of make_sheets and text_sheets, or the bytes taken for one sheet are
    // wrong.
    constexpr int sheets = 256;
    std::ostringstream made;
    make(race, made);
    const std::string document = made.str();
    // An average that spreads what begin and end wrote over the sheets and drops the remainder:
    // 512,100 bytes give 2,000 a sheet. A slice therefore need not start where a sheet does.
    const std::size_t sheet_bytes = document.size() / sheets;
    CountingStream out;
    {
        OutputBuffer buffer(out);
        std::size_t at = 0;
        for (auto _ : state) {
            buffer.append(std::string_view(document).substr(at, sheet_bytes));
            // Starts over when another full slice would not fit, so the slices are of equal
            // length. With 2,000 of 512,100 bytes, 508,000 moves on to 510,000, as 512,000 is
            // within the document, and 510,000 goes back to 0, as 514,000 is not.
            at = at + 2 * sheet_bytes > document.size() ? 0 : at + sheet_bytes;
        }
    }
    out.flush();
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(out.bytes()));
}

}  // namespace

void register_sheet_benchmarks()
{
    // RegisterBenchmark keeps copies of its arguments, so a race outlives the vector looped over
    // here.
    for (const BenchRace& race : bench_races()) {
        benchmark::RegisterBenchmark(("Generate/" + race.name).c_str(), generate, race);
        benchmark::RegisterBenchmark(("Text/" + race.name).c_str(), text, race, Encoding::utf8);
        benchmark::RegisterBenchmark(("TextCp437/" + race.name).c_str(), text, race, Encoding::cp437);
        benchmark::RegisterBenchmark(("Json/" + race.name).c_str(), json, race);
        benchmark::RegisterBenchmark(("Html/" + race.name).c_str(), html, race);
        // The last argument makes the document that copy slices, so each floor has the bytes of
        // its own format.
        benchmark::RegisterBenchmark(("CopyText/" + race.name).c_str(), copy, race, text_sheets);
        benchmark::RegisterBenchmark(("CopyJson/" + race.name).c_str(), copy, race, json_sheets);
        benchmark::RegisterBenchmark(("CopyHtml/" + race.name).c_str(), copy, race, html_sheets);
    }
}

}  // namespace hahmot::bench
