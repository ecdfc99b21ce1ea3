#pragma once

#include <memory>
#include <vector>

#include "game_proto.pb.h"

namespace Game::Presentation::Views {
class CharacterView;
}

namespace Game::Tutorial {

// What a lesson uses of the tutorial controller: the stages and the list of the character views lessons made.
class ITutorialLessonHost {
public:
    using CharacterViewList = std::vector<std::shared_ptr<Presentation::Views::CharacterView>>;

    virtual ~ITutorialLessonHost() = default;
    // The cached stage (see ITutorialController::CurrentStage).
    virtual PStage CurrentStage() = 0;
    // Raises the cached stage and, when below, the player's, which then goes to the server.
    virtual void SetStage(PStage newStage) = 0;
    // The views lessons placed in a room; the cutscenes bind them, the controller destroys them at the intro's
    // end and at a soft restart.
    virtual void AddCharacter(std::shared_ptr<Presentation::Views::CharacterView> view) = 0;
    virtual void ClearCharacters() = 0;
    // The list itself: a caller may change its content (emptying it destroys nothing).
    virtual CharacterViewList& CharacterViews() = 0;
};

} // namespace Game::Tutorial
