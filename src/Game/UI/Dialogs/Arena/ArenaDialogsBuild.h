#pragma once

namespace Engine {
class GameObject;
}

namespace Game::Dialogs {

class ArenaCompetitionFinishedDialog;
class ArenaCompetitionFinishedDialogV1;
class ArenaDailyRewardDialog;
class ArenaMainDialog;
class ArenaOpponentSelectionDialog;
class ArenaRewardsDialog;
class ArenaTeamInfoDialog;
class ArenaTeamSelectionDialog;

// The arena's dialogs built in code, hidden, each with its holder on its object.
namespace ArenaDialogsBuild {
ArenaCompetitionFinishedDialog& BuildCompetitionFinishedDialog(Engine::GameObject& parent);
ArenaDailyRewardDialog& BuildDailyRewardDialog(Engine::GameObject& parent);
// The stand-alone team editor has a holder; the one inside the arena screen has none.
ArenaTeamSelectionDialog& BuildTeamSelectionDialog(Engine::GameObject& parent, bool withHolder);
ArenaTeamInfoDialog& BuildTeamInfoDialog(Engine::GameObject& parent);
ArenaMainDialog& BuildMainDialog(Engine::GameObject& parent);
// The earlier opponent list, which no screen opens.
ArenaOpponentSelectionDialog& BuildOpponentSelectionDialog(Engine::GameObject& parent);
// The earlier reward dialog, which only the developers' tools open.
ArenaRewardsDialog& BuildRewardsDialog(Engine::GameObject& parent);
// The earlier end of a competition, which nothing opens any more.
ArenaCompetitionFinishedDialogV1& BuildCompetitionFinishedDialogV1(Engine::GameObject& parent);
// The main dialog among the dialogs; the reward dialogs, the team info and the earlier opponent list over them.
void BuildAll(Engine::GameObject& dialogs, Engine::GameObject& overlayDialogs);
} // namespace ArenaDialogsBuild

} // namespace Game::Dialogs
