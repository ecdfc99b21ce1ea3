/*
 * Shows short texts with pooled views and spreads the texts of one target and emitter over a cycle
 * of offsets. Awake builds the container and takes the settings, which creates the pool; showing a
 * text first goes through IsReady. DisplayMessage takes a view, adds it to its group, works out
 * offset and speed as fractions of the reference resolution and starts the view. Taking a view
 * also subscribes to its Disabled event, which leads to OnMessageEnded; that returns the view to
 * the pool and removes it from its group, dropping the group with its last text.
 */
#include "Game/Presentation/Messages/FlyingMessagesManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/UI/Framework/FlyingMessages/FlyingMessagesSettings.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Presentation::Messages {

namespace {

Logger& ManagerLogger()
{
    static Logger& logger = Logger::Create("FlyingMessagesManager");
    return logger;
}

} // namespace

std::string FlyingMessagesManager::MessagesGroupKey::ToString() const
{
    return fmt::format("[MessagesGroupKey: Target={0}, EmitterSettings={1}]", Target,
                       static_cast<const void*>(EmitterSettings));
}

void FlyingMessagesManager::Awake()
{
    MonoSingleton<FlyingMessagesManager>::Awake();
    Engine::Canvas& messagesCanvas = *FlyingMessagesCanvasSingleton::Component().Canvas();
    canvas = Engine::Ref<Engine::Canvas>(&messagesCanvas);

    Engine::GameObject& holder = *Engine::GameObject::Create(ContainerName);
    auto* rect = holder.AddComponent<Engine::RectTransform>();
    holder.GetTransform().SetParent(&messagesCanvas.GetTransform(), false);
    holder.SetLayer(messagesCanvas.GetGameObject().Layer());
    // Anchors at opposite corners with no size delta make the container fill the canvas, whatever
    // its size.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    container = Engine::Ref<Engine::RectTransform>(rect);
    // The container has a canvas of its own so that SetEnabledForContainerCanvas can switch these
    // texts without touching the shared messages canvas.
    Engine::Canvas* own = holder.GetComponent<Engine::Canvas>();
    if (!own) own = holder.AddComponent<Engine::Canvas>();
    own->SetEnabled(true);
    containerCanvas = Engine::Ref<Engine::Canvas>(own);

    TakeSettings(FlyingMessagesManagerSettings::Singleton());
}

void FlyingMessagesManager::UseSettings(std::shared_ptr<const FlyingMessagesManagerSettings> value)
{
    if (!value) throw ArgumentNullException("value");
    // Existing views were made from the old settings' prototype, and replacing the settings throws
    // their pool away.
    if (TotalCount() > 0)
        throw InvalidOperationException("FlyingMessagesManager: the settings cannot change once views are made");
    // Kept because settings is a plain pointer and does not keep the object alive.
    ownSettings = std::move(value);
    TakeSettings(*ownSettings);
}

void FlyingMessagesManager::TakeSettings(const FlyingMessagesManagerSettings& taken)
{
    // Everything is cleared before the check, so refused settings leave no pool and a null
    // settings pointer, which IsReady and the bank getters test.
    settings = nullptr;
    messagePool.reset();
    endSubscriptions.clear();
    const auto reference = taken.ReferenceScreenResolution();
    if (reference.x <= 0 || reference.y <= 0) {
        ManagerLogger().LogError(fmt::format("{0}: referenceScreenResolution must be above 0 on both sides, was "
                                             "{1}x{2}; the settings are refused",
                                             FlyingMessagesManagerSettings::Path, reference.x, reference.y));
        return;
    }
    settings = &taken;
    // The three callbacks make a view, subscribe to its end when it is taken and drop that
    // subscription when it is released. A view waiting in the pool therefore has no subscription.
    messagePool = std::make_unique<Pool>(
        [this] { return CreateView(); },
        [this](const Engine::Ref<FlyingMessageView>& view) {
            FlyingMessageView* shown = view.Get();
            endSubscriptions.insert_or_assign(
                shown, shown->Disabled().Subscribe([this](FlyingMessageView& ended) { OnMessageEnded(ended); }));
        },
        [this](const Engine::Ref<FlyingMessageView>& view) { endSubscriptions.erase(view.Get()); }, InitialCapacity);
}

Engine::Ref<FlyingMessageView> FlyingMessagesManager::CreateView()
{
    const auto prototype = Engine::ObjectTemplate::Load(settings->Prototype());
    if (!prototype)
        throw KeyNotFoundException(
            fmt::format("FlyingMessagesManager: no message template at '{0}'", settings->Prototype()));
    Engine::GameObject& copy = prototype->Instantiate(&container->GetTransform());
    auto* view = copy.GetComponent<FlyingMessageView>();
    if (!view) {
        // The copy already hangs under the container, so it is destroyed before the throw and
        // leaves no stray object there.
        Engine::Object::Destroy(&copy);
        throw InvalidOperationException(fmt::format("FlyingMessagesManager: the template '{0}' has no {1}",
                                                    settings->Prototype(), "FlyingMessageView"));
    }
    return Engine::Ref<FlyingMessageView>(view);
}

bool FlyingMessagesManager::IsReady(const char* operation) const
{
    if (!settings) {
        ManagerLogger().LogWarning(fmt::format("stop because the settings were refused ({0})", operation));
        return false;
    }
    // The canvas (and the container with its views) goes with its scene; the manager may outlive it.
    if (!container) {
        ManagerLogger().LogWarning(fmt::format("stop because the container is gone ({0})", operation));
        return false;
    }
    return true;
}

const FlyingMessageSkinsBank& FlyingMessagesManager::SkinsBank() const
{
    if (!settings) throw InvalidOperationException("FlyingMessagesManager: the settings were refused");
    return settings->SkinsBank();
}

const FlyingMessageEmitterSettingsBank& FlyingMessagesManager::EmitterSettingsBank() const
{
    if (!settings) throw InvalidOperationException("FlyingMessagesManager: the settings were refused");
    return settings->EmitterSettingsBank();
}

void FlyingMessagesManager::DisplayMessage(int tickableGroupId, const void* target,
                                           TargetPositionFunction targetPosition,
                                           IsTargetAvailableFunction isTargetAvailable, std::string text,
                                           const FlyingMessageSkin& skin,
                                           const FlyingMessageEmitterSettings& emitterSettings)
{
    // The tickable group is looked up before the readiness check, so it is made even when the text
    // is then not shown.
    DisplayMessage(TickableManagerSingleton::Component().GetOrCreateGroup(tickableGroupId), target,
                   std::move(targetPosition), std::move(isTargetAvailable), std::move(text), skin, emitterSettings);
}

void FlyingMessagesManager::DisplayMessage(TickableManager::Group& tickableGroup, const void* target,
                                           TargetPositionFunction targetPosition,
                                           IsTargetAvailableFunction isTargetAvailable, std::string text,
                                           const FlyingMessageSkin& skin,
                                           const FlyingMessageEmitterSettings& emitterSettings)
{
    if (!IsReady("DisplayMessage")) return;
    const Engine::Ref<FlyingMessageView> view = messagePool->Get();
    MessagesGroup& group = GroupOf({target, &emitterSettings});
    // CalcOffset reads the group's size to recognise its first text, so the view must be in the
    // group by now.
    group.Messages.push_back(view);
    const Engine::Vector2 offset = CalcOffset(group, emitterSettings);
    // With a speed of 108 and a reference height of 1080 the view gets 0.1, a share of the height
    // instead of pixels.
    const float speed = emitterSettings.Speed() / static_cast<float>(settings->ReferenceScreenResolution().y);
    view->Display(tickableGroup, target, std::move(targetPosition), std::move(isTargetAvailable), std::move(text),
                  speed, offset, skin);
}

void FlyingMessagesManager::DisplaySimpleFlyingMessage(std::string str, const void* messagesTarget)
{
    // DisplayMessage checks again, but the banks below are read from settings before that call is
    // entered.
    if (!IsReady("DisplaySimpleFlyingMessage")) return;
    DisplayMessage(
        static_cast<int>(GlobalTickableGroupIds::UI), messagesTarget,
        [] {
            return Engine::Vector2{0.5f, 0.5f};
        },
        [] { return true; }, std::move(str), settings->SkinsBank().DamageSkin(),
        settings->EmitterSettingsBank().Damage());
}

void FlyingMessagesManager::Prewarm(int count)
{
    if (count < 0) throw ArgumentOutOfRangeException("count", fmt::format("{0} views cannot be made", count));
    if (count == 0 || !IsReady("Prewarm")) return;
    std::vector<Engine::Ref<FlyingMessageView>> taken;
    taken.reserve(static_cast<std::size_t>(count));
    // All views are held before any goes back; one released inside this loop could be handed out
    // again by the next Get instead of a new one being made.
    for (int i = 0; i < count; ++i) taken.push_back(messagePool->Get());
    for (const auto& view : taken) messagePool->Release(view);
}

void FlyingMessagesManager::SetEnabledForContainerCanvas(bool enabled)
{
    if (Engine::Canvas* own = containerCanvas.Get()) own->SetEnabled(enabled);
}

// The returned reference points into the vector, so it can be relied on only until a group is
// added or removed.
FlyingMessagesManager::MessagesGroup& FlyingMessagesManager::GroupOf(const MessagesGroupKey& key)
{
    for (MessagesGroup& group : inUseMessagesGroups)
        if (group.Key == key) return group;
    return inUseMessagesGroups.emplace_back(MessagesGroup{key, {}, 0});
}

Engine::Vector2 FlyingMessagesManager::CalcOffset(MessagesGroup& group,
                                                  const FlyingMessageEmitterSettings& emitterSettings) const
{
    const std::vector<Engine::Vector2>& offsets = emitterSettings.PositionOffsets();
    if (offsets.empty()) return {0.0f, 0.0f};
    const int places = static_cast<int>(offsets.size()) + 1;
    // With two offsets there are three places, the target's point being 0, so texts go 0, 1, 2, 0.
    // The step counts from the latest text and not from the number on screen: if the text at 0
    // ends while the one at 1 is up, the next still takes 2.
    const int place = group.Messages.size() == 1 ? 0 : (group.OffsetIndex + 1) % places;
    group.OffsetIndex = place;
    if (place == 0) return {0.0f, 0.0f};
    const auto reference = settings->ReferenceScreenResolution();
    const Engine::Vector2 pixels = offsets[static_cast<std::size_t>(place - 1)];
    // An offset of 96 pixels at a reference width of 1920 gives 0.05.
    return {pixels.x / static_cast<float>(reference.x), pixels.y / static_cast<float>(reference.y)};
}

void FlyingMessagesManager::OnMessageEnded(FlyingMessageView& view)
{
    // Released first: the release drops this very subscription, which is being raised.
    messagePool->Release(Engine::Ref<FlyingMessageView>(&view));
    for (auto group = inUseMessagesGroups.begin(); group != inUseMessagesGroups.end(); ++group) {
        auto found =
            std::find_if(group->Messages.begin(), group->Messages.end(),
                         [&view](const Engine::Ref<FlyingMessageView>& shown) { return shown.Get() == &view; });
        if (found == group->Messages.end()) continue;
        group->Messages.erase(found);
        // Erasing invalidates the iterator, so the loop is left at once. The next text for this
        // key opens a new group and starts again at the target's point.
        if (group->Messages.empty()) inUseMessagesGroups.erase(group);
        return;
    }
}

} // namespace Game::Presentation::Messages
