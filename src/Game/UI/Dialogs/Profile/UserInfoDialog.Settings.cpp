/*
 * Runs the settings and support panels of the profile dialog. The setting rows show what
 * UserSettingsManager holds; a click flips the stored value and refreshes the dialog. Support is a
 * form of two phases over one input field: a valid email leads on to the message, which
 * SendSupportMessage posts as a coroutine. `supportPhase` decides what the send and cancel buttons
 * do, and `supportSending` marks a post under way.
 */
#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Application.h"
#include "Engine/Runtime/Clipboard.h"
#include "Engine/UI/Slider.h"
#include "Game/Global/GameConfig.h"
#include "Game/Global/Translator.h"
#include "Game/Model/User/User.h"
#include "Game/UI/Dialogs/Profile/UserInfoDialog.h"
#include "Game/UI/Framework/Panels/TextLabelExtension.h"
#include "Game/UI/Settings/RegexUtilities.h"
#include "Game/UI/Settings/SupportMessage.h"
#include "Game/UI/Settings/UserSettingsManager.h"
#include "Game/Utils/Logger.h"

namespace Game::Dialogs {

namespace {

Logger& SettingsLogger()
{
    static Logger& logger = Logger::Create("UserInfoDialog");
    return logger;
}

std::string Translate(std::string_view key)
{
    return Engine::Text::FirstCharToUpper(Translator::Singleton().Translate(key));
}

void SetLabel(const Engine::Ref<Engine::Text>& label, const std::string& text)
{
    if (Engine::Text* alive = label.Get()) alive->SetTextFixed(text, false);
}

// The panel models are handed view data that is not null: a default one is made when the dialog
// has none set.
std::shared_ptr<const Widgets::UserSettingPanelTypes::ViewData>
ViewDataOr(const std::shared_ptr<const Widgets::UserSettingPanelTypes::ViewData>& data)
{
    return data ? data : std::make_shared<const Widgets::UserSettingPanelTypes::ViewData>();
}

// Without a player the id is an empty string, so the labels show their heading with nothing after
// it.
std::string PlayerId()
{
    const Game::User* user = UserHolder::User();
    return user ? user->Id() : std::string();
}

} // namespace

// Redraws both rows from the stored settings, so a click handler changes the store and refreshes
// instead of editing a row itself.
void UserInfoDialog::RefreshSettings()
{
    const UserSettingsManager& settings = UserSettingsManager::Singleton();
    if (Widgets::UserSettingPanel* panel = parts.VerifPanel.Get())
        panel->Refresh(std::make_shared<Widgets::UserSettingPanelTypes::Model>(
            "settings_confirm_purchases", settings.IsConfirmPurchases(), ViewDataOr(parts.verifPanelViewData)));
    if (Widgets::UserSettingPanel* panel = parts.NotifPanel.Get())
        panel->Refresh(std::make_shared<Widgets::UserSettingPanelTypes::Model>(
            "settings_allow_notifications", settings.IsAllowNotifications(), ViewDataOr(parts.notifPanelViewData)));
    if (Engine::Text* label = parts.socialNetworksText.Get())
        TextLabelExtension::SetTextFixedTranslated(*label, "settings_social_networks");
    SetLabel(parts.appVersionText, Translate("settings_version") + "\n" + Engine::Application::Version());
    // The label shows the short form of the id; UserIdButton_Clicked copies the full one.
    SetLabel(parts.userIdText, Translate("settings_user_id") + "\n" + UserInfoDialogTypes::ShortUserId(PlayerId()));
}

void UserInfoDialog::VerifPanel_Clicked()
{
    UserSettingsManager& settings = UserSettingsManager::Singleton();
    settings.SetIsConfirmPurchases(!settings.IsConfirmPurchases());
    Refresh();
}

void UserInfoDialog::NotifPanel_Clicked()
{
    UserSettingsManager& settings = UserSettingsManager::Singleton();
    settings.SetIsAllowNotifications(!settings.IsAllowNotifications());
    Refresh();
}

void UserInfoDialog::AppVersionButton_Clicked()
{
    Engine::Clipboard::SetText(Engine::Application::Version());
    // The extra area is what the hint is placed over; without it the version is still copied, but
    // no hint appears.
    if (Engine::RectTransform* area = parts.appVersionButtonExtraArea.Get())
        ShowHint(HintType::Left, Translate("copied_0"), *area);
}

void UserInfoDialog::UserIdButton_Clicked()
{
    std::string text = PlayerId();
    // The device id is added only outside production builds; in production the copied text is the
    // bare player id.
    if (!GameConfig::IsProductionBuild()) text += "\ndevice id: '" + Engine::SystemInfo::DeviceUniqueIdentifier() + "'";
    Engine::Clipboard::SetText(text);
    if (Engine::RectTransform* area = parts.userIdButtonExtraArea.Get())
        ShowHint(HintType::Right, Translate("copied_0"), *area);
}

void UserInfoDialog::PrivacyButton_Clicked()
{
    // Just the exact name "Russian" picks the Russian page; other system languages open the
    // English one.
    const bool russian = Engine::SystemInfo::SystemLanguage() == "Russian";
    Engine::Application::OpenURL(std::string(russian ? GameConfig::PrivacyURLRu : GameConfig::PrivacyURLEn));
}

void UserInfoDialog::SocialNetworksButton_Clicked()
{
    Engine::Application::OpenURL(std::string(GameConfig::SocialNetworkURL));
}

// Rebuilds the shared form for one phase. The handles of the previous phase's button listeners are
// dropped first, because new ones are added further down, in the error case too.
void UserInfoDialog::RefreshSupport(SupportPhaseType phase)
{
    supportPhase = phase;
    supportHandlers.clear();
    Engine::TextField* field = parts.supportInputField.Get();
    // The listener goes before the text is cleared: if the message phase's listener were still
    // attached, a change event from the clearing would put an empty string into
    // support_LastMessage.
    if (field) {
        field->OnValueChanged().RemoveAllListeners();
        field->SetText({});
    }
    SetLabel(parts.supportAppVersionText, Translate("settings_version") + " " + Engine::Application::Version());
    SetLabel(parts.supportUserIdText, Translate("settings_user_id") + " " + PlayerId());

    struct PhaseTexts {
        const char* title;
        const char* placeholder;
        const char* send;
        const char* cancel;
    };
    PhaseTexts texts{};
    std::string input;
    switch (phase) {
    case SupportPhaseType::Email:
        texts = {"settings_email_title", "enter_email_placeholder_0", "settings_next_btn", "settings_cancel_btn"};
        input = UserSettingsManager::Singleton().Email();
        break;
    case SupportPhaseType::Message:
        texts = {"settings_support_title", "enter_support_placeholder_0", "settings_send_btn", "settings_back_btn"};
        // Brings back the draft, so the player can step back to the email and return without
        // losing the message.
        input = support_LastMessage;
        break;
    // An unknown phase blanks the texts and gives both buttons a handler that logs the error, so a
    // tap does not act on a phase that has no meaning.
    default: {
        const std::string error = fmt::format("bad {0}={1}", "supportPhaseType", static_cast<int>(phase));
        SettingsLogger().LogError(error);
        for (const auto* label : {&parts.supportTitleText, &parts.sendSupportButtonText, &parts.cancelSupportButtonText,
                                  &parts.supportAppVersionText, &parts.supportUserIdText})
            SetLabel(*label, {});
        if (field)
            if (Engine::Text* placeholder = field->PlaceholderText()) placeholder->SetTextFixed({}, false);
        for (Engine::Button* button : {parts.sendSupportButton.Get(), parts.cancelSupportButton.Get()})
            if (button) supportHandlers.push_back(button->AddListener([error] { SettingsLogger().LogError(error); }));
        return;
    }
    }
    SetLabel(parts.supportTitleText, Translate(texts.title));
    SetLabel(parts.sendSupportButtonText, Translate(texts.send));
    SetLabel(parts.cancelSupportButtonText, Translate(texts.cancel));
    const bool message = phase == SupportPhaseType::Message;
    if (field) {
        if (Engine::Text* placeholder = field->PlaceholderText())
            placeholder->SetTextFixed(Translate(texts.placeholder));
        field->SetHorizontalAlignment(message ? Engine::HorizontalTextAlignment::Left
                                              : Engine::HorizontalTextAlignment::Center);
        field->SetVerticalAlignment(message ? Engine::VerticalTextAlignment::Top
                                            : Engine::VerticalTextAlignment::Middle);
        if (Engine::Slider* scrollbar = field->VerticalScrollbar()) scrollbar->GetGameObject().SetActive(message);
        field->SetText(std::move(input));
        // Attached after the draft is filled in, and left off in the email phase, where it would
        // save the typed address as the message.
        if (message) {
            Engine::Ref<UserInfoDialog> self(this);
            field->OnValueChanged().AddListener([self](const std::string& text) {
                if (UserInfoDialog* alive = self.Get()) alive->support_LastMessage = text;
            });
        }
    }
    // The handlers hold a Ref and look the dialog up when they run, so a tap after its destruction
    // does nothing.
    Engine::Ref<UserInfoDialog> self(this);
    if (Engine::Button* send = parts.sendSupportButton.Get())
        supportHandlers.push_back(send->AddListener([self] {
            if (UserInfoDialog* alive = self.Get()) alive->SupportSend_Clicked();
        }));
    if (Engine::Button* cancel = parts.cancelSupportButton.Get())
        supportHandlers.push_back(cancel->AddListener([self] {
            if (UserInfoDialog* alive = self.Get()) alive->SupportCancel_Clicked();
        }));
}

void UserInfoDialog::SupportSend_Clicked()
{
    if (supportPhase == SupportPhaseType::Email)
        CheckEmail();
    else
        SendSupportMessage().Forget();
}

// Goes back one step: from the message to the email, and from the email to the settings panel.
void UserInfoDialog::SupportCancel_Clicked()
{
    if (supportPhase == SupportPhaseType::Email)
        SetAndRefreshState(ContentType::Settings);
    else
        RefreshSupport(SupportPhaseType::Email);
}

void UserInfoDialog::CheckEmail()
{
    const Engine::TextField* field = parts.supportInputField.Get();
    const std::string email = field ? field->GetText() : std::string();
    // A rejected address changes neither the stored email nor the phase, so the player can correct
    // it in place.
    if (!RegexUtilities::IsValidEmail(email)) {
        InfoWindow().Display(Translate("alert_bad_email_title"), Translate("alert_bad_email_message"), false);
        return;
    }
    // Stored before the phase changes, because SendSupportMessage reads the email from the
    // settings; by then the field holds the message.
    UserSettingsManager::Singleton().SetEmail(email);
    RefreshSupport(SupportPhaseType::Message);
}

// Trims the text, posts it with the player's details and reports the result in a window. Without a
// field or a player, or while a post is running, it returns quietly.
Engine::Task<> UserInfoDialog::SendSupportMessage()
{
    Engine::TextField* field = parts.supportInputField.Get();
    const Game::User* user = User();
    // One post at a time: a second tap while the first runs would send the message twice.
    if (!field || !user || supportSending) co_return;
    const std::string text = SupportMessage::GetTrimmedString(field->GetText());
    // The trimmed text is written back, so the field shows what is sent. A text of nothing but
    // whitespace should become empty here and get the alert below.
    field->SetText(text);
    if (text.empty()) {
        InfoWindow().Display(Translate("alert_support_empty_text_title"), Translate("alert_support_empty_text_message"),
                             false);
        co_return;
    }
    SupportMessage::Fields fields = SupportMessage::Form(
        Engine::SystemInfo::DeviceUniqueIdentifier(), user->Id(), UserSettingsManager::Singleton().Email(),
        user->Nickname(), SupportMessage::MessageText(Engine::Application::Version(), text));
    // From here until the reset below the pointer is set, which is what turns a second tap away.
    // There is no co_await between that check and this line, so two taps cannot both pass.
    supportSending = std::make_unique<Engine::CancellationTokenSource>();
    const Engine::CancellationToken token = supportSending->Token();
    // A filled supportEndpoint takes the place of the configured address.
    std::string endpoint = supportEndpoint.empty() ? std::string(GameConfig::SupportURL) : supportEndpoint;
    Engine::Ref<UserInfoDialog> self(this);
    const SupportMessage::Result result = co_await SupportMessage::Post(
        std::move(endpoint), std::move(fields), std::string(GetGameObject().Name()) + ".SendSupport", token);
    // The dialog may have been destroyed during the await, so it is looked up again before its
    // members are used. A cancelled post ends here without a window.
    UserInfoDialog* alive = self.Get();
    if (!alive || token.IsCancellationRequested()) co_return;
    alive->supportSending.reset();
    // A failed post leaves the text in the field, and since supportSending is already reset, the
    // player can tap send again.
    if (!result.isSuccess) {
        SettingsLogger().LogError("the support message was not sent: " + result.error);
        InfoWindow().Display(Translate("alert_send_support_err_title"), result.error, true);
        co_return;
    }
    if (Engine::TextField* input = alive->parts.supportInputField.Get()) input->SetText({});
    InfoWindow().Display(Translate("alert_send_support_ok_title"), Translate("alert_send_support_ok_message"), false,
                         {}, {}, Translate("close"), [self] {
                             // The return to the items waits for this callback, and the dialog may
                             // be gone by then, so it is looked up once more.
                             if (UserInfoDialog* shown = self.Get()) shown->SetAndRefreshState(ContentType::Items);
                         });
}

} // namespace Game::Dialogs
