#pragma once

namespace Engine {
class Transform;
}

namespace Game {

// The pet dialogs in the main UI: made under its dialogs with the main scene, and, once the start-up is done, the
// HUD's collection button opening the collection on its pets tab and the 3D preview of the presentation behind
// the dialogs' preview (services made while the game restarts would be shared with the scenes loaded next).
class PetDialogsServicesInstall {
public:
    static void Build(Engine::Transform& dialogs);
    static void InstallServices();
};

} // namespace Game
