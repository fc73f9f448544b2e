#include "console/run.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "console/format.hpp"
#include "console/options.hpp"
#include "core/text/printable.hpp"
#include "console/stats_writer.hpp"
#include "core/query/seed_search.hpp"
#include "core/rules/dice.hpp"
#include "core/rules/generation.hpp"
#include "core/rules/hit_locations.hpp"
#include "core/sheet/html_sheet.hpp"
#include "core/sheet/json_sheet.hpp"
#include "core/sheet/text_sheet.hpp"

namespace hahmot {

namespace {

// Flushes the output so that a failed write is not reported as success.
int finish(const ConsoleVolume& console_volume, std::ostream& out, std::ostream& err, const Platform& platform,
           int status)
{
    out.flush();
    if (!out) {
        err << console_volume.volume.command << ": write error";
        if (const std::error_code why = platform.write_failure ? platform.write_failure() : std::error_code()) {
            err << ": " << why.message();
        }
        err << "\n";
        return exit_no_character;
    }
    return status;
}

// title: the HTML page's, which names the race and the seeds.
std::unique_ptr<SheetWriter> make_writer(Format format, const ConsoleVolume& console_volume, std::ostream& out,
                                         Console& console, std::string title)
{
    switch (format) {
    case Format::text: break;
    case Format::json:
        return std::make_unique<JsonSheetWriter>(out, console_volume.volume, console_volume.text_layouts);
    case Format::html:
        return std::make_unique<HtmlSheetWriter>(out, console_volume.volume.command, console_volume.volume.version,
                                                 std::move(title));
    }
    return std::make_unique<TextSheetWriter>(console, console_volume.text_layouts);
}

// Characters of one race with consecutive seeds, each from an all-zero record
// as in a run of its own. With the clock, the n-th is the one a run n seconds
// later would make.
void write_characters(const ConsoleVolume& console_volume, const RaceProfile& race, const Options& options,
                      const Clock& clock, std::ostream& out, Console& console)
{
    const std::int64_t start = options.seed ? std::int64_t{*options.seed} : clock();
    const auto first_seed = static_cast<std::uint16_t>(start & 0xFFFF);
    const std::unique_ptr<SheetWriter> writer =
        make_writer(options.format, console_volume, out, console, sheets_title(race, first_seed, options.count));
    LcgDice dice;
    const HitLocationList layout = hit_location_list(race);
    writer->begin();
    for (std::uint32_t n = 0; n < options.count; ++n) {
        const std::int64_t reading = options.seed ? (start + n) % seed_count : start + n;
        writer->write(generate_character(race, layout, static_cast<std::int32_t>(reading), dice));
    }
    writer->end();
}

// A run of --where: the race's first `count` characters that fit, each as a
// run of its own seed makes it (with the clock, its low 16 bits).
class WhereRun {
public:
    WhereRun(const ConsoleVolume& console_volume, const RaceProfile& race, const Options& options, const Clock& clock)
        : console_volume_(console_volume),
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
            err << console_volume_.volume.command << ": only " << written << " of the " << seed_count << " " << race_.name.view()
                << " characters fit the condition '" << printable(options_.where_text) << "'\n";
        }
    }

private:
    const ConsoleVolume& console_volume_;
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
void say_none_fits(const ConsoleVolume& console_volume, const RaceProfile* race, std::string_view condition,
                   std::ostream& err)
{
    err << console_volume.volume.command << ": no "
        << (race != nullptr ? std::string(race->name.view()) + " character" : std::string("character of any race"))
        << " fits the condition '" << printable(condition) << "'\n";
}

// A race's characters as the options ask: consecutive seeds, or those that
// fit --where. Clears the screen first for text, not when none fits.
int write_race(const ConsoleVolume& console_volume, const RaceProfile& race, const Options& options,
               const Platform& platform, std::ostream& out, Console& console, std::ostream& err)
{
    if (!options.where) {
        if (options.format == Format::text) console.clear_screen();
        write_characters(console_volume, race, options, platform.clock, out, console);
        return exit_ok;
    }
    WhereRun run(console_volume, race, options, platform.clock);
    if (!run.any()) {
        console.flush();
        say_none_fits(console_volume, &race, options.where_text, err);
        return exit_no_character;
    }
    if (options.format == Format::text) console.clear_screen();
    // One sheet's page is named for its race and seed, as without --where.
    const std::unique_ptr<SheetWriter> writer =
        make_writer(options.format, console_volume, out, console,
                    options.count == 1 ? std::string() : where_title(race, options.where_text));
    run.write(*writer, console, err);
    return exit_ok;
}

}  // namespace

int run(const ConsoleVolume& console_volume, std::span<const char* const> args, std::istream& in, std::ostream& out,
        std::ostream& err, const Platform& platform)
{
    std::optional<Options> options = parse_options(console_volume, args, err);
    if (!options) return exit_usage;
    if (options->help || options->version) {
        if (options->help) {
            print_help(console_volume, out);
        } else {
            out << console_volume.volume.command << " " << console_volume.volume.version << "\n";
        }
        return finish(console_volume, out, err, platform, exit_ok);
    }

    Console console(out, options->encoding.value_or(platform.locale_encoding), platform.stdout_can_clear,
                    platform.stdout_is_terminal);
    if (options->stats) {
        CharacterFilter filter;
        if (options->where) {
            filter = {.condition = printable(options->where_text),
                      .fits = [&where = *options->where](const RolledCharacter& r) { return where.holds(r); }};
        }
        if (!write_stats(console_volume, options->race, filter, options->format, out, console)) {
            say_none_fits(console_volume, options->race ? &console_volume.volume.race(*options->race) : nullptr,
                          options->where_text, err);
            return finish(console_volume, out, err, platform, exit_no_character);
        }
        return finish(console_volume, out, err, platform, exit_ok);
    }
    if (options->race) {
        const int status = write_race(console_volume, console_volume.volume.race(*options->race), *options, platform,
                                      out, console, err);
        return finish(console_volume, out, err, platform, status);
    }

    console.clear_screen();
    const MenuChoice choice = choose_from_menu(console_volume.menu, in, console);
    if (choice.kind != MenuChoice::Kind::entry) {
        console.end_line();  // the shell's prompt then starts on a fresh line
        if (choice.kind == MenuChoice::Kind::read_error) {
            console.flush();
            err << console_volume.volume.command << ": read error: " << choice.error << "\n";
        }
        return finish(console_volume, out, err, platform, exit_no_character);
    }
    switch (choice.entry->action) {
    case MenuEntry::Action::race:
        return finish(console_volume, out, err, platform,
                      write_race(console_volume, *choice.entry->race, *options, platform, out, console, err));
    case MenuEntry::Action::thanks: console_volume.menu.show_thanks(console); break;
    case MenuEntry::Action::quit:
        console.clear_screen();
        console.put_text(goodbye_line);
        break;
    }
    return finish(console_volume, out, err, platform, exit_ok);
}

}  // namespace hahmot
