#pragma once

#include <string_view>

namespace Engine {
class Transform;
}

namespace Game::HUD {

class HUD;

// The main screen's HUD made from its shipped template under the main UI's root, below the dialogs, hidden until
// a UI mode shows it. The template names the elements' and the HUD's types, which the game registers once
// (`GameTypes::Register`).
class HudBuild {
public:
    static constexpr std::string_view TemplatePath = "UI/HUD/MainHud";

    // A missing or broken template is an error of its own (naming the JSON place); the main UI goes on without.
    static HUD* Build(Engine::Transform& parent);
    // Makes the HUD the one the UI modes show and hide.
    static void InstallForModes(HUD& hud);
};

} // namespace Game::HUD
