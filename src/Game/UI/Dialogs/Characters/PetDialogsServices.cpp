/*
 * Gives the pet dialogs replaceable access to what lies outside them: the card dialogs, the
 * level-up queue and the sending of requests. One PetDialogsServices singleton holds an
 * implementation of each, starts with defaults, and lets the setters swap them. The default
 * openers reach a dialog through TryOpen, which turns a missing dialog or a std::exception into a
 * logged error.
 */
#include "Game/UI/Dialogs/Characters/PetDialogsServices.h"

#include <fmt/format.h>

#include "Game/UI/Dialogs/Characters/AbilityInfoDialog.h"
#include "Game/UI/Dialogs/Characters/AbilityInfoDialogModels.h"
#include "Game/UI/Dialogs/Characters/SkillDialogScript.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Game/Net/Requests/IRequest.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/Utils/Logger.h"

namespace Game::Dialogs {

namespace {

const Logger& OpenersLogger()
{
    static const Logger& logger = Logger::Create("PetDialogsOpeners");
    return logger;
}

// A dialog missing from the scenes (no main UI) is said and opens nothing. Its holder is not asked then: asked
// with no dialog built it would make an empty holder of its own, which would hide the dialog built later.
template <class Holder, class Open>
void TryOpen(std::string_view dialog, Open open)
{
    // A registered singleton is enough; the scene search, disabled holders included, runs when
    // there is none yet.
    if (!Holder::HasSingleton() &&
        Engine::Runtime::Current().Scenes().FindObjectsOfTypeIncludingDisabled<Holder>().empty()) {
        OpenersLogger().LogError(fmt::format("the {0} does not open: there is none in the scenes", dialog));
        return;
    }
    // Fetching the dialog is inside the try too, so a failure there or in its Display ends as one
    // error line.
    try {
        open(Holder::Component());
    } catch (const std::exception& e) {
        OpenersLogger().LogError(fmt::format("the {0} does not open: {1}", dialog, e.what()));
    }
}

// The request comes by value, so the coroutine has its own pointer even if the caller drops
// theirs.
Engine::Task<void> SendThroughGameServer(std::shared_ptr<IRequest> request)
{
    co_await GameServer::Singleton().SendRequest(std::move(request));
}

} // namespace

void CardDialogsOpeners::DisplaySkillDialog(const std::string& kind)
{
    TryOpen<SkillDialogScriptSingleton>("skill card dialog", [&](SkillDialogScript& dialog) { dialog.Display(kind); });
}

void CardDialogsOpeners::DisplayAbilityInfoDialog(std::function<std::shared_ptr<BaseCard>()> card,
                                                  std::shared_ptr<CharacterUIAdapter> adapter)
{
    // Capturing by reference and moving out works because TryOpen calls the lambda at most once,
    // before it returns.
    TryOpen<AbilityInfoDialogSingleton>(
        "ability info dialog", [&](AbilityInfoDialog& dialog) { dialog.Display(std::move(card), std::move(adapter)); });
}

AbilityPanelInfo CardDialogsOpeners::CreateAbilityInfo(std::function<std::shared_ptr<BaseCard>()> card,
                                                       std::shared_ptr<CharacterUIAdapter> adapter)
{
    AbilityPanelInfo info;
    // Without a card the panel gets the defaults: empty texts, level 0, not locked, no cost.
    if (!card || !card()) return info;
    const std::shared_ptr<IAbilityInfoModel> model = AbilityInfoDialog::CreateModel(card, std::move(adapter));
    info.Name = model->Name();
    info.Level = model->Level();
    info.IsLocked = model->IsLocked();
    info.IsPassive = model->Card()->Type() == PBaseCardType_Passive;
    info.CharacteristicsDescription = model->CharacteristicsDescription();
    info.Description = model->Description();
    info.WhatsNewDescription = model->WhatsNewDescription();
    // A missing cost or amount leaves the optional empty, which is not the same as a cost of 0.
    if (const auto& cost = model->UpgradeCost())
        if (const auto amount = cost->GetAmount()) info.UpgradeCostAmount = amount->Value();
    return info;
}

PetDialogsServices::PetDialogsServices()
    : openers(std::make_shared<CardDialogsOpeners>()), levelup(std::make_shared<AbsentLevelupDialogs>()),
      sender(&SendThroughGameServer)
{
}

// The sender is looked up at the call, so a replaced one serves the next request.
Engine::Task<void> PetDialogsServices::SendRequest(std::shared_ptr<IRequest> request)
{
    return Singleton().sender(std::move(request));
}

// Null is replaced before the exchange, so Openers() can dereference without a check. The returned
// pointer keeps the old openers alive and can be passed back to restore them.
std::shared_ptr<IPetDialogsOpeners> PetDialogsServices::SetOpeners(std::shared_ptr<IPetDialogsOpeners> value)
{
    if (!value) value = std::make_shared<CardDialogsOpeners>();
    return std::exchange(Singleton().openers, std::move(value));
}

std::shared_ptr<ILevelupDialogs> PetDialogsServices::SetLevelupDialogs(std::shared_ptr<ILevelupDialogs> value)
{
    if (!value) value = std::make_shared<AbsentLevelupDialogs>();
    return std::exchange(Singleton().levelup, std::move(value));
}

PetDialogsServices::RequestSender PetDialogsServices::SetRequestSender(RequestSender value)
{
    if (!value) value = &SendThroughGameServer;
    return std::exchange(Singleton().sender, std::move(value));
}

} // namespace Game::Dialogs
