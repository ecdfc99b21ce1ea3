#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/Subsystems/Pools/ObjectPool.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/Subsystems/Tickable/TickableManager.h"
#include "Game/UI/Framework/FlyingMessages/FlyingMessageView.h"

namespace Engine {
class Canvas;
class RectTransform;
} // namespace Engine

namespace Game {
class FlyingMessagesManagerSettings;
class FlyingMessageSkin;
class FlyingMessageSkinsBank;
class FlyingMessageEmitterSettings;
class FlyingMessageEmitterSettingsBank;
} // namespace Game

namespace Game::Presentation::Messages {

// Short floating texts over things on screen, drawn from a pool of views under one container of the floating
// messages' canvas. Texts over one target with one emitter preset form a group: the first sits on the target's
// point, each next one on the next of the emitter's offsets, and after the last the cycle starts over while the
// group has texts on screen. Offsets and speeds are in pixels of the settings' reference resolution.
class FlyingMessagesManager final : public MonoSingleton<FlyingMessagesManager> {
public:
    using TargetPositionFunction = FlyingMessageViewModel::TargetPositionFunction;
    using IsTargetAvailableFunction = FlyingMessageViewModel::IsTargetAvailableFunction;

    static constexpr const char* ContainerName = "FlyingMessagesContainer";
    static constexpr int InitialCapacity = 10;

    // Equal for the same target and the very same emitter preset.
    struct MessagesGroupKey {
        const void* Target = nullptr;
        const FlyingMessageEmitterSettings* EmitterSettings = nullptr;

        friend bool operator==(const MessagesGroupKey&, const MessagesGroupKey&) = default;
        std::string ToString() const;
    };

    struct MessagesGroup {
        MessagesGroupKey Key;
        std::vector<Engine::Ref<FlyingMessageView>> Messages;
        // The place in the offset cycle of the group's latest text.
        int OffsetIndex = 0;
    };

    // The group of that id, made when missing.
    void DisplayMessage(int tickableGroupId, const void* target, TargetPositionFunction targetPosition,
                        IsTargetAvailableFunction isTargetAvailable, std::string text, const FlyingMessageSkin& skin,
                        const FlyingMessageEmitterSettings& emitterSettings);
    // The text's flight runs on `tickableGroup`: it slows, pauses and resumes with it.
    void DisplayMessage(TickableManager::Group& tickableGroup, const void* target,
                        TargetPositionFunction targetPosition, IsTargetAvailableFunction isTargetAvailable,
                        std::string text, const FlyingMessageSkin& skin,
                        const FlyingMessageEmitterSettings& emitterSettings);
    // At the screen's centre in the UI group, with the damage skin and emitter.
    void DisplaySimpleFlyingMessage(std::string str, const void* messagesTarget);
    // Makes `count` views ahead of use; a negative count is an error naming "count".
    void Prewarm(int count);
    // Other settings in place of the shared asset (a test's, a variant's), checked as at creation; only before
    // the first view is made (InvalidOperationException after).
    void UseSettings(std::shared_ptr<const FlyingMessagesManagerSettings> value);
    // Hides or shows every text at once; the texts go on flying and ending meanwhile.
    void SetEnabledForContainerCanvas(bool enabled);

    const std::vector<MessagesGroup>& InUseMessagesGroups() const { return inUseMessagesGroups; }
    int InUseMessagesGroupsCount() const { return static_cast<int>(inUseMessagesGroups.size()); }
    int FreeCount() const { return messagePool ? messagePool->FreeCount() : 0; }
    int InUseCount() const { return messagePool ? messagePool->InUseCount() : 0; }
    int TotalCount() const { return messagePool ? messagePool->TotalCount() : 0; }

    // Null when the settings were refused: the manager then shows nothing, with a warning per call.
    const FlyingMessagesManagerSettings* Settings() const { return settings; }
    // The settings' banks; InvalidOperationException when the settings were refused.
    const FlyingMessageSkinsBank& SkinsBank() const;
    const FlyingMessageEmitterSettingsBank& EmitterSettingsBank() const;
    Engine::RectTransform* Container() const { return container.Get(); }
    Engine::Canvas* ContainerCanvas() const { return containerCanvas.Get(); }

protected:
    // Refuses settings whose reference resolution has a side of 0 or less: every offset and speed divides by it.
    void Awake() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<FlyingMessagesManager>();
    }

private:
    using Pool = Subsystems::Pools::ObjectPool<Engine::Ref<FlyingMessageView>>;

    void TakeSettings(const FlyingMessagesManagerSettings& taken);
    bool IsReady(const char* operation) const;
    Engine::Ref<FlyingMessageView> CreateView();
    MessagesGroup& GroupOf(const MessagesGroupKey& key);
    Engine::Vector2 CalcOffset(MessagesGroup& group, const FlyingMessageEmitterSettings& emitterSettings) const;
    void OnMessageEnded(FlyingMessageView& view);

    std::vector<MessagesGroup> inUseMessagesGroups;
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::RectTransform> container;
    Engine::Ref<Engine::Canvas> containerCanvas;
    const FlyingMessagesManagerSettings* settings = nullptr;
    std::shared_ptr<const FlyingMessagesManagerSettings> ownSettings;
    std::unique_ptr<Pool> messagePool;
    std::unordered_map<const FlyingMessageView*, Engine::Subscription> endSubscriptions;
};

} // namespace Game::Presentation::Messages
