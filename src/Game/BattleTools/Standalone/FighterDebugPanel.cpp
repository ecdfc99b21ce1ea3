/*
 * Lets a tester pick a fighter and turns button presses and floor taps into orders for the battle
 * performer. Show selects the fighter, builds a button for each of its abilities and subscribes to
 * floor taps; Hide or another Show undoes that. Handlers look the fighter up afresh by its id,
 * build a command and pass it to Send, so the panel does not change the battle's fighters
 * directly. The info window is the exception to the order path: it pauses the battle's tick group
 * by itself and restores the earlier pause state on closing.
 */
#include "Game/BattleTools/Standalone/FighterDebugPanel.h"

#include <nlohmann/json.hpp>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/Text.h"
#include "Game/Battle/BattleLogic/Abilities/Ability.h"
#include "Game/Battle/BattleLogic/Abilities/DefaultAbility.h"
#include "Game/Battle/BattleLogic/Abilities/UltimateAbility.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/States/State.h"
#include "Game/BattleTools/Standalone/BattleDebugPerformer.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Hexes/HexGridSingleton.h"
#include "Game/Camera/Rig/FloorLayer.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleTools {

namespace {

using BattleLogic::CFighter;
namespace Debug = BattleLogic::Debug;

Logger& _logger = Logger::Create<FighterDebugPanel>();

// ShowFighterInfo pauses by this number and not through the performer, so it has to match the id
// of the battle's tick group.
constexpr int BattleGroupId = 1;

Engine::Text* LabelOf(const Engine::Button* button)
{
    return button ? button->GetGameObject().GetComponentInChildren<Engine::Text>(true) : nullptr;
}

void SetLabel(const Engine::Ref<Engine::Button>& button, const std::string& text)
{
    if (auto* label = LabelOf(button.Get())) label->SetText(text);
}

} // namespace

// Attaches the handlers that do not depend on the chosen fighter; ability buttons get theirs in
// Show. A button reference that is not set is skipped.
void FighterDebugPanel::Start()
{
    const auto on = [this](const Engine::Ref<Engine::Button>& button, void (FighterDebugPanel::*handler)()) {
        if (button) buttons.Add(button->AddListener([this, handler] { (this->*handler)(); }));
    };
    on(fighterName, &FighterDebugPanel::ShowFighterInfo);
    on(damageButton, &FighterDebugPanel::DamageCommand);
    on(healButton, &FighterDebugPanel::HealCommand);
    on(resetEnduranceButton, &FighterDebugPanel::ResetEnduranceCommand);
    on(refillEnduranceButton, &FighterDebugPanel::RefillEnduranceCommand);
    on(applyStateButton, &FighterDebugPanel::ApplyStateCommand);
    on(switchModeButton, &FighterDebugPanel::SwitchModeCommand);
    on(closeButton, &FighterDebugPanel::Hide);
    // Options already present are kept. Their texts are sent as state names, so they have to match
    // the kinds ApplyState knows.
    if (stateDropdown && stateDropdown->Options().empty())
        stateDropdown->AddOptions(BattleDebugPerformer::StateKinds());
}

// The callbacks in both sets hold a bare this, so they have to be gone before the panel is.
void FighterDebugPanel::OnDestroy()
{
    buttons.Dispose();
    abilitiesCallbacks.Dispose();
}

// The panel keeps an id and not a pointer, because a fighter can leave the battle while the panel
// is open. The result is null with no selection, no performer, no battle or no such fighter, and
// callers must check for that.
CFighter* FighterDebugPanel::CurrentFighter() const
{
    if (!currentFighterId || !Performer || !Performer->Battle()) return nullptr;
    return Performer->Battle()->GetFighter(*currentFighterId);
}

void FighterDebugPanel::ClearAbilityButtons()
{
    // Also ends the floor tap subscription, which lives in the same set. The set is cleared and
    // not disposed because Show fills it again.
    abilitiesCallbacks.Clear();
    if (!fighterAbilityButton) return;
    Engine::Transform* parent = fighterAbilityButton->GetTransform().Parent();
    if (parent) {
        // Walks from the end so that a removal does not shift the children still to visit. With
        // three children, i = 3 removes index 2, i = 2 removes index 1, and the template at index
        // 0 stays.
        for (std::size_t i = parent->ChildCount(); i > 1; --i) {
            Engine::GameObject& copy = parent->GetChild(i - 1)->GetGameObject();
            // Detached first, so the row's child count is right at once, whatever the moment of
            // the actual destruction.
            copy.GetTransform().SetParent(nullptr);
            Engine::GameObject::Destroy(&copy);
        }
    }
    fighterAbilityButton->RemoveAllListeners();
}

// Accepts null to deselect. The old fighter's buttons and subscriptions go before the new id is
// set, so a second Show without a Hide does not leave two sets of callbacks.
void FighterDebugPanel::SetCurrentFighter(CFighter* fighter)
{
    if (currentFighterId) ClearAbilityButtons();
    currentFighterId = fighter ? std::optional<int>(fighter->Id()) : std::nullopt;
    UpdateCurrentFighterState();
}

void FighterDebugPanel::Show(CFighter& fighter)
{
    SetCurrentFighter(&fighter);
    SetLabel(fighterName, fighter.Identificator());
    // The default ability comes first and so lands on the template button. A fighter with two
    // ultimates gives three entries: the template and two clones.
    std::vector<std::string> abilities{fighter.DefaultAbility().Kind()};
    for (const auto& ultimate : fighter.Ultimates()) abilities.push_back(ultimate->Kind());
    if (Camera::FloorLayerSingleton::HasComponent()) {
        // Kept with the ability callbacks, so taps stop giving move orders once the fighter is
        // deselected.
        abilitiesCallbacks.Add(Camera::FloorLayerSingleton::Component().PointerClick().Subscribe(
            [this](const Engine::PointerEventData& data) { FloorTapped(data.pointerCurrentRaycast.worldPosition); }));
    }
    if (fighterAbilityButton) {
        Engine::Transform* parent = fighterAbilityButton->GetTransform().Parent();
        const int id = fighter.Id();
        for (std::size_t i = 0; i < abilities.size(); ++i) {
            Engine::Button* button = fighterAbilityButton.Get();
            if (i > 0) button = &Engine::ObjectCloner::Clone(*fighterAbilityButton, parent);
            if (auto* label = LabelOf(button)) label->SetText(abilities[i]);
            // The ability's kind is read back from the label at the moment of the click, so the
            // label must hold the kind text unchanged. The fighter's id is fixed when the button
            // is set up.
            abilitiesCallbacks.Add(button->AddListener([this, id, button = Engine::Ref<Engine::Button>(button)] {
                const auto* label = LabelOf(button.Get());
                Send(std::make_shared<Debug::DoAbilityCommand>(id, label ? label->GetText() : std::string()));
            }));
        }
    }
    GetGameObject().SetActive(true);
}

void FighterDebugPanel::Hide()
{
    SetCurrentFighter(nullptr);
    GetGameObject().SetActive(false);
}

// Converts the tapped world point to a board hex. Without a live selection or a board the tap is
// ignored silently.
void FighterDebugPanel::FloorTapped(Engine::Vector3 point)
{
    CFighter* fighter = CurrentFighter();
    Camera::HexGrid* grid = Camera::HexGridSingleton::Board();
    if (!fighter || !grid) return;
    Send(std::make_shared<Debug::MoveCommand>(fighter->Id(), grid->HexFromPoint(point)));
}

// The panel's orders all pass through here, so this is the one place that has to deal with a
// missing performer.
void FighterDebugPanel::Send(std::shared_ptr<Debug::BattleDebugCommand> cmd)
{
    if (!Performer) {
        _logger.LogWarning("No battle to give the order to");
        return;
    }
    Performer->DoCommand(std::move(cmd));
}

void FighterDebugPanel::SendSwitchCommand(CFighter& fighter)
{
    Send(std::make_shared<Debug::SwitchDebugCommand>(fighter.Id()));
}

void FighterDebugPanel::UpdateCurrentFighterState()
{
    const CFighter* fighter = CurrentFighter();
    if (!fighter) return;
    // The text names what a press will do, not the present state: a fighter in debug mode offers
    // Start, another offers Stop.
    SetLabel(switchModeButton, fighter->DebugMode() ? "Start" : "Stop");
}

void FighterDebugPanel::SwitchModeCommand()
{
    CFighter* fighter = CurrentFighter();
    if (!fighter) return;
    SendSwitchCommand(*fighter);
    // The order runs at the battle's next tick; the label tells what it will be.
    SetLabel(switchModeButton, fighter->DebugMode() ? "Stop" : "Start");
}

void FighterDebugPanel::DamageCommand()
{
    if (CFighter* fighter = CurrentFighter())
        Send(std::make_shared<BattleDebugPerformer::ApplyDamageCommand>(fighter->Id(), 0.9f));
}

// Heals a tenth of the maximum health. The division is done in floating point so that Round sees
// the fraction: 1255 gives 125.5 and not 125.
void FighterDebugPanel::HealCommand()
{
    if (CFighter* fighter = CurrentFighter())
        Send(std::make_shared<BattleDebugPerformer::ApplyHealCommand>(
            fighter->Id(), BattleLogic::Heal::Round(static_cast<float>(fighter->MaxHealth) / 10.0f)));
}

void FighterDebugPanel::ResetEnduranceCommand()
{
    if (CFighter* fighter = CurrentFighter())
        Send(std::make_shared<BattleDebugPerformer::ResetEnduranceCommand>(fighter->Id()));
}

// Unlike the reset order, this type has no branch in BattleDebugPerformer's Execute, so it travels
// on through the command channel.
void FighterDebugPanel::RefillEnduranceCommand()
{
    if (CFighter* fighter = CurrentFighter()) Send(std::make_shared<Debug::RefillEnduranceCommand>(fighter->Id()));
}

void FighterDebugPanel::ApplyStateCommand()
{
    CFighter* fighter = CurrentFighter();
    // The check for empty options comes before the dropdown's value is used as an index.
    if (!fighter || !stateDropdown || stateDropdown->Options().empty()) return;
    const auto& option = stateDropdown->Options()[static_cast<std::size_t>(stateDropdown->Value())];
    Send(std::make_shared<BattleDebugPerformer::ApplyStateCommand>(fighter->Id(), option.text));
}

// Takes a snapshot of the fighter as indented JSON. The ordered variant of the library's type
// keeps the fields in the order written here, where the default one would sort them by name.
std::string FighterDebugPanel::FighterJson(const CFighter& fighter)
{
    nlohmann::ordered_json states = nlohmann::ordered_json::array();
    for (const auto& state : fighter.States()) states.push_back(std::string(BattleLogic::StateKindName(state->Kind)));
    nlohmann::ordered_json ultimates = nlohmann::ordered_json::array();
    for (const auto& ultimate : fighter.Ultimates()) ultimates.push_back(ultimate->Kind());
    // Each inner list is a pair that starts with a string, which is why the library builds an
    // object here and not an array.
    const nlohmann::ordered_json json{{"Id", fighter.Id()},
                                      {"Identificator", fighter.Identificator()},
                                      {"Kind", fighter.Kind()},
                                      {"IsAlive", fighter.IsAlive()},
                                      {"DebugMode", fighter.DebugMode()},
                                      {"Health", fighter.Health()},
                                      {"MaxHealth", fighter.MaxHealth},
                                      {"Endurance", fighter.Endurance()},
                                      {"MaxEndurance", fighter.MaxEndurance()},
                                      {"Strength", fighter.Strength()},
                                      {"DefaultAbility", fighter.DefaultAbility().Kind()},
                                      {"Ultimates", std::move(ultimates)},
                                      {"States", std::move(states)}};
    return json.dump(2);
}

// Pauses the battle while the window is open and puts the former state back on closing. A running
// battle is remembered as false and resumes; one that was already paused is remembered as true and
// stays paused.
void FighterDebugPanel::ShowFighterInfo()
{
    const CFighter* fighter = CurrentFighter();
    if (!fighter) {
        _logger.LogWarning("No fighter to show: it has left the battle");
        return;
    }
    TickableManager& ticks = TickableManagerSingleton::Component();
    // A second window while the first is open keeps the first's flag: the battle comes back as it was.
    if (!rememberedPause) rememberedPause = ticks.GetGroupPaused(BattleGroupId);
    ticks.SetGroupPaused(BattleGroupId, true);
    // The window can outlive the panel, so the callback holds a reference it can test and not a
    // bare this.
    const Engine::Ref<FighterDebugPanel> self(this);
    const auto restore = [self] {
        FighterDebugPanel* panel = self.Get();
        // The same callback is handed to the window twice. Should both run, the second finds no
        // remembered state and changes nothing.
        if (!panel || !panel->rememberedPause) return;
        TickableManagerSingleton::Component().SetGroupPaused(BattleGroupId, *panel->rememberedPause);
        panel->rememberedPause.reset();
    };
    // The fighter's texts are shown as they are, not read as markup.
    GameServer::Singleton().SimpleInfoWindow().Display(fighter->Identificator(),
                                                       Engine::Text::Escape(FighterJson(*fighter)), false, {}, {},
                                                       "Close", restore, restore);
}

// Copies the widget references but not the selection, the subscriptions, the performer or the
// remembered pause, so the copy starts without a fighter. The references still name the source's
// widgets until RemapReferences has run.
Engine::Component* FighterDebugPanel::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<FighterDebugPanel>();
    copy->fighterName = fighterName;
    copy->fighterAbilityButton = fighterAbilityButton;
    copy->damageButton = damageButton;
    copy->healButton = healButton;
    copy->resetEnduranceButton = resetEnduranceButton;
    copy->refillEnduranceButton = refillEnduranceButton;
    copy->applyStateButton = applyStateButton;
    copy->switchModeButton = switchModeButton;
    copy->closeButton = closeButton;
    copy->stateDropdown = stateDropdown;
    return copy;
}

void FighterDebugPanel::RemapReferences(const Engine::CloneMap& map)
{
    // Goes through pointers to the fields so that the assignment changes the members themselves. A
    // new widget field has to be added both here and in CopyTo, or the clone would lack it or keep
    // using the source's widget.
    for (auto* button : {&fighterName, &fighterAbilityButton, &damageButton, &healButton, &resetEnduranceButton,
                         &refillEnduranceButton, &applyStateButton, &switchModeButton, &closeButton})
        *button = map.Remap(*button);
    stateDropdown = map.Remap(stateDropdown);
}

} // namespace Game::BattleTools
