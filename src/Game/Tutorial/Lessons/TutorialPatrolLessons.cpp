#include "Game/Tutorial/Lessons/TutorialPatrolLessons.h"

#include <string>
#include <utility>

#include "Game/Tutorial/Lessons/LessonTargets.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Tutorial {

namespace {

const Logger& log()
{
    static Logger& logger = Logger::Create("Game/Tutorial/TutorialPatrolLessons");
    return logger;
}

TutorialPanelModel Message(LessonStage& stage, const char* key, float offsetY)
{
    return TutorialPanelModel(stage.Translate(key), false, TutorialTypeBlock::All, {}, TutorialAlignMessage::Top,
                              offsetY, 45.0f, true);
}

} // namespace

TutorialPatrolStart::TutorialPatrolStart(std::shared_ptr<Stage> stage)
    : TutorialScript("TutorialPatrolStart"), stage(std::move(stage))
{
}

Engine::Task<bool> TutorialPatrolStart::Steps()
{
    stage->BlockTouches();
    co_await WaitUntil([this] { return !stage->IsCurtainActive(); });
    stage->CloseAllDialogs();
    if (!stage->IsGlobalMapLoaded()) co_await Cancellable(stage->LoadGlobalMap());
    co_await ShowPatrolPoint();
    stage->SetStage(PStage_MapEastYardClick);
    stage->BlockTouches();
    co_await WaitUntil([this] { return stage->IsRoomMapActive(); });
    // The overlay stands over every dialog: left as a blocker it would take the conversation's taps, and the
    // conversation would never end. The conversation dialog keeps the location's touches off itself.
    stage->HidePanel();
    co_await ShowConversation(*stage, DialogFile, DialogKind);
    stage->HidePanel();
    co_await Cancellable(stage->FinishTutorialRequest(PTutorialKind_Patrol));
    OnDestroy();
    co_return true;
}

void TutorialPatrolStart::OnDestroy()
{
    stage->HidePanel();
    pointSelected = {};
}

Engine::Task<void> TutorialPatrolStart::ShowPatrolPoint()
{
    if (!stage->HasMapPoint(PointKind)) throw NullReferenceException(std::string("Not fount point for ") + PointKind);
    stage->SelectPoint(PointKind, false);
    // Never in the frame of the selection: the label is placed by then.
    co_await WaitFrames(2);
    Engine::Transform& label = Required(stage->Label(PointKind), "label of patrol");
    stage->DisplayPanel(TutorialPanelModel(stage->Translate(ShowKey), false, TutorialTypeBlock::SelectionInWorldCanvas,
                                           &label, TutorialAlignMessage::Bottom, 220.0f, 135.0f, true));
    // The same choice makes the global map load the patrol's location.
    bool selected = false;
    pointSelected = stage->OnSelectMap(PointKind, [&selected] { selected = true; });
    co_await WaitUntil([&selected] { return selected; });
    pointSelected = {};
}

TutorialPatrolFirstSupply::TutorialPatrolFirstSupply(std::shared_ptr<Stage> stage)
    : TutorialScript("TutorialPatrolFirstSupply"), stage(std::move(stage))
{
}

Engine::Task<bool> TutorialPatrolFirstSupply::Steps()
{
    stage->BlockTouches();
    co_await WaitFrames(1);
    Engine::Transform* chest = stage->FirstChest();
    if (!chest) {
        // The player moved on to a room without chests before the lesson's turn came: the next one may show it.
        log().LogWarning("stop because no patrol chest in the current room");
        OnDestroy();
        co_return false;
    }
    stage->Show3DArrow(*chest, stage->Translate("tutorial_patrol_supply_msg1"));
    bool touched = false;
    chestTouched = stage->OnFirstChestTouched([&touched] { touched = true; });
    co_await WaitUntil([&touched] { return touched; });
    chestTouched = {};

    co_await ShowMessage("tutorial_patrol_supply_msg2");
    // The player uses the supply dialog freely.
    stage->HidePanel();
    co_await WaitUntil([this] { return !stage->HasDisplayedDialogs(); });
    co_await ShowMessage("tutorial_patrol_supply_msg3");
    co_await ShowMessage("tutorial_patrol_supply_msg4");
    co_await Cancellable(stage->SetUserParamTrue(ShownKey));
    OnDestroy();
    co_return true;
}

void TutorialPatrolFirstSupply::OnDestroy()
{
    stage->HidePanel();
    chestTouched = {};
}

Engine::Task<void> TutorialPatrolFirstSupply::ShowMessage(const char* key)
{
    stage->BlockTouches();
    co_await WaitFrames(1);
    stage->DisplayPanel(Message(*stage, key, 700.0f));
    co_await TapAnywhere(*stage);
}

TutorialPatrolFirstBoss::TutorialPatrolFirstBoss(std::shared_ptr<Stage> stage)
    : TutorialScript("TutorialPatrolFirstBoss"), stage(std::move(stage))
{
}

Engine::Task<bool> TutorialPatrolFirstBoss::Steps()
{
    stage->BlockTouches();
    co_await WaitFrames(1);
    stage->DisplayPanel(Message(*stage, MessageKey, 700.0f));
    co_await TapAnywhere(*stage);
    stage->HidePanel();
    co_await Cancellable(stage->SetUserParamTrue(ShownKey));
    OnDestroy();
    co_return true;
}

void TutorialPatrolFirstBoss::OnDestroy()
{
    stage->HidePanel();
}

} // namespace Game::Tutorial
