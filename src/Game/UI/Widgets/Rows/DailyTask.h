#pragma once

#include <functional>
#include <memory>

#include "Engine/Animation/Animator.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "Game/UI/Framework/Views/AbstractView.h"
#include "game_proto.pb.h"

namespace Game::Widgets {

class DailyTask;

namespace DailyTaskTypes {
enum class State { Unset = 0, InProgress = 1, TakeReward = 2, Completed = 3 };
struct Model {
    PDailyTask ProtoDailyTask;
    DailyTaskTypes::State State() const;
};
struct EventArgs {
    DailyTask* Sender = nullptr;
};
} // namespace DailyTaskTypes

// One row of the daily tasks dialog: a task in progress (title, reward, counter, fill), ready to take (title,
// reward, take button) or completed (title). A refresh while the row is disabled shows once it is enabled.
class DailyTask final : public AbstractView<DailyTaskTypes::Model> {
public:
    using Model = DailyTaskTypes::Model;
    using State = DailyTaskTypes::State;
    using EventArgs = DailyTaskTypes::EventArgs;
    static constexpr const char* defaultState = "default";
    static constexpr const char* takeRewardState = "take_reward";
    static constexpr const char* takeRewardEnd = "Call_TakeRewardCompleted";

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Button> panelButton;
    Engine::Ref<Engine::GameObject> inProgressContent;
    Engine::Ref<Engine::Text> titleText_InProgress;
    Engine::Ref<Engine::Text> rewardLabelText_InProgress;
    Engine::Ref<Engine::Image> rewardIcon_InProgress;
    Engine::Ref<Engine::Text> rewardCountText_InProgress;
    Engine::Ref<Engine::Text> currentCountText_InProgress;
    Engine::Ref<Engine::Text> requiredCountText_InProgress;
    Engine::Ref<Engine::Image> currentCountFiller_InProgress;
    Engine::Ref<Engine::GameObject> takeRewardContent;
    Engine::Ref<Engine::Text> titleText_TakeReward;
    Engine::Ref<Engine::Text> rewardLabelText_TakeReward;
    Engine::Ref<Engine::Image> rewardIcon_TakeReward;
    Engine::Ref<Engine::Text> rewardCountText_TakeReward;
    Engine::Ref<Engine::Button> takeButton_TakeReward;
    Engine::Ref<Engine::Text> takeButtonText_TakeReward;
    Engine::Ref<Engine::GameObject> completedContent;
    Engine::Ref<Engine::Text> titleText_Completed;

    static State CalcState(const PDailyTask& task);
    // The share of the count reached, 0 for a requirement of 0 or less, held to 0..1.
    static float Fill(const PDailyTask& task);
    State CurState() const { return CurrentModel().State(); }
    Engine::Image* RewardIcon_TakeReward() const { return rewardIcon_TakeReward.Get(); }

    // Plays the take-reward animation and ends when it reports its end; a refresh, hide or disable of the row
    // (or the next call) cancels the wait, and the caller gets the cancellation.
    Engine::Task<> PlayTakeReward();
    void Call_TakeRewardCompleted() { takeRewardCompleted = true; }

    void ClearEvents();
    Engine::Event<const EventArgs&>& TakeRewardClicked() { return takeRewardClicked; }
    Engine::Event<const EventArgs&>& PanelClicked() { return panelClicked; }

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void Awake() override;
    void StopExecutableInternal() override;
    void OnEnableInternal() override;
    void OnDisableInternal() override;
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void OnDestroyInternal() override { wiring.Dispose(); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    static Engine::Task<> TakeRewardRoutine(Engine::Ref<DailyTask> self);
    void ShowState();
    void Play(const char* state);
    void RefreshState(State state);
    void FillReward(Engine::Text* label, Engine::Image* icon, Engine::Text* count);
    void FreeTakeReward();

    bool isOnEnabled = false;
    std::function<void()> latePlayDefaultAction;
    bool takeRewardCompleted = false;
    std::unique_ptr<Engine::CancellationTokenSource> takeRewardCTS;
    Engine::CompositeDisposable wiring;
    Engine::Event<const EventArgs&> takeRewardClicked;
    Engine::Event<const EventArgs&> panelClicked;
    Elements::LatestSpriteRequest inProgressIcon;
    Elements::LatestSpriteRequest takeRewardIcon;
};

} // namespace Game::Widgets
