#pragma once

#include <string>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"

namespace Engine {
class GameObject;
class Scene;
class SceneManager;
} // namespace Engine

namespace Game {

class FlyingMessageView;
class SceneSimpleInfoWindow;

namespace Dev {

// The developers' scene "Dev/UiFramework": the message box with three queued messages (an icon, a number, a
// picture) and an error that only "yes" closes, a floating message in each skin every second, and a description
// with coloured names. Its first 3 s are scripted (the first three messages are answered at 0.9, 1.4 and 2.4 s),
// so that a frame at 2 s shows the box and messages in mid-flight.
class UiFrameworkShowcase final : public Engine::Component {
public:
    static constexpr const char* sceneName = "Dev/UiFramework";
    static constexpr double displayAt = 0.2;
    static constexpr double answersAt[3] = {0.9, 1.4, 2.4};
    // Floating messages start at 0.5 s and every second after.
    static constexpr double firstMessagesAt = 0.5;

    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);

    // Each one's text, in the order of the skins.
    static const std::vector<std::string>& MessageTexts();
    int MessageRounds() const { return rounds; }

protected:
    void Update() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    friend class UiFrameworkShowcaseBuilder;

    void DisplayMessages();
    void Answer();
    void FlyMessages();

    Engine::Ref<SceneSimpleInfoWindow> box;
    std::vector<Engine::Ref<FlyingMessageView>> views;
    bool displayed = false;
    int answered = 0;
    int rounds = 0;
};

} // namespace Dev
} // namespace Game
