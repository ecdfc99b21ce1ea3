#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "game_proto.pb.h"

namespace Game {
class User;
}

namespace Game::DebugOverlays {

// The developer's overlay of where the game stands: the player's current and previous stage, the location and
// room shown, and whether the room's light comes from baked maps. The room map feeds the room, start-up the
// stage; a toggle of the scene shows and hides it.
class DebugInfo final : public Engine::Component {
public:
    enum class BakedMode : std::int32_t { NotBaked = 0, BakedRoom = 1, BakedFullMap = 2 };

    Engine::Ref<Engine::Text> bakedLabel;
    Engine::Ref<Engine::Text> locationNameLabel;
    Engine::Ref<Engine::Text> stageLabel;

    void SetBaked(BakedMode bakedMode);
    void SetRoom(const std::string& locationName, const std::string& roomKind);
    // Subscribes to the current player's stage, once per player: a call for the player already followed does
    // nothing, one after the player was replaced follows the new one. Without a player it waits for a later call.
    void SubscribesUser();
    void DisplayFromToggle(const Engine::Toggle& toggle);
    void Hide();

    const std::optional<PStage>& CurrentStage() const { return currentStage; }
    const std::optional<PStage>& PrevStage() const { return prevStage; }
    bool IsInitUser() const { return isInitUser; }

    static std::string StageText(const std::optional<PStage>& stage);
    static const char* BakedModeName(BakedMode mode);

protected:
    void OnDestroy() override { stageSubscription.Dispose(); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void OnStage(PStage stage);
    void RefreshStage();

    std::optional<PStage> currentStage;
    std::optional<PStage> prevStage;
    bool isInitUser = false;
    std::weak_ptr<User> subscribedUser;
    Engine::Subscription stageSubscription;
};

class DebugInfoSingleton final : public ComponentMonoSingleton<DebugInfoSingleton, DebugInfo> {
public:
    bool IsAddComponentSupported() const override { return false; }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<DebugInfoSingleton>();
    }
};

} // namespace Game::DebugOverlays
