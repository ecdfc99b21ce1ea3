#pragma once

namespace Engine {
class Transform;
}

namespace Game::Dialogs {

class UserInfoDialog;

// The profile laid out in code under the main UI's dialogs: the header with the avatar, nickname, level,
// experience and currencies, and the five content panels (items, avatars, nickname, settings, support) of which
// one shows at a time; hidden until it is displayed.
class UserInfoDialogBuild {
public:
    static UserInfoDialog& Build(Engine::Transform& parent);
};

} // namespace Game::Dialogs
