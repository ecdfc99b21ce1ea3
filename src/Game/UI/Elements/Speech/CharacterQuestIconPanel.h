#pragma once

#include <memory>
#include <string>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Reactive/Unit.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "Game/Utils/UnixTimeUtils.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Game::Elements {

// The quest mark over a character: an icon that reports presses, or, without an icon, a countdown to the end of a
// quest's cooldown that hides the mark when the time has passed.
class CharacterQuestIconPanel final : public Engine::Component {
public:
    class Model {
    public:
        Model(std::string iconName, DateTime finishTime) : IconName(std::move(iconName)), FinishTime(finishTime) {}
        // A full sprite name; empty for the countdown.
        std::string IconName;
        DateTime FinishTime;
    };

    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Transform> textContainer;
    Engine::Ref<Engine::Text> text;

    // Replaces what was shown: the earlier countdown and press subscription end first.
    void Display(std::shared_ptr<const Model> newModel);
    void Hide();
    void Dispose();
    // One event per press on the icon, from the first request on.
    Engine::IObservable<Engine::Unit>& OnTouchIcon();

    const std::shared_ptr<const Model>& GetModel() const { return model; }
    bool IsCountingDown() const { return countingDown; }

    // All the hours, minutes and seconds of `seconds` (rounded down), as "26:03:04".
    static std::string FormatRemaining(double seconds);

protected:
    void Update() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;
    void OnDestroy() override { Dispose(); }

private:
    void CountdownStep();

    std::shared_ptr<const Model> model;
    // The countdown runs on the panel's own frame update while this holds.
    bool countingDown = false;
    bool touchSubscribed = false;
    std::unique_ptr<Engine::Subject<Engine::Unit>> touchedIcon;
    LatestSpriteRequest request;
};

} // namespace Game::Elements
