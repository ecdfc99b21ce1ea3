#pragma once

namespace Engine {
class GameObject;
}

namespace Game::Widgets {

class CommonHint;

// The common hint built in code under a parent, hidden: a box with the item's name and text and an OK button
// (the fighter content left empty).
namespace CommonHintBuild {
CommonHint& Build(Engine::GameObject& parent);
// The hint behind `CommonHintSingleton` when the scenes have one, else null (asked with none, the holder would
// fail).
CommonHint* Shared();
} // namespace CommonHintBuild

} // namespace Game::Widgets
