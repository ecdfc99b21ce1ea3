#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace Engine {
class SceneManager;
}

namespace Game {
class GameModeScreens;
}

namespace Client {

// The board of the developer scene "Dev/QuestFlow": the quest givers as figures side by side, under them the lines
// of the quest chain as it plays, and a giver's bark in a bubble above her figure, raised by the bark's height and
// shown for its seconds.
class QuestFlowBoard final : public Engine::Component {
public:
    static constexpr const char* sceneName = "Dev/QuestFlow";
    // A unit of the bark's height, in canvas pixels above the figure's top.
    static constexpr float PixelsPerUnit = 60.0f;

    // The main scene (its entry object runs the start-up) with the board over it.
    static void Register(Engine::SceneManager& scenes);
    // The game mode's screens under the board: the scenes' own, but no first screen (the board is that).
    static std::shared_ptr<Game::GameModeScreens> Screens();

    // Adds a giver's figure once; a kind shown already is left as it is.
    void AddGiver(const std::string& kind);
    void AddLine(const std::string& line);
    // False when the giver has no figure: nothing is shown then.
    bool ShowBark(const std::string& giver, const std::string& text, float height, float seconds);
    bool IsBarkShown() const { return !shownBark.empty(); }
    // The giver whose bark shows; empty when none does.
    const std::string& BarkGiver() const { return shownBark; }
    std::string BarkText() const;
    // The bark's bubble above its figure's top, in canvas pixels; 0 while no bark is shown.
    float BarkRaise() const { return barkRaise; }
    std::vector<std::string> Lines() const { return lines; }

    void Update() override;

    Engine::Ref<Engine::RectTransform> giversRow;
    Engine::Ref<Engine::Text> log;

private:
    struct Figure {
        Engine::Ref<Engine::RectTransform> figure;
        Engine::Ref<Engine::RectTransform> bark;
        Engine::Ref<Engine::RectTransform> stem;
        Engine::Ref<Engine::Text> barkText;
    };
    void HideBark();

    std::map<std::string, Figure> givers;
    std::vector<std::string> order;
    std::vector<std::string> lines;
    std::string shownBark;
    double barkEnds = 0.0;
    float barkRaise = 0.0f;
};

// What a run of the scene does once its bark is up.
struct QuestFlowRun {
    // The draw list's text goes there (none: no file).
    std::string snapshot;
    // Ends the run while the bark shows (headless and offscreen); a window stays open.
    bool quitOnBark = true;
};

// The local start-up, then the quest chain on the board: each step's line, then a talk with the first quest's
// giver again, which shows her bark. Ends the run with 1 when the chain fails.
Engine::Task<> RunQuestFlow(QuestFlowRun run);

} // namespace Client
