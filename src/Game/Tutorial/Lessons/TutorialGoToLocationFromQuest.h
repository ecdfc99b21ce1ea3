#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/Task.h"
#include "Game/Tutorial/TutorialScript.h"
#include "Game/Tutorial/Lessons/LessonStage.h"

namespace Game::Tutorial {

// The way from a quest to its location: from the second location through the HUD's quests button, the main
// quest's help button and the global map to the next location's label, until that location's rooms show.
// Anywhere else it has nothing to show and finishes at once.
class TutorialGoToLocationFromQuest final : public TutorialScript {
public:
    class Stage : public LessonStage, public HudStage, public MapPointsStage {
    public:
        // The location the rooms controller shows.
        virtual std::string CurrentMap() = 0;
        // The help button of the quests dialog's main quest; null without one.
        virtual Engine::Transform* MainQuestHelpButton() = 0;
        virtual Engine::Subscription OnMainQuestHelpClicked(LessonHandler handler) = 0;
        virtual bool IsGlobalMapLoaded() = 0;
        // The room map host is active and enabled.
        virtual bool IsRoomMapActive() = 0;
    };

    static constexpr const char* LocationKind = "city1_loc2";
    static constexpr const char* PointKind = "point1_loc3";
    static constexpr const char* ElementKind = "city1_loc3_1";

    explicit TutorialGoToLocationFromQuest(std::shared_ptr<Stage> stage);

protected:
    Engine::Task<bool> Steps() override;
    void OnDestroy() override;

private:
    Engine::Task<void> ShowQuestButton();
    Engine::Task<void> ShowHelpButton();
    Engine::Task<void> AwaitLoadGlobalMap();
    Engine::Task<void> ShowSelectPoint();
    Engine::Task<void> AwaitLoadLocation();
    Engine::Task<void> Finish();
    Engine::Task<void> WaitClicked();

    std::shared_ptr<Stage> stage;
    std::vector<Engine::Subscription> disposables;
    Engine::Subscription buttonClick;
    bool clicked = false;
};

} // namespace Game::Tutorial
