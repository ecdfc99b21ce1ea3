#pragma once

namespace Engine {
class Transform;
}

namespace Game {

// The battle team and battle result dialogs in the main UI: made under its dialogs with the main scene; once the
// start-up is done (again after a soft restart) the team dialog behind the HUD's battle and elixir buttons, the
// room's battle checks and the tutorial, the result dialog behind `GameControllers`, and the team's recovery
// notification behind the dialog's services.
class BattleDialogsInstall {
public:
    static void Build(Engine::Transform& dialogs);
    static void InstallServices();
};

} // namespace Game
