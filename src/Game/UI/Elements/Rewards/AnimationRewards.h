#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"

namespace Game::Elements {

// One icon of a reward burst.
class AnimationReward final : public Engine::Component {
public:
    Engine::Ref<Engine::Image> icon;

    // Loads the sprite into the icon and gives the icon the size.
    void Refresh(std::string iconName, Engine::Vector2 iconSizeDelta);

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    LatestSpriteRequest request;
};

// A burst of reward icons flying out of a point: one animator state per animation number and variant,
// "simple_{number}_{variant}", moves the icons found under `content` when the burst was made.
class AnimationRewards final : public Engine::Component {
public:
    struct AnimInfo {
        int animNumber = 0;
        int animVariantsCount = 0;
        int AnimNumber() const { return animNumber; }
        int AnimVariantsCount() const { return animVariantsCount; }
    };

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::RectTransform> content;
    std::vector<AnimInfo> animInfoArr;

    const std::vector<AnimInfo>& AnimInfoArr() const { return animInfoArr; }
    const std::vector<Engine::Ref<AnimationReward>>& Rewards() const { return animationRewards; }

    // Moves the icons to `fromRT`, shows the icon on each and plays the burst from its start.
    void Play(const Engine::RectTransform& fromRT, int animNumber, int animVariant, const std::string& iconName,
              Engine::Vector2 iconSizeDelta);
    static std::string StateName(int animNumber, int animVariant);

protected:
    void Awake() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    std::vector<Engine::Ref<AnimationReward>> animationRewards;
};

} // namespace Game::Elements
