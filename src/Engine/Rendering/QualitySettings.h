#pragma once

namespace Engine {

// How frames are presented. Process-wide, like the display it concerns; main thread only.
class QualitySettings {
public:
    // Vertical blanks to wait per presented frame: 0 presents at once, 1 (the default) syncs every frame,
    // up to 4. Values outside 0..4 are refused with an error and change nothing.
    static int VSyncCount();
    static void SetVSyncCount(int value);
};

} // namespace Engine
