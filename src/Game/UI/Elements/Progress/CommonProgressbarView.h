#pragma once

#include <memory>
#include <string>

#include "Engine/Objects/Ref.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "Game/UI/Framework/Views/AbstractView.h"
#include "Game/UIBase/ViewModels/SimpleProgressbarViewModel.h"

namespace Engine {
class Image;
class Text;
class Transform;
class TweenSequence;
} // namespace Engine

namespace Game::Elements {

// A bar that fills by scaling its filler, shows its max label at the final level and, while an upgrade is
// possible, loops a highlight over an extra filler (grow, then fade, again and again). It shows the model's
// numbers as they were at the refresh.
class CommonProgressbarView final : public AbstractView<Game::SimpleProgressbarView::Model> {
public:
    using Model = Game::SimpleProgressbarView::Model;

    struct Parts {
        Engine::Ref<Engine::Image> filler;
        Engine::Ref<Engine::Image> extraFiller;
        Engine::Ref<Engine::Transform> extraBlackout;
        Engine::Ref<Engine::Text> maxLabel;
        std::string defaultFillerSpriteStr;
        std::string upgradePossibleFillerSpriteStr;
    };

    Parts& GetParts() { return parts; }
    // The highlight loop is playing.
    bool IsMaxAnimPlaying() const;

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void OnEnableInternal() override;
    void OnDisableInternal() override;
    void InternalRefresh() override;
    void OnDestroyInternal() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Engine::TweenSequence* ExtraFillerAnimationSequence();
    bool MaxAnim() const { return ModelContainerHasValue() && CurrentModel().UpgradePossible(); }
    void RefreshMaxAnim();
    void StopMaxAnim();

    Parts parts;
    std::shared_ptr<Engine::TweenSequence> extraFillerAnimationSequence;
    LatestSpriteRequest fillerSprite;
};

} // namespace Game::Elements
