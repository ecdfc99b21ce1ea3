#pragma once

namespace Engine {
class Transform;
}

namespace Game {

// The pet dialogs in the main UI: made under its dialogs, the HUD's collection button opening the collection on
// its pets tab, and the 3D preview of the presentation behind the dialogs' preview.
class PetDialogsServicesInstall {
public:
    static void Install(Engine::Transform& dialogs);
};

} // namespace Game
