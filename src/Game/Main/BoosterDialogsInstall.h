#pragma once

namespace Engine {
class Transform;
}

namespace Game {

// The booster and level-up dialogs in the main UI: made under its dialogs with the main scene, and, once the
// start-up is done, the world they ask (cutscenes, quest conversations, the room battle, the fog, the shop), the
// level-up queue behind the pet dialogs' question and the UI modes' offer of the player's first booster whenever
// the dialog stack changes.
class BoosterDialogsInstall {
public:
    static void Build(Engine::Transform& dialogs);
    static void InstallServices();
    // The level-up queue follows the player's level, and the quest item dialog the items found, from here on.
    static void InitLevelupQueue();
};

} // namespace Game
