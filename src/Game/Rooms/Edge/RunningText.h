#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"

namespace Engine {
class Text;
}

namespace Game::Rooms::Edge {

// Scrolls a one-line text sideways, a marquee, while it is wider than its parent's rect; `Run` after each
// change of the text measures it again.
class RunningText final : public Engine::Component {
public:
    // The margin a running text gets beyond its overflow, and how far past it the text goes before it starts over.
    static constexpr float RunMargin = 15.0f;
    static constexpr float RestartSlack = 10.0f;

    void Run();
    bool IsRun() const { return isRun; }
    float DiffX() const { return diffX; }
    float InitXPos() const { return initXPos; }

    // Units per frame.
    float speed = 0.2f;
    Engine::Ref<Engine::Text> text;

protected:
    void Start() override;
    void Update() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    // Looked up on the same object on first use; the resting x is taken then.
    Engine::Text* Text();
    float ParentWidth() const;
    float TextX();
    void SetTextX(float x);

    float widthText = 0.0f;
    bool isRun = false;
    float maxWidth = 100.0f;
    float initXPos = 0.0f;
    float diffX = 0.0f;
};

} // namespace Game::Rooms::Edge
