/*
 * Rotates a list of sprite names on one image. SetImages shows the first and starts the timer,
 * Update advances the index, and Show requests the sprite at that index.
 */
#include "Game/UI/Elements/Images/ChangesImages.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Time.h"
#include "Game/UI/Elements/Images/ExImage.h"
#include "Game/Utils/Logger.h"

namespace Game::Elements {

namespace {
Logger& logger = Logger::Create<ChangesImages>();
}

ExImage* ChangesImages::Image()
{
    if (!image) image = Engine::Ref<ExImage>(GetGameObject().GetComponent<ExImage>());
    return image.Get();
}

void ChangesImages::SetImages(const std::vector<std::string>& images)
{
    // A refused list leaves an earlier rotation running.
    if (images.empty()) {
        logger.LogError("SetImages: stop because the list of images is empty");
        return;
    }
    icons = images;
    index = 0;
    Show();
    isRun = icons.size() > 1;
    lastTime = Engine::Time::SinceStart();
}

void ChangesImages::Update()
{
    if (!isRun) return;
    const double now = Engine::Time::SinceStart();
    if (now - lastTime <= time) return;
    // With three names, index 2 wraps to 0.
    index = (index + 1) % static_cast<int>(icons.size());
    Show();
    // Late frames aren't caught up: with a 2 s interval, a switch at 12.3 puts the next after
    // 14.3.
    lastTime = now;
}

void ChangesImages::Show()
{
    request.Load(icons[static_cast<std::size_t>(index)], Engine::Ref<Engine::Image>(Image()));
}

// The names aren't copied, so a copy stays idle until its own SetImages.
Engine::Component* ChangesImages::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<ChangesImages>();
    copy->time = time;
    return copy;
}

} // namespace Game::Elements
