/*
 * Runs the arena lesson as one coroutine: Steps brings the player to the global map, waits for the
 * arena point to be chosen, then walks through the dialog's tabs to a battle. Each step shows a
 * panel through Show or ShowOn and then waits for a tap, a click or a state of the stage. The
 * order matters, since later steps point at parts of the dialog that the choice of the point
 * opens. The point subscription and the pause flag are members, so OnDestroy can undo them
 * wherever the lesson ends.
 */
#include "Game/Tutorial/Lessons/TutorialArena.h"

#include <algorithm>
#include <utility>

#include "Game/Tutorial/Lessons/LessonTargets.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Tutorial {

namespace {

const Logger& log()
{
    static Logger& logger = Logger::Create("Game/Tutorial/TutorialArena");
    return logger;
}

} // namespace

TutorialArena::TutorialArena(std::shared_ptr<Stage> stage) : TutorialScript("TutorialArena"), stage(std::move(stage)) {}

// The result is true only when the battle was started and the finish request was awaited. A
// refused battle returns false before that request, so the lesson is not reported as finished.
Engine::Task<bool> TutorialArena::Steps()
{
    co_await WaitUntil([this] { return !stage->IsCurtainActive(); });
    co_await GoToGlobalMap();
    // Checked before the point is selected and the conversation starts, so a map without the arena
    // point fails with a named error at once.
    if (!stage->HasMapPoint(PointKind)) throw NullReferenceException(std::string("Not fount point for ") + PointKind);
    stage->SelectPoint(PointKind, false);
    co_await ShowConversation(*stage, DialogFile, DialogKind);
    co_await ShowArenaPoint();
    co_await ShowRatingMessages();
    co_await ShowInfoTab();
    co_await ShowTeamTab();
    co_await ShowAttackTab();
    co_await ShowEnemy();
    const bool fought = co_await ToBattleAndLastMessage();
    if (!fought) co_return false;
    stage->HidePanel();
    co_await Cancellable(stage->FinishTutorialRequest(PTutorialKind_Arena));
    // Called here as part of the normal ending too; a second call does no harm, because the
    // subscription is already empty and paused is already false.
    OnDestroy();
    co_await Delay(0);
    co_return true;
}

// Dropping pointSelected matters when the lesson ends during ShowArenaPoint: its listener writes
// to a local of that coroutine. The battle is resumed only if this lesson paused it.
void TutorialArena::OnDestroy()
{
    stage->HidePanel();
    pointSelected = {};
    if (paused) Pause(false);
}

void TutorialArena::Pause(bool value)
{
    // Recorded before the stage is told, so OnDestroy knows there is a pause to lift.
    paused = value;
    stage->SetBattlePaused(value);
}

void TutorialArena::Show(const char* key, TutorialTypeBlock block, Engine::Transform* target,
                         TutorialAlignMessage align, float offsetY, float angle)
{
    stage->DisplayPanel(TutorialPanelModel(stage->Translate(key), false, block, target, align, offsetY, angle, true));
}

void TutorialArena::ShowOn(ArenaPart part, const char* what, const char* key, TutorialAlignMessage align, float offsetY,
                           float angle)
{
    // A missing part throws here, before the panel is changed; the text in what names it in the
    // error.
    Engine::Transform& target = Required(stage->ArenaTarget(part), what);
    Show(key, TutorialTypeBlock::Selection, &target, align, offsetY, angle);
}

// Dialogs are closed even when the map is already loaded; only the loading is skipped then.
Engine::Task<void> TutorialArena::GoToGlobalMap()
{
    stage->CloseAllDialogs();
    if (stage->IsGlobalMapLoaded()) co_return;
    co_await Cancellable(stage->LoadGlobalMap());
}

Engine::Task<void> TutorialArena::ShowArenaPoint()
{
    Engine::Transform& label = Required(stage->Label(PointKind), "label of arena");
    Show("tutorial_arena_show", TutorialTypeBlock::SelectionInWorldCanvas, &label, TutorialAlignMessage::Bottom, 220.0f,
         135.0f);
    // The same choice makes the global map open the arena dialog.
    bool selected = false;
    // The listener holds a reference to the local flag, so the subscription must not outlive this
    // coroutine: it is cleared after the wait, or by OnDestroy if the wait never completes.
    pointSelected = stage->OnSelectMap(PointKind, [&selected] { selected = true; });
    co_await WaitUntil([&selected] { return selected; });
    pointSelected = {};
}

Engine::Task<void> TutorialArena::ShowRatingMessages()
{
    // Touches are blocked before the one-frame wait, so the player can't act on the dialog before
    // the rating tab is shown and its first message is up.
    stage->BlockTouches();
    co_await WaitFrames(1);
    stage->ShowRatingTab();
    Show("tutorial_arena_rating_msg1", TutorialTypeBlock::All, nullptr, TutorialAlignMessage::Top, 700.0f, 45.0f);
    co_await TapAnywhere(*stage);
    Show("tutorial_arena_rating_msg2", TutorialTypeBlock::All, nullptr, TutorialAlignMessage::Top, 700.0f, 45.0f);
    co_await TapAnywhere(*stage);
}

Engine::Task<void> TutorialArena::WaitLabelClick(ArenaPart tab)
{
    // The label keeps its listener for its whole life, so the listener owns its flag: a label of a step already
    // passed only sets that step's flag again.
    auto clicked = std::make_shared<bool>(false);
    if (!stage->ListenTabLabel(tab, [clicked] { *clicked = true; }))
        throw NullReferenceException("Not found tab label of the arena dialog");
    // The raw pointer stays valid during the wait because clicked, held in this coroutine, keeps
    // the flag alive.
    const bool* flag = clicked.get();
    co_await WaitUntil([flag] { return *flag; });
}

Engine::Task<void> TutorialArena::ShowInfoTab()
{
    ShowOn(ArenaPart::InfoTab, "info tab of the arena dialog", "tutorial_arena_info_tab", TutorialAlignMessage::Top,
           200.0f, 45.0f);
    // The tab has to be clicked before the next lines look up the parts they highlight. The team
    // and attack steps follow the same order.
    co_await WaitLabelClick(ArenaPart::InfoTab);
    ShowOn(ArenaPart::DailyReward, "daily reward icon of the arena dialog", "tutorial_arena_info_msg1",
           TutorialAlignMessage::Bottom, 200.0f, -135.0f);
    co_await TapAnywhere(*stage);
    ShowOn(ArenaPart::LeagueRewards, "league rewards of the arena dialog", "tutorial_arena_info_msg2",
           TutorialAlignMessage::Bottom, 200.0f, 135.0f);
    co_await TapAnywhere(*stage);
}

Engine::Task<void> TutorialArena::ShowTeamTab()
{
    ShowOn(ArenaPart::TeamTab, "team tab of the arena dialog", "tutorial_arena_team_tab", TutorialAlignMessage::Top,
           200.0f, -45.0f);
    co_await WaitLabelClick(ArenaPart::TeamTab);
    ShowOn(ArenaPart::TeamCandidates, "team candidates of the arena dialog", "tutorial_arena_select_team",
           TutorialAlignMessage::Bottom, 0.0f, -135.0f);
    // A player with fewer pets than the team's places could never fill it and would stay behind the blackout: the
    // step ends once every pet the player owns is in the team.
    co_await WaitUntil(
        [this] { return stage->FilledTeamPlaces() >= std::min(TeamPlacesToFill, std::max(stage->OwnedPets(), 1)); });
}

Engine::Task<void> TutorialArena::ShowAttackTab()
{
    ShowOn(ArenaPart::AttackTab, "attack tab of the arena dialog", "tutorial_arena_attack_tab",
           TutorialAlignMessage::Top, 200.0f, -45.0f);
    co_await WaitLabelClick(ArenaPart::AttackTab);
    ShowOn(ArenaPart::RingFrame, "ring frame of the arena dialog", "tutorial_arena_attack_msg",
           TutorialAlignMessage::Bottom, 200.0f, 135.0f);
    co_await TapAnywhere(*stage);
}

Engine::Task<void> TutorialArena::ShowEnemy()
{
    // The row is found by TutorialUserId, and the wait below listens for the same id, so a click
    // on another opponent's button does not complete the step.
    Engine::Transform& battle =
        Required(stage->OpponentBattleButton(TutorialUserId), std::string("arena row ") + TutorialUserId);
    Show("tutorial_arena_enemy_select", TutorialTypeBlock::Selection, &battle, TutorialAlignMessage::Bottom, 200.0f,
         135.0f);
    co_await WaitFor(
        [this](LessonHandler handler) { return stage->OnOpponentBattleClicked(TutorialUserId, std::move(handler)); });
}

// Returns false when the arena refuses the battle, and true after the last message has been tapped
// away and the battle resumed.
Engine::Task<bool> TutorialArena::ToBattleAndLastMessage()
{
    stage->BlockTouches();
    co_await Delay(400);
    ShowOn(ArenaPart::ToBattle, "to-battle button of the arena dialog", "tutorial_arena_enemy_select2",
           TutorialAlignMessage::Top, 200.0f, 45.0f);
    // A refused battle never starts: without this the lesson would wait behind the blocker for good.
    bool refused = false;
    // Subscribed before the click is awaited, so a refusal raised straight from that click is
    // caught. Being declared after refused, the subscription is also destroyed before the flag it
    // refers to if the coroutine is dropped early.
    Engine::Subscription refusal = stage->OnToBattleRefused([&refused] { refused = true; });
    co_await WaitFor([this](LessonHandler handler) { return stage->OnToBattleClicked(std::move(handler)); });
    stage->BlockTouches();
    // Success needs both the active room map and a running battle; either one alone keeps the wait
    // going.
    co_await WaitUntil([this, &refused] { return refused || (stage->IsRoomMapActive() && stage->IsBattleRunning()); });
    if (refused) {
        log().LogWarning("the arena refused the battle, the lesson stops");
        stage->HidePanel();
        co_return false;
    }
    // The battle is running now, so a refusal no longer matters and the listener is released
    // before the closing message.
    refusal = {};
    co_await Delay(2500);
    Show("tutorial_arena_last_msg", TutorialTypeBlock::All, nullptr, TutorialAlignMessage::Top, 400.0f, 45.0f);
    // The battle stays paused while the message is read. If the lesson ends during this tap, the
    // paused flag lets OnDestroy resume it.
    Pause(true);
    co_await TapAnywhere(*stage);
    Pause(false);
    co_return true;
}

} // namespace Game::Tutorial
