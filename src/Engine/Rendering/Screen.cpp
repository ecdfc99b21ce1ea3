/*
 * Keeps the display's size and sleep timeout in file-local variables; setting them changes these
 * numbers alone, and the timeout is stored unchecked.
 */
#include "Engine/Rendering/Screen.h"

#include <string>

#include "Engine/Debug/Debug.h"

namespace Engine {

namespace {
int width = Screen::defaultWidth;
int height = Screen::defaultHeight;
int sleepTimeout = SleepTimeout::SystemSetting;
} // namespace

int Screen::Width()
{
    return width;
}
int Screen::Height()
{
    return height;
}

void Screen::SetResolution(int newWidth, int newHeight)
{
    // Both sides are checked before either is assigned, so a refused 1080x0 leaves the old pair
    // whole.
    if (newWidth <= 0 || newHeight <= 0) {
        Debug::LogError("A screen needs a positive size, not " + std::to_string(newWidth) + "x" +
                        std::to_string(newHeight));
        return;
    }
    width = newWidth;
    height = newHeight;
}

int Screen::SleepTimeout()
{
    return sleepTimeout;
}
void Screen::SetSleepTimeout(int value)
{
    sleepTimeout = value;
}

} // namespace Engine
