#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Math/Color32.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/IObservable.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Dialogs/Quests/QuestPrizePanel.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "game_proto.pb.h"

namespace Game::QuestViews {

// What a help button asks for: the sub-task to go to, none for the quest's own place.
using HelpRequest = std::optional<PQuestSubTask>;

// The kinds of the player's global-map points that the quest opens, in the points' order.
std::vector<std::string> NewLocationsOf(const std::string& questKind);

namespace SubTaskViewTypes {
struct Model {
    PQuestSubTask SubTask;
    PQuestState QuestState = PQuestState_NotStarted;
    // The row's progress entry; a get-level row writes the player's level into it.
    PQuestSubTaskProgess QuestSubTaskProgess;
    PQuestInfo QuestInfo;
    bool IsShort = false;
    bool IsLast = false;
    std::string CurrentMap;
};
} // namespace SubTaskViewTypes

// One row of a quest view: the sub-task's text, its counter, its place (a mark when the player is there, a help
// button that sends the player there otherwise) and, on the last row, a button that flips the row to the prize.
class SubTaskView final : public Engine::Component {
public:
    using Model = SubTaskViewTypes::Model;

    struct Parts {
        Engine::Ref<Engine::Text> targetText;
        Engine::Ref<Engine::Text> progressText;
        Engine::Ref<Engine::Text> debugText;
        Engine::Ref<Engine::Button> helpBt;
        Engine::Ref<Engine::Button> questionBt;
        Engine::Ref<Engine::Image> iconQuest;
        Engine::Ref<QuestPrizePanel> prizePanel;
        Engine::Ref<Engine::GameObject> descParent;
        Engine::Ref<Engine::GameObject> locationIcon;
        // The game's white and yellow (GlobalConst::WhiteColor, YellowColor).
        Engine::Color32 notCompleteColor{255, 255, 255, 255};
        Engine::Color32 completeColor{255, 173, 40, 255};
    };
    void Bind(Parts value) { parts = std::move(value); }
    const Parts& GetParts() const { return parts; }

    // Stores and refreshes, always.
    void SetModel(Model newModel);
    const std::optional<Model>& CurrentModel() const { return model; }
    Engine::Observable<HelpRequest> OnHelp() { return helpEvent.AsObservable(); }
    Engine::Button* HelpButton() const { return parts.helpBt.Get(); }
    bool PrizeVisible() const { return prizeVisible; }
    bool HasPrizePanel() const { return static_cast<bool>(parts.prizePanel); }
    // Back to the sub-task's text, as a row starts.
    void HidePrize()
    {
        prizeVisible = false;
        ShowPrizePart();
    }

    // The place of the sub-task: its giver's location for a talk, else its own, else the quest's.
    static std::string LocationOf(const PQuestSubTask& subTask, const PQuestInfo& info);
    // The row's text by the sub-task's kind: a get-item or kill row names its item or enemy in bold, every other
    // kind reads as the quests' own line of it.
    static std::string RowText(const PQuestSubTask& subTask, const PQuestSubTaskProgess& progress,
                               const PQuestInfo& info);

protected:
    void Start() override;
    void OnDestroy() override { wiring.Dispose(); }

private:
    void Refresh();
    void ShowPrizePart();

    Parts parts;
    std::optional<Model> model;
    Engine::Subject<HelpRequest> helpEvent;
    bool prizeVisible = false;
    Elements::LatestSpriteRequest iconRequest;
    Engine::CompositeDisposable wiring;
};

} // namespace Game::QuestViews
