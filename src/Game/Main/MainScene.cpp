#include "Game/Main/MainScene.h"

#include <string>

#include "Engine/Math/Color.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasRaycaster.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SizeFitter.h"
#include "Engine/UI/Text.h"
#include "Game/Global/GlobalConst.h"
#include "Game/Main/LoadingScreen.h"
#include "Game/Main/Main.h"

namespace Game {

namespace {
using Engine::Vector2;

// Where an element sits in its parent: anchors, pivot, anchored position and size delta.
struct Place {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position;
    Vector2 size{100.0f, 100.0f};
};

const Place stretch{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {}};

Engine::GameObject& Child(Engine::GameObject& parent, std::string name, const Place& place = stretch)
{
    Engine::GameObject* child = Engine::GameObject::Create(std::move(name), parent.GetTransform());
    auto* rect = child->AddComponent<Engine::RectTransform>();
    rect->SetAnchorMin(place.anchorMin);
    rect->SetAnchorMax(place.anchorMax);
    rect->SetPivot(place.pivot);
    rect->SetSizeDelta(place.size);
    rect->SetAnchoredPosition(place.position);
    return *child;
}

Engine::Image& Fill(Engine::GameObject& object, const char* color, bool takesTaps = false)
{
    auto* image = object.AddComponent<Engine::Image>();
    image->SetColor(*Engine::Color::FromHex(color));
    image->SetRaycastTarget(takesTaps);
    return *image;
}

Engine::Ref<Engine::Text> Label(Engine::GameObject& object, float size, const char* color,
                                Engine::HorizontalTextAlignment horizontal = Engine::HorizontalTextAlignment::Center,
                                Engine::VerticalTextAlignment vertical = Engine::VerticalTextAlignment::Middle)
{
    auto* label = object.AddComponent<Engine::Text>();
    label->SetFontSize(size);
    label->SetColor(*Engine::Color::FromHex(color));
    label->SetHorizontalAlignment(horizontal);
    label->SetVerticalAlignment(vertical);
    label->SetRaycastTarget(false);
    return Engine::Ref<Engine::Text>(label);
}

} // namespace

LoadingScreen& MainScene::BuildLoadingScreen(Engine::Scene& scene)
{
    using H = Engine::HorizontalTextAlignment;
    using V = Engine::VerticalTextAlignment;
    Engine::GameObject& root = *scene.CreateGameObject("LoadingScreen");
    root.AddComponent<Engine::RectTransform>();
    root.AddComponent<Engine::Canvas>()->SetSortingOrder(loadingScreenSortingOrder);
    root.AddComponent<Engine::CanvasScaler>();
    root.AddComponent<Engine::CanvasRaycaster>();
    root.SetActive(false);
    LoadingScreen& screen = *root.AddComponent<LoadingScreen>();

    // The background takes every tap: nothing under the screen is reachable while it shows.
    Fill(Child(root, "Background"), "#0E141B", true);

    Engine::GameObject& logo = Child(root, "Logo", {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -260}, {640, 220}});
    Fill(logo, "#1F3A4D");
    Label(Child(logo, "Title"), 84, "#E8D9A8")->SetText("HOLLOWMERE");

    Engine::GameObject& texts = Child(root, "Texts", {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 420}, {900, 0}});
    auto* column = texts.AddComponent<Engine::VerticalLayout>();
    column->SetSpacing(16);
    column->SetChildForceExpandHeight(false);
    column->SetChildAlignment(Engine::LayoutAlignment::LowerCenter);
    texts.AddComponent<Engine::SizeFitter>()->SetVerticalFit(Engine::SizeFitter::Fit::PreferredSize);
    screen.progressPhaseText = Label(Child(texts, "PhaseText"), 44, "#FFFFFF", H::Center, V::Top);
    screen.progressPhaseSubText = Label(Child(texts, "PhaseSubText"), 32, "#9FB3C8", H::Center, V::Top);
    screen.progressPhaseErrorText = Label(Child(texts, "ErrorText"), 36, "#FF8A80", H::Center, V::Top);

    Engine::GameObject& bar =
        Child(root, "Progressbar", {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f}, {0, 340}, {800, 44}});
    Fill(bar, "#26323D");
    Engine::GameObject& filler = Child(bar, "FillerMask", {{0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, {}, {0, 0}});
    screen.progressbarFillerMask = Engine::Ref<Engine::RectMask>(filler.AddComponent<Engine::RectMask>());
    // The fill is as long as the whole bar; the mask shows the part up to the progress.
    Fill(Child(filler, "Fill", {{0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, {}, {800, 0}}), "#4CAF50");
    screen.progressbarText = Label(Child(bar, "ProgressbarText"), 30, "#FFFFFF");

    Engine::GameObject& button =
        Child(root, "TryAgainButton", {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f}, {0, 220}, {420, 110}});
    Engine::Image& face = Fill(button, "#3D6B8C", true);
    screen.tryAgainButton = Engine::Ref<Engine::Button>(button.AddComponent<Engine::Button>());
    screen.tryAgainButton->SetTargetGraphic(&face);
    screen.tryAgainButtonText = Label(Child(button, "Text"), 40, "#FFFFFF");
    button.SetActive(false);

    Engine::GameObject& icon =
        Child(root, "NoInternetErrorIcon", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {64, 64}});
    screen.noInternetErrorIcon = Engine::Ref<Engine::Image>(&Fill(icon, "#FF5252"));
    icon.SetActive(false);

    Engine::GameObject& panel =
        Child(root, "EarlyAccessTextPanel", {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0, 40}, {0, 60}});
    screen.earlyAccessTextPanel = Engine::Ref<Engine::GameObject>(&panel);
    screen.earlyAccessText = Label(Child(panel, "EarlyAccessText"), 28, "#7F8C99");
    return screen;
}

void MainScene::Register(Engine::SceneManager& scenes)
{
    scenes.RegisterBuilder(std::string(GlobalConst::MainScene), &MainScene::Build);
    scenes.RegisterBuilder(std::string(GlobalConst::EmptyForRestartAppScene), &MainScene::BuildEmpty);
}

void MainScene::Build(Engine::Scene& scene)
{
    LoadingScreen& screen = BuildLoadingScreen(scene);
    Engine::GameObject& root = *scene.CreateGameObject("Main");
    Main& main = *root.AddComponent<Main>();
    main.loadingScreen = Engine::Ref<LoadingScreen>(&screen);
    // The entry object's own canvas, for the mode choice once there is one; hidden.
    Engine::GameObject& canvas = Child(root, "Canvas");
    canvas.AddComponent<Engine::Canvas>();
    canvas.SetActive(false);
}

void MainScene::BuildEmpty(Engine::Scene&) {}

} // namespace Game
