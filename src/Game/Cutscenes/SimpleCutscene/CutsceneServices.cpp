/*
 * Supplies the fallback behaviour of the cutscene services: each call logs which service and which
 * call were wanted, then counts as finished at once. Nothing is shown, yet a paused timeline goes
 * on, because the battle tasks wait for nothing and the dialog and comic calls run their callbacks
 * themselves.
 */
#include "Game/Cutscenes/SimpleCutscene/CutsceneServices.h"

#include <fmt/format.h>

#include "Game/Cutscenes/Abstract/Cutscene.h"
#include "Game/Utils/Logger.h"

namespace Game::Cutscenes::SimpleCutsceneLogic {

void ICutsceneServices::WarnMissing(std::string_view service, std::string_view call)
{
    CutsceneBase::Log().LogWarning(fmt::format("stop because no {0} yet: {1}", service, call));
}

void ICutsceneServices::ShowTeam(double duration)
{
    (void)duration;
    WarnMissing("rooms controller", "ShowTeam");
}

void ICutsceneServices::ShowTeamTestMode(const std::vector<std::string>& petKinds, double duration)
{
    (void)petKinds, (void)duration;
    WarnMissing("test-mode views", "ShowTeam_TestMode");
}

Engine::Task<> ICutsceneServices::StartBattle()
{
    WarnMissing("room map", "StartBattle");
    co_return;
}

Engine::Task<> ICutsceneServices::DoBattleTestMode(std::vector<ObjectAnimationsBinding> bindings,
                                                   std::vector<std::string> petKinds)
{
    (void)bindings, (void)petKinds;
    WarnMissing("battle performer", "DoBattle_TestMode");
    co_return;
}

bool ICutsceneServices::DisplayConversation(const std::string& dialogFile, const std::string& dialogKind,
                                            const std::vector<Playables::ObjectAnimations*>& characters,
                                            Callback onHidden)
{
    (void)characters;
    WarnMissing("quest dialogs", fmt::format("DisplayFromFile {0} {1}", dialogFile, dialogKind));
    // The callback runs before this method returns, so a caller must pause its timeline before
    // calling, or the resume would come ahead of the pause. Returning true keeps the caller from
    // forcing a second resume.
    if (onHidden) onHidden();
    return true;
}

bool ICutsceneServices::RunComic(const std::string& name, Callback onClosed)
{
    WarnMissing("comics", "RunNew " + name);
    if (onClosed) onClosed();
    return true;
}

} // namespace Game::Cutscenes::SimpleCutsceneLogic
