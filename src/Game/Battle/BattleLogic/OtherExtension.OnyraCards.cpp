/*
 * Reads a card's healing amount from its argument bag and its charges from its energy; a healing
 * request on unusable data is logged and answered with 0.
 */
#include <fmt/format.h>

#include "Game/Battle/BattleLogic/IOnyraData.h"
#include "Game/Extensions/OtherExtension.h"
#include "Game/Utils/Logger.h"

namespace Game {

int OtherExtension::Healing(const BattleLogic::IOnyraCardData* onyraCardData)
{
    if (!onyraCardData) {
        Logger::LogErrorStatic("null onyraCardData");
        return 0;
    }
    const auto& args = onyraCardData->Args();
    // An empty bag is what a card without arguments carries.
    if (args.IsEmpty()) {
        Logger::LogErrorStatic(
            fmt::format("null {0}, kind='{1}', level={2}", "args", onyraCardData->Kind(), onyraCardData->Level()));
        return 0;
    }
    // The test is for the key's presence, not its value: a "health" of 0 is returned as 0 and
    // "heal" is not consulted. With both keys present, "health" wins.
    if (auto health = args.TryGetInt("health")) return *health;
    if (auto heal = args.TryGetInt("heal")) return *heal;
    Logger::LogErrorStatic(
        fmt::format("no key in {0}, kind='{1}', level={2}", "args", onyraCardData->Kind(), onyraCardData->Level()));
    return 0;
}

int OtherExtension::CalcCurCharges(const BattleLogic::IOnyraCardData& onyraCardData)
{
    return CalcCurCharges(onyraCardData.Energy(), onyraCardData.EnergyInCharge());
}

} // namespace Game
