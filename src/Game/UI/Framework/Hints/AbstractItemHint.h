#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "Engine/Animation/Animator.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Rect.h"
#include "Engine/UI/RectTransform.h"

namespace Game {

// The popup that explains a tapped item beside it. It places its content next to the target rectangle, mirrored
// so that the panel stays inside the popup's root, shows and hides with its animator ("show", "hide"; without
// one it simply appears and goes), and places itself once more on the next frame, when the texts it was given
// have laid themselves out, with the target rectangle it took at the display. A newer display, a hide or the
// popup being disabled or destroyed drop that second placement.
class AbstractItemHintBase : public Engine::Component {
public:
    static constexpr std::string_view show = "show";
    static constexpr std::string_view hide = "hide";

    struct Parts {
        Engine::Ref<Engine::Animator> animator;
        Engine::Ref<Engine::Button> closeButton;
        // The moving, mirrored part, a child of the popup's root.
        Engine::Ref<Engine::RectTransform> content;
        // The visible panel inside the content: its bounds decide the mirroring.
        Engine::Ref<Engine::RectTransform> panel;
        // The texts, mirrored with the content so that they read the right way.
        Engine::Ref<Engine::RectTransform> elements;
    };

    struct TransformsRefreshedArgs {
        bool IsInvertedY = false;
    };

    void BindParts(Parts value) { parts = std::move(value); }
    const Parts& GetParts() const { return parts; }

    void Hide(bool withAnim);
    // The animations' end event: completes a hide.
    void Call_AnimCompleted();

    bool HasPendingPlacement() const { return pending.has_value(); }

protected:
    // Shows the popup beside `rt`; `refresh` fills it from its arguments before the first placement.
    template <class Refresh>
    void DisplayBeside(const Engine::RectTransform& rt, bool flipX, bool flipY, float widthFactor, float heightFactor,
                       Refresh&& refresh)
    {
        const Placement placement{WorldRectOf(rt), flipX, flipY, widthFactor, heightFactor};
        pending.reset();
        InitOnce();
        refresh();
        Show(placement);
    }

    virtual void OnInited() {}
    virtual void OnTransformsRefreshed(const TransformsRefreshedArgs& args) { (void)args; }

    // Makes `Call_AnimCompleted` callable by the animations' events of every popup.
    void Awake() override;
    void Update() override;
    void OnDisable() override { pending.reset(); }
    void OnDestroy() override { pending.reset(); }
    // For the copies of derived popups.
    void CopyBaseTo(AbstractItemHintBase& copy) const { copy.parts = parts; }
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    struct Placement {
        Engine::Rect target;
        bool flipX = false;
        bool flipY = false;
        float widthFactor = 0.0f;
        float heightFactor = 0.0f;
    };

    static Engine::Rect WorldRectOf(const Engine::RectTransform& rect);
    void InitOnce();
    void Show(const Placement& placement);
    void Place(const Placement& placement);

    Parts parts;
    bool isInitCalled = false;
    Engine::Vector3 defaultContentScale{1.0f, 1.0f, 1.0f};
    Engine::Vector3 defaultElementsScale{1.0f, 1.0f, 1.0f};
    Engine::Subscription closeListener;
    // The second placement, due once the frame of the display is over.
    std::optional<Placement> pending;
    std::int64_t displayFrame = 0;
};

// A popup over its argument record.
template <class TCustomArgs>
class AbstractItemHint : public AbstractItemHintBase {
public:
    void Display(const Engine::RectTransform& rt, const TCustomArgs& customArgs, bool flipX, bool flipY,
                 float widthFactor, float heightFactor)
    {
        DisplayBeside(rt, flipX, flipY, widthFactor, heightFactor, [&] { RefreshCustom(customArgs); });
    }

protected:
    virtual void RefreshCustom(const TCustomArgs& customArgs) = 0;
};

} // namespace Game
