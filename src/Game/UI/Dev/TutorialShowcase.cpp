/*
 * Cycles the tutorial overlay through its display modes over a plain screen, driven by the clock
 * alone. The builder makes the background, the HUD band and the button, then the panel, and gives
 * the component references to the panel and the button. Update turns the elapsed seconds into a
 * step and calls Show when it differs from the one on display. Cloning copies both references and
 * then remaps them.
 */
#include "Game/UI/Dev/TutorialShowcase.h"

#include <cmath>

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Game/UI/Framework/Root/UiBuild.h"
#include "Game/UI/Tutorial/TutorialPanel.h"
#include "Game/UI/Tutorial/TutorialPanelBuild.h"

namespace Game::Dev {

using Tutorial::TutorialPanel;
using Model = TutorialPanel::Model;
using TypeBlock = TutorialPanel::TypeBlock;
using Align = TutorialPanel::AlignMessage;

class TutorialShowcaseBuilder {
public:
    static void Build(Engine::Scene& scene)
    {
        using UiBuild::Child;
        using UiBuild::Fill;
        using UiBuild::Place;
        UiBuild::EventSystem(scene);
        Engine::GameObject& root = UiBuild::RootCanvas(scene, "Tutorial");
        Fill(Child(root, "Background"), "#3A4A5A");
        Engine::GameObject& hud =
            Child(root, "Hud", Place{{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {}, {0.0f, 240.0f}});
        Fill(hud, "#22303C");
        Engine::GameObject& button =
            Child(root, "Button", Place{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 100.0f}, {320.0f, 120.0f}});
        button.AddComponent<Engine::Button>()->SetTargetGraphic(&Fill(button, "#3D8C5A", true));
        UiBuild::Label(Child(button, "Text"), 44, "#FFFFFF")->SetText("Кнопка");
        TutorialPanel& panel = Tutorial::TutorialPanelBuild::Create(root);
        auto* showcase = root.AddComponent<TutorialShowcase>();
        showcase->panel = &panel;
        showcase->button = &button.GetTransform();
    }
};

void TutorialShowcase::Register(Engine::SceneManager& scenes)
{
    scenes.RegisterBuilder(sceneName, &TutorialShowcase::Build);
}

void TutorialShowcase::Build(Engine::Scene& scene)
{
    TutorialShowcaseBuilder::Build(scene);
}

void TutorialShowcase::Update()
{
    // Whole seconds wrap at stepCount: 7.2 s gives 7 % 5 = 2, the message above the button. shown
    // starts at stepCount, a value the remainder can't take, so the first Update is sure to show
    // something.
    const auto step = static_cast<std::size_t>(std::floor(Engine::Time::SinceStart())) % stepCount;
    if (step != shown) Show(step);
}

void TutorialShowcase::Show(std::size_t step)
{
    // Recorded before the panel is checked, so a missing panel is looked for once per step and not
    // on each frame.
    shown = step;
    TutorialPanel* overlay = panel.Get();
    if (!overlay) return;
    switch (step) {
    case 0:
        overlay->BlockTouches();
        break;
    case 1:
        overlay->Display(Model("Здесь твоя команда и карта", true, TypeBlock::Hud, nullptr, Align::Top));
        break;
    case 2:
        overlay->Display(Model("Нажми на кнопку", false, TypeBlock::Selection, button, Align::Top, 80.0f, 135.0f));
        break;
    case 3:
        overlay->Display(Model("Сообщение под кнопкой", false, TypeBlock::Selection, button, Align::Bottom, 80.0f));
        break;
    // Step 4; a new step needs its own case and a larger stepCount, or it falls in here or is
    // never reached.
    default:
        overlay->Display(
            Model("Касания свободны", false, TypeBlock::Selection, button, Align::Top, 80.0f, 45.0f, false));
    }
}

Engine::Component* TutorialShowcase::CopyTo(Engine::GameObject& target) const
{
    // shown is not carried over, so the copy displays its step afresh on its first Update.
    auto* copy = target.AddComponent<TutorialShowcase>();
    copy->panel = panel;
    copy->button = button;
    return copy;
}

void TutorialShowcase::RemapReferences(const Engine::CloneMap& map)
{
    // The copied references still name the original's objects; the map turns them into their
    // clones where it has them.
    panel = map.Remap(panel);
    button = map.Remap(button);
}

} // namespace Game::Dev
