/*
 * Three labels are written here, and one that is absent is skipped. Stage values arrive through a
 * subscription on the user: OnStage shifts the current stage into the previous one, and
 * RefreshStage logs and draws both. DisplayFromToggle subscribes, shows the object and, if no
 * stage has arrived by then, reads one from the user directly. The subscription's callback
 * captures this, so it is disposed of before a new one is made and when the component is
 * destroyed.
 */
#include "Game/UI/Debug/DebugInfo.h"

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Protocol/MessageNames.h"
#include "Game/Utils/Logger.h"

namespace Game::DebugOverlays {

namespace {
Logger& logger()
{
    static Logger& instance = Logger::Create("DebugInfo");
    return instance;
}
} // namespace

const char* DebugInfo::BakedModeName(BakedMode mode)
{
    switch (mode) {
    case BakedMode::NotBaked:
        return "NotBaked";
    case BakedMode::BakedRoom:
        return "BakedRoom";
    case BakedMode::BakedFullMap:
        return "BakedFullMap";
    }
    return "NotBaked";
}

std::string DebugInfo::StageText(const std::optional<PStage>& stage)
{
    // No stage gives empty text, so the first refresh for a user ends in "prevStage : " with
    // nothing after it.
    if (!stage) return {};
    // A number the enum has no name for is shown as digits.
    if (const auto* value = PStage_descriptor()->FindValueByNumber(*stage)) return Protocol::EnumValueShortName(*value);
    return std::to_string(static_cast<int>(*stage));
}

void DebugInfo::SetBaked(BakedMode bakedMode)
{
    Engine::Text* label = bakedLabel.Get();
    if (!label) return;
    const char* color = bakedMode == BakedMode::NotBaked ? "red" : "green";
    label->SetText(fmt::format("<color={0}>{1}</color>", color, BakedModeName(bakedMode)));
}

void DebugInfo::SetRoom(const std::string& locationName, const std::string& roomKind)
{
    if (Engine::Text* label = locationNameLabel.Get()) label->SetText(locationName + ": " + roomKind);
}

void DebugInfo::SubscribesUser()
{
    const std::shared_ptr<User> user = UserHolder::SharedUser();
    // The flag alone would keep the overlay on a replaced user, so the followed object is compared
    // too.
    if (isInitUser && subscribedUser.lock() == user) return;
    // Leaving before the disposal keeps the old stages on show while there is no user.
    if (!user) return;
    stageSubscription.Dispose();
    // A new player's history starts empty: its stages are not the old player's.
    currentStage.reset();
    prevStage.reset();
    // Held weakly, so the overlay does not keep a replaced user alive.
    subscribedUser = user;
    isInitUser = true;
    stageSubscription = user->StageRP().Subscribe([this](const PStage& stage) { OnStage(stage); });
}

void DebugInfo::OnStage(PStage stage)
{
    // This must precede the next assignment; the other way round both would hold the new stage.
    prevStage = currentStage;
    currentStage = stage;
    RefreshStage();
}

void DebugInfo::RefreshStage()
{
    logger().Log(fmt::format("Update STAGE from {0} to {1} ", StageText(prevStage), StageText(currentStage)));
    if (Engine::Text* label = stageLabel.Get()) {
        label->SetText(fmt::format("<color=green>currentStage : {0}</color>; prevStage : {1}", StageText(currentStage),
                                   StageText(prevStage)));
    }
}

void DebugInfo::DisplayFromToggle(const Engine::Toggle& toggle)
{
    if (!toggle.IsOn()) {
        Hide();
        return;
    }
    SubscribesUser();
    GetGameObject().SetActive(true);
    // A stage that is already there was drawn when it was set.
    if (currentStage) return;
    const User* user = UserHolder::User();
    if (!user) {
        logger().LogWarning("stop because no user for the stage");
        return;
    }
    currentStage = user->Stage();
    RefreshStage();
}

void DebugInfo::Hide()
{
    GetGameObject().SetActive(false);
}

Engine::Component* DebugInfo::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<DebugInfo>();
    // Stages and subscription stay behind: the callback is bound to the source object, so the copy
    // must subscribe for itself.
    copy->bakedLabel = bakedLabel;
    copy->locationNameLabel = locationNameLabel;
    copy->stageLabel = stageLabel;
    return copy;
}

void DebugInfo::RemapReferences(const Engine::CloneMap& map)
{
    bakedLabel = map.Remap(bakedLabel);
    locationNameLabel = map.Remap(locationNameLabel);
    stageLabel = map.Remap(stageLabel);
}

} // namespace Game::DebugOverlays
