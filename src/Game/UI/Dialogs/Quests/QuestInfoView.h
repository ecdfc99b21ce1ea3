#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/IObservable.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Dialogs/Quests/QuestPrizePanel.h"
#include "Game/UI/Dialogs/Quests/SubTaskView.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "game_proto.pb.h"

namespace Game::QuestViews {

namespace QuestInfoViewTypes {
struct Model {
    // None: the view hides itself.
    std::optional<PQuest> Quest;
    // The place among the common quests (0 for the main quest): it picks the background.
    int Index = 0;
    std::string CurrentMap;
};
} // namespace QuestInfoViewTypes

// One quest of the quests dialog: its icon, title, description and place, a row per sub-task of its current task,
// the counters of the task, and a prize panel it flips to. Its help button asks for the first open sub-task.
class QuestInfoView final : public Engine::Component {
public:
    using Model = QuestInfoViewTypes::Model;

    static constexpr float bottomSizeMain = 0.0f;
    static constexpr float bottomSizeCommon = 65.0f;
    static constexpr float minSizeMain = 200.0f;
    static constexpr float minSizeCommon = 263.0f;

    struct Parts {
        bool isMain = false;
        Engine::Ref<Engine::Text> questDesc;
        Engine::Ref<Engine::Text> questTitle;
        Engine::Ref<Engine::Text> progressText;
        Engine::Ref<Engine::Text> chapterCaption;
        Engine::Ref<Engine::Text> chapterProgress;
        Engine::Ref<Engine::Text> debugText;
        Engine::Ref<Engine::Text> questName;
        Engine::Ref<Engine::Image> questLocationIcon;
        Engine::Ref<Engine::Image> questIcon;
        Engine::Ref<Engine::Image> background;
        Engine::Ref<Engine::RectTransform> parentSubtask;
        // Makes one row under `parentSubtask` (the template of the rows), and the template row's height. Only the
        // last row can flip to the prize (its question button), so only it is asked for a prize panel.
        std::function<SubTaskView*(Engine::Transform& parent, bool withPrize)> subTask;
        float subTaskHeight = 0.0f;
        float subTaskSpacing = 0.0f;
        Engine::Ref<Engine::RectTransform> topContainer;
        Engine::Ref<Engine::RectTransform> descContainer;
        Engine::Ref<QuestPrizePanel> prizePanel;
        std::string commonQuestBg1;
        std::string commonQuestBg2;
        std::string commonQuestBg3;
        Engine::Ref<Engine::Button> helpButton;
        Engine::Ref<Engine::Button> prizeButton;
        Engine::Ref<Engine::Button> debugCompleteQuest;
        Engine::Ref<Engine::GameObject> locationIcon;
    };
    void Bind(Parts value) { parts = std::move(value); }
    const Parts& GetParts() const { return parts; }

    // Stores and refreshes when the model is another object than the current one.
    void SetModel(std::shared_ptr<const Model> newModel);
    const std::shared_ptr<const Model>& CurrentModel() const { return model; }
    Engine::Observable<HelpRequest> OnHelp() { return helpEvent.AsObservable(); }
    // The view's own help button, else the first row's.
    Engine::Button* HelpButton() const;
    float BottomSize() const { return parts.isMain ? bottomSizeMain : bottomSizeCommon; }
    float MinSize() const { return parts.isMain ? minSizeMain : minSizeCommon; }
    void ShowPrize(bool show);
    // Raised by the debug button to close the dialog the view is in.
    void SetOnDebugComplete(std::function<void()> value) { onDebugComplete = std::move(value); }

    // The four-digit number of a generated title: the hash's magnitude (taken in 64 bits) modulo 10000.
    static int TitleNumber(std::int32_t hash);
    // The height of `rows` rows of `height` with `spacing` between them; no rows take no room.
    static float RowsHeight(int rows, float height, float spacing);
    // The title shown for the quest: the translation of kind + "_desc", else the generated one of its task.
    static std::string Title(const std::string& kind, const PQuestTask* task);

protected:
    void Start() override;
    void OnDestroy() override { disposables.Dispose(); }

private:
    void Refresh();

    Parts parts;
    std::shared_ptr<const Model> model;
    Engine::Subject<HelpRequest> helpEvent;
    Engine::CompositeDisposable disposables;
    Engine::CompositeDisposable rowSubscriptions;
    std::function<void()> onDebugComplete;
    // The last title text, put back when the prize is flipped away.
    std::string commonQuestTitleName;
    bool prizeShown = false;
    Elements::LatestSpriteRequest questIconRequest;
    Elements::LatestSpriteRequest locationIconRequest;
    Elements::LatestSpriteRequest backgroundRequest;
};

} // namespace Game::QuestViews
