#pragma once

namespace Engine {
class GameObject;
}

namespace Game::Dialogs {

class QuestItemDialog;

// The quest item dialog built in code under a dialogs container, hidden, with its holder on its object.
namespace QuestItemDialogBuild {
QuestItemDialog& Build(Engine::GameObject& parent);
} // namespace QuestItemDialogBuild

} // namespace Game::Dialogs
