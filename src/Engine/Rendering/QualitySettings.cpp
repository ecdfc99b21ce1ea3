/*
 * Holds the process-wide vSync count and quality level in file-local variables, which the static
 * accessors read and write without a lock; each setter checks its range before it assigns.
 */
#include "Engine/Rendering/QualitySettings.h"

#include <string>

#include "Engine/Debug/Debug.h"

namespace Engine {

namespace {
int vSyncCount = 1;
int qualityLevel = QualitySettings::DefaultLevel;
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

int QualitySettings::GetQualityLevel()
{
    return qualityLevel;
}

void QualitySettings::SetQualityLevel(int level)
{
    // With LevelCount at 3, levels 0, 1 and 2 pass, while 3 is logged and the previous level
    // stays.
    if (level < 0 || level >= LevelCount) {
        Debug::LogError("A quality level is from 0 to " + std::to_string(LevelCount - 1) + ", not " +
                        std::to_string(level));
        return;
    }
    qualityLevel = level;
}

} // namespace Engine
