/*
 * Fills the fronts of opened booster cards from their models. A refresh runs the base class first,
 * leaves the parts alone when there is no model, and otherwise passes names, icons and flags to
 * small helpers that skip absent parts. Sprites go through request members kept per picture, so an
 * icon and an avatar are loaded independently.
 */
#include "Game/UI/Dialogs/Boosters/BoosterCardFrontSides.h"

#include <exception>

#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"

namespace Game::Dialogs {

namespace {

// Unlike LoadSprite, this writes an empty string too, so the previous card's name does not stay on
// a reused view.
void SetName(const Engine::Ref<Engine::Text>& label, const std::string& name)
{
    if (auto* text = label.Get()) text->SetTextFixed(name);
}

void SetNotification(const Engine::Ref<Engine::GameObject>& icon, bool visible)
{
    if (auto* object = icon.Get()) object->SetActive(visible);
}

void LoadSprite(Elements::LatestSpriteRequest& request, const std::string& name,
                const Engine::Ref<Engine::Image>& image)
{
    // An empty name (a pet the player lacks) loads nothing: the image keeps its look.
    if (!name.empty() && image) request.Load(name, image);
}

} // namespace

void PetSkillBoosterCardFrontSide::InternalRefresh()
{
    BaseBoosterCardFrontSide::InternalRefresh();
    const auto& model = CurrentModel();
    if (!model) return;
    LoadSprite(iconSprite, model->Icon, icon);
    SetName(nameText, model->Name);
    LoadSprite(avatarSprite, model->PetAvatar, petAvatar);
    SetNotification(notificationIcon, model->IsShowNotification);
}

void PetStarBoosterCardFrontSide::InternalRefresh()
{
    BaseBoosterCardFrontSide::InternalRefresh();
    const auto& model = CurrentModel();
    if (!model) return;
    LoadSprite(iconSprite, model->Icon, icon);
    SetName(nameText, model->Name);
    SetNotification(notificationIcon, model->IsShowNotification);
}

void OnyraSkillBoosterCardFrontSide::InternalRefresh()
{
    BaseBoosterCardFrontSide::InternalRefresh();
    const auto& model = CurrentModel();
    if (!model) return;
    LoadSprite(iconSprite, model->Icon, icon);
    SetName(nameText, model->Name);
    SetNotification(notificationIcon, model->IsShowNotification);
}

bool ResourceBoosterCardFrontSide::IsPetFragment(const std::string& kind)
{
    // An exception from the conversion is an expected answer here: the kind names no resource
    // type, so it is no fragment.
    try {
        return ProtoEntitiesExtensions::PResourceTypeFromString(kind) == PResourceType_PetFragment;
    } catch (const std::exception&) {
        return false;
    }
}

void ResourceBoosterCardFrontSide::InternalRefresh()
{
    BaseBoosterCardFrontSide::InternalRefresh();
    const auto& model = CurrentModel();
    if (!model) return;
    const bool fragment = IsPetFragment(model->Kind);
    // Both icons are switched on every refresh, because the view may have shown the other sort
    // before. The sprite below goes to the one left visible.
    if (auto* image = petFragmentIcon.Get()) image->GetGameObject().SetActive(fragment);
    if (auto* image = defaultIcon.Get()) image->GetGameObject().SetActive(!fragment);
    LoadSprite(iconSprite, model->Icon, fragment ? petFragmentIcon : defaultIcon);
    // Without a count icon the image is neither cleared nor hidden; it keeps its last sprite.
    if (model->CountIcon) LoadSprite(countSprite, *model->CountIcon, countIcon);
    SetName(countText, model->CountText);
}

} // namespace Game::Dialogs
