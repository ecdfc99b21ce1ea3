#pragma once

#include <string_view>

#include "Game/Battle/BattleCommon/Tag.h"

namespace Game::BattleCommon {

// Small shared rules of the battle content.
class Utils {
public:
    // Rounds half away from zero (2.5 -> 3, -2.5 -> -3). Values beyond the int range saturate and NaN gives
    // 0, where a plain conversion would be undefined.
    static int Round(double value);

    // One tag from its text: the name in any letter case, or its decimal number, with surrounding white
    // space ignored. Anything else (an empty text, an unknown name, a number outside the enumeration, several
    // names joined by commas) fails with InvalidCastException "Try parse tag [" + text + "]". Tags are not bit
    // flags: joining names would add their numbers into some other tag (or none), so such texts are refused.
    static Tag ParseTag(std::string_view text);
};

} // namespace Game::BattleCommon
