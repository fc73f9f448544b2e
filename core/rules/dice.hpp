#pragma once

#include <cstdint>

namespace hahmot {

/// The seeds 0 to 65535: every character a race can have.
inline constexpr std::uint32_t seed_count = 65536;

/// The source of every die a character takes. Generation draws through this
/// seam so that a test can script the dice.
class Dice {
public:
    virtual ~Dice() = default;
    /// Restart the sequence from a 16-bit seed.
    virtual void seed_dice(std::uint16_t seed) = 0;
    /// One die: a whole number from 1 to faces. REQUIRES: 1 <= faces <= 32767
    virtual std::int16_t roll_die(std::int16_t faces) = 0;
};

/// The game's own generator: a 32-bit linear congruential generator whose
/// 15-bit outputs are taken modulo the number of faces, without rejection.
class LcgDice final : public Dice {
public:
    static constexpr std::uint32_t multiplier = 22695477;
    static constexpr std::uint32_t increment = 1;

    void seed_dice(std::uint16_t seed) override { state_ = seed; }

    /// Advance one step and return bits 16 to 30 of the state: 0 to 32767.
    std::uint16_t next_random()
    {
        state_ = state_ * multiplier + increment;  // wraps modulo 2^32
        return static_cast<std::uint16_t>((state_ >> 16) & 0x7FFF);
    }

    std::int16_t roll_die(std::int16_t faces) override
    {
        return static_cast<std::int16_t>(next_random() % faces + 1);
    }

private:
    std::uint32_t state_ = 0;
};

}  // namespace hahmot
