/*
 * Creates the HUD object from its template and hands it to the UI modes. Build runs first, and
 * InstallForModes needs the HUD it returned, so a null result must be checked before the two are
 * joined.
 */
#include "Game/UI/HUD/HudBuild.h"

#include <exception>
#include <memory>
#include <string>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Game/UI/Framework/Modes/UIModeHooks.h"
#include "Game/UI/HUD/HUD.h"
#include "Game/Utils/Logger.h"

namespace Game::HUD {

HUD* HudBuild::Build(Engine::Transform& parent)
{
    static const Logger& logger = Logger::Create("HudBuild");
    try {
        const auto layout = Engine::ObjectTemplate::Load(std::string(TemplatePath));
        if (!layout) {
            logger.LogError("There is no template '" + std::string(TemplatePath) + "'");
            return nullptr;
        }
        Engine::GameObject& root = layout->Instantiate(&parent);
        root.GetTransform().SetAsFirstSibling();
        // Hidden before the caller receives it, so the HUD does not show until something activates
        // it.
        root.SetActive(false);
        return root.GetComponent<HUD>();
    } catch (const std::exception& e) {
        logger.LogError(std::string("the HUD's template does not load: ") + e.what());
        return nullptr;
    }
}

void HudBuild::InstallForModes(HUD& hud)
{
    // The adapter gets a Ref rather than ownership of the HUD.
    UIModeHooks::SetHud(std::make_shared<HudModeAdapter>(Engine::Ref<HUD>(&hud)));
}

} // namespace Game::HUD
