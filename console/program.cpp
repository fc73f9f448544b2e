#include "console/program.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "console/format.hpp"
#include "console/options.hpp"
#include "core/sheet/printable.hpp"
#include "console/stats_writer.hpp"
#include "core/query/seed_search.hpp"
#include "core/rules/generation.hpp"
#include "core/rules/hit_locations.hpp"
#include "core/sheet/html_sheet.hpp"
#include "core/sheet/json_sheet.hpp"
#include "core/sheet/text_sheet.hpp"

namespace hahmot {

namespace {

// Flushes the output so that a failed write is not reported as success.
int finish(const Program& program, std::ostream& out, std::ostream& err, const Platform& platform, int status)
{
    out.flush();
    if (!out) {
        err << program.volume.program << ": write error";
        if (const std::error_code why = platform.write_failure ? platform.write_failure() : std::error_code()) {
            err << ": " << why.message();
        }
        err << "\n";
        return exit_no_character;
    }
    return status;
}

// title: the HTML page's, which names the race and the seeds.
std::unique_ptr<SheetWriter> make_writer(Format format, const Program& program, std::ostream& out, Console& console,
                                         std::string title)
{
    switch (format) {
    case Format::text: break;
    case Format::json: return std::make_unique<JsonSheetWriter>(out, program.volume, program.text_layouts);
    case Format::html:
        return std::make_unique<HtmlSheetWriter>(out, program.volume.program, program.volume.version,
                                                 std::move(title));
    }
    return std::make_unique<TextSheetWriter>(console, program.text_layouts);
}

// Characters of one race with consecutive seeds, each from an all-zero record
// as in a run of its own. With the clock, the n-th is the one a run n seconds
// later would make.
void write_characters(const Program& program, const RaceProfile& race, const Options& options, const Clock& clock,
                      std::ostream& out, Console& console)
{
    const std::int64_t start = options.seed ? std::int64_t{*options.seed} : clock();
    const auto first_seed = static_cast<std::uint16_t>(start & 0xFFFF);
    const std::unique_ptr<SheetWriter> writer =
        make_writer(options.format, program, out, console, sheets_title(race, first_seed, options.count));
    LcgDice dice;
    const HitLocationList layout = hit_location_list(race);
    writer->begin();
    for (std::uint32_t n = 0; n < options.count; ++n) {
        const std::int64_t reading = options.seed ? (start + n) % 65536 : start + n;
        writer->write(generate_character(race, layout, static_cast<std::int32_t>(reading), dice));
    }
    writer->end();
}

// A run of --where: the race's first `count` characters that fit, each as a
// run of its own seed makes it (with the clock, its low 16 bits).
class WhereRun {
public:
    WhereRun(const Program& program, const RaceProfile& race, const Options& options, const Clock& clock)
        : program_(program),
          race_(race),
          options_(options),
          search_(race, *options.where, options.seed ? *options.seed : static_cast<std::uint16_t>(clock() & 0xFFFF)),
          first_(search_.next())
    {
    }

    /// Whether any character fits.
    bool any() const { return first_.has_value(); }

    /// Write the characters that fit, at most --count; says on err when fewer fit.
    void write(SheetWriter& writer, TextStream& out, std::ostream& err)
    {
        std::uint32_t written = 0;
        writer.begin();
        for (std::optional<RolledCharacter> r = std::move(first_); r && written < options_.count; ++written) {
            writer.write(*r);
            if (written + 1 < options_.count) r = search_.next();
        }
        writer.end();
        if (written < options_.count) {
            out.flush();
            err << program_.volume.program << ": only " << written << " of the 65536 " << race_.name.view()
                << " characters fit the condition '" << printable(options_.where_text) << "'\n";
        }
    }

private:
    const Program& program_;
    const RaceProfile& race_;
    const Options& options_;
    SeedSearch search_;
    std::optional<RolledCharacter> first_;
};

// The HTML title of the sheets that fit --where, which need not have
// consecutive seeds: the race and the condition.
std::string where_title(const RaceProfile& race, std::string_view condition)
{
    return std::string(race.name.view()) + " · Ehto: " + printable(condition);
}

// The line that says no character fits --where: of the race, or of any race.
void say_none_fits(const Program& program, const RaceProfile* race, std::string_view condition, std::ostream& err)
{
    err << program.volume.program << ": no "
        << (race != nullptr ? std::string(race->name.view()) + " character" : std::string("character of any race"))
        << " fits the condition '" << printable(condition) << "'\n";
}

// A race's characters as the options ask: consecutive seeds, or those that
// fit --where. Clears the screen first for text, not when none fits.
int write_race(const Program& program, const RaceProfile& race, const Options& options, const Platform& platform,
               std::ostream& out, Console& console, std::ostream& err)
{
    if (!options.where) {
        if (options.format == Format::text) console.clear_screen();
        write_characters(program, race, options, platform.clock, out, console);
        return exit_ok;
    }
    WhereRun run(program, race, options, platform.clock);
    if (!run.any()) {
        console.flush();
        say_none_fits(program, &race, options.where_text, err);
        return exit_no_character;
    }
    if (options.format == Format::text) console.clear_screen();
    // One sheet's page is named for its race and seed, as without --where.
    const std::unique_ptr<SheetWriter> writer = make_writer(
        options.format, program, out, console, options.count == 1 ? std::string() : where_title(race, options.where_text));
    run.write(*writer, console, err);
    return exit_ok;
}

}  // namespace

int run(const Program& program, std::span<const char* const> args, std::istream& in, std::ostream& out,
        std::ostream& err, const Platform& platform)
{
    std::optional<Options> options = parse_options(program, args, err);
    if (!options) return exit_usage;
    if (options->help || options->version) {
        if (options->help) {
            print_help(program, out);
        } else {
            out << program.volume.program << " " << program.volume.version << "\n";
        }
        return finish(program, out, err, platform, exit_ok);
    }

    Console console(out, options->encoding.value_or(platform.locale_encoding), platform.stdout_can_clear,
                    platform.stdout_is_terminal);
    if (options->stats) {
        CharacterFilter filter;
        if (options->where) {
            filter = {.condition = printable(options->where_text),
                      .fits = [&where = *options->where](const RolledCharacter& r) { return where.holds(r); }};
        }
        if (!write_stats(program, options->race, filter, options->format, out, console)) {
            say_none_fits(program, options->race ? &program.volume.race(*options->race) : nullptr, options->where_text,
                          err);
            return finish(program, out, err, platform, exit_no_character);
        }
        return finish(program, out, err, platform, exit_ok);
    }
    if (options->race) {
        const int status =
            write_race(program, program.volume.race(*options->race), *options, platform, out, console, err);
        return finish(program, out, err, platform, status);
    }

    console.clear_screen();
    const MenuChoice choice = choose_from_menu(program.menu, in, console);
    if (choice.kind != MenuChoice::Kind::entry) {
        console.end_line();  // the shell's prompt then starts on a fresh line
        if (choice.kind == MenuChoice::Kind::read_error) {
            console.flush();
            err << program.volume.program << ": read error: " << choice.error << "\n";
        }
        return finish(program, out, err, platform, exit_no_character);
    }
    switch (choice.entry->action) {
    case MenuEntry::Action::race:
        return finish(program, out, err, platform,
                      write_race(program, *choice.entry->race, *options, platform, out, console, err));
    case MenuEntry::Action::thanks: program.menu.show_thanks(console); break;
    case MenuEntry::Action::quit:
        console.clear_screen();
        console.put_text(goodbye_line);
        break;
    }
    return finish(program, out, err, platform, exit_ok);
}

}  // namespace hahmot
