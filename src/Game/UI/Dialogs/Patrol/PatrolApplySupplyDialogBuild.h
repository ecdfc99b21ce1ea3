#pragma once

#include "Game/UI/Dialogs/Patrol/PatrolApplySupplyDialog.h"

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Game::Dialogs {

class OLDPatrolApplySupplyDialog;

// The patrol supply dialog made in code under the main UI's dialogs: the title, the pets' member row, the two
// card lists, the bottle with its picture, caption and amount, and the apply button; hidden with its holder.
class PatrolApplySupplyDialogBuild {
public:
    static PatrolApplySupplyDialog& Build(Engine::Transform& dialogs);
    // The pieces both supply dialogs show, made under `object`; the apply button only when asked for.
    static PatrolApplySupplyDialog::Parts BuildParts(Engine::GameObject& object, bool withApplyButton);
};

// The older supply dialog made in code: the same pieces with a member row of special cards, a subtitle and no
// apply button. It has no holder: whoever builds it keeps it.
class OLDPatrolApplySupplyDialogBuild {
public:
    static OLDPatrolApplySupplyDialog& Build(Engine::Transform& dialogs);
};

} // namespace Game::Dialogs
