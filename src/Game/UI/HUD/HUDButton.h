#pragma once

#include <memory>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Reactive/IReadOnlyReactiveProperty.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Elements/Images/ExImage.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "Game/UI/Framework/Views/AbstractView.h"

namespace Game::HUD {

namespace HUDButtonTypes {
using BoolRP = std::shared_ptr<const Engine::IReadOnlyReactiveProperty<bool>>;
using StringRP = std::shared_ptr<const Engine::IReadOnlyReactiveProperty<std::string>>;

class Model {
public:
    Model() = default;
    // The first missing of label kind, icon, pressed icon, indicator stream and new-badge stream is an
    // ArgumentNullException naming it (an empty name counts as missing).
    Model(std::string labelKind, std::string icon, std::string iconPressed, std::string indicatorIcon,
          BoolRP showIndicator, StringRP changeIndicator, BoolRP showNew);

    std::string LabelKind;
    std::string Icon;
    std::string IconPressed;
    // Empty: the text mark.
    std::string IndicatorIcon;
    BoolRP ShowIndicator;
    BoolRP ShowNew;
    // Later indicator names; none keeps the first.
    StringRP ChangeIndicator;
};

struct ClickedEventArgs {};
} // namespace HUDButtonTypes

// A feature button of the HUD: a translated caption, an icon that changes while pressed, an indicator (a text
// mark or an icon) that beats the new badge, an enabled and a disabled look, and an attention animation.
class HUDButton final : public AbstractView<HUDButtonTypes::Model>,
                        public Engine::IPointerDown,
                        public Engine::IPointerExit,
                        public Engine::IPointerUp {
public:
    using Model = HUDButtonTypes::Model;
    using ClickedEventArgs = HUDButtonTypes::ClickedEventArgs;

    struct Parts {
        Engine::Ref<Engine::Text> label;
        Engine::Ref<Engine::Button> button;
        Engine::Ref<Engine::Image> icon;
        Engine::Ref<Engine::Transform> indicatorContainer;
        Engine::Ref<Elements::ExImage> indicatorIcon;
        Engine::Ref<Engine::Transform> indicatorText;
        Engine::Ref<Engine::Transform> newTextContainer;
        Engine::Ref<Engine::Text> newText;
        Engine::Ref<Engine::GameObject> disableIcon;
        // The animator state of the attention animation; empty for none.
        std::string animationName;
    };
    Parts& GetParts() { return parts; }
    const Parts& GetParts() const { return parts; }

    // Applied at once on a refreshed button; before the first refresh the flag waits for it.
    void SetEnable(bool enabled);
    bool IsEnable() const { return isEnable; }
    // Plays now when the button is active in the hierarchy, else once at its next enable.
    void PlayAnimation();
    void RefreshEnabled();

    Engine::Event<HUDButton&, const ClickedEventArgs&>& Clicked() { return clicked; }

    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerExit(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void OnEnableInternal() override;
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void OnDestroyInternal() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void RefreshIndicator();
    void LoadIcon(const std::string& name);
    bool HasModel() const { return CurrentModel().ShowIndicator && CurrentModel().ShowNew; }
    bool IsInteractable() const;
    Engine::Animator* FindAnimator();

    Parts parts;
    bool isEnable = false;
    bool needPlayAnimationAfterEnabled = false;
    std::string currentIndicator;
    Engine::Ref<Engine::Animator> animator;
    bool tryGetAnimator = false;
    Elements::LatestSpriteRequest iconRequest;
    Elements::LatestSpriteRequest indicatorRequest;
    Engine::CompositeDisposable wiring;
    Engine::Event<HUDButton&, const ClickedEventArgs&> clicked;
};

namespace MiniMapButtonTypes {
struct Model {};
struct ClickedEventArgs {};
} // namespace MiniMapButtonTypes

// The button from the room map to the global map.
class MiniMapButton final : public AbstractView<MiniMapButtonTypes::Model> {
public:
    using Model = MiniMapButtonTypes::Model;
    using ClickedEventArgs = MiniMapButtonTypes::ClickedEventArgs;

    Engine::Ref<Engine::Button> button;

    void SetEnable(bool enabled);
    Engine::Event<MiniMapButton&, const ClickedEventArgs&>& Clicked() { return clicked; }

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void OnDestroyInternal() override { wiring.Dispose(); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Engine::CompositeDisposable wiring;
    Engine::Event<MiniMapButton&, const ClickedEventArgs&> clicked;
};

} // namespace Game::HUD
