#pragma once

#include <memory>

#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/Task.h"
#include "Game/Tutorial/Lessons/LessonStage.h"
#include "Game/Tutorial/TutorialScript.h"

namespace Game::Tutorial {

// The police orders: from the HUD's quests button (on the global map through the quest list's more button) into
// the quests dialog, whose common quests fade in; the player closes it, the server hears of the lesson's end, and
// the first city's downloads run behind the loading screen while the stage is still below their threshold.
class TutorialPoliceOrders final : public TutorialScript {
public:
    class Stage : public LessonStage, public HudStage, public FinishTutorialStage {
    public:
        virtual bool IsGlobalMapLoaded() = 0;
        // The global map's quest list is up (its more button with it).
        virtual bool IsQuestTasksShown() = 0;
        virtual Engine::Transform* MoreButton() = 0;
        virtual Engine::Subscription OnMoreButtonClicked(LessonHandler handler) = 0;
        // The quests dialog's common quests made transparent, then faded in at their rate.
        virtual void FadeInCommonQuests() = 0;
        virtual Engine::Transform* QuestsClosePanel() = 0;
        virtual Engine::Subscription OnQuestsClosePanelClicked(LessonHandler handler) = 0;
        // The downloads after the intro for the first city, behind the loading screen; ends when all have run.
        virtual Engine::Task<void> RunDownloadsAfterIntro() = 0;
    };

    static constexpr const char* ShowKey = "tutorial_police_orders_bt_show";
    static constexpr const char* CloseKey = "tutorial_police_orders_close";

    explicit TutorialPoliceOrders(std::shared_ptr<Stage> stage);

protected:
    Engine::Task<bool> Steps() override;
    // Leaves the overlay as it is: the lesson's own steps hide it, a failure's release does.
    void OnDestroy() override {}

private:
    Engine::Task<void> ShowQuestsButton();
    Engine::Task<void> ShowButton();
    Engine::Task<void> ShowPoliceOrders();
    Engine::Task<void> ShowExit();
    Engine::Task<void> SendFinishTutorialRequest();
    Engine::Task<void> FinishTutorial();
    void Highlight(Engine::Transform& target, const char* key);

    std::shared_ptr<Stage> stage;
};

} // namespace Game::Tutorial
