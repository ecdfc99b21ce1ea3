/*
 * Fills two kinds of list rows, an arena user and a pet, from the model each row currently holds.
 * InternalRefresh writes the model into the widgets, while button presses and row clicks go the
 * other way, as events carrying the model or as cheat requests to the server. The widget
 * references may be unset, and the user row skips missing buttons and containers. Cloning takes
 * two steps: CopyTo copies the references, then RemapReferences points them into the clone.
 */
#include "Game/UI/Widgets/Rows/ArenaRows.h"

#include <memory>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Game/Global/Translator.h"
#include "Game/UI/Widgets/Common/ViewParts.h"
#include "Game/Net/Requests/Cheats/AddArenaPointsRequest.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIConstants.h"
#include "Game/UIBase/GlobalUIConstants/UserAvatars.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Widgets {

using ViewParts::SetActive;
using ViewParts::SetText;

namespace {
// Remaps the references in place; nothing is copied to another list. The loop variable must stay a
// reference, or the remapped values would be lost.
template <class T>
void CopyRefs(std::vector<Engine::Ref<T>>& refs, const Engine::CloneMap& map)
{
    for (Engine::Ref<T>& ref : refs) ref = map.Remap(ref);
}
} // namespace

ArenaUserInfoPanelTypes::Model::Model(const ::PArenaUser* pArenaUser, std::optional<int> position,
                                      bool showBattleButton, bool isHighlighted)
    : Position(position), ShowBattleButton(showBattleButton), IsHighlighted(isHighlighted)
{
    // Checked before the dereference below. The model stores the user's data and not the pointer,
    // so later refreshes and clicks do not need the caller's object.
    if (!pArenaUser) throw ArgumentNullException("pArenaUser");
    PArenaUser = *pArenaUser;
}

void ArenaUserInfoPanel::SetDebugPanelActive(bool active)
{
    if (Engine::GameObject* panel = debugPanel.Get()) panel->SetActive(active);
}

// Drops the outside subscribers only. The button listeners are kept in wiring, so the buttons
// still work and reach whoever subscribes next.
void ArenaUserInfoPanel::ClearEvents()
{
    clicked.Clear();
    battleClicked.Clear();
}

void ArenaUserInfoPanel::OnPointerClick(Engine::PointerEventData& data)
{
    (void)data;
    clicked.Raise(ClickedEventArgs{CurrentModel()});
}

void ArenaUserInfoPanel::OnInitialization(bool fromCreation)
{
    AbstractView::OnInitialization(fromCreation);
    Engine::Ref<ArenaUserInfoPanel> self(this);
    // Connects one button to an action and skips a button that is not set. The listener holds a
    // Ref to the row, so a press after the row is gone does nothing; wiring keeps the
    // subscription.
    const auto wire = [this, self](const Engine::Ref<Engine::Button>& button, auto action) {
        if (Engine::Button* pressed = button.Get())
            wiring.Add(pressed->AddListener([self, action] {
                if (ArenaUserInfoPanel* alive = self.Get()) action(*alive);
            }));
    };
    // The model is read at the moment of the press, not now, so a row given another user reports
    // that user without being wired again.
    wire(battleButton, [](ArenaUserInfoPanel& row) { row.battleClicked.Raise(ClickedEventArgs{row.CurrentModel()}); });
    wire(debugIncPointsButton, [](ArenaUserInfoPanel& row) { row.DebugPoints(+1); });
    wire(debugDecPointsButton, [](ArenaUserInfoPanel& row) { row.DebugPoints(-1); });
    wire(debugWinBattleButton, [](ArenaUserInfoPanel& row) { row.DebugBattle(PBattleResult_Win); });
    wire(debugLoseBattleButton, [](ArenaUserInfoPanel& row) { row.DebugBattle(PBattleResult_Lose); });
    wire(debugDrawBattleButton, [](ArenaUserInfoPanel& row) { row.DebugBattle(PBattleResult_Draw); });
}

void ArenaUserInfoPanel::DebugPoints(int delta) const
{
    // Throws before the request is built, so nothing is sent while cheats are disabled. The
    // request itself is not awaited, and the row does not change its points here.
    GameServer::ThrowExceptionIfCheatsDisabled();
    GameServer::Singleton().SendRequest(std::make_shared<AddArenaPointsRequest>(CurrentModel().Id(), delta)).Forget();
}

void ArenaUserInfoPanel::DebugBattle(PBattleResult result) const
{
    GameServer::ThrowExceptionIfCheatsDisabled();
    const Engine::Toggle* toggle = debugIsMyUserAttackerToggle.Get();
    // A missing toggle counts as off, so the last argument is true only when the toggle exists and
    // is on.
    GameServer::Singleton().DebugDoArenaBattle(result, CurrentModel().PArenaUser, toggle && toggle->IsOn()).Forget();
}

// Rewrites the whole row from the current model. Both states of each flag are set explicitly, so a
// row used before for another user keeps no highlight, position or battle button from it.
void ArenaUserInfoPanel::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const Model& model = CurrentModel();
    if (Engine::Image* highlight = highlightImage.Get()) highlight->GetGameObject().SetActive(model.IsHighlighted);
    if (Engine::GameObject* container = positionTextContainer.Get()) container->SetActive(model.Position.has_value());
    // Without a position the old text stays in the label, but its container was just switched off.
    // A position of 0 still counts as present, because the test is for a value and not for a
    // nonzero number.
    if (model.Position) SetText(positionText, std::to_string(*model.Position));
    avatarRequest.Load(GlobalUIConstants::GetUserAvatarTotalStr(model.Avatar(), !model.IsHighlighted), avatarImage);
    SetText(starsText, std::to_string(model.Stars()));
    SetText(pointsText, std::to_string(model.Points()));
    // Another player's nickname: shown exactly as written, markup and all, its first letter as it is.
    SetText(nicknameText, Engine::Text::Escape(model.Nickname()));
    if (Engine::GameObject* container = battleButtonContainer.Get()) container->SetActive(model.ShowBattleButton);
    SetText(battleButtonText, Translator::Singleton().Translate("to_battle"), true);
    // Refreshed last, once the containers and texts above have their new state.
    for (const Engine::Ref<SetActiveHelper>& helper : setActiveHelpers)
        if (SetActiveHelper* alive = helper.Get()) alive->Refresh();
}

// Copies the widget references only; the model, the event subscribers, the button wiring and the
// avatar request stay with the source. At this point the references still lead to the source's
// widgets, until RemapReferences runs on the copy.
Engine::Component* ArenaUserInfoPanel::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<ArenaUserInfoPanel>();
    copy->highlightImage = highlightImage;
    copy->positionTextContainer = positionTextContainer;
    copy->positionText = positionText;
    copy->avatarImage = avatarImage;
    copy->starsText = starsText;
    copy->nicknameText = nicknameText;
    copy->pointsText = pointsText;
    copy->battleButtonContainer = battleButtonContainer;
    copy->battleButton = battleButton;
    copy->battleButtonText = battleButtonText;
    copy->setActiveHelpers = setActiveHelpers;
    copy->debugPanel = debugPanel;
    copy->debugIncPointsButton = debugIncPointsButton;
    copy->debugDecPointsButton = debugDecPointsButton;
    copy->debugWinBattleButton = debugWinBattleButton;
    copy->debugLoseBattleButton = debugLoseBattleButton;
    copy->debugDrawBattleButton = debugDrawBattleButton;
    copy->debugIsMyUserAttackerToggle = debugIsMyUserAttackerToggle;
    return copy;
}

// Has to name every reference that CopyTo copies. One left out would make the clone write into the
// widgets of the row it was cloned from, or listen to its buttons.
void ArenaUserInfoPanel::RemapReferences(const Engine::CloneMap& map)
{
    highlightImage = map.Remap(highlightImage);
    positionTextContainer = map.Remap(positionTextContainer);
    positionText = map.Remap(positionText);
    avatarImage = map.Remap(avatarImage);
    starsText = map.Remap(starsText);
    nicknameText = map.Remap(nicknameText);
    pointsText = map.Remap(pointsText);
    battleButtonContainer = map.Remap(battleButtonContainer);
    battleButton = map.Remap(battleButton);
    battleButtonText = map.Remap(battleButtonText);
    CopyRefs(setActiveHelpers, map);
    debugPanel = map.Remap(debugPanel);
    debugIncPointsButton = map.Remap(debugIncPointsButton);
    debugDecPointsButton = map.Remap(debugDecPointsButton);
    debugWinBattleButton = map.Remap(debugWinBattleButton);
    debugLoseBattleButton = map.Remap(debugLoseBattleButton);
    debugDrawBattleButton = map.Remap(debugDrawBattleButton);
    debugIsMyUserAttackerToggle = map.Remap(debugIsMyUserAttackerToggle);
}

ArenaEnemyUserPetTypes::Model::Model(const char* kind, int level, int stars) : Level(level), Stars(stars)
{
    // Tested before the assignment, since building a std::string from a null pointer is undefined
    // behaviour; this is why Kind is not set in the initializer list with the numbers.
    if (!kind) throw ArgumentNullException("kind");
    Kind = kind;
}

// The kind selects the avatar's name; level and stars are shown as bare numbers, zero included.
void ArenaEnemyUserPet::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const Model& model = CurrentModel();
    avatarRequest.Load(GlobalUIConstants::GetCharacterAvatarName_Normal(model.Kind), avatar);
    SetText(levelText, std::to_string(model.Level));
    SetText(starsText, std::to_string(model.Stars));
}

Engine::Component* ArenaEnemyUserPet::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<ArenaEnemyUserPet>();
    copy->avatar = avatar;
    copy->levelText = levelText;
    copy->starsText = starsText;
    return copy;
}

// Covers the same three references as CopyTo, and the two must be extended together.
void ArenaEnemyUserPet::RemapReferences(const Engine::CloneMap& map)
{
    avatar = map.Remap(avatar);
    levelText = map.Remap(levelText);
    starsText = map.Remap(starsText);
}

} // namespace Game::Widgets
