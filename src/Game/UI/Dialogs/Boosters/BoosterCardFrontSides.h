#pragma once

#include <memory>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Elements/Boosters/BaseBoosterCardFrontSide.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"

namespace Game::Dialogs {

using PetSkillFrontModel = std::shared_ptr<const Elements::PetSkillBoosterCardFrontSideTypes::Model>;
using PetStarFrontModel = std::shared_ptr<const Elements::PetStarBoosterCardFrontSideTypes::Model>;
using OnyraSkillFrontModel = std::shared_ptr<const Elements::OnyraSkillBoosterCardFrontSideTypes::Model>;
using ResourceFrontModel = std::shared_ptr<const Elements::ResourceBoosterCardFrontSideTypes::Model>;

// The front of an opened card of a pet's ability or passive: the ability's icon beside the pet's avatar.
class PetSkillBoosterCardFrontSide final : public Elements::BaseBoosterCardFrontSide<PetSkillFrontModel> {
public:
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Image> petAvatar;
    Engine::Ref<Engine::GameObject> notificationIcon;

protected:
    void InternalRefresh() override;

private:
    Elements::LatestSpriteRequest iconSprite;
    Elements::LatestSpriteRequest avatarSprite;
};

// The front of an opened card of a pet's stars.
class PetStarBoosterCardFrontSide final : public Elements::BaseBoosterCardFrontSide<PetStarFrontModel> {
public:
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::GameObject> notificationIcon;

protected:
    void InternalRefresh() override;

private:
    Elements::LatestSpriteRequest iconSprite;
};

// The front of an opened card of a special (hero) card.
class OnyraSkillBoosterCardFrontSide final : public Elements::BaseBoosterCardFrontSide<OnyraSkillFrontModel> {
public:
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::GameObject> notificationIcon;

protected:
    void InternalRefresh() override;

private:
    Elements::LatestSpriteRequest iconSprite;
};

// The front of an opened resource card: the picture (in the pet-fragment frame for fragments), the small count
// icon and the amount.
class ResourceBoosterCardFrontSide final : public Elements::BaseBoosterCardFrontSide<ResourceFrontModel> {
public:
    Engine::Ref<Engine::Image> defaultIcon;
    Engine::Ref<Engine::Image> petFragmentIcon;
    Engine::Ref<Engine::Image> countIcon;
    Engine::Ref<Engine::Text> countText;

    // Kinds that are not resource types (the elixir, the energy, the stub) take the default icon.
    static bool IsPetFragment(const std::string& kind);

protected:
    void InternalRefresh() override;

private:
    Elements::LatestSpriteRequest iconSprite;
    Elements::LatestSpriteRequest countSprite;
};

} // namespace Game::Dialogs
