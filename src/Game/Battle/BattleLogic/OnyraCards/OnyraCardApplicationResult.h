#pragma once

#include <memory>
#include <string>
#include <variant>

#include "Game/Battle/BattleLogic/BattleForward.h"

namespace Game::BattleLogic::OnyraCards {

// What a cast came to: refused (nothing happened), played (the projectiles to fly), or a message to show over
// the card (a translation key such as "no_enemies").
struct OnyraCardApplicationResult {
    enum class Kind : int { Reject = 0, Play = 1, ShowMessage = 2 };

    OnyraCardApplicationResult() = default;
    explicit OnyraCardApplicationResult(std::shared_ptr<BattleLogic::Projectiles> projectiles)
        : ResultKind(Kind::Play), Data(std::move(projectiles))
    {
    }
    explicit OnyraCardApplicationResult(std::string message) : ResultKind(Kind::ShowMessage), Data(std::move(message))
    {
    }

    static const OnyraCardApplicationResult Reject;

    bool IsApplied() const { return ResultKind == Kind::Play; }
    // The shot of a played card, else null.
    std::shared_ptr<BattleLogic::Projectiles> Projectiles() const
    {
        const auto* shot = std::get_if<std::shared_ptr<BattleLogic::Projectiles>>(&Data);
        return shot ? *shot : nullptr;
    }
    // The message key of a ShowMessage result, else empty.
    std::string Message() const
    {
        const auto* message = std::get_if<std::string>(&Data);
        return message ? *message : std::string();
    }

    Kind ResultKind = Kind::Reject;
    std::variant<std::monostate, std::shared_ptr<BattleLogic::Projectiles>, std::string> Data;
};

inline const OnyraCardApplicationResult OnyraCardApplicationResult::Reject{};

} // namespace Game::BattleLogic::OnyraCards
