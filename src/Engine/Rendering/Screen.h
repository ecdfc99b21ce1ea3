#pragma once

namespace Engine {

// The display of the process: its size in pixels and whether it may dim and sleep. One process has one
// display, as on the platforms it stands in for, so these are process-wide; the backend that owns a window
// sets the size, the headless backend keeps the portrait phone size below. Main thread only.
class Screen {
public:
    static constexpr int defaultWidth = 1080;
    static constexpr int defaultHeight = 1920;

    static int Width();
    static int Height();
    // Both must be positive; anything else is refused with an error and changes nothing.
    static void SetResolution(int width, int height);

    // Seconds without input before the display may dim, or one of the two special values of SleepTimeout.
    static int SleepTimeout();
    static void SetSleepTimeout(int value);
};

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

} // namespace Engine
