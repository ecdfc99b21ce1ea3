#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game_proto.pb.h"

namespace Game::DebugPanel {

// The arguments the developer panel's commands read from the input row's text. Each fails with
// ArgumentException (naming what it expected) before anything is sent.
class DebugCommandArgs {
public:
    // "attack;defence", each a comma list or "null" (no team item of that side).
    static std::vector<PBattleTeamItems> ArenaTeams(std::string_view text);

    struct BoosterArgs {
        std::string kind;
        PBoosterSourceType sourceType = PBoosterSourceType_None;
    };
    // "kind" or "kind;sourceType"; an empty source type is None.
    static BoosterArgs Booster(std::string_view text);

    struct RegenUseArgs {
        bool flag = false;
        std::vector<std::string> kinds;
    };
    // "0" or "1", then optionally a space and a comma list of kinds.
    static RegenUseArgs RegenUse(std::string_view text);

    struct HealPetArgs {
        std::string kind;
        std::optional<std::int32_t> amount;
    };
    // "kind" or "kind amount".
    static HealPetArgs HealPet(std::string_view text);

    struct TimeCoefArgs {
        std::int32_t groupId = 0;
        float timeCoef = 1.0f;
    };
    // "groupId timeCoef".
    static TimeCoefArgs TimeCoef(std::string_view text);

    struct LevelupArgs {
        std::int32_t version = 2;
        std::int32_t firstLevel = 0;
        std::int32_t lastLevel = 0;
    };
    // "version level" or "version first;last" (version 1 or 2); a range whose first level is greater is empty.
    static LevelupArgs Levelup(std::string_view text);

    // The experience that takes a player of `level` with `exp` to the next level: the experience of the
    // promotion entry at position `level`, less `exp`, less one more with `minusOne`. A level past the list (the
    // top level) or a result below zero fails.
    static std::int32_t ExpToNextLevel(std::int32_t level, std::int32_t exp,
                                       const google::protobuf::RepeatedPtrField<PUserPromotionLevelInfo>& promotions,
                                       bool minusOne);

    // A number that must name a value of the enumeration; "Unexpected <name>:<n>" otherwise.
    static PHUDButtonType HudButtonType(std::int32_t value);
    static PBoosterSourceType BoosterSourceType(std::int32_t value);
    static PArenaTeamType ArenaTeamType(std::int32_t value);

    static std::vector<std::string> Split(std::string_view text, char separator, bool removeEmpty);
};

} // namespace Game::DebugPanel
