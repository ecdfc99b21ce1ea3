#pragma once

namespace Engine {
class Transform;
}

namespace Game {

// The shop in the main UI: made under its dialogs with the main scene; once the start-up is done the HUD, the
// alerts and the other dialogs open it, and the spending check reads the player's settings on this device.
class ShopDialogsInstall {
public:
    static void Build(Engine::Transform& dialogs);
    static void InstallServices();
};

} // namespace Game
