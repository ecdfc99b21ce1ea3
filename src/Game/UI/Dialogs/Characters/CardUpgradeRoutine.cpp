/*
 * Derives the button look and the local refusal from one shared calculation, so both agree for the
 * same card and resources, then sends the upgrade as a coroutine. Send does not check the card
 * again; a caller that wants the refusal shown without a request runs PreCheck first.
 */
#include "Game/UI/Dialogs/Characters/CardUpgradeRoutine.h"

#include <exception>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "Game/Net/Requests/Cards/UpgradeCardEntityRequest.h"
#include "Game/UI/Dialogs/Characters/AbilityInfoDialog.h"
#include "Game/UI/Dialogs/Characters/PetDialogsServices.h"
#include "Game/UI/Framework/Root/MainUI.h"
#include "Game/Utils/Logger.h"

namespace Game::Dialogs {

BaseCard::UpgradeResult CardUpgradeRoutine::Check(const BaseCard& card, bool& isEnabled)
{
    BaseCard::UpgradeResult result = AbilityInfoDialog::CalcUpgradeResult(card);
    isEnabled = MainUISingleton::IsUpgradeButtonEnabled(result.Type());
    return result;
}

bool CardUpgradeRoutine::PreCheck(const BaseCard& card, BaseCard::UpgradeResultType& type)
{
    const BaseCard::UpgradeResult result = AbilityInfoDialog::CalcUpgradeResult(card);
    // Written before the visual is tried, so the caller has the type on refusal too.
    type = result.Type();
    return !MainUISingleton::TryShowVisualIfUpgradeFailed(result);
}

Engine::Task<bool> CardUpgradeRoutine::Send(const BaseCard& card, const std::optional<std::string>& petKind,
                                            const DisplayCheck& isSameDisplay, const Logger& logger)
{
    // Made before the first wait: the card may change or go while the request is out.
    auto request = std::make_shared<UpgradeCardEntityRequest>(card.ProtoData(), petKind);
    try {
        co_await PetDialogsServices::SendRequest(request);
    } catch (const std::exception& error) {
        logger.LogWarning(fmt::format("the upgrade was refused: {0}", error.what()));
        co_return false;
    }
    // An empty check counts as a display that still stands; calling an empty std::function would
    // throw.
    if (isSameDisplay && !isSameDisplay()) {
        logger.LogWarning("stop because the display ended while the upgrade was sent");
        co_return false;
    }
    co_return true;
}

} // namespace Game::Dialogs
