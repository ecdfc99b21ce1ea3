#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/EventHandlers.h"

namespace Engine {
class Text;
class Transform;
} // namespace Engine

namespace Game::Rooms::Edge {

// A screen button over an object of the world, at the world height `offsetY` below or above it. Sticking to
// the edges keeps it at the left or right edge while its owner is off screen that way, saying when it sticks
// and when it is free again; its content hides while the owner is behind the camera. A tap tells the side it
// sticks to.
class HomeLocationButton final : public Engine::Component, public Engine::IPointerClick {
public:
    enum class Side : int { Left = 0, Right = 1, Top = 2, Bottom = 3 };
    struct Padding {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };
    struct StickToEdgesSettings {
        float minYViewport = 0.0f;
        float maxYViewport = 1.0f;
        Padding padding;
    };
    struct TappedEventArgs {
        explicit TappedEventArgs(std::optional<Side> side) : CurrentStickingSide(side) {}
        std::optional<Side> CurrentStickingSide;
    };

    Engine::Event<HomeLocationButton&>& Sticked() { return sticked; }
    Engine::Event<HomeLocationButton&>& Unsticked() { return unsticked; }
    Engine::Event<HomeLocationButton&, const TappedEventArgs&>& Tapped() { return *tapped; }
    void ClearTapped() { tapped = std::make_unique<Engine::Event<HomeLocationButton&, const TappedEventArgs&>>(); }

    void Show();
    void Hide();
    void ShowContent();
    void HideContent();
    void Refresh();
    void SetOwnerCamera(Engine::Camera* value) { ownerCamera = Engine::Ref<Engine::Camera>(value); }
    // The first letter upper case.
    void SetTextFixed(const std::string& value);
    Engine::Transform* Owner() const { return owner.Get(); }
    void SetOwner(Engine::Transform* value) { owner = Engine::Ref<Engine::Transform>(value); }
    bool StickToEdges() const { return stickToEdges; }
    void SetStickToEdges(bool value) { stickToEdges = value; }
    std::optional<Side> CurrentStickingSide() const { return currentStickingSide; }

    void OnPointerClick(Engine::PointerEventData& data) override;

    Engine::Ref<Engine::Transform> content;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Transform> owner;
    float offsetY = 0.0f;
    bool stickToEdges = false;
    StickToEdgesSettings stickToEdgesSettings;
    Engine::Ref<Engine::Camera> ownerCamera;

protected:
    virtual void OnSticked() { sticked.Raise(*this); }
    virtual void OnUnsticked() { unsticked.Raise(*this); }
    virtual void OnTapped(const TappedEventArgs& args) { tapped->Raise(*this, args); }
    void Awake() override;
    void Update() override { Refresh(); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    bool isForcedHide = false;
    std::optional<Side> currentStickingSide;
    Engine::Event<HomeLocationButton&> sticked;
    Engine::Event<HomeLocationButton&> unsticked;
    std::unique_ptr<Engine::Event<HomeLocationButton&, const TappedEventArgs&>> tapped =
        std::make_unique<Engine::Event<HomeLocationButton&, const TappedEventArgs&>>();
};

} // namespace Game::Rooms::Edge
