#pragma once

namespace Engine {
class GameObject;
}

namespace Game::Dialogs {

class LevelupDialog;

// The level-up dialog built in code under a dialogs container, hidden, with its holder on its object.
namespace LevelupDialogBuild {
LevelupDialog& Build(Engine::GameObject& parent);
} // namespace LevelupDialogBuild

} // namespace Game::Dialogs
