#pragma once

namespace Engine {

// How frames are presented. Process-wide, like the display it concerns; main thread only.
class QualitySettings {
public:
    // Vertical blanks to wait per presented frame: 0 presents at once, 1 (the default) syncs every frame,
    // up to 4. Values outside 0..4 are refused with an error and change nothing.
    static int VSyncCount();
    static void SetVSyncCount(int value);

    // The level of detail the world draws at, from 0 (the cheapest) to LevelCount - 1; 1 by default. A screen
    // that shows one model up close raises it while it shows and sets it back after. Levels outside the range
    // are refused with an error and change nothing.
    static constexpr int LevelCount = 3;
    static constexpr int DefaultLevel = 1;
    static int GetQualityLevel();
    static void SetQualityLevel(int level);
};

} // namespace Engine
