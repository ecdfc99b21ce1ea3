/*
 * Gathers what a battle starts with into one message. CreateProto moves the arguments, both teams
 * and the cards into their fields, and AbstractRequest places the result in the envelope under
 * Case.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Starts a battle: its arguments, the player's team, the enemies and the special cards taken along.
class StartBattleRequest final : public AbstractRequest<StartBattleRequest, PStartBattleRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PStartBattleRequest> Case{
        PRequest::kStartBattleRequest, &PRequest::startbattlerequest, &PRequest::mutable_startbattlerequest};

    // The team and the cards are both lists of strings, so swapping them compiles; the enemies
    // stand between them in the order of arguments.
    StartBattleRequest(PBattleArgs battleArgs, std::vector<std::string> playerTeam, std::vector<PBattleEnemy> enemies,
                       std::vector<std::string> myOnyraCards)
        : AbstractRequest(
              CreateProto(std::move(battleArgs), std::move(playerTeam), std::move(enemies), std::move(myOnyraCards)))
    {
    }

    static PStartBattleRequest CreateProto(PBattleArgs battleArgs, std::vector<std::string> playerTeam,
                                           std::vector<PBattleEnemy> enemies, std::vector<std::string> myOnyraCards)
    {
        PStartBattleRequest message;
        *message.mutable_battleargs() = std::move(battleArgs);
        // Entries keep their order and repeats are not removed. No list is checked for being
        // empty, so a battle without enemies or cards still gives a message.
        for (auto& item : playerTeam) *message.add_playerteam() = std::move(item);
        for (auto& item : enemies) *message.add_enemyteam() = std::move(item);
        for (auto& item : myOnyraCards) *message.add_myonyracards() = std::move(item);
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
