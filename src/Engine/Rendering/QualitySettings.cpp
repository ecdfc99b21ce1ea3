#include "Engine/Rendering/QualitySettings.h"

#include <string>

#include "Engine/Debug/Debug.h"

namespace Engine {

namespace {
int vSyncCount = 1;
} // namespace

int QualitySettings::VSyncCount()
{
    return vSyncCount;
}

void QualitySettings::SetVSyncCount(int value)
{
    if (value < 0 || value > 4) {
        Debug::LogError("A vSync count is from 0 to 4, not " + std::to_string(value));
        return;
    }
    vSyncCount = value;
}

} // namespace Engine
