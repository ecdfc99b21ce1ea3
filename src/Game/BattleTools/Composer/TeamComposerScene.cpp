/*
 * Runs the team composer in a scene of its own. Build creates the canvas, the composer and a
 * showcase component holding a handle to it; Start loads the design data and shows the composer.
 * Each of its three callbacks records and logs a summary, then shows the composer again, so the
 * loop goes on while the showcase exists.
 */
#include "Game/BattleTools/Composer/TeamComposerScene.h"

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Game/BattleSimulator/DesignContent.h"
#include "Game/BattleTools/Composer/DebugTeamsSelectionDialog.h"
#include "Game/BattleTools/Composer/DebugTeamsSelectionDialogBuild.h"
#include "Game/UI/Framework/Root/UiBuild.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleTools {

namespace {

Logger& logger = Logger::Create<TeamComposerShowcase>();

} // namespace

void TeamComposerShowcase::Start()
{
    // Has to come first: displaying the composer loads the saved composition and checks it against
    // this data.
    BattleSimulator::DesignContent::InitData();
    ShowComposer();
}

void TeamComposerShowcase::ShowComposer()
{
    DebugTeamsSelectionDialog* composer = dialog.Get();
    if (!composer) {
        logger.LogError("The team composer scene has no composer");
        return;
    }
    // The callbacks are stored in the dialog and may outlive this component, so they hold a handle
    // and look it up on each call instead of keeping this.
    const Engine::Ref<TeamComposerShowcase> self(this);
    const auto hand = [self](const char* action) {
        // The action is kept as a bare pointer, which is enough because the callers pass string
        // literals.
        return [self, action](const DebugTeamsSelectionModel& model) {
            TeamComposerShowcase* alive = self.Get();
            if (!alive) return;
            // Two fighters against three with one card at level 5 and no dump give "Composed
            // start: 2 vs 3, cards 1, level 5, dump -".
            alive->lastHandOver = fmt::format(
                "Composed {0}: {1} vs {2}, cards {3}, level {4}, dump {5}", action, model.Player.Items.size(),
                model.Enemy.Items.size(), model.PlayerHero.Items.size(), model.UserLevel, model.DumpID.value_or("-"));
            logger.Log(alive->lastHandOver);
            alive->ShowComposer();
        };
    };
    composer->Display(hand("start"), hand("load dump"), hand("simulate"));
}

Engine::Component* TeamComposerShowcase::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<TeamComposerShowcase>();
    // Still the source's dialog at this point; RemapReferences exchanges it through the clone map.
    // The last summary is not copied.
    copy->dialog = dialog;
    return copy;
}

void TeamComposerShowcase::RemapReferences(const Engine::CloneMap& map)
{
    dialog = map.Remap(dialog);
}

void TeamComposerScene::Register(Engine::SceneManager& scenes)
{
    scenes.RegisterBuilder(std::string(sceneName), &TeamComposerScene::Build);
}

void TeamComposerScene::Build(Engine::Scene& scene)
{
    UiBuild::EventSystem(scene);
    Engine::GameObject& ui = UiBuild::RootCanvas(scene, "TeamComposerUi");
    DebugTeamsSelectionDialog& composer = DebugTeamsSelectionDialogBuild::Build(ui);
    Engine::GameObject* root = scene.CreateGameObject("TeamComposer");
    root->AddComponent<TeamComposerShowcase>()->dialog = Engine::Ref<DebugTeamsSelectionDialog>(&composer);
}

} // namespace Game::BattleTools
