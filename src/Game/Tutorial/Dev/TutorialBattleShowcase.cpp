/*
 * Builds the scene from the battle showcase plus an overlay canvas, then runs the special-card
 * lesson on its fight. Build only wires the objects: the lesson waits for Update, which polls
 * until CurrentBattle gives a fight and then starts it once, with `run` as the mark that it has
 * begun. OnDestroy stops the lesson.
 */
#include "Game/Tutorial/Dev/TutorialBattleShowcase.h"

#include <string>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasRaycaster.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Presentation/Dev/BattleShowcase.h"
#include "Game/Tutorial/Lessons/LessonStagesOnGame.h"
#include "Game/Tutorial/Lessons/TutorialOnyraCard.h"
#include "Game/Tutorial/TutorialController.h"
#include "Game/UI/Tutorial/TutorialPanelBuild.h"

namespace Game::Tutorial {

void TutorialBattleShowcase::Register(Engine::SceneManager& scenes)
{
    scenes.RegisterBuilder(std::string(sceneName), &TutorialBattleShowcase::Build);
}

void TutorialBattleShowcase::Build(Engine::Scene& scene)
{
    // Comes first, because the Find below looks for an object this call puts into the scene.
    Presentation::Dev::BattleShowcase::Build(scene);
    auto* showcase = Engine::GameObject::Find("BattleShowcase")->GetComponent<Presentation::Dev::BattleShowcase>();
    showcase->playerKinds = {"un_bear", "un_dog"};
    showcase->enemyKinds = {"en_bandit_melee", "en_bandit_range_toxic"};
    // The overlay above the battle's own and its rising numbers.
    Engine::GameObject* screen = Engine::GameObject::Create("TutorialScreen");
    screen->AddComponent<Engine::RectTransform>();
    screen->AddComponent<Engine::Canvas>()->SetSortingOrder(20);
    screen->AddComponent<Engine::CanvasScaler>();
    screen->AddComponent<Engine::CanvasRaycaster>();
    TutorialPanelBuild::Create(*screen);
    auto* lessonHost = Engine::GameObject::Create("TutorialBattle")->AddComponent<TutorialBattleShowcase>();
    lessonHost->battle = Engine::Ref<Presentation::Dev::BattleShowcase>(showcase);
}

void TutorialBattleShowcase::Update()
{
    if (run) return;
    Presentation::Dev::BattleShowcase* shown = battle.Get();
    BattleLogic::Battle* fight = shown ? shown->CurrentBattle() : nullptr;
    if (!fight) return;
    lesson = std::make_unique<TutorialOnyraCard>(MakeOnyraCardStage(TutorialController::Singleton()));
    // The game's stage counts a missing battle as over, so the fight is given before Run.
    lesson->SetBattle(fight);
    run = lesson->Run();
}

void TutorialBattleShowcase::OnDestroy()
{
    // Ends a run that still waits; `lesson` is null when no fight was found.
    if (lesson) lesson->Destroy();
}

Engine::Component* TutorialBattleShowcase::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<TutorialBattleShowcase>();
    // Neither `lesson` nor `run` is copied, so a copy starts its own.
    copy->battle = battle;
    return copy;
}

} // namespace Game::Tutorial
