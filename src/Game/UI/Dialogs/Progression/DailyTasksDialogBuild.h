#pragma once

namespace Engine {
class GameObject;
}

namespace Game::Dialogs {

class DailyTasksDialog;

// The daily tasks dialog built in code under a dialogs container, hidden, with its holder on its object.
namespace DailyTasksDialogBuild {
DailyTasksDialog& Build(Engine::GameObject& parent);
} // namespace DailyTasksDialogBuild

} // namespace Game::Dialogs
