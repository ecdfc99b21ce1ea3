/*
 * Forwards each reading and setting to the clock of the current runtime, looked up anew on every
 * call, so a change of runtime takes effect at once. With no runtime alive these functions throw
 * std::logic_error.
 */
#include "Engine/Runtime/Time.h"

#include "Engine/Runtime/Runtime.h"

namespace Engine {

float Time::DeltaTime()
{
    // Current, not Active: during an older runtime's frame this still reads the newest one's
    // clock.
    return Runtime::Current().Clock().DeltaTime();
}
float Time::FixedDeltaTime()
{
    return Runtime::Current().Clock().FixedDeltaTime();
}
void Time::SetFixedDeltaTime(float value)
{
    Runtime::Current().Clock().SetFixedDeltaTime(value);
}
double Time::SinceStart()
{
    return Runtime::Current().Clock().SinceStart();
}
std::int64_t Time::FrameCount()
{
    return Runtime::Current().Clock().FrameCount();
}
bool Time::InFixedTimeStep()
{
    return Runtime::Current().Clock().InFixedStep();
}

float Time::TimeScale()
{
    return Runtime::Current().Clock().TimeScale();
}
void Time::SetTimeScale(float value)
{
    Runtime::Current().Clock().SetTimeScale(value);
}
float Time::UnscaledDeltaTime()
{
    return Runtime::Current().Clock().UnscaledDeltaTime();
}
double Time::UnscaledTime()
{
    return Runtime::Current().Clock().UnscaledSinceStart();
}
double Time::RealtimeSinceStartup()
{
    return Runtime::Current().Clock().RealtimeSinceStartup();
}

} // namespace Engine
