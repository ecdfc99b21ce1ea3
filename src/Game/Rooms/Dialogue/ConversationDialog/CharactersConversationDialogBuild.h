#pragma once

namespace Engine {
class GameObject;
}

namespace Game::Dialogs {

class CharactersConversationDialog;

// The conversation dialog laid out in code under the main UI's dialogs: the bubbles stacked from the bottom of
// the screen (each a pooled copy of one bubble template) over a tap-anywhere area, and the next/ok button;
// hidden until it is displayed.
class CharactersConversationDialogBuild {
public:
    static CharactersConversationDialog& Build(Engine::GameObject& parent);
};

} // namespace Game::Dialogs
