#pragma once

namespace Engine {
class Transform;
}

namespace Game::Dialogs {

class PatrolApplySupplyDialog;

// The patrol supply dialog made in code under the main UI's dialogs: the title, the pets' member row, the two
// card lists, the bottle with its picture, caption and amount, and the apply button; hidden with its holder.
class PatrolApplySupplyDialogBuild {
public:
    static PatrolApplySupplyDialog& Build(Engine::Transform& dialogs);
};

} // namespace Game::Dialogs
