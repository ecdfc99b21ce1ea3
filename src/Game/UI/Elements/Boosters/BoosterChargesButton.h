#pragma once

#include <memory>

#include "Engine/Animation/Tween.h"
#include "Engine/Math/Color.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/Event.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Framework/Views/AbstractView.h"

namespace Game::Elements {

namespace BoosterChargesButtonTypes {
struct Model {
    int ChargesCount = 0;
};
struct ClickedEventArgs {
    BoosterChargesButtonTypes::Model Model;
};
struct AppearedEventArgs {};
} // namespace BoosterChargesButtonTypes

// The button with the player's booster charges (the keys that open cards): it grows in once per display, and its
// alert, shown while no charge is left, shakes when asked.
class BoosterChargesButton final : public AbstractView<BoosterChargesButtonTypes::Model> {
public:
    using Model = BoosterChargesButtonTypes::Model;
    using ClickedEventArgs = BoosterChargesButtonTypes::ClickedEventArgs;
    using AppearedEventArgs = BoosterChargesButtonTypes::AppearedEventArgs;

    struct Parts {
        Engine::Ref<Engine::Button> button;
        Engine::Ref<Engine::Image> icon;
        Engine::Ref<Engine::Text> text;
        Engine::Ref<Engine::Image> alert;
        Engine::Color hasChargesTextColor = Engine::Color::White();
        Engine::Color noChargesTextColor{1.0f, 0.3f, 0.3f, 1.0f};
    };
    Parts& GetParts() { return parts; }
    Engine::Image* Icon() const { return parts.icon.Get(); }

    Engine::Event<BoosterChargesButton&, const AppearedEventArgs&>& Appeared() { return appeared; }
    Engine::Event<BoosterChargesButton&, const ClickedEventArgs&>& Clicked() { return clicked; }

    // Shakes the alert (a tap on a closed card without the charges for it).
    void PlayAlertBounce();

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void OnDestroyInternal() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void PlayAppearance();

    Parts parts;
    // Made on first use and kept for the button's life.
    std::shared_ptr<Engine::Tween> appearanceTween;
    std::shared_ptr<Engine::Tween> alertTween;
    Engine::CompositeDisposable wiring;
    Engine::Event<BoosterChargesButton&, const AppearedEventArgs&> appeared;
    Engine::Event<BoosterChargesButton&, const ClickedEventArgs&> clicked;
};

} // namespace Game::Elements
