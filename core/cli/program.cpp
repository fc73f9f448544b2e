/*
 * Carries the program from its arguments to an exit status. Parsed options lead to one of four
 * paths, tried in this order: help or version, statistics, characters of a given race, or the
 * menu. Past the help and version answers, one Console wraps the output stream, so text goes
 * through it while the JSON and HTML sheet writers get the stream directly. Except for a usage
 * error, the paths end in finish, which has the last word on the status.
 */
#include "core/cli/program.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/rules/generation.hpp"
#include "core/rules/hit_locations.hpp"
#include "core/sheet/html_sheet.hpp"
#include "core/sheet/json_sheet.hpp"
#include "core/cli/format.hpp"
#include "core/cli/options.hpp"
#include "core/cli/stats_writer.hpp"
#include "core/sheet/text_sheet.hpp"

namespace hahmot {

namespace {

// Flushes the output so that a failed write is not reported as success.
int finish(const Program& program, std::ostream& out, std::ostream& err, int status)
{
    // Buffered bytes may fail only when they are pushed out, so the stream is tested after the
    // flush. A failure replaces the given status, even exit_ok.
    out.flush();
    if (!out) {
        err << program.volume.program << ": write error\n";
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
    // Text breaks out of the switch to here, so the function returns a writer on every path.
    return std::make_unique<TextSheetWriter>(console, program.text_layouts);
}

// Characters of one race with consecutive seeds, each from an all-zero record
// as in a run of its own. With the clock, the n-th is the one a run n seconds
// later would make.
void write_characters(const Program& program, const RaceProfile& race, const Options& options, const Clock& clock,
                      std::ostream& out, Console& console)
{
    // Kept in 64 bits so that adding n cannot overflow near the end of the 32-bit range.
    const std::int64_t start = options.seed ? std::int64_t{*options.seed} : clock();
    // The title shows the low 16 bits: a clock reading of 65537 gives seed 1.
    const auto first_seed = static_cast<std::uint16_t>(start & 0xFFFF);
    const std::unique_ptr<SheetWriter> writer =
        make_writer(options.format, program, out, console, sheets_title(race, first_seed, options.count));
    LcgDice dice;
    const HitLocationList layout = hit_location_list(race);
    writer->begin();
    for (std::uint32_t n = 0; n < options.count; ++n) {
        // Given seeds wrap within 16 bits, so seed 65535 with a count of 2 yields 65535 and then
        // 0. Clock readings keep counting upwards instead.
        const std::int64_t reading = options.seed ? (start + n) % 65536 : start + n;
        writer->write(generate_character(race, layout, static_cast<std::int32_t>(reading), dice));
    }
    writer->end();
}

}  // namespace

int run(const Program& program, std::span<const char* const> args, std::istream& in, std::ostream& out,
        std::ostream& err, const Platform& platform)
{
    std::optional<Options> options = parse_options(program, args, err);
    // Nothing has gone to out yet, so there is nothing for finish to flush.
    if (!options) return exit_usage;
    if (options->help || options->version) {
        // Help wins when both options are given.
        if (options->help) {
            print_help(program, out);
        } else {
            out << program.volume.program << " " << program.volume.version << "\n";
        }
        return finish(program, out, err, exit_ok);
    }

    Console console(out, options->encoding.value_or(platform.locale_encoding), platform.stdout_can_clear,
                    platform.stdout_is_terminal);
    // Tested before the race option, so a race given together with stats selects whose statistics
    // are shown and makes no character.
    if (options->stats) {
        write_stats(program, options->race, options->format, out, console);
        return finish(program, out, err, exit_ok);
    }
    if (options->race) {
        // The clearing sequence would end up inside a JSON or HTML document, so those formats skip
        // it.
        if (options->format == Format::text) console.clear_screen();
        write_characters(program, program.volume.race(*options->race), *options, platform.clock, out, console);
        return finish(program, out, err, exit_ok);
    }

    console.clear_screen();
    const MenuChoice choice = choose_from_menu(program.menu, in, console);
    // The switch below dereferences choice.entry, so the kinds that carry no entry must leave
    // here.
    if (choice.kind != MenuChoice::Kind::entry) {
        console.end_line();  // the shell's prompt then starts on a fresh line
        if (choice.kind == MenuChoice::Kind::read_error) {
            // Pushes out the prompt and the line end first, so that the message on err comes after
            // them.
            console.flush();
            err << program.volume.program << ": read error: " << choice.error << "\n";
        }
        return finish(program, out, err, exit_no_character);
    }
    switch (choice.entry->action) {
    case MenuEntry::Action::race:
        console.clear_screen();
        write_characters(program, *choice.entry->race, *options, platform.clock, out, console);
        break;
    // A menu holding a thanks entry must also set show_thanks, which is called here without a
    // test.
    case MenuEntry::Action::thanks: program.menu.show_thanks(console); break;
    case MenuEntry::Action::quit:
        console.clear_screen();
        console.put_text(goodbye_line);
        break;
    }
    return finish(program, out, err, exit_ok);
}

}  // namespace hahmot
