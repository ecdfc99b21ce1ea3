#pragma once

namespace Engine {
class GameObject;
}

namespace Game::Dialogs {

class AbilityInfoDialog;
class CharacterStatsInfoDialog;
class SkillDialogScript;

// The card dialogs built in code under a dialogs container, each hidden with its holder on its object.
namespace CharacterDialogsBuild {
AbilityInfoDialog& BuildAbilityInfoDialog(Engine::GameObject& parent);
SkillDialogScript& BuildSkillDialog(Engine::GameObject& parent);
CharacterStatsInfoDialog& BuildCharacterStatsInfoDialog(Engine::GameObject& parent);
// All three, in that order.
void BuildAll(Engine::GameObject& parent);
} // namespace CharacterDialogsBuild

} // namespace Game::Dialogs
