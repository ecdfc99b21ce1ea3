#pragma once

#include <string>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"

namespace Game::Elements {

class ExImage;

// Cycles sprites, given by full name, on the ExImage of its own object, one after the other every `time`
// seconds of game time (it follows the time scale and stops while the game is paused). The interval counts
// from each request, not from the sprite's display.
class ChangesImages final : public Engine::Component {
public:
    float Time() const { return time; }
    void SetTime(float value) { time = value; }

    // Shows the first name at once and, with more than one, cycles from there. An empty list is refused with
    // an error: callers hide the widget instead.
    void SetImages(const std::vector<std::string>& images);

    ExImage* Image();
    int Index() const { return index; }
    bool IsRun() const { return isRun; }

protected:
    void Update() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    void Show();

    float time = 2.0f;
    Engine::Ref<ExImage> image;
    std::vector<std::string> icons;
    int index = 0;
    bool isRun = false;
    double lastTime = 0.0;
    LatestSpriteRequest request;
};

} // namespace Game::Elements
