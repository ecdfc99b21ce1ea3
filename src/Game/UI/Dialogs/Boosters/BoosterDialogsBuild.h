#pragma once

#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Game::Dialogs {

class BoosterActivationDialog;

// The booster dialog built in code under a dialogs container, hidden, with its holder on its object: a figure
// for each booster view the game ships, five card views, the charge slots and the flying charges.
namespace BoosterDialogsBuild {
// The booster views that have a figure.
const std::vector<std::string>& FigureViews();
BoosterActivationDialog& BuildBoosterActivationDialog(Engine::GameObject& parent);
} // namespace BoosterDialogsBuild

} // namespace Game::Dialogs
