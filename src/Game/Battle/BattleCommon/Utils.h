#pragma once

#include <string_view>

#include "Game/Battle/BattleCommon/Tag.h"

namespace Game::BattleCommon {

// Small shared rules of the battle content.
class Utils {
public:
    // Rounds half away from zero (2.5 -> 3, -2.5 -> -3). Values beyond the int range saturate and NaN gives
    // 0, where a plain conversion would be undefined.
    // Inline: every damage, heal and endurance spend rounds, and the call cost as much as the rounding.
    // Inside the int range (less one at each end, so that the step below cannot leave it) the rounding is done
    // on the truncation, one instruction: the library's round is a call of some twenty. What the truncation
    // leaves is exact, so halves are told exactly.
    static int Round(double value)
    {
        if (value > -2147483647.0 && value < 2147483647.0) [[likely]] {
            const int truncated = static_cast<int>(value);
            const double fraction = value - static_cast<double>(truncated);
            if (fraction >= 0.5) return truncated + 1;
            if (fraction <= -0.5) return truncated - 1;
            return truncated;
        }
        return RoundOutside(value);
    }

    // One tag from its text: the name in any letter case, or its decimal number, with surrounding white
    // space ignored. Anything else (an empty text, an unknown name, a number outside the enumeration, several
    // names joined by commas) fails with InvalidCastException "Try parse tag [" + text + "]". Tags are not bit
    // flags: joining names would add their numbers into some other tag (or none), so such texts are refused.
    static Tag ParseTag(std::string_view text);

private:
    // NaN and the values at or beyond the int range's ends.
    static int RoundOutside(double value);
};

} // namespace Game::BattleCommon
