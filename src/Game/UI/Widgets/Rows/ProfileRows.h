#pragma once

#include <memory>
#include <string>

#include "Engine/Math/Color.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/Event.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "Game/UI/Framework/Views/AbstractView.h"

// The small views of the player's profile dialog; each raises Clicked with its model and lets the dialog decide.
namespace Game::Widgets {

namespace UserAvatarViewTypes {
class Model {
public:
    // A missing kind is an ArgumentNullException of "kind".
    Model(const char* kind, bool isSelected, bool isLocked);
    std::string Kind;
    bool IsSelected;
    bool IsLocked;
};
struct ClickedEventArgs {
    std::shared_ptr<UserAvatarViewTypes::Model> Model;
};
} // namespace UserAvatarViewTypes

// One avatar of the avatar grid: the icon, the selection frame and the lock.
class UserAvatarView final : public AbstractView<std::shared_ptr<UserAvatarViewTypes::Model>> {
public:
    using Model = UserAvatarViewTypes::Model;
    using ClickedEventArgs = UserAvatarViewTypes::ClickedEventArgs;

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::GameObject> frame;
    Engine::Ref<Engine::Image> lockIcon;
    std::string lockedIconMaterial;

    void SetSelected(bool value);
    // The sprite the icon shows now; empty until the avatar's sprite has loaded.
    std::string IconSpriteName() const;
    bool IsMyAvatar(const std::string& avatar) const;
    void ClearEvents() { clicked.Clear(); }
    Engine::Event<const ClickedEventArgs&>& Clicked() { return clicked; }

protected:
    bool IsDefaultModelSupported() const override { return false; }
    std::shared_ptr<Model> DefaultModel() const override;
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void OnDestroyInternal() override { wiring.Dispose(); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Engine::CompositeDisposable wiring;
    Engine::Event<const ClickedEventArgs&> clicked;
    Elements::LatestSpriteRequest iconRequest;
    std::string requestedSprite;
};

namespace UserSettingPanelTypes {
// The icons of one setting's two buttons, set on the dialog.
struct ViewData {
    std::string OnIconName;
    std::string OffIconName;
};
class Model {
public:
    // A missing key or view data is an ArgumentNullException of "textKey" or "viewData".
    Model(const char* textKey, bool isOn, std::shared_ptr<const ViewData> viewData);
    std::string TextKey;
    bool IsOn;
    std::shared_ptr<const ViewData> viewData;
};
struct ClickedEventArgs {
    std::shared_ptr<UserSettingPanelTypes::Model> Model;
};
} // namespace UserSettingPanelTypes

// An on/off setting: the caption and two buttons, the right one highlighted when on, the left one when off.
class UserSettingPanel final : public AbstractView<std::shared_ptr<UserSettingPanelTypes::Model>> {
public:
    using Model = UserSettingPanelTypes::Model;
    using ViewData = UserSettingPanelTypes::ViewData;
    using ClickedEventArgs = UserSettingPanelTypes::ClickedEventArgs;

    Engine::Ref<Engine::Button> LButton;
    Engine::Ref<Engine::Image> LButtonIcon;
    Engine::Ref<Engine::Button> RButton;
    Engine::Ref<Engine::Image> RButtonIcon;
    Engine::Ref<Engine::Text> Text;
    std::string OnBGSpriteName;
    std::string OffBGSpriteName;
    Engine::Color OnBGSpriteColor{1, 1, 1, 1};
    Engine::Color OffBGSpriteColor{1, 1, 1, 1};
    Engine::Color OnIconColor{1, 1, 1, 1};
    Engine::Color OffIconColor{1, 1, 1, 1};

    // A dialog that subscribes again at every display drops the earlier handlers first.
    void ClearEvents() { clicked.Clear(); }
    Engine::Event<const ClickedEventArgs&>& Clicked() { return clicked; }

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void OnDestroyInternal() override { wiring.Dispose(); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void RefreshButton(Engine::Button* button, Engine::Image* buttonIcon, bool highlighted, int side);

    Engine::CompositeDisposable wiring;
    Engine::Event<const ClickedEventArgs&> clicked;
    Elements::LatestSpriteRequest requests[4];
};

namespace UserItemViewTypes {
class Model {
public:
    // A missing kind is an ArgumentNullException of "kind".
    Model(const char* kind, int count);
    Model() = default;
    std::string Kind;
    int Count = 0;
};
struct ClickedEventArgs {
    UserItemViewTypes::Model Model;
};
} // namespace UserItemViewTypes

// One collected item with its count.
class UserItemView final : public AbstractView<UserItemViewTypes::Model> {
public:
    using Model = UserItemViewTypes::Model;
    using ClickedEventArgs = UserItemViewTypes::ClickedEventArgs;

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> countText;

    void ClearEvents() { clicked.Clear(); }
    Engine::Event<const ClickedEventArgs&>& Clicked() { return clicked; }

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void OnDestroyInternal() override { wiring.Dispose(); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Engine::CompositeDisposable wiring;
    Engine::Event<const ClickedEventArgs&> clicked;
    Elements::LatestSpriteRequest iconRequest;
};

} // namespace Game::Widgets
