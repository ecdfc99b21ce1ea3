/*
 * Holds the one shared pointer to the start-hex patterns in a function-local static, which Init
 * replaces and FightersPositions hands out by reference; InitFromResources parses the text
 * resource and stores the result through Init.
 */
#include "Game/Battle/BattleLogic/BattleSettings.h"

#include <exception>

#include "Engine/Resources/Resources.h"
#include "Game/Battle/BattleLogic/FightersPositions.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleLogic {

namespace {

std::shared_ptr<const BattleLogic::FightersPositions>& Positions()
{
    static std::shared_ptr<const BattleLogic::FightersPositions> positions;
    return positions;
}

} // namespace

const std::shared_ptr<const BattleLogic::FightersPositions>& BattleSettings::FightersPositions()
{
    return Positions();
}

void BattleSettings::Init(std::shared_ptr<const BattleLogic::FightersPositions> positions)
{
    Positions() = std::move(positions);
}

bool BattleSettings::InitFromResources()
{
    const auto text = Engine::Resources::LoadText("fighters_positions");
    if (!text) {
        Logger::LogErrorStatic("fighters positions: the resource \"fighters_positions\" is missing");
        return false;
    }
    try {
        // Parse finishes before Init is entered, so text that makes it throw leaves the patterns
        // set earlier in place.
        Init(BattleLogic::FightersPositions::Parse(*text));
        return true;
    } catch (const std::exception& e) {
        Logger::LogErrorStatic(std::string("fighters positions: ") + e.what());
        return false;
    }
}

} // namespace Game::BattleLogic
