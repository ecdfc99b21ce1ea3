#pragma once

#include <string>

#include "Engine/Objects/Ref.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Framework/Root/UiBuild.h"

namespace Engine {
class Button;
class Dropdown;
class GameObject;
class TextField;
class Toggle;
} // namespace Engine

namespace Game::BattleTools {

using UiBuild::Place;

// The controls the battle tools' scenes lay out in code, each on a plain coloured background.
namespace ToolsUiBuild {

// A place by its top-left corner in the parent's reference pixels (origin at the parent's top left).
Place TopLeft(float x, float y, float width, float height);

// A button with a centred label, its first text.
Engine::Button& TextButton(Engine::GameObject& parent, const std::string& name, const Place& place,
                           const std::string& label, float size = 30.0f, const char* color = "#37474F");
// A single-line text field, its text left-aligned and black.
Engine::TextField& Field(Engine::GameObject& parent, const std::string& name, const Place& place, float size);
// A drop-down list with its caption and a one-row list template; with `visibleRows` the open list shows that
// many rows and scrolls through the others.
Engine::Dropdown& List(Engine::GameObject& parent, const std::string& name, const Place& place, float size,
                       int visibleRows = 0);
// A check box: a square whose mark shows while it is on.
Engine::Toggle& CheckBox(Engine::GameObject& parent, const std::string& name, const Place& place);
// A text of its own object.
Engine::Text& Caption(Engine::GameObject& parent, const std::string& name, const Place& place, float size,
                      const std::string& text = {}, const char* color = "#E8EDF2",
                      Engine::HorizontalTextAlignment horizontal = Engine::HorizontalTextAlignment::Left);

} // namespace ToolsUiBuild

} // namespace Game::BattleTools
