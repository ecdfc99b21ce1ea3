#pragma once

#include <memory>
#include <string>

#include "Engine/Math/Vector2.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventHandlers.h"
#include "Game/Subsystems/AnimeTickable/Interfaces.h"
#include "Game/UI/Elements/Images/ExImage.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "Game/UI/Framework/Views/AbstractView.h"

namespace Game::HUD {

namespace NotifScriptTypes {
struct Model {};
struct EventArgs {};
} // namespace NotifScriptTypes

// A notification card: a tap raises `Clicked`; a sideways swipe follows the finger and, released more than
// `distForClose` away, raises `Closed`. The card always snaps back; hiding it is the host's call.
class NotifScript : public AbstractView<NotifScriptTypes::Model>,
                    public Engine::IBeginDrag,
                    public Engine::IDrag,
                    public Engine::IEndDrag {
public:
    using Model = NotifScriptTypes::Model;
    using EventArgs = NotifScriptTypes::EventArgs;
    using AbstractView::Display;

    static constexpr float diffDragStart = 10.0f;
    static constexpr float distForClose = 400.0f;

    Engine::Ref<Engine::Button> button;

    void Display() { Display(Model{}); }
    // Without a default argument: a bare `Display()` is this class's own, the view's is asked for by its flag.
    void Display(bool refresh) override { AbstractView::Display(refresh); }
    bool IsDraged() const { return isDraged; }

    Engine::Event<NotifScript&, const EventArgs&>& Clicked() { return clicked; }
    Engine::Event<NotifScript&, const EventArgs&>& Closed() { return closed; }

    void OnBeginDrag(Engine::PointerEventData& data) override;
    void OnDrag(Engine::PointerEventData& data) override;
    void OnEndDrag(Engine::PointerEventData& data) override;

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void OnDestroyInternal() override { wiring.Dispose(); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;
    void CopyCardTo(NotifScript& copy) const { copy.button = button; }

private:
    void SetAnchoredPosition(Engine::Vector2 value);

    bool isDraged = false;
    Engine::Vector2 startDragPos{};
    Engine::Vector2 initPos{};
    Engine::CompositeDisposable wiring;
    Engine::Event<NotifScript&, const EventArgs&> clicked;
    Engine::Event<NotifScript&, const EventArgs&> closed;
};

// The daily chest's card, with the chest's picture. A chest kind the design data lacks is reported once and
// leaves the picture as it is.
class NotificationDailyChest final : public NotifScript {
public:
    Engine::Ref<Elements::ExImage> cubeImage;

protected:
    void InternalRefresh() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Elements::LatestSpriteRequest cubeRequest;
    std::string reportedKind;
};

namespace NotifyIconTypes {
struct Model {};
} // namespace NotifyIconTypes

// A badge that blinks when shown: its alpha runs 1 -> 0.1 -> 1 at 2 a second, six times, on the UI's clock.
class NotifyIcon final : public AbstractView<NotifyIconTypes::Model> {
public:
    using Model = NotifyIconTypes::Model;
    using AbstractView::Display;

    static constexpr float AlphaSpeed = 2.0f;
    static constexpr int Passes = 6;

    Engine::Ref<Engine::CanvasGroup> canvasGroup;

    void Display();
    // Without a default argument: a bare `Display()` is this class's own, the view's is asked for by its flag.
    void Display(bool refresh) override { AbstractView::Display(refresh); }
    void Hide() override;
    bool IsBlinking() const { return player != nullptr; }

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void OnDestroyInternal() override { StopBlink(); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void Animate();
    void StopBlink();

    std::shared_ptr<AnimeTickable::IPlayer> player;
    std::unique_ptr<Engine::CancellationTokenSource> blink;
};

} // namespace Game::HUD
