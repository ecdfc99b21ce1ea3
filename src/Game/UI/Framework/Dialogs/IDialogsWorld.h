#pragma once

namespace Game {

// What the dialog stack changes outside the UI: the speech bubbles of the scene and the cameras of the 3D
// world (the main camera, the global map's label camera, the pre-UI camera, the floor-shadow camera). The
// cameras belong to the camera controller; until it installs itself the stand-in only remembers the flag.
class IDialogsWorld {
public:
    virtual ~IDialogsWorld() = default;
    virtual void HideAllSpeeches() = 0;
    // Written to each camera that exists at the time; a missing one is skipped.
    virtual void SetWorldRenderersEnabled(bool value) = 0;
};

class AbsentDialogsWorld final : public IDialogsWorld {
public:
    void HideAllSpeeches() override {}
    void SetWorldRenderersEnabled(bool value) override { worldRenderersEnabled = value; }
    bool WorldRenderersEnabled() const { return worldRenderersEnabled; }

private:
    bool worldRenderersEnabled = true;
};

} // namespace Game
