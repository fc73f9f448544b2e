// A character is made without the heap: this executable replaces the global
// operator new, through which every allocation of the standard library's
// containers and strings goes, with one that counts, and makes every race's
// character for every seed between two readings of the count.

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>

#include "core/rules/dice.hpp"
#include "core/rules/generation.hpp"
#include "core/rules/hit_locations.hpp"
#include "volume1/volume.hpp"
#include "volume2/volume.hpp"

namespace {

std::atomic<std::size_t> allocations{0};

// Where a test's string is put so that it, and so its heap text, must exist.
const std::string* volatile kept = nullptr;

void* counted(std::size_t size, std::size_t alignment)
{
    ++allocations;
    const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
    void* p = alignment <= alignof(std::max_align_t) ? std::malloc(size == 0 ? 1 : size)
                                                      : std::aligned_alloc(alignment, rounded == 0 ? alignment : rounded);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

}  // namespace

// The array and nothrow forms of the library call these.
void* operator new(std::size_t size) { return counted(size, alignof(std::max_align_t)); }
void* operator new(std::size_t size, std::align_val_t alignment)
{
    return counted(size, static_cast<std::size_t>(alignment));
}
// Out of line: inlined, g++ sees free() take what operator new returned and
// warns of a mismatch it cannot see is malloc's.
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace hahmot {
namespace {

// Without this the count could read 0 because the replacement was never linked in.
TEST(Allocations, TheCountSeesTheHeap)
{
    const std::size_t before = allocations;
    const std::string text(100, 'x');
    kept = &text;
    EXPECT_GT(allocations - before, 0u);
    kept = nullptr;
}

// Every seed of every race of both volumes, with the layout laid out once as
// a run does and with the layout laid out for the one character.
TEST(Allocations, NoneToMakeACharacter)
{
    for (const Volume* volume : {&volume1::volume, &volume2::volume}) {
        for (const RaceProfile* race : volume->races) {
            const HitLocationList layout = hit_location_list(*race);
            LcgDice dice;
            const std::size_t before = allocations;
            for (std::int32_t seed = 0; seed < 65536; ++seed) generate_character(*race, layout, seed, dice);
            generate_character(*race, 0, dice);
            EXPECT_EQ(allocations - before, 0u) << race->name.view();
        }
    }
}

}  // namespace
}  // namespace hahmot
