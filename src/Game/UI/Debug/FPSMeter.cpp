/*
 * Update counts frames and sums unscaled frame time until updateInterval is filled, then writes
 * the rate to the label and starts a new count. Awake finds the label and makes the interval
 * usable as a divisor, OnEnable restarts the count, and the RefreshActive overloads switch the
 * object on or off from the debug settings.
 */
#include "Game/UI/Debug/FPSMeter.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Time.h"
#include "Game/Global/DebugConfig.h"
#include "Game/Utils/Logger.h"

namespace Game::DebugOverlays {

namespace {
Logger& logger()
{
    static Logger& instance = Logger::Create("FPSMeter");
    return instance;
}
} // namespace

void FPSMeter::Awake()
{
    text = Engine::Ref<Engine::Text>(GetComponent<Engine::Text>());
    canvas = Engine::Ref<Engine::Canvas>(GetComponent<Engine::Canvas>());
    // An interval that is not a positive finite number would show nothing, or a reading every frame.
    if (!std::isfinite(updateInterval) || updateInterval <= 0.0f) {
        logger().LogWarning(fmt::format("bad updateInterval={0}, 1 s is used", updateInterval));
        updateInterval = 1.0f;
    }
}

void FPSMeter::OnEnable()
{
    // Frames counted before the meter was hidden would otherwise mix into its first reading
    // afterwards.
    frames = 0;
    time = 0.0f;
    if (Engine::Text* label = text.Get()) label->SetText("fps: ?");
}

void FPSMeter::RefreshActive()
{
    // Without debug settings this is no debug device as far as anyone knows: the meter stays hidden.
    const DebugConfig* config = DebugConfig::TryGetSinglton();
    GetGameObject().SetActive(config && config->IsShowFps());
}

void FPSMeter::RefreshActive(const DebugConfig::Data& settings)
{
    GetGameObject().SetActive(settings.GetShowOption(DebugConfig::ShowOptionKind::IsShowFps));
}

const char* FPSMeter::GetColor(int rate)
{
    if (rate < 30) return "red";
    if (rate < 50) return "yellow";
    return "green";
}

void FPSMeter::Update()
{
    ++frames;
    time += Engine::Time::UnscaledDeltaTime();
    // The tolerance lets a sum that falls short only by float rounding count as a full interval.
    if (time < updateInterval && updateInterval - time > std::numeric_limits<float>::epsilon()) return;
    // With updateInterval 0.5, 24 frames give 48, which is drawn yellow. It is stored before the
    // label is written because GetColor() reads it.
    lastRate = static_cast<int>(std::lround(static_cast<double>(frames) / static_cast<double>(updateInterval)));
    if (Engine::Text* label = text.Get())
        label->SetText(fmt::format("fps: <color={0}>{1}</color>", GetColor(), lastRate));
    frames = 0;
    time = 0.0f;
}

Engine::Component* FPSMeter::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<FPSMeter>();
    // Only the setting is copied; counters start at zero and Awake finds the references.
    copy->updateInterval = updateInterval;
    return copy;
}

} // namespace Game::DebugOverlays
