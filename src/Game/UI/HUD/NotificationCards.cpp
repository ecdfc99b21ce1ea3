/*
 * Runs the HUD's notification cards and the blinking badge. A card's three drag handlers share
 * isDraged and two stored positions: the begin records the pointer, the drag moves the card, and
 * the end decides whether to raise closed and then resets. The button listener reads the same
 * flag, so that a swipe in progress does not count as a tap. The badge hands a Blink to an anime
 * player on the UI tick group and keeps a cancellation source to stop it.
 */
#include "Game/UI/HUD/NotificationCards.h"

#include <cmath>
#include <utility>

#include "Engine/Objects/ComponentCast.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/RectTransform.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Subsystems/AnimeTickable/Anime.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/Utils/Logger.h"

namespace Game::HUD {

namespace {

const Logger& logger()
{
    static const Logger& instance = Logger::Create("NotificationCards");
    return instance;
}

// The badge's six passes down to 0.1 and back, timed from their start so no tick's remainder is lost.
class Blink final : public AnimeTickable::Anime::IData {
public:
    explicit Blink(Engine::Ref<Engine::CanvasGroup> group) : group(std::move(group)) {}

    void Start() override { elapsed = 0.0f; }
    bool Update(float deltaTime) override
    {
        constexpr float low = 0.1f;
        // One leg lasts 0.9 / 2 = 0.45, so a pass takes 0.9 and all six take 5.4. At elapsed 0.675
        // the second leg is half done, and alpha is 0.1 + 0.9 * 0.5 = 0.55.
        constexpr float leg = (1.0f - low) / NotifyIcon::AlphaSpeed;
        constexpr float total = 2.0f * leg * NotifyIcon::Passes;
        elapsed += deltaTime;
        if (elapsed >= total) {
            // The last tick before the end can land anywhere on the curve, so full alpha is set
            // explicitly.
            Set(1.0f);
            return true;
        }
        const float t = std::fmod(elapsed, 2.0f * leg);
        Set(t < leg ? 1.0f - (1.0f - low) * (t / leg) : low + (1.0f - low) * ((t - leg) / leg));
        return false;
    }

private:
    void Set(float alpha)
    {
        Engine::CanvasGroup* alive = group.Get();
        if (!alive) {
            logger().LogWarning("canvasGroup IsDestroyed");
            return;
        }
        alive->SetAlpha(alpha);
    }

    Engine::Ref<Engine::CanvasGroup> group;
    float elapsed = 0.0f;
};

Engine::Task<> Run(Engine::Awaitable<bool> playing)
{
    co_await std::move(playing);
}

Engine::RectTransform* RectOf(const Engine::Component& component)
{
    return Engine::FirstComponentOf<Engine::RectTransform>(component.GetGameObject());
}

} // namespace

void NotifScript::OnInitialization(bool fromCreation)
{
    AbstractView::OnInitialization(fromCreation);
    // Read once, here: this is the position that a released card returns to, whatever moved it in
    // between.
    if (const Engine::RectTransform* rect = RectOf(*this)) initPos = rect->AnchoredPosition();
    Engine::Ref<NotifScript> self(this);
    if (Engine::Button* face = button.Get()) {
        wiring.Add(face->AddListener([self] {
            NotifScript* alive = self.Get();
            if (alive && !alive->isDraged) alive->clicked.Raise(*alive, {});
        }));
    }
}

void NotifScript::OnBeginDrag(Engine::PointerEventData& data)
{
    startDragPos = data.position;
}

void NotifScript::OnDrag(Engine::PointerEventData& data)
{
    const float diff = data.position.x - startDragPos.x;
    // Only a move of more than 10 starts the swipe, so a slightly shaky tap stays a tap. The flag
    // then holds until release, and the card keeps following even when the pointer comes back
    // within 10.
    if (std::abs(diff) > diffDragStart) isDraged = true;
    if (!isDraged) return;
    SetAnchoredPosition({initPos.x + diff, initPos.y});
}

void NotifScript::OnEndDrag(Engine::PointerEventData& data)
{
    // Either direction counts, and exactly 400 does not close. The event goes out before the snap
    // back and before the flag is cleared, so a handler still sees IsDraged() as true.
    if (isDraged && std::abs(data.position.x - startDragPos.x) > distForClose) closed.Raise(*this, {});
    SetAnchoredPosition(initPos);
    isDraged = false;
}

void NotifScript::SetAnchoredPosition(Engine::Vector2 value)
{
    if (Engine::RectTransform* rect = RectOf(*this)) rect->SetAnchoredPosition(value);
}

Engine::Component* NotifScript::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<NotifScript>();
    // Only the references are copied; the rest position and the button listener come from the
    // copy's own OnInitialization.
    CopyCardTo(*copy);
    return copy;
}

void NotifScript::RemapReferences(const Engine::CloneMap& map)
{
    button = map.Remap(button);
}

void NotificationDailyChest::InternalRefresh()
{
    NotifScript::InternalRefresh();
    const User* user = UserHolder::User();
    const PDailyChest* chest = user ? user->DailyChest() : nullptr;
    const GameDictionary* dictionary = GameDictionaryHolder::GameDictionary();
    if (!chest || !dictionary) return;
    const std::string& kind = chest->info().kind();
    const PBoosterInfo* info = dictionary->GetBoosterInfo(kind, true);
    if (!info) {
        // Reported once per kind: the HUD refreshes the card every second.
        if (reportedKind != kind) logger().LogError("stop because no booster info for the daily chest: '" + kind + "'");
        reportedKind = kind;
        return;
    }
    cubeRequest.Load(ProtoEntitiesExtensions::GetView(*info) + ".shop.ui", Engine::Ref<Engine::Image>(cubeImage.Get()));
}

Engine::Component* NotificationDailyChest::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<NotificationDailyChest>();
    CopyCardTo(*copy);
    copy->cubeImage = cubeImage;
    return copy;
}

void NotificationDailyChest::RemapReferences(const Engine::CloneMap& map)
{
    NotifScript::RemapReferences(map);
    cubeImage = map.Remap(cubeImage);
}

void NotifyIcon::Display()
{
    Display(Model{});
    Animate();
}

void NotifyIcon::Hide()
{
    StopBlink();
    AbstractView::Hide();
}

void NotifyIcon::Animate()
{
    StopBlink();
    // A blink cut short can leave the alpha as low as 0.1, so the new one starts from full.
    if (Engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(1.0f);
    blink = std::make_unique<Engine::CancellationTokenSource>();
    player = AnimeTickable::Anime::CreatePlayer(std::make_shared<Blink>(canvasGroup), blink->Token());
    Run(player->Play(TickableManagerSingleton::Component().GetOrCreateGroup(GlobalTickableGroupIds::UI))).Forget();
}

void NotifyIcon::StopBlink()
{
    // Both members are emptied before the cancel, so anything it runs at once finds no blink left
    // to stop.
    auto stopping = std::move(blink);
    player.reset();
    if (stopping) stopping->Cancel();
}

Engine::Component* NotifyIcon::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<NotifyIcon>();
    copy->canvasGroup = canvasGroup;
    return copy;
}

void NotifyIcon::RemapReferences(const Engine::CloneMap& map)
{
    canvasGroup = map.Remap(canvasGroup);
}

} // namespace Game::HUD
