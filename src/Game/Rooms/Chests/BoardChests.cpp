/*
 * Brings up the user's board chests in turn: ShowNext hands itself to the displayed chest as its
 * finish callback, so a completed take leads to the next.
 */
#include "Game/Rooms/Chests/BoardChests.h"

#include <exception>

#include "Game/Model/Booster/Booster.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Rooms/Chests/Chest.h"
#include "Game/Utils/Logger.h"

namespace Game::Rooms::Chests {

namespace {

const Logger& logger()
{
    static const Logger& instance = Logger::Create("BoardChests");
    return instance;
}

} // namespace

bool BoardChests::ShowNext()
{
    // A standing chest counts as success, so repeated calls never put up a second one.
    if (Chest::HasActiveChest()) return true;
    const User* user = UserHolder::User();
    if (!user || user->BoardChests().empty()) return false;
    const auto& booster = user->BoardChests().front();
    try {
        Chest* chest = Chest::InstantiateFromResources(booster);
        chest->Display([] { ShowNext(); });
        return true;
    } catch (const std::exception& error) {
        // InstantiateFromResources throws on a missing template or component; that ends here as
        // false.
        logger().LogError("The board chest " + booster->Kind() + " cannot be shown: " + error.what());
        return false;
    }
}

} // namespace Game::Rooms::Chests
