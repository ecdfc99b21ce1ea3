#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/Task.h"
#include "Game/Tutorial/TutorialScript.h"
#include "Game/Tutorial/Lessons/LessonStage.h"

namespace Game::Tutorial {

// The first visit of the global map: from the HUD's quests button to the first row of the map's quest list,
// then to the label of the next location.
class TutorialGlobalMap final : public TutorialScript {
public:
    class Stage : public LessonStage, public HudStage, public MapPointsStage {
    public:
        // Switches the floor layer's object on and off.
        virtual void SetFloorLayerActive(bool active) = 0;
        // A row of the global map's quest list; null when the list has none there.
        virtual Engine::Transform* QuestTaskRow(int index) = 0;
        virtual Engine::Subscription OnQuestTap(LessonHandler handler) = 0;
    };

    static constexpr const char* PointKind = "city1_loc2";
    static constexpr const char* QuestButtonKey = "tutorial_quest_bt";
    static constexpr const char* SelectTaskKey = "tutorial_select_task";
    static constexpr const char* TouchLabelKey = "tutorial_touch_label_location";

    explicit TutorialGlobalMap(std::shared_ptr<Stage> stage);

protected:
    Engine::Task<bool> Steps() override;
    void OnDestroy() override;

private:
    Engine::Task<void> ShowQuestButton();
    Engine::Task<void> ShowTutorialPanel();
    Engine::Task<void> ShowSelectPoint();

    std::shared_ptr<Stage> stage;
    std::vector<Engine::Subscription> disposables;
    Engine::Subscription questButtonClick;
    bool floorLayerOff = false;
    bool clicked = false;
};

} // namespace Game::Tutorial
