#include "Engine/Runtime/Time.h"

#include "Engine/Runtime/Runtime.h"

namespace Engine {

float Time::DeltaTime()
{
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

} // namespace Engine
