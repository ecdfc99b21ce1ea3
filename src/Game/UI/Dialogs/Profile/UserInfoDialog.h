#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/IDisposable.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/TextField.h"
#include "Game/Model/User/CurMaxProgress.h"
#include "Game/Subsystems/Pools/ComponentPool.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/UI/Framework/Dialogs/BaseGameDialog.h"
#include "Game/UI/Widgets/Rows/ProfileRows.h"

namespace Game {
class GameDictionary;
class IRequest;
} // namespace Game

namespace Game::Dialogs {

class UserAvatarViewPool final : public Subsystems::Pools::ComponentPool<Widgets::UserAvatarView> {};
class UserItemViewPool final : public Subsystems::Pools::ComponentPool<Widgets::UserItemView> {};

namespace UserInfoDialogTypes {

enum class ContentType : int { Unset = 0, Avatars = 1, Items = 2, Settings = 3, Support = 4, Nickname = 5 };
enum class HintType : int { Unset = 0, Left = 1, Right = 2 };
enum class SupportPhaseType : int { Email = 0, Message = 1 };

using IntRP = std::shared_ptr<const Engine::IReadOnlyReactiveProperty<int>>;
using StringRP = std::shared_ptr<const Engine::IReadOnlyReactiveProperty<std::string>>;

// What the profile shows; every part is required (a missing one is an ArgumentNullException naming it).
class Model {
public:
    Model(StringRP avatar, StringRP nickname, IntRP level, IntRP expCur, std::function<CurMaxProgress()> levelProgress,
          IntRP coins, IntRP crystals, std::vector<Widgets::UserItemViewTypes::Model> items,
          std::vector<std::shared_ptr<Widgets::UserAvatarViewTypes::Model>> avatars);

    StringRP Avatar;
    StringRP Nickname;
    IntRP Level;
    IntRP ExpCur;
    std::function<CurMaxProgress()> LevelProgress;
    IntRP Coins;
    IntRP Crystals;
    std::vector<Widgets::UserItemViewTypes::Model> Items;
    // The avatar views change `IsSelected` of these very objects when the player picks one.
    std::vector<std::shared_ptr<Widgets::UserAvatarViewTypes::Model>> Avatars;
};

// The avatars offered: the default avatar first, then one per pet class of the design data in stored order;
// the player's current one selected, none locked.
std::vector<std::shared_ptr<Widgets::UserAvatarViewTypes::Model>> CreateAvatars(const GameDictionary& dictionary,
                                                                                const std::string& currentAvatar);
// The id as the settings show it: the first five characters, "...", the last five; an id too short to lose
// anything that way is shown whole.
std::string ShortUserId(std::string_view id);

} // namespace UserInfoDialogTypes

// The player's profile: the header (avatar, nickname, level, experience, coins and crystals) over one content
// panel at a time: the quest items held, the avatar choice, the nickname editor, the settings or the support
// form. The main screen's user panel opens it with a plain display; the model is built from the player.
class UserInfoDialog final : public BaseGameDialog<std::shared_ptr<const UserInfoDialogTypes::Model>> {
public:
    using Model = UserInfoDialogTypes::Model;
    using ContentType = UserInfoDialogTypes::ContentType;
    using HintType = UserInfoDialogTypes::HintType;
    using SupportPhaseType = UserInfoDialogTypes::SupportPhaseType;

    struct HintParts {
        Engine::Ref<Engine::GameObject> container;
        Engine::Ref<Engine::Text> text;
    };

    struct Parts {
        Engine::Ref<Engine::Button> closeButton;
        Engine::Ref<Engine::Button> bgButton;
        Engine::Ref<Engine::GameObject> ItemsPanel;
        Engine::Ref<Engine::GameObject> AvatarsPanel;
        Engine::Ref<Engine::GameObject> SettingsPanel;
        Engine::Ref<Engine::GameObject> NicknamePanel;
        Engine::Ref<Engine::GameObject> SupportPanel;
        Engine::Ref<Engine::Text> coinsText;
        Engine::Ref<Engine::Text> crystalsText;
        Engine::Ref<Engine::Text> levelValueText;
        Engine::Ref<Engine::Text> expValueText;
        HintParts leftHint;
        HintParts rightHint;
        // Header and avatars.
        Engine::Ref<Engine::Image> avatar;
        Engine::Ref<Engine::Button> chooseAvatarButton;
        Engine::Ref<UserAvatarViewPool> avatarsPool;
        Engine::Ref<Engine::Button> applyAvatarButton;
        Engine::Ref<Engine::Button> cancelAvatarButton;
        // Nickname.
        Engine::Ref<Engine::Text> curNicknameText;
        Engine::Ref<Engine::Button> curNicknameButton;
        Engine::Ref<Engine::Image> curNicknameButtonIcon;
        Engine::Ref<Engine::GameObject> curNicknameButtonIconBg;
        std::string def_curNicknameButtonIcon;
        Engine::Color def_curNicknameButtonIconColor{1, 1, 1, 1};
        std::string sel_curNicknameButtonIcon;
        Engine::Color sel_curNicknameButtonIconColor{1, 1, 1, 1};
        Engine::Ref<Engine::TextField> nicknameInputField;
        Engine::Ref<Engine::Button> applyNicknameButton;
        Engine::Ref<Engine::Button> cancelNicknameButton;
        // Items.
        Engine::Ref<UserItemViewPool> itemsPool;
        Engine::Ref<Engine::GameObject> noItemsText;
        Engine::Ref<Engine::GameObject> itemsHintContainer;
        Engine::Ref<Engine::Text> itemsHintTitleText;
        Engine::Ref<Engine::Text> itemsHintDescText;
        Engine::Ref<Engine::Button> settingsButton;
        Engine::Ref<Engine::Button> collapseButton;
        // Settings.
        Engine::Ref<Widgets::UserSettingPanel> SoundPanel;
        Engine::Ref<Widgets::UserSettingPanel> MusicPanel;
        Engine::Ref<Widgets::UserSettingPanel> FPSPanel;
        Engine::Ref<Widgets::UserSettingPanel> VerifPanel;
        Engine::Ref<Widgets::UserSettingPanel> NotifPanel;
        std::shared_ptr<const Widgets::UserSettingPanelTypes::ViewData> verifPanelViewData;
        std::shared_ptr<const Widgets::UserSettingPanelTypes::ViewData> notifPanelViewData;
        Engine::Ref<Engine::Text> socialNetworksText;
        Engine::Ref<Engine::Button> vkButton_socialNetworks;
        Engine::Ref<Engine::Button> appVersionButton;
        Engine::Ref<Engine::RectTransform> appVersionButtonExtraArea;
        Engine::Ref<Engine::Text> appVersionText;
        Engine::Ref<Engine::Button> userIdButton;
        Engine::Ref<Engine::RectTransform> userIdButtonExtraArea;
        Engine::Ref<Engine::Text> userIdText;
        Engine::Ref<Engine::Button> supportButton;
        Engine::Ref<Engine::Button> privacyButton;
        // Support form.
        Engine::Ref<Engine::Text> supportTitleText;
        Engine::Ref<Engine::TextField> supportInputField;
        Engine::Ref<Engine::Text> supportAppVersionText;
        Engine::Ref<Engine::Text> supportUserIdText;
        Engine::Ref<Engine::Button> sendSupportButton;
        Engine::Ref<Engine::Text> sendSupportButtonText;
        Engine::Ref<Engine::Button> cancelSupportButton;
        Engine::Ref<Engine::Text> cancelSupportButtonText;
    };
    void Bind(Parts value) { parts = std::move(value); }
    const Parts& GetParts() const { return parts; }

    bool IsOverlayable() const override { return false; }

    // The quest items the player holds, in the quests' order (none until the quests are installed).
    using ItemsSource = std::function<std::vector<std::pair<std::string, int>>()>;
    void SetItemsSource(ItemsSource value) { itemsSource = std::move(value); }
    // How the profile sends its requests: the game server unless set (tests answer them themselves).
    using RequestSender = std::function<Engine::Task<PResponse>(std::shared_ptr<IRequest>)>;
    void SetRequestSender(RequestSender value) { requestSender = std::move(value); }
    // Where the support form posts (the configured endpoint unless set).
    void SetSupportEndpoint(std::string value) { supportEndpoint = std::move(value); }

    ContentType StateType() const { return stateType; }
    void SetAndRefreshState(ContentType value);
    void ShowHint(HintType hintType, const std::string& text, Engine::RectTransform& target);
    void HideHint(HintType hintType);
    void HideHints();
    bool IsItemsHintShown() const;

    // The handlers of the buttons (bound at initialization), open to the tests and the developers' scene.
    Engine::Task<> ApplyAvatar();
    Engine::Task<> ApplyNickname();
    void ShowItemHint(const Widgets::UserItemViewTypes::Model& item, Widgets::UserItemView& view);
    void VerifPanel_Clicked();
    void NotifPanel_Clicked();
    void AppVersionButton_Clicked();
    void UserIdButton_Clicked();
    void PrivacyButton_Clicked();
    void SocialNetworksButton_Clicked();
    void RefreshSupport(SupportPhaseType phase);
    SupportPhaseType SupportPhase() const { return supportPhase; }
    void CheckEmail();
    Engine::Task<> SendSupportMessage();
    const std::string& SupportLastMessage() const { return support_LastMessage; }
    bool IsSupportSending() const { return supportSending != nullptr; }

    const std::vector<Widgets::UserAvatarView*>& AvatarViews() const { return avatarViews; }
    const std::vector<Widgets::UserItemView*>& ItemViews() const { return itemViews; }

protected:
    bool IsDefaultModelSupported() const override { return true; }
    std::shared_ptr<const Model> DefaultModel() const override { return CreateModel(); }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void StopExecutableInternal() override;
    void OnDestroyInternal() override;

private:
    std::shared_ptr<const Model> CreateModel() const;
    void RefreshHeaderNumbers();
    void RefreshAvatars();
    void RefreshItems();
    void RefreshNickname();
    void RefreshSettings();
    void PickAvatar(const std::shared_ptr<Widgets::UserAvatarViewTypes::Model>& picked);
    void HideItemHint();
    HintParts* HintOf(HintType hintType);
    Engine::Task<PResponse> Send(std::shared_ptr<IRequest> request);
    // True once answered; false, with a warning, when refused.
    Engine::Task<bool> SentOrRefused(std::shared_ptr<IRequest> request);
    void SupportSend_Clicked();
    void SupportCancel_Clicked();
    void Bound(Engine::Button* button, std::function<void()> action);

    Parts parts;
    ItemsSource itemsSource;
    RequestSender requestSender;
    std::string supportEndpoint;
    ContentType stateType = ContentType::Unset;
    SupportPhaseType supportPhase = SupportPhaseType::Email;
    std::shared_ptr<Engine::IDisposable> lateHideHintDisposable;
    std::shared_ptr<Engine::IDisposable> itemsHintDisposable;
    Engine::Subscription nicknameDisposable;
    std::vector<Engine::Subscription> lifetime;
    std::vector<Engine::Subscription> viewHandlers;
    std::vector<Engine::Subscription> supportHandlers;
    std::vector<Widgets::UserAvatarView*> avatarViews;
    std::vector<Widgets::UserItemView*> itemViews;
    Elements::LatestSpriteRequest avatarRequest;
    Elements::LatestSpriteRequest nicknameIconRequest;
    std::string support_LastMessage;
    std::unique_ptr<Engine::CancellationTokenSource> supportSending;
};

// The scene's profile; it is part of the scene and never added on demand.
class UserInfoDialogSingleton final : public ComponentMonoSingleton<UserInfoDialogSingleton, UserInfoDialog> {
public:
    bool IsAddComponentSupported() const override { return false; }
};

} // namespace Game::Dialogs
