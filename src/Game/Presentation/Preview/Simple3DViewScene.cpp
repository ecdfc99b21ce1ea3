/*
 * Builds the preview's scene in code and registers that builder with the scene manager. Build
 * makes the rig through BuildRig and hides it at once, while BuildRig alone leaves it shown.
 */
#include "Game/Presentation/Preview/Simple3DViewScene.h"

#include <string>

#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Game/Global/GlobalConst.h"
#include "Game/Presentation/Preview/Simple3DView.h"

namespace Game::Presentation::Preview {

void Simple3DViewScene::Register(Engine::SceneManager& scenes)
{
    scenes.RegisterBuilder(std::string(GlobalConst::Simple3DViewScene), &Simple3DViewScene::Build);
}

// The settings are not returned here because nothing was remembered; asking for it would still set
// the world's quality level.
void Simple3DViewScene::Build(Engine::Scene& scene)
{
    // Hidden before its first frame: its camera must not draw over the game until a dialog shows it.
    BuildRig(scene).ForceHide(true, false);
}

Simple3DView& Simple3DViewScene::BuildRig(Engine::Scene& scene)
{
    Engine::GameObject& root = *scene.CreateGameObject("Simple3DView");
    // The camera hangs from this pivot, so turning the pivot swings the camera around the
    // character.
    Engine::GameObject& pivot = *Engine::GameObject::Create("CameraPivot", root.GetTransform());
    Engine::GameObject& eye = *Engine::GameObject::Create("Camera", pivot.GetTransform());
    eye.GetTransform().SetLocalPosition({0.0f, 1.6f, -5.0f});
    eye.GetTransform().SetLocalEulerAngles({8.0f, 0.0f, 0.0f});
    auto* camera = eye.AddComponent<Engine::Camera>();
    camera->SetFieldOfView(40.0f);
    Engine::GameObject& container = *Engine::GameObject::Create("Character", root.GetTransform());
    // Place reads this layer and gives it to the whole model.
    container.SetLayer(Layers::Simple3DView);
    auto* preview = root.AddComponent<Simple3DView>();
    // The null fog state makes Apply keep the world's fog.
    preview->Configure({Engine::Ref<Engine::Transform>(&pivot.GetTransform()), Engine::Ref<Engine::Camera>(camera),
                        Engine::Ref<Engine::Transform>(&container.GetTransform()), nullptr});
    return *preview;
}

} // namespace Game::Presentation::Preview
