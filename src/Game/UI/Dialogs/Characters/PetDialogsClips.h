#pragma once

#include <memory>

namespace Engine {
class AnimatorController;
}

namespace Game::Dialogs::PetDialogsClips {

// The animations of the pet dialogs' overlays, made in code: the level-up alert's "show" (0.3 s) and "hide"
// (0.25 s, calling Call_AnimationStarted at its start), the upgrade notice's "show" (1.2 s, ending in
// Call_ShowAnimCompleted), and the pet dialog's layer 1 "level_up" (1.5 s: Call_RefreshProgress at 0.4,
// Call_RefreshStats at 0.7, Call_ShowLevelUpAlert at 1.2) over an idle layer 0.
std::shared_ptr<Engine::AnimatorController> LevelUpAlert();
std::shared_ptr<Engine::AnimatorController> UpgradeNotice();
std::shared_ptr<Engine::AnimatorController> CharacterInfoDialog();
// The collection's tab transitions "right_left" and "left_right" (0.3 s each).
std::shared_ptr<Engine::AnimatorController> CollectionTransitions();

} // namespace Game::Dialogs::PetDialogsClips
