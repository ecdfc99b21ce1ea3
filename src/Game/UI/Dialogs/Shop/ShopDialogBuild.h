#pragma once

namespace Engine {
class Transform;
}

namespace Game::Dialogs {

class ShopDialog;

// The shop laid out in code under the main UI's dialogs: the title, the tab row, the list of items (each view a
// pooled copy of one item template) and the supplies countdown; hidden until it is displayed.
class ShopDialogBuild {
public:
    static ShopDialog& Build(Engine::Transform& parent);
};

} // namespace Game::Dialogs
