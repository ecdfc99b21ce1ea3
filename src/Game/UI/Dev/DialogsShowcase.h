#pragma once

#include <memory>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"

namespace Engine {
class GameObject;
class Scene;
class SceneManager;
} // namespace Engine

namespace Game {

class GlobalBlockingOverlay;
class IAbstractDialog;
class LoadingView;

namespace Dev {

// The developers' scene "Dev/Dialogs": a stand-in HUD strip over a row of buttons that open an opaque dialog
// A (a header with three values and a close panel), an overlayable B, a C with a scripted 0.3 s show and
// hide, a team dialog of three slots and six tiles, a 5 s input block and the waiting view. It opens A at
// 0.5 s and B at 1.0 s; the back key (Escape) closes the top dialog.
class DialogsShowcase final : public Engine::Component {
public:
    static constexpr const char* sceneName = "Dev/Dialogs";
    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);

    IAbstractDialog* DialogA() const { return dialogA; }
    IAbstractDialog* DialogB() const { return dialogB; }

protected:
    void Update() override;
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    friend class DialogsShowcaseBuilder;

    IAbstractDialog* dialogA = nullptr;
    IAbstractDialog* dialogB = nullptr;
    bool openedA = false;
    bool openedB = false;
    std::vector<Engine::Subscription> subscriptions;
};

} // namespace Dev
} // namespace Game
