#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"

namespace Game::Tutorial {

// What blocks touches while a step of a lesson is shown, and what stays lit.
enum class TutorialTypeBlock {
    None = 0,                  // only the message and the arrow animation
    All = 1,                   // nothing reaches the game
    Hud = 2,                   // the HUD is covered
    Selection = 3,             // dark round a 2D control (a UI rectangle)
    Selection3D = 4,           // dark round a 3D object, measured by its renderer's bounds
    SelectionInWorldCanvas = 5 // dark round a UI rectangle on a world-space canvas
};

// Where the message box stands: at the top or bottom edge, or above or below the lit hole when there is one.
enum class TutorialAlignMessage { Top = 0, Bottom = 1 };

// One step of a lesson on the overlay. Shared, not copied: a lesson may keep the model it displayed.
class TutorialPanelModel {
public:
    TutorialPanelModel(std::string message, bool needArrow, TutorialTypeBlock typeBlock,
                       Engine::Ref<Engine::Transform> target,
                       TutorialAlignMessage alignMessage = TutorialAlignMessage::Top,
                       std::optional<float> offsetY = 200.0f, float arrowAngle = 45.0f, bool isBlockedTouches = true)
        : Message(std::move(message)), NeedArrow(needArrow), TypeBlock(typeBlock), Target(std::move(target)),
          OffsetY(offsetY), ArrowAngle(arrowAngle), IsBlockedTouches(isBlockedTouches), AlignMessage(alignMessage)
    {
    }

    // Already translated; empty hides the message box.
    std::string Message;
    bool NeedArrow = false;
    TutorialTypeBlock TypeBlock = TutorialTypeBlock::None;
    // A UI rectangle's object for the 2D kinds, any object with a renderer on or below it for `Selection3D`.
    Engine::Ref<Engine::Transform> Target;
    // In canvas units from the edge or from the hole; unset counts as 0.
    std::optional<float> OffsetY;
    float ArrowAngle = 45.0f;
    // For the selection kinds: the dark rectangles block touches; false leaves them off and touches free.
    bool IsBlockedTouches = true;
    TutorialAlignMessage AlignMessage = TutorialAlignMessage::Top;
};

using TutorialPanelModelPtr = std::shared_ptr<const TutorialPanelModel>;

} // namespace Game::Tutorial
