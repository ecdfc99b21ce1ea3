#pragma once

namespace Engine {
class GameObject;
}

namespace Game::DebugPanel {

class DebugMainPanel;
class DebugPetSlotPanel;

// The developer panel's objects, built in code: tab buttons, the server and commit buttons, the transparency
// slider, the option switches, the input row with its quick-fill and unit-kind buttons, and each tab's content
// with a button per command. Built inactive; the gesture shows it.
class DebugPanelBuild {
public:
    static DebugMainPanel& Build(Engine::GameObject& parent);
    // The cheat panel of one card tile: a small toggle in the tile's top-right corner and, over the whole tile,
    // the body with its six buttons (hidden until toggled).
    static DebugPetSlotPanel& BuildPetSlotPanel(Engine::GameObject& tile);
    // The quick-fill texts of the input row besides the unit kinds.
    static constexpr const char* QuickTexts[] = {"1", "10", "1000", "100000", "86400", "null;", "s1"};
};

} // namespace Game::DebugPanel
