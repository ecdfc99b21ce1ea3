#pragma once

#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/UI/Image.h"
#include "Game/UI/Framework/Gestures/LongTap.h"

namespace Engine {
class GameObject;
class RectTransform;
} // namespace Engine

namespace Game {

class ItemHintsContainer;

namespace Dev {

// The item hints and the long tap on a developers' screen: a resource icon near each edge of the canvas whose
// tap shows its hint, placed towards the edge and so mirrored back inside, and a button held down that turns
// amber when the press has started and green when it has completed (grey again when it fails).
class UiFrameworkHintsDemo final : public Engine::Component {
public:
    struct Icon {
        Engine::Ref<Engine::RectTransform> rect;
        const char* kind = "";
    };

    // Builds the demo under the canvas root (and the item popups, when the scene has none yet).
    static UiFrameworkHintsDemo& Build(Engine::GameObject& canvasRoot);

    const std::vector<Icon>& Icons() const { return icons; }
    LongTap* LongTapButton() const { return longTap.Get(); }
    Engine::Image* LongTapFace() const { return longTapFace.Get(); }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    friend class UiFrameworkHintsDemoBuilder;

    std::vector<Icon> icons;
    Engine::Ref<LongTap> longTap;
    Engine::Ref<Engine::Image> longTapFace;
    std::vector<Engine::Subscription> subscriptions;
};

} // namespace Dev
} // namespace Game
