#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Math/Color.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "Game/UI/Framework/Views/AbstractView.h"
#include "Game/UIBase/ViewModels/SimpleProgressbarViewModel.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
} // namespace Engine

namespace Game::Elements {

class ExtraFiller1;

// The general progress bar: a filler image whose rectangle's maximum anchor x is the fraction, an optional
// text ("{0}/{1}", "{0}%" or "Max"), the upgrade look (colours, filler sprite, glow) while the current value has
// reached the maximum below the final level, a trailing second filler, and a filling animated at a speed while
// the player holds a button.
class SimpleProgressbarView final : public AbstractView<Game::SimpleProgressbarView::Model> {
public:
    using Model = Game::SimpleProgressbarView::Model;
    using TickCallback = std::function<void(const CurMaxProgress&)>;

    // What the template sets; the optional parts count only with their flags.
    struct Parts {
        Engine::Ref<Engine::Image> filler;
        bool useCustomUpgradePossibleFillerSprite = false;
        std::string customUpgradePossibleFillerSpriteStr;
        bool hasExtraFiller1 = false;
        Engine::Ref<ExtraFiller1> extraFiller1;
        bool hasText = false;
        Engine::Ref<Engine::Text> text;
        bool usePercentForText = false;
        bool useTextColor = false;
        Engine::Color defaultTextColor = Engine::Color::White();
        Engine::Color upgradeTextColor{0.0f, 1.0f, 0.0f, 1.0f};
        bool hasTextIcon = false;
        Engine::Ref<Engine::Image> textIcon;
        bool useTextIconColor = false;
        Engine::Color defaultTextIconColor = Engine::Color::White();
        Engine::Color upgradeTextIconColor{0.0f, 1.0f, 0.0f, 1.0f};
        bool hasGlow = false;
        Engine::Ref<Engine::Image> glow;
    };

    Parts& GetParts() { return parts; }
    const std::optional<std::string>& DefaultFillerSprite() const { return defaultFillerSprite; }

    // Pours (or, with a negative speed, drains) the shown value at `speed` units a second over the live base
    // (`customCurRP`, else the model's current value), from the next frame on and, with `startImmediately`, once
    // at once with this frame's delta. It never ends by itself: the caller stops it, typically from the tick
    // callback; so does any refresh, hide or disable.
    void AnimateFilling(float speed, CurMaxProgress::IntRP customCurRP = nullptr, bool startImmediately = true,
                        TickCallback onTickCallback = {});
    void StopAnimateFilling();
    float AnimateFillingSpeed() const { return animateFillingSpeed; }
    void SetAnimateFillingSpeed(float value) { animateFillingSpeed = value; }
    bool IsAnimatingFilling() const { return !animateFillingDisposable.IsEmpty(); }

    void SetText(std::string_view s);

    static float GetNormalizedProgress(const Engine::RectTransform* filler);
    static void RefreshProgressbar(float normalizedProgress, Engine::RectTransform* filler);
    static void RefreshProgressbar(const CurMaxProgress& progress, Engine::RectTransform* filler);
    static void RefreshProgressbar(const CurMaxProgress& progress, Engine::RectTransform* filler, Engine::Text* text,
                                   bool usePercentForText);
    // The bar's text for a progress: "{0}%" or "{0}/{1}".
    static std::string ProgressText(const CurMaxProgress& progress, bool usePercentForText);
    // kept-empty: CheckBase is an operation callers may call; the bar has nothing to check.
    void CheckBase() {}

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void StopExecutableInternal() override;
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    struct Filling;

    void RefreshAll(const CurMaxProgress& progress, bool refreshFillerSprite);
    void RefreshFillerSprite();
    Engine::RectTransform* FillerRect() const;

    Parts parts;
    std::optional<std::string> defaultFillerSprite;
    float animateFillingSpeed = 0.0f;
    Engine::Subscription animateFillingDisposable;
    std::shared_ptr<Filling> filling;
    LatestSpriteRequest fillerSprite;
};

} // namespace Game::Elements
