/*
 * Paints one entry of the turns queue from its current model and turns pointer input into a press
 * tint and a click event. A refresh writes each widget that is present and skips a null reference.
 * Pointer down darkens the avatar, up and exit restore it, and a click passes only the character's
 * id to the subscribers. Cloning is split between copying the widget references and remapping
 * them.
 */
#include "Game/Presentation/Overlay/CharacterTurnView.h"

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Game::Presentation {

namespace CharacterTurnViewTypes {

Model::Model(int characterId, std::string avatar, bool isEnemy, float initiative, int index, int turns,
             std::shared_ptr<const CharacterTurnViewSkin> skin, Engine::Color avatarBlackoutColor)
    : CharacterId(characterId), Avatar(std::move(avatar)), IsEnemy(isEnemy), Initiative(initiative), Index(index),
      Turns(turns), Skin(std::move(skin)), AvatarBlackoutColor(avatarBlackoutColor)
{
}

} // namespace CharacterTurnViewTypes

void CharacterTurnView::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const Model& model = CurrentModel();
    // A refresh drops any press tint, so a view reused after being held down does not start out
    // darkened.
    RefreshAvatarColor(false);
    // With no skin, or an empty icon name, the override is set to null, so a reused view does not
    // keep the icon of its previous model.
    if (Engine::Image* icon = teamTypeIcon.Get())
        icon->SetOverrideSprite(
            model.Skin && !model.Skin->TeamTypeIcon.empty() ? Engine::Sprite::Find(model.Skin->TeamTypeIcon) : nullptr);
    avatarRequest.Load(model.Avatar, avatar);
    if (Engine::Image* blackout = avatarBlackout.Get()) blackout->SetColor(model.AvatarBlackoutColor);
    if (Engine::Image* filler = initiativeProgressbarFiller.Get()) filler->SetFillAmount(model.Initiative);
    RefreshTurns();
}

// The count is shown only for a run of at least two turns: 1 hides the label, 3 shows "x3". The
// same label can be reused for either case, so it is switched on as well as off.
void CharacterTurnView::RefreshTurns()
{
    Engine::Text* label = turns.Get();
    if (!label) return;
    const int count = CurrentModel().Turns;
    label->GetGameObject().SetActive(count >= 2);
    if (count >= 2) label->SetTextFixed(fmt::format("x{0}", count), false);
}

void CharacterTurnView::RefreshAvatarColor(bool highlight)
{
    if (Engine::Image* image = avatar.Get()) image->SetColor(highlight ? PressedColor : Engine::Color::White());
}

void CharacterTurnView::OnPointerClick(Engine::PointerEventData& data)
{
    (void)data;
    OnClicked(ClickedEventArgs{CurrentModel().CharacterId});
}

void CharacterTurnView::OnPointerDown(Engine::PointerEventData& data)
{
    (void)data;
    RefreshAvatarColor(true);
}

void CharacterTurnView::OnPointerUp(Engine::PointerEventData& data)
{
    (void)data;
    RefreshAvatarColor(false);
}

// Ends the tint as soon as the pointer leaves, without waiting for a release.
void CharacterTurnView::OnPointerExit(Engine::PointerEventData& data)
{
    (void)data;
    RefreshAvatarColor(false);
}

Engine::Component* CharacterTurnView::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<CharacterTurnView>();
    copy->teamTypeIcon = teamTypeIcon;
    copy->avatar = avatar;
    copy->avatarBlackout = avatarBlackout;
    copy->turns = turns;
    copy->initiativeProgressbarFiller = initiativeProgressbarFiller;
    return copy;
}

void CharacterTurnView::RemapReferences(const Engine::CloneMap& map)
{
    teamTypeIcon = map.Remap(teamTypeIcon);
    avatar = map.Remap(avatar);
    avatarBlackout = map.Remap(avatarBlackout);
    turns = map.Remap(turns);
    initiativeProgressbarFiller = map.Remap(initiativeProgressbarFiller);
}

} // namespace Game::Presentation
