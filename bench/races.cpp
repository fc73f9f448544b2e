#include "bench/races.hpp"

#include <utility>

#include "console/menu.hpp"
#include "console/volume1_menu.hpp"
#include "console/volume2_menu.hpp"

namespace hahmot::bench {

namespace {

// Benchmark names are ASCII: the only other letters the programs print are
// ä, ö, Ä and Ö, which become a, o, A and O.
std::string ascii(std::string_view utf8)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] == '\xC3' && i + 1 < utf8.size()) {
            switch (utf8[++i]) {
            case '\xA4': out += 'a'; continue;
            case '\xB6': out += 'o'; continue;
            case '\x84': out += 'A'; continue;
            case '\x96': out += 'O'; continue;
            default: out += '_'; continue;
            }
        }
        out += static_cast<unsigned char>(utf8[i]) < 0x80 ? utf8[i] : '_';
    }
    return out;
}

}  // namespace

std::vector<BenchRace> bench_races()
{
    std::vector<BenchRace> races;
    const std::pair<const ConsoleVolume*, const char*> programs[] = {{&volume1::console_volume, "ag"},
                                                                     {&volume2::console_volume, "ho"}};
    for (const auto& [program, short_name] : programs) {
        for (std::size_t n = 1; n <= program->volume.size(); ++n) {
            const RaceProfile& race = program->volume.race(n);
            races.push_back({program, short_name, n, &race, std::string(short_name) + "/" + ascii(race.name)});
        }
    }
    return races;
}

}  // namespace hahmot::bench
