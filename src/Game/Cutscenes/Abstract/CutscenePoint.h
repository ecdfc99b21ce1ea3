#pragma once

#include <string>

#include "Engine/Objects/Component.h"

namespace Game::Cutscenes {

// A named place of a cutscene; at the start it may take the pose of the object its transform track binds.
class CutscenePoint final : public Engine::Component {
public:
    std::string trackBindingId;
    bool initPositionFromTrackBinding = false;
    bool initRotationFromTrackBinding = false;

    const std::string& TrackBindingId() const { return trackBindingId; }
    bool InitPositionFromTrackBinding() const { return initPositionFromTrackBinding; }
    bool InitRotationFromTrackBinding() const { return initRotationFromTrackBinding; }
    bool HasInitOption() const { return initPositionFromTrackBinding || initRotationFromTrackBinding; }
    std::string ToString() const;

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
};

} // namespace Game::Cutscenes
