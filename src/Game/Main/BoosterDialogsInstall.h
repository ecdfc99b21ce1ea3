#pragma once

namespace Engine {
class Transform;
}

namespace Game {

// The booster dialog in the main UI: made under its dialogs with the main scene, and, once the start-up is done,
// the world it asks (cutscenes, quest conversations, the room battle, the fog, the shop) and the UI modes' offer
// of the player's first booster whenever the dialog stack changes.
class BoosterDialogsInstall {
public:
    static void Build(Engine::Transform& dialogs);
    static void InstallServices();
};

} // namespace Game
