#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Game/Subsystems/Pools/ComponentPool.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/UI/Elements/Rewards/AnimationRewards.h"
#include "Game/UI/Framework/Dialogs/BaseGameDialog.h"
#include "Game/UI/Widgets/Rows/DailyTask.h"

namespace Game::Dialogs {

namespace DailyTasksDialogTypes {
struct Model {};

// Where a tap on an unfinished task leads.
enum class Jump {
    Nothing,
    CollectionPets,
    BattleTeamPets,
    BattleTeamSkills,
    Quests,
    ShopSupplies,
    ShopContainers,
    Arena,
    // A kind the dialog does not know: nothing, with an error.
    Unknown,
};
Jump JumpOf(const std::string& taskKind);
// Completed first, then the rewards to take, then those in progress; equal states keep the player's order.
std::vector<PDailyTask> SortedTasks(const std::vector<PDailyTask>& tasks);
} // namespace DailyTasksDialogTypes

class DailyTaskPool final : public Subsystems::Pools::ComponentPool<Widgets::DailyTask> {};

// The player's tasks of the day with their progress and rewards and the time left until they renew: a finished
// task's reward is taken with a burst of reward icons, a tap on an unfinished one leads where it can be done.
class DailyTasksDialog final : public BaseGameDialog<std::shared_ptr<const DailyTasksDialogTypes::Model>> {
public:
    using Model = DailyTasksDialogTypes::Model;
    using Jump = DailyTasksDialogTypes::Jump;

    struct Parts {
        Engine::Ref<Engine::Text> titleText;
        Engine::Ref<Engine::Text> endTimeLabelText;
        Engine::Ref<Engine::Text> endTimeValueText;
        Engine::Ref<Engine::GameObject> endTimeValueLoadingBar;
        Engine::Ref<Engine::ScrollRect> dailyTaskScrollRect;
        Engine::Ref<DailyTaskPool> dailyTaskPool;
        Engine::Ref<Elements::AnimationRewards> animationRewards;
    };
    Parts& GetParts() { return parts; }

    bool IsOverlayable() const override { return false; }

    // The rows in use, in their order on screen.
    std::vector<Widgets::DailyTask*> Rows() const;
    bool IsTakeRewardRunning() const { return takesRunning > 0; }
    void DailyTask_TakeRewardClicked(Widgets::DailyTask& row);
    void DailyTask_PanelClicked(Widgets::DailyTask& row);

protected:
    bool IsDefaultModelSupported() const override { return true; }
    std::shared_ptr<const Model> DefaultModel() const override { return std::make_shared<const Model>(); }
    void InternalRefresh() override;
    void PostDisplay(bool refresh) override;
    void PostHide() override;
    void OnDisableInternal() override;
    void OnDestroyInternal() override;

private:
    void RefreshRows();
    void RefreshEndTime(double timeLeft);
    void StopWork();
    void RunJump(Jump jump);
    void PlayRewardBurst(const Engine::RectTransform& from, const PDailyTask& task, const std::string& iconName,
                         Engine::Vector2 iconSize);
    static Engine::Task<> TakeReward(Engine::Ref<DailyTasksDialog> self, Engine::Ref<Widgets::DailyTask> row,
                                     PDailyTask task, int display);

    Parts parts;
    Engine::Subscription endTimeValueTextDisposable;
    std::vector<Engine::Subscription> rowEvents;
    // The takes under way in this display; task changes wait for the last one.
    int takesRunning = 0;
    // Tells a take of an earlier display from this one's.
    int display = 0;
    bool scrolledToTop = false;
};

class DailyTasksDialogSingleton final : public ComponentMonoSingleton<DailyTasksDialogSingleton, DailyTasksDialog> {
public:
    bool IsAddComponentSupported() const override { return false; }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<DailyTasksDialogSingleton>();
    }
};

} // namespace Game::Dialogs
