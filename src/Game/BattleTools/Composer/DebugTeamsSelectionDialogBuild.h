#pragma once

namespace Engine {
class GameObject;
}

namespace Game::BattleTools {

class DebugTeamsSelectionDialog;

// The team composer laid out in code over the whole of a screen canvas, hidden until it is displayed: the hero's
// level and the switches on top, the dump row, start and simulate, then the three columns one under another.
namespace DebugTeamsSelectionDialogBuild {

DebugTeamsSelectionDialog& Build(Engine::GameObject& canvas);

} // namespace DebugTeamsSelectionDialogBuild

} // namespace Game::BattleTools
