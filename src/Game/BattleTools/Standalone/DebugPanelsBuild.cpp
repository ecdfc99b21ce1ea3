/*
 * Creates the widgets of the battle panel and the fighter panel in code and stores references to
 * them in the panels' fields. Build makes the hidden root, the top bar and the Next button, then
 * has BuildFighterPanel add the fighter panel under the same root. Listeners are not attached
 * here, and the caller has to activate the returned panel's object to show it.
 */
#include "Game/BattleTools/Standalone/DebugPanelsBuild.h"

#include <string>

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/TextField.h"
#include "Game/BattleTools/Common/ToolsUiBuild.h"
#include "Game/BattleTools/Standalone/BattleDebugPanel.h"
#include "Game/BattleTools/Standalone/FighterDebugPanel.h"
#include "Game/UI/Framework/Root/UiBuild.h"

namespace Game::BattleTools {

namespace {

using namespace ToolsUiBuild;
using UiBuild::Child;
using UiBuild::Fill;

// Gives the buttons a shared height of 70 and a label size of 26, so rows placed 80 apart leave a
// gap of 10.
Engine::Ref<Engine::Button> Button(Engine::GameObject& parent, const char* name, float x, float y, float width,
                                   const char* label, const char* color = "#37474F")
{
    return Engine::Ref<Engine::Button>(&TextButton(parent, name, TopLeft(x, y, width, 70), label, 26, color));
}

// The rows start at 10, 90, 170 and 250 and are 70 high, so the last ends at 320 and leaves a
// margin of 10 in the height of 330. Another row needs a larger height here.
FighterDebugPanel& BuildFighterPanel(Engine::GameObject& canvas)
{
    Engine::GameObject& root = Child(canvas, "FighterDebugPanel", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-20, 330}});
    Fill(root, "#101418D0", true);
    auto* panel = root.AddComponent<FighterDebugPanel>();
    panel->fighterName = Button(root, "FighterName", 10, 10, 600, "-", "#2B4F6E");
    panel->closeButton = Button(root, "Close", 960, 10, 90, "X", "#7B1F1F");
    Engine::GameObject& abilities = Child(root, "Abilities", TopLeft(10, 90, 1040, 70));
    auto* row = abilities.AddComponent<Engine::HorizontalLayout>();
    row->SetSpacing(8.0f);
    // Together with the next call this keeps the row from changing button widths, so the ability
    // button and its clones keep the 250 set below.
    row->SetChildForceExpandWidth(false);
    row->SetChildControlWidth(false);
    // Serves as the template that FighterDebugPanel clones for further abilities. It must stay the
    // first child of this row and the row must hold nothing else, because clearing removes the
    // children after the first.
    panel->fighterAbilityButton = Button(abilities, "Ability", 0, 0, 250, "-", "#4E342E");
    panel->damageButton = Button(root, "Damage", 10, 170, 160, "Damage");
    panel->healButton = Button(root, "Heal", 180, 170, 160, "Heal");
    panel->resetEnduranceButton = Button(root, "ResetEndurance", 350, 170, 170, "End. 0");
    panel->refillEnduranceButton = Button(root, "RefillEndurance", 530, 170, 170, "End. full");
    panel->switchModeButton = Button(root, "SwitchMode", 710, 170, 160, "Stop", "#2E7D32");
    panel->stateDropdown = Engine::Ref<Engine::Dropdown>(&List(root, "State", TopLeft(10, 250, 500, 70), 26));
    panel->applyStateButton = Button(root, "ApplyState", 520, 250, 200, "Apply state");
    root.SetActive(false);
    return *panel;
}

} // namespace

BattleDebugPanel& DebugPanelsBuild::Build(Engine::GameObject& canvas)
{
    Engine::GameObject& root = Child(canvas, "BattleDebugPanel");
    // Deactivated before the component is added, so the fields are filled in while the object is
    // inactive.
    root.SetActive(false);
    auto* panel = root.AddComponent<BattleDebugPanel>();
    Engine::GameObject& bar = Child(root, "Bar", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-20, 170}});
    Fill(bar, "#101418B0");
    panel->pauseButton = Button(bar, "Pause", 10, 10, 90, "||");
    panel->speedButton = Button(bar, "Speed", 110, 10, 110, "x1");
    panel->showBoardButton = Button(bar, "ShowBoard", 230, 10, 130, "Board");
    panel->saveDumpButton = Button(bar, "SaveDump", 370, 10, 130, "Dump");
    panel->startAllButton = Button(bar, "StartAll", 510, 10, 130, "Start all");
    panel->stopAllButton = Button(bar, "StopAll", 650, 10, 130, "Stop all");
    panel->addManaButton = Button(bar, "AddMana", 790, 10, 120, "Mana+5");
    panel->finishBattleButton = Button(bar, "FinishBattle", 920, 10, 130, "Win", "#2E7D32");
    Engine::GameObject& manual = Child(bar, "ManualTicks", TopLeft(0, 90, 1060, 70));
    panel->manualTickButton = Button(manual, "ManualTick", 10, 0, 420, "Tick");
    panel->manualTickInput =
        Engine::Ref<Engine::TextField>(&Field(manual, "ManualTickInput", TopLeft(440, 0, 200, 70), 28));
    panel->ManualTickToButton = Button(manual, "ManualTickTo", 650, 0, 200, "Tick to");
    panel->nextButton = Engine::Ref<Engine::Button>(&TextButton(
        root, "Next", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {360, 110}}, "Next", 40, "#2E7D32"));
    // Hidden on its own account, so activating the root does not bring this button up with the
    // rest.
    panel->nextButton->GetGameObject().SetActive(false);
    panel->fighterDebugPanel = Engine::Ref<FighterDebugPanel>(&BuildFighterPanel(root));
    return *panel;
}

} // namespace Game::BattleTools
