/*
 * Drives a debug battle from a set of buttons, acting on the performer held by the current model.
 * Show takes the model, hooks up the character views and refreshes the labels; ShowNextButton
 * drops those view subscriptions and offers a follow-up action; Hide lets go of the model and the
 * board markers. Button subscriptions last as long as the component, while view subscriptions sit
 * in battleDisposable and end with the battle. The model, its performer and the battle may each be
 * absent, so handlers check the links they need before acting. Labels are rewritten from the
 * performer's state after a change, and the speed button also reads its own label to choose the
 * next speed.
 */
#include "Game/BattleTools/Standalone/BattleDebugPanel.h"

#include <cmath>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextField.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Onyra.h"
#include "Game/BattleTools/Standalone/BattleDebugPerformer.h"
#include "Game/BattleTools/Standalone/FighterDebugPanel.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Hexes/HexGridSingleton.h"
#include "Game/Common/Hexes/HexBoard.h"
#include "Game/Global/GameConfig.h"
#include "Game/Presentation/Dev/Tests/TestHelpers.h"
#include "Game/Presentation/Views/CharacterView.h"
#include "Game/Presentation/Views/CharacterViewsContainer.h"
#include "Game/Utils/Logger.h"
#include "Game/Utils/NumberText.h"

namespace Game::BattleTools {

namespace {

Logger& logger = Logger::Create<BattleDebugPanel>();

Engine::Text* LabelOf(const Engine::Ref<Engine::Button>& button)
{
    return button ? button->GetGameObject().GetComponentInChildren<Engine::Text>(true) : nullptr;
}

void SetLabel(const Engine::Ref<Engine::Button>& button, const std::string& text)
{
    if (auto* label = LabelOf(button)) label->SetText(text);
}

// The tolerance grows with b but never drops below 1e-5: for b = 0.5 it is 1e-5, for b = 2 it is
// 2e-5. This absorbs float rounding in a scale that has passed through the performer's tick group.
bool Near(float a, float b)
{
    return std::fabs(a - b) <= 1e-5f * std::max(1.0f, std::fabs(b));
}

// The row that holds a button: its parent, or the button itself at the top.
Engine::GameObject& RowOf(Engine::Button& button)
{
    Engine::Transform* parent = button.GetTransform().Parent();
    return parent ? parent->GetGameObject() : button.GetGameObject();
}

} // namespace

// Buttons left unassigned are skipped, so a layout may omit some of them. Each subscription goes
// into buttons, not battleDisposable, because Hide and ShowNextButton clear the latter and the
// buttons must still answer at the next Show.
void BattleDebugPanel::Start()
{
    const auto on = [this](const Engine::Ref<Engine::Button>& button, void (BattleDebugPanel::*handler)()) {
        if (button) buttons.Add(button->AddListener([this, handler] { (this->*handler)(); }));
    };
    on(showBoardButton, &BattleDebugPanel::ShowBoardButton_Clicked);
    on(saveDumpButton, &BattleDebugPanel::SaveDumpButton_Clicked);
    on(nextButton, &BattleDebugPanel::NextButton_Clicked);
    on(pauseButton, &BattleDebugPanel::PauseButton_Clicked);
    on(speedButton, &BattleDebugPanel::SpeedButton_Clicked);
    on(startAllButton, &BattleDebugPanel::startAllButton_Clicked);
    on(stopAllButton, &BattleDebugPanel::stopAllButton_Clicked);
    on(addManaButton, &BattleDebugPanel::AddManaButton_Clicked);
    on(finishBattleButton, &BattleDebugPanel::FinishBattle_Clicked);
    on(ManualTickToButton, &BattleDebugPanel::ManualTickTo_Clicked);
    on(manualTickButton, &BattleDebugPanel::ManualTick_Clicked);
}

void BattleDebugPanel::OnDestroy()
{
    buttons.Dispose();
    battleDisposable.Dispose();
}

// A null model is accepted: the panel opens, the refresh methods return early and the manual tick
// row is hidden. The shared pointer keeps the model alive but not the performer, which the model
// holds as a raw pointer.
void BattleDebugPanel::Show(std::shared_ptr<const Model> shown)
{
    model = std::move(shown);
    GetGameObject().SetActive(true);
    if (nextButton) nextButton->GetGameObject().SetActive(false);
    BattleDebugPerformer* performer = model ? model->BattlePerformer : nullptr;
    if (fighterDebugPanel) fighterDebugPanel->Performer = performer;
    if (performer) {
        auto& views = performer->ViewsContainer();
        // Views already in the container are handled here and later ones through the subscription
        // below, so fighters that join during the battle can be clicked too.
        for (const auto& [id, view] : views.All()) OnCharacterAdded(view);
        battleDisposable.Add(views.OnCharacterAdded().Subscribe(
            [this](const std::shared_ptr<Presentation::Views::CharacterView>& view) { OnCharacterAdded(view); }));
    }
    RefreshPauseLabel();
    RefreshSpeedLabel();
    RefreshManualTicks();
}

// A view without an ID gets no click subscription, since OnCharacterClick finds the fighter by
// that ID.
void BattleDebugPanel::OnCharacterAdded(const std::shared_ptr<Presentation::Views::CharacterView>& view)
{
    if (!view || !view->ID()) return;
    battleDisposable.Add(view->OnPointerClickAsObservable().Subscribe(
        [this](const std::shared_ptr<Presentation::Views::CharacterView>& clicked) { OnCharacterClick(clicked); }));
}

// The fighter is looked up at the moment of the click and not captured at subscription, so a view
// whose fighter is no longer in the battle ends in a warning instead of a stale pointer.
void BattleDebugPanel::OnCharacterClick(const std::shared_ptr<Presentation::Views::CharacterView>& view)
{
    if (!model || !model->BattlePerformer || !view || !view->ID()) return;
    BattleLogic::Battle* battle = model->BattlePerformer->Battle();
    BattleLogic::CFighter* fighter = battle ? battle->GetFighter(*view->ID()) : nullptr;
    if (!fighter) {
        logger.LogWarning(fmt::format("The view {} has no fighter in the battle", *view->ID()));
        return;
    }
    if (fighterDebugPanel) fighterDebugPanel->Show(*fighter);
}

// Compares with the state last written to the label, so the text is touched only when the pause
// has really changed.
void BattleDebugPanel::Update()
{
    if (!model || !model->BattlePerformer) return;
    // A pause the performer set (a battle error, a replay difference) shows from the next frame.
    if (model->BattlePerformer->TickableGroup().IsPaused() != pauseButtonState) RefreshPauseLabel();
}

// The label shows what a click will do, not the present state: ">" while paused, "||" while
// running. The cached state must be updated along with it, or Update would refresh the label every
// frame.
void BattleDebugPanel::RefreshPauseLabel()
{
    if (!model || !model->BattlePerformer) return;
    pauseButtonState = model->BattlePerformer->TickableGroup().IsPaused();
    SetLabel(pauseButton, pauseButtonState ? ">" : "||");
}

void BattleDebugPanel::PauseButton_Clicked()
{
    if (!model || !model->BattlePerformer) return;
    auto& group = model->BattlePerformer->TickableGroup();
    group.SetIsPaused(!group.IsPaused());
    RefreshPauseLabel();
}

// Sets the pause instead of toggling it, so calling it on a battle already paused leaves it
// paused.
void BattleDebugPanel::PauseBattle()
{
    if (!model || !model->BattlePerformer) return;
    model->BattlePerformer->TickableGroup().SetIsPaused(true);
    RefreshPauseLabel();
}

// The label's text is the state of the cycle: x1 goes to x2, x2 to x0.5, x0.5 back to x1. These
// texts must therefore stay identical to the ones RefreshSpeedLabel writes. With no label or
// another text, the speed is left alone and an error is logged.
void BattleDebugPanel::SpeedButton_Clicked()
{
    if (!model || !model->BattlePerformer) return;
    const auto* label = LabelOf(speedButton);
    const std::string text = label ? label->GetText() : std::string();
    auto& group = model->BattlePerformer->TickableGroup();
    if (text == normalSpeedText)
        group.SetTimeCoef(GameConfig::BattleIncreasedSpeedScale());
    else if (text == increasedSpeedText)
        group.SetTimeCoef(DecreaseSpeedScale);
    else if (text == decreasedSpeedText)
        group.SetTimeCoef(GameConfig::BattleNormalSpeedScale());
    else
        logger.LogError("Unexpected text.text:" + text);
    RefreshSpeedLabel();
}

// Turns the group's scale back into one of the texts the speed button understands. The normal and
// increased scales come from GameConfig while their texts are constants, so a changed scale in the
// configuration does not change the wording. Should two scales coincide, the earlier branch wins.
void BattleDebugPanel::RefreshSpeedLabel()
{
    if (!model || !model->BattlePerformer) return;
    const float scale = model->BattlePerformer->TickableGroup().TimeCoef();
    std::string text;
    if (Near(scale, GameConfig::BattleNormalSpeedScale()))
        text = normalSpeedText;
    else if (Near(scale, GameConfig::BattleIncreasedSpeedScale()))
        text = increasedSpeedText;
    else if (Near(scale, DecreaseSpeedScale))
        text = decreasedSpeedText;
    else {
        logger.LogError(fmt::format("Unexpected timeCoef:{0}", scale));
        text = fmt::format("x{}", scale);
    }
    SetLabel(speedButton, text);
}

// Hides the whole row of the tick button, not just the button, whenever the performer is not in
// manual tick mode. The input is preset to the following tick: at tick 41 the label reads
// "Tick:41" and the input 42, so the jump button advances by one unless the user types another
// number.
void BattleDebugPanel::RefreshManualTicks()
{
    const bool manual = model && model->BattlePerformer && model->BattlePerformer->ManualTicksMode();
    if (manualTickButton) RowOf(*manualTickButton).SetActive(manual);
    if (!manual) return;
    const auto [number, seconds] = model->BattlePerformer->ManualTickData();
    SetLabel(manualTickButton,
             seconds ? fmt::format("Tick:{0}, time:{1}", number, *seconds) : fmt::format("Tick:{0}, time:-", number));
    if (manualTickInput) manualTickInput->SetText(std::to_string(number + 1));
}

void BattleDebugPanel::ManualTick_Clicked()
{
    if (!model || !model->BattlePerformer) return;
    model->BattlePerformer->DoManualTick();
    RefreshManualTicks();
}

// Ticks run forward only. At tick 41 an input of 40 is refused, while 41 and anything above it are
// handed to the performer.
void BattleDebugPanel::ManualTickTo_Clicked()
{
    if (!model || !model->BattlePerformer || !manualTickInput) return;
    const auto number = NumberText::TryParseInt32(manualTickInput->GetText());
    if (!number) {
        logger.LogError("Bad tick number");
        return;
    }
    if (*number < model->BattlePerformer->ManualTickData().first) {
        logger.LogError("It's in the past");
        return;
    }
    model->BattlePerformer->DoManualTicksTo(*number);
    RefreshManualTicks();
}

// The switch command is given the fighter but no target mode, so fighters already in the wanted
// mode have to be skipped here. With toManual true, a fighter whose DebugMode is already true
// receives nothing. The fighter panel is needed even when it is not on display, because it sends
// the commands.
void BattleDebugPanel::SwitchAll(bool toManual)
{
    if (!model || !model->BattlePerformer || !model->BattlePerformer->Battle() || !fighterDebugPanel) return;
    for (const auto& fighter : model->BattlePerformer->Battle()->Fighters()) {
        // Start all switches the manual ones, stop all the automatic ones.
        if (fighter->DebugMode() != toManual) fighterDebugPanel->SendSwitchCommand(*fighter);
    }
    // The loop may have changed the fighter the panel is showing, so its state is refreshed once
    // at the end.
    fighterDebugPanel->UpdateCurrentFighterState();
}

void BattleDebugPanel::startAllButton_Clicked()
{
    SwitchAll(false);
}

void BattleDebugPanel::stopAllButton_Clicked()
{
    SwitchAll(true);
}

// Adds to the current amount instead of setting a fixed one: with 3 mana, a click asks for 8.
void BattleDebugPanel::AddManaButton_Clicked()
{
    if (!model || !model->BattlePerformer || !model->BattlePerformer->Battle()) return;
    BattleLogic::Onyra* deck = model->BattlePerformer->Battle()->GetOnyra();
    if (!deck) {
        logger.LogWarning("The battle has no special-card deck: no mana to add");
        return;
    }
    deck->SetMana(deck->Mana() + 5.0f);
}

void BattleDebugPanel::FinishBattle_Clicked()
{
    if (model && model->BattlePerformer) model->BattlePerformer->FinishDebug();
}

// The callback is tested as well as the model, since calling an empty std::function throws.
void BattleDebugPanel::SaveDumpButton_Clicked()
{
    if (!model || !model->SaveDumpCallback) {
        logger.LogWarning("No battle to save a dump of");
        return;
    }
    model->SaveDumpCallback();
}

// Works as a toggle. Hiding comes first and needs no battle, so markers can still be removed after
// the battle has gone. The flag is set only once the drawing is done, so a click that stops at one
// of the warnings leaves the next click free to try again.
void BattleDebugPanel::ShowBoardButton_Clicked()
{
    logger.Log("ShowBoard");
    if (boardStatusDisplayed) {
        RemoveObjectsContainer("board");
        boardStatusDisplayed = false;
        return;
    }
    BattleLogic::Battle* battle = model && model->BattlePerformer ? model->BattlePerformer->Battle() : nullptr;
    if (!battle) {
        logger.LogWarning("No battle: no board to show");
        return;
    }
    // Asking for an emptied container keeps markers from an earlier drawing from piling up under
    // the new ones.
    Engine::Transform* container = ObjectsContainer("board", true);
    if (!container) {
        logger.LogWarning("No LocationView in the scene: the board cannot be shown");
        return;
    }
    // The colours are a snapshot taken at the click; hexes that change state afterwards keep their
    // marker until the board is hidden and shown again.
    battle->Board().ForEachHex([&](int x, int y, HexState state) {
        std::optional<Engine::Color> colour;
        switch (state) {
        case HexState::Free:
            colour = Engine::Color{0.0f, 1.0f, 0.0f, 1.0f};
            break;
        case HexState::Occupied:
            colour = Engine::Color::Red();
            break;
        case HexState::Blocked:
            colour = Engine::Color::Black();
            break;
        }
        // Every marker carries the same name whatever its hex state, so only the colour tells the
        // states apart. A state outside the three cases leaves colour empty and gets no marker.
        if (colour) CreateNewMarker(Position{x, y}, *container, std::string("blocked"), 0.3f, colour);
    });
    boardStatusDisplayed = true;
}

// Ends the interaction with the battle's views but keeps the model, so the dump and the board
// remain available until Hide. The container is cleared, not disposed, because the next Show adds
// to it again.
void BattleDebugPanel::ShowNextButton(std::function<void()> callback)
{
    if (fighterDebugPanel) fighterDebugPanel->Hide();
    battleDisposable.Clear();
    nextButonAction = std::move(callback);
    if (nextButton) nextButton->GetGameObject().SetActive(true);
}

// Both Hide and ShowNextButton replace nextButonAction, so running the member directly could
// destroy the function while it is still executing; the local copy outlives the call.
void BattleDebugPanel::NextButton_Clicked()
{
    if (nextButonAction) {
        // The action may show the panel again with another callback.
        const auto action = nextButonAction;
        action();
    }
}

// Releases everything tied to the battle: subscriptions, model, pending action, markers, and the
// raw performer pointer lent to the fighter panel, which would otherwise dangle once the performer
// is destroyed. The button subscriptions stay for the next Show.
void BattleDebugPanel::Hide()
{
    battleDisposable.Clear();
    model.reset();
    nextButonAction = nullptr;
    if (boardStatusDisplayed) {
        RemoveObjectsContainer("board");
        boardStatusDisplayed = false;
    }
    if (nextButton) nextButton->GetGameObject().SetActive(false);
    if (fighterDebugPanel) {
        fighterDebugPanel->Hide();
        fighterDebugPanel->Performer = nullptr;
    }
    GetGameObject().SetActive(false);
}

// The object is searched by name and then kept; while the reference is empty, each call searches
// again, so a location view that appears later is still found.
Engine::GameObject* BattleDebugPanel::LocationView()
{
    if (!locationView) locationView = Engine::Ref<Engine::GameObject>(Engine::GameObject::Find("LocationView"));
    return locationView.Get();
}

// The prefix keeps this panel's containers apart from other children of the location view: "board"
// becomes "battleDebug_board". Callers pass the bare name both when making and when removing a
// container, as the prefix is added inside.
std::string BattleDebugPanel::containerName(std::string_view name)
{
    return "battleDebug_" + std::string(name);
}

Engine::Transform* BattleDebugPanel::ObjectsContainer(std::string_view name, bool clear)
{
    Engine::GameObject* root = LocationView();
    if (!root) return nullptr;
    return &Tests::TestHelpers(*root).ObjectsContainer(containerName(name), clear);
}

void BattleDebugPanel::RemoveObjectsContainer(std::string_view name)
{
    if (Engine::GameObject* root = LocationView())
        Tests::TestHelpers(*root).RemoveObjectsContainer(containerName(name));
}

void BattleDebugPanel::ClearObjectsContainer(Engine::Transform& container)
{
    Tests::TestHelpers::ClearObjectsContainer(container);
}

// The helper is given a world position, hence the transform. For an unrotated, unscaled container
// at (10, 0, 0), the local point (1, 0, 2) becomes (11, 0, 2).
Engine::Transform& BattleDebugPanel::CreateNewMarker(Engine::Vector3 position, Engine::Transform& container,
                                                     const std::optional<std::string>& name, float scale,
                                                     std::optional<Engine::Color> colour)
{
    Tests::TestHelpers helpers(container.GetGameObject());
    return helpers.CreateNewMarker(container.TransformPoint(position), &container, name.value_or(std::string()), scale,
                                   colour);
}

// Returns null when there is no hex grid to place the marker on; otherwise the grid's point is
// used as a local position in the container.
Engine::Transform* BattleDebugPanel::CreateNewMarker(Position hex, Engine::Transform& container,
                                                     const std::optional<std::string>& name, float scale,
                                                     std::optional<Engine::Color> colour)
{
    const auto point = GetPoint(hex);
    if (!point) return nullptr;
    return &CreateNewMarker(*point, container, name, scale, colour);
}

std::optional<Engine::Vector3> BattleDebugPanel::GetPoint(Position hex)
{
    Camera::HexGrid* grid = Camera::HexGridSingleton::Board();
    if (!grid) return std::nullopt;
    return grid->HexToPoint(hex);
}

// Hands over the widget references and nothing of the running battle: model, subscriptions,
// pending action and board flag belong to this panel alone. A newly added reference field has to
// be listed both here and in RemapReferences.
Engine::Component* BattleDebugPanel::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<BattleDebugPanel>();
    copy->pauseButton = pauseButton;
    copy->speedButton = speedButton;
    copy->showBoardButton = showBoardButton;
    copy->saveDumpButton = saveDumpButton;
    copy->ManualTickToButton = ManualTickToButton;
    copy->manualTickButton = manualTickButton;
    copy->finishBattleButton = finishBattleButton;
    copy->startAllButton = startAllButton;
    copy->stopAllButton = stopAllButton;
    copy->addManaButton = addManaButton;
    copy->nextButton = nextButton;
    copy->manualTickInput = manualTickInput;
    copy->fighterDebugPanel = fighterDebugPanel;
    return copy;
}

void BattleDebugPanel::RemapReferences(const Engine::CloneMap& map)
{
    // The list holds pointers to the members so that the assignment changes the fields themselves
    // and not copies of them.
    for (auto* button :
         {&pauseButton, &speedButton, &showBoardButton, &saveDumpButton, &ManualTickToButton, &manualTickButton,
          &finishBattleButton, &startAllButton, &stopAllButton, &addManaButton, &nextButton})
        *button = map.Remap(*button);
    manualTickInput = map.Remap(manualTickInput);
    fighterDebugPanel = map.Remap(fighterDebugPanel);
}

} // namespace Game::BattleTools
