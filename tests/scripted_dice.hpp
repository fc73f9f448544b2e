#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "core/rules/dice.hpp"

namespace hahmot::testing {

/// Dice that hand out a script of (faces, value) draws in order and fail the
/// test when a draw asks for other faces than the script expects, or when the
/// script runs out: a test then pins both the values and the order of draws.
class ScriptedDice final : public Dice {
public:
    struct Draw {
        std::int16_t faces;
        std::int16_t value;
    };

    ScriptedDice() = default;
    explicit ScriptedDice(std::vector<Draw> script) : script_(script.begin(), script.end()) {}

    void push(std::int16_t faces, std::int16_t value) { script_.push_back({faces, value}); }

    void seed_dice(std::uint16_t) override {}

    std::int16_t roll_die(std::int16_t faces) override
    {
        ++drawn_;
        if (script_.empty()) {
            ADD_FAILURE() << "draw " << drawn_ << " of a d" << faces << " is past the end of the script";
            return 1;
        }
        const Draw next = script_.front();
        script_.pop_front();
        EXPECT_EQ(faces, next.faces) << "draw " << drawn_ << " asked for other faces than the script";
        return next.value;
    }

    /// Draws left in the script.
    std::size_t remaining() const { return script_.size(); }
    /// Draws taken so far.
    int drawn() const { return drawn_; }

private:
    std::deque<Draw> script_;
    int drawn_ = 0;
};

}  // namespace hahmot::testing
