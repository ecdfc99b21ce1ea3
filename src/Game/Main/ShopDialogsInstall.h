#pragma once

namespace Engine {
class Transform;
}

namespace Game {

// The shop, the profile, the patrol supply and the conversation dialogs in the main UI, made under its dialogs
// with the main scene. Once the start-up is done the HUD, the alerts and the other dialogs open the shop, the
// HUD's user panel the profile, a patrol room's chest the supply dialog, the quests and the tutorial show their
// conversations in the dialog, and the spending check reads the player's settings on this device.
class ShopDialogsInstall {
public:
    static void Build(Engine::Transform& dialogs);
    static void InstallServices();
};

} // namespace Game
