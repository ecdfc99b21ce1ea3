#include "Game/UI/Dialogs/Characters/PetDialogsServices.h"

#include <fmt/format.h>

#include "Game/Global/Translator.h"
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

void Stop(std::string_view call)
{
    OpenersLogger().LogWarning(fmt::format("stop because no card dialogs yet: {0}", call));
}

Engine::Task<void> SendThroughGameServer(std::shared_ptr<IRequest> request)
{
    co_await GameServer::Singleton().SendRequest(std::move(request));
}

} // namespace

void AbsentPetDialogsOpeners::DisplaySkillDialog(const std::string& kind)
{
    Stop(fmt::format("DisplaySkillDialog({0})", kind));
}

void AbsentPetDialogsOpeners::DisplayAbilityInfoDialog(std::function<std::shared_ptr<BaseCard>()> card,
                                                       std::shared_ptr<CharacterUIAdapter> adapter)
{
    (void)adapter;
    auto current = card ? card() : nullptr;
    Stop(fmt::format("DisplayAbilityInfoDialog({0})", current ? current->Kind() : std::string("null")));
}

AbilityPanelInfo AbsentPetDialogsOpeners::CreateAbilityInfo(std::function<std::shared_ptr<BaseCard>()> card,
                                                            std::shared_ptr<CharacterUIAdapter> adapter)
{
    (void)adapter;
    AbilityPanelInfo info;
    auto current = card ? card() : nullptr;
    if (!current) return info;
    info.Name = Translator::Singleton().Translate(current->Kind());
    info.Level = current->Level();
    info.IsLocked = current->IsLocked();
    info.IsPassive = current->Type() == PBaseCardType_Passive;
    info.Description = Translator::Singleton().Translate(current->Kind() + "_desc");
    if (const PUpgradeCost* cost = current->GetUpgradeCost(); cost && cost->resources_size() > 0)
        info.UpgradeCostAmount = static_cast<int>(cost->resources(0).count());
    return info;
}

PetDialogsServices::PetDialogsServices()
    : openers(std::make_shared<AbsentPetDialogsOpeners>()), levelup(std::make_shared<AbsentLevelupDialogs>()),
      sender(&SendThroughGameServer)
{
}

Engine::Task<void> PetDialogsServices::SendRequest(std::shared_ptr<IRequest> request)
{
    return Singleton().sender(std::move(request));
}

std::shared_ptr<IPetDialogsOpeners> PetDialogsServices::SetOpeners(std::shared_ptr<IPetDialogsOpeners> value)
{
    if (!value) value = std::make_shared<AbsentPetDialogsOpeners>();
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
