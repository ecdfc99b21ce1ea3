#pragma once

#include <optional>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/Presentation/Status/WorldCanvasCharacterStatus.h"
#include "Game/Presentation/Views/FighterArgs.h"

namespace Game::Presentation::Views {

class CharacterView;

// The battle status over a character: health with armour, endurance and, when the player has come that far,
// mana, and the first state marks; a panel of the scene's status pool, held from its build to `Destroy`.
class FightMode {
public:
    // A build that fails (a level the dictionary has no panel row for) gives its panel back first.
    FightMode(CharacterView& view, std::optional<FighterArgs> fighterArgs = std::nullopt, bool isHidden = false);
    FightMode(const FightMode&) = delete;
    FightMode& operator=(const FightMode&) = delete;
    ~FightMode();

    WorldCanvasCharacterStatus* Status() const { return status.Get(); }
    bool IsHidden() const { return isHidden; }
    // Not forced, a hidden mode stays hidden.
    void Display(bool force);
    void Hide(bool setHidden);
    void Destroy();
    // The panel floats over the view's new object, bars and marks as they were; taps come from the new view.
    void ReplaceView(CharacterView& newView);

private:
    void CreateStatus(const std::optional<FighterArgs>& args);
    void ReleaseStatus();
    // A paused battle's fighter shows its hint; outside a battle, only a character made to show it on a tap.
    void OnTapped(CharacterView& tapped);
    void Subscribe(CharacterView& tapped);

    CharacterView* view;
    std::optional<FighterArgs> fighterArgs;
    Engine::Ref<WorldCanvasCharacterStatus> status;
    bool isHidden = false;
    Engine::Subscription taps;
};

// The quest status over a quest giver: an empty panel for quest marks, level and speech, following the view's
// position stream.
class QuestMode {
public:
    explicit QuestMode(CharacterView& view);
    QuestMode(const QuestMode&) = delete;
    QuestMode& operator=(const QuestMode&) = delete;
    ~QuestMode();

    WorldCanvasCharacterStatus* Status() const { return status.Get(); }
    void Display();
    void Hide();
    void Destroy();

private:
    Engine::Ref<WorldCanvasCharacterStatus> status;
};

} // namespace Game::Presentation::Views
