/*
 * Runs the lesson as two awaited steps, a conversation and then a panel with a message, each held
 * open by a flag that a stage event sets. The handlers capture this, so OnDestroy drops both
 * subscriptions before it hides the panel. A normal end goes through the same cleanup by way of
 * FinishTutorial.
 */
#include "Game/Tutorial/Lessons/TutorialGoToRoom.h"

#include <exception>

#include <fmt/format.h>

#include "Game/Utils/Logger.h"

namespace Game::Tutorial {

namespace {

const Logger& log()
{
    static Logger& logger = Logger::Create("Game/Tutorial/TutorialGoToRoom");
    return logger;
}

} // namespace

TutorialGoToRoom::TutorialGoToRoom(std::shared_ptr<Stage> stage)
    : TutorialScript("TutorialGoToRoom"), stage(std::move(stage))
{
}

Engine::Task<bool> TutorialGoToRoom::Steps()
{
    co_await ShowConversation();
    co_await ShowArrow();
    FinishTutorial();
    co_return true;
}

void TutorialGoToRoom::OnDestroy()
{
    conversationHidden = {};
    startMove = {};
    stage->HidePanel();
}

Engine::Task<void> TutorialGoToRoom::ShowConversation()
{
    stage->SetStage(PStage_FirstBattle);
    // Listened to before the conversation opens: a dialog that closes at once is not missed.
    hidden = false;
    conversationHidden = stage->OnConversationHidden([this] {
        hidden = true;
        conversationHidden = {};
    });
    // Stays false when the call throws, so an exception and a plain refusal both take the
    // forced-continue branch below.
    bool shown = false;
    try {
        shown = stage->DisplayFromFile(DialogFile, DialogKind);
    } catch (const std::exception& e) {
        log().LogError(e.what());
    }
    if (!shown) {
        // A conversation that never shows is never hidden: the lesson goes on without it.
        log().LogWarning(fmt::format("failed DisplayFromFile, forced continue, dialogFile='{0}', dialogKind='{1}'",
                                     DialogFile, DialogKind));
        conversationHidden = {};
        co_return;
    }
    // If the dialog was already hidden during the call above, the flag is set by now and the
    // condition holds from the start.
    co_await WaitUntil([this] { return hidden; });
}

Engine::Task<void> TutorialGoToRoom::ShowArrow()
{
    stage->DisplayPanel(TutorialPanelModel(stage->Translate(MessageKey), true, TutorialTypeBlock::Hud, {},
                                           TutorialAlignMessage::Top, MessageOffsetY, 45.0f, true));
    moved = false;
    startMove = stage->OnStartMoveToRoom([this] {
        moved = true;
        startMove = {};
    });
    co_await WaitUntil([this] { return moved; });
}

void TutorialGoToRoom::FinishTutorial()
{
    // The subscriptions and the panel are given back before the stage moves on, so nothing of this
    // lesson is left when the new stage is set.
    OnDestroy();
    stage->SetStage(PStage_TutorialMoveEnd);
}

} // namespace Game::Tutorial
