#pragma once

namespace Engine {
class GameObject;
}

namespace Game::Dialogs::v1 {

class LevelupDialog;
class LevelupInfoDialog;

// The track version of the level-up dialog and its dialog of one level's rewards, built in code under a dialogs
// container, hidden, each with its holder on its object.
namespace LevelupDialogV1Build {
LevelupDialog& Build(Engine::GameObject& parent);
LevelupInfoDialog& BuildInfo(Engine::GameObject& parent);
} // namespace LevelupDialogV1Build

} // namespace Game::Dialogs::v1
