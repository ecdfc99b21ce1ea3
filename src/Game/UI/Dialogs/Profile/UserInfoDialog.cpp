/*
 * Drives the profile dialog: it builds a model over the player's reactive values, binds the header
 * to them and shows one content panel at a time. OnInitialization wires the buttons and keeps
 * their handles in `lifetime`; InternalRefresh adds the header's subscriptions to
 * currentDisplayDisposables. Panel changes go through SetAndRefreshState, which the button
 * handlers call, as do the apply coroutines once their request has succeeded. Taps, timers and
 * replies can come after the dialog is destroyed, so the callbacks hold a Ref and check it when
 * they run.
 */
#include "Game/UI/Dialogs/Profile/UserInfoDialog.h"

#include <chrono>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Reactive/Merge.h"
#include "Engine/Reactive/Select.h"
#include "Engine/Reactive/Unit.h"
#include "Engine/Runtime/BatchFrame.h"
#include "Engine/Time/TimeSpan.h"
#include "Engine/UI/RectTransform.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Global/Translator.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Requests/Profile/SetNicknameRequest.h"
#include "Game/Net/Requests/Profile/SetPlayerAvatarRequest.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/UI/Framework/Panels/TextLabelExtension.h"
#include "Game/UI/Settings/SupportMessage.h"
#include "Game/UIBase/GlobalUIConstants/UserAvatars.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Dialogs {

namespace {

Logger& ProfileLogger()
{
    static Logger& logger = Logger::Create("UserInfoDialog");
    return logger;
}

std::string Translate(std::string_view key)
{
    return Engine::Text::FirstCharToUpper(Translator::Singleton().Translate(key));
}

// Runs the action on the UI tick group after one second. The caller keeps the returned handle,
// because disposing it is how the hint code calls off an older timer.
std::shared_ptr<Engine::IDisposable> AfterSecond(std::function<void()> action)
{
    TickableManager::Group& group = TickableManagerSingleton::Component().GetOrCreateGroup(GlobalTickableGroupIds::UI);
    const auto due = std::chrono::duration_cast<Engine::TimeSpan>(std::chrono::duration<double>(1.0));
    return group.ScheduleAction(due, std::move(action));
}

// The handle is emptied before Dispose is called, so code that comes back here during the disposal
// finds null and does not dispose twice. An empty handle is skipped.
void Dispose(std::shared_ptr<Engine::IDisposable>& disposable)
{
    if (auto pending = std::exchange(disposable, nullptr)) pending->Dispose();
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool value)
{
    if (Engine::GameObject* alive = object.Get()) alive->SetActive(value);
}

// Puts the object at a point of the target's world rectangle given as fractions of its size, keeping its depth.
void PlaceOver(Engine::GameObject& object, const Engine::RectTransform& target, float x, float y)
{
    // Corner 0 is the bottom left and corner 2 the top right. For a target from (100, 200) to
    // (300, 260), the fractions 0.5 and 1.0 give x = 100 + 200 * 0.5 = 200 and y = 200 + 60 * 1.0
    // = 260, the middle of the top edge.
    const auto corners = target.GetWorldCorners();
    const Engine::Vector3& bottomLeft = corners[0];
    const Engine::Vector3& topRight = corners[2];
    Engine::Transform& transform = object.GetTransform();
    const Engine::Vector3 position = transform.Position();
    transform.SetPosition(
        {bottomLeft.x + (topRight.x - bottomLeft.x) * x, bottomLeft.y + (topRight.y - bottomLeft.y) * y, position.z});
}

} // namespace

namespace UserInfoDialogTypes {

Model::Model(StringRP avatar, StringRP nickname, IntRP level, IntRP expCur,
             std::function<CurMaxProgress()> levelProgress, IntRP coins, IntRP crystals,
             std::vector<Widgets::UserItemViewTypes::Model> items,
             std::vector<std::shared_ptr<Widgets::UserAvatarViewTypes::Model>> avatars)
    : Avatar(std::move(avatar)), Nickname(std::move(nickname)), Level(std::move(level)), ExpCur(std::move(expCur)),
      LevelProgress(std::move(levelProgress)), Coins(std::move(coins)), Crystals(std::move(crystals)),
      Items(std::move(items)), Avatars(std::move(avatars))
{
    // The checks read the members because the parameters have been moved from by now. The items
    // and avatars are not checked: empty lists are allowed.
    if (!Avatar) throw ArgumentNullException("avatar");
    if (!Nickname) throw ArgumentNullException("nickname");
    if (!Level) throw ArgumentNullException("level");
    if (!ExpCur) throw ArgumentNullException("expCur");
    if (!LevelProgress) throw ArgumentNullException("levelProgress");
    if (!Coins) throw ArgumentNullException("coins");
    if (!Crystals) throw ArgumentNullException("crystals");
}

// Lists the default avatar first, then one entry per pet class in the dictionary's order. The
// entry whose kind equals the current avatar starts selected; if none matches, nothing is
// selected, and ApplyAvatar shows its alert until the player picks one.
std::vector<std::shared_ptr<Widgets::UserAvatarViewTypes::Model>> CreateAvatars(const GameDictionary& dictionary,
                                                                                const std::string& currentAvatar)
{
    std::vector<std::shared_ptr<Widgets::UserAvatarViewTypes::Model>> avatars;
    const std::string defaultAvatar(GlobalUIConstants::DefaultUserAvatar);
    avatars.push_back(std::make_shared<Widgets::UserAvatarViewTypes::Model>(defaultAvatar.c_str(),
                                                                            defaultAvatar == currentAvatar, false));
    for (const PCharacterData& pet : dictionary.PetClassInfoItems()) {
        const std::string& kind = pet.kind();
        avatars.push_back(
            std::make_shared<Widgets::UserAvatarViewTypes::Model>(kind.c_str(), kind == currentAvatar, false));
    }
    return avatars;
}

std::string ShortUserId(std::string_view id)
{
    // Shortening an id of ten or fewer characters would repeat or hide nothing useful.
    if (id.size() <= 10) return std::string(id);
    // With more than ten characters the two halves cannot overlap: "abcdefghijkl" becomes
    // "abcde...hijkl".
    return fmt::format("{0}...{1}", id.substr(0, 5), id.substr(id.size() - 5));
}

} // namespace UserInfoDialogTypes

// Mixes live and fixed data: the header values are the player's own reactive properties and follow
// later changes, while the items and avatars are lists taken once, which stay as they are until
// another model is made.
std::shared_ptr<const UserInfoDialog::Model> UserInfoDialog::CreateModel() const
{
    const std::shared_ptr<Game::User> user = UserHolder::SharedUser();
    const GameDictionary* dictionary = GameDictionaryHolder::GameDictionary();
    if (!user || !dictionary) throw InvalidOperationException("the profile needs the player and the design data");
    // Each part keeps the player alive as long as the dialog shows it.
    UserInfoDialogTypes::StringRP avatar(user, &user->PlayerAvatarRP());
    UserInfoDialogTypes::StringRP nickname(user, &user->NicknameRP());
    UserInfoDialogTypes::IntRP level(user, &user->LevelRP());
    UserInfoDialogTypes::IntRP exp(user, &user->ExpRP());
    UserInfoDialogTypes::IntRP coins(user, &user->CoinsRP());
    UserInfoDialogTypes::IntRP crystals(user, &user->CrystalsRP());
    // The model's other parts already keep the player alive, so the lock succeeds while the model
    // exists. The fallback of 0 out of 1 is for a copy of the function that outlives it, and its
    // maximum is not zero.
    std::weak_ptr<Game::User> weak = user;
    std::vector<Widgets::UserItemViewTypes::Model> items;
    // Without an items source the list stays empty, and RefreshItems then shows the text for no
    // items.
    if (itemsSource)
        for (const auto& [kind, count] : itemsSource()) items.emplace_back(kind.c_str(), count);
    return std::make_shared<const Model>(
        std::move(avatar), std::move(nickname), std::move(level), std::move(exp),
        [weak] {
            const std::shared_ptr<Game::User> alive = weak.lock();
            return alive ? alive->CalcRelativeExpProgress() : CurMaxProgress(0, 1);
        },
        std::move(coins), std::move(crystals), std::move(items),
        UserInfoDialogTypes::CreateAvatars(*dictionary, user->PlayerAvatar()));
}

// Skips a button the dialog does not have. The handles go to `lifetime`, which is cleared in
// OnDestroyInternal and not when a display stops, so the buttons stay wired from one display to
// the next.
void UserInfoDialog::Bound(Engine::Button* button, std::function<void()> action)
{
    if (button) lifetime.push_back(button->AddListener(std::move(action)));
}

void UserInfoDialog::OnInitialization(bool fromCreation)
{
    BaseGameDialog::OnInitialization(fromCreation);
    Engine::Ref<UserInfoDialog> self(this);
    // Makes a tap handler for a given panel; the inner lambda copies the dialog's Ref and the
    // panel, so it does not depend on this method's locals.
    auto state = [self](ContentType value) {
        return [self, value] {
            if (UserInfoDialog* alive = self.Get()) alive->SetAndRefreshState(value);
        };
    };
    auto close = [self] {
        if (UserInfoDialog* alive = self.Get()) alive->PlayHide();
    };
    Bound(parts.closeButton.Get(), close);
    Bound(parts.bgButton.Get(), close);
    Bound(parts.chooseAvatarButton.Get(), state(ContentType::Avatars));
    Bound(parts.applyAvatarButton.Get(), [self] {
        if (UserInfoDialog* alive = self.Get()) alive->ApplyAvatar().Forget();
    });
    Bound(parts.cancelAvatarButton.Get(), state(ContentType::Items));
    Bound(parts.curNicknameButton.Get(), state(ContentType::Nickname));
    Bound(parts.applyNicknameButton.Get(), [self] {
        if (UserInfoDialog* alive = self.Get()) alive->ApplyNickname().Forget();
    });
    Bound(parts.cancelNicknameButton.Get(), state(ContentType::Items));
    Bound(parts.settingsButton.Get(), state(ContentType::Settings));
    Bound(parts.collapseButton.Get(), state(ContentType::Items));
    Bound(parts.appVersionButton.Get(), [self] {
        if (UserInfoDialog* alive = self.Get()) alive->AppVersionButton_Clicked();
    });
    Bound(parts.userIdButton.Get(), [self] {
        if (UserInfoDialog* alive = self.Get()) alive->UserIdButton_Clicked();
    });
    Bound(parts.privacyButton.Get(), [self] {
        if (UserInfoDialog* alive = self.Get()) alive->PrivacyButton_Clicked();
    });
    Bound(parts.vkButton_socialNetworks.Get(), [self] {
        if (UserInfoDialog* alive = self.Get()) alive->SocialNetworksButton_Clicked();
    });
    Bound(parts.supportButton.Get(), state(ContentType::Support));
    if (Widgets::UserSettingPanel* panel = parts.VerifPanel.Get()) {
        // Earlier subscribers are removed first so that a click is handled once: two handlers
        // would flip the setting and flip it straight back.
        panel->ClearEvents();
        lifetime.push_back(panel->Clicked().Subscribe([self](const Widgets::UserSettingPanelTypes::ClickedEventArgs&) {
            if (UserInfoDialog* alive = self.Get()) alive->VerifPanel_Clicked();
        }));
    }
    if (Widgets::UserSettingPanel* panel = parts.NotifPanel.Get()) {
        panel->ClearEvents();
        lifetime.push_back(panel->Clicked().Subscribe([self](const Widgets::UserSettingPanelTypes::ClickedEventArgs&) {
            if (UserInfoDialog* alive = self.Get()) alive->NotifPanel_Clicked();
        }));
    }
}

void UserInfoDialog::InternalRefresh()
{
    BaseGameDialog::InternalRefresh();
    HideItemHint();
    const std::shared_ptr<const Model>& model = CurrentModel();
    if (!model) return;
    // Each display opens on the items; the refreshes within it keep the panel the player chose.
    if (IsCurDisplayFirstRefresh()) stateType = ContentType::Items;
    SetAndRefreshState(stateType);

    Engine::Ref<UserInfoDialog> self(this);
    currentDisplayDisposables.Add(model->Avatar->Subscribe([self](const std::string& avatar) {
        if (UserInfoDialog* alive = self.Get())
            alive->avatarRequest.Load(GlobalUIConstants::GetUserAvatarTotalStr(avatar), alive->parts.avatar);
    }));
    currentDisplayDisposables.Add(model->Nickname->Subscribe([self](const std::string& nickname) {
        UserInfoDialog* alive = self.Get();
        Engine::Text* label = alive ? alive->parts.curNicknameText.Get() : nullptr;
        if (!label) return;
        // The player's own words: shown as typed, never read as markup and not capitalised.
        if (nickname.empty())
            TextLabelExtension::SetTextFixedTranslated(*label, "enter_nickname_placeholder_0", std::nullopt, false);
        else
            label->SetText(Engine::Text::Escape(nickname));
    }));
    // Both streams are reduced to Unit so that they share a type and can be merged. Batching by
    // frame lets a change of level and experience together lead to one redraw, which reads both
    // values once they are up to date.
    auto level = Engine::Select(*model->Level, [](int) { return Engine::Unit{}; });
    auto exp = Engine::Select(*model->ExpCur, [](int) { return Engine::Unit{}; });
    // Drawn directly as well, so that the numbers are right at once instead of after the first
    // batch.
    RefreshHeaderNumbers();
    currentDisplayDisposables.Add(Engine::BatchFrame(Engine::Merge(level, exp)).Subscribe([self](Engine::Unit) {
        if (UserInfoDialog* alive = self.Get()) alive->RefreshHeaderNumbers();
    }));
    // Takes a pointer to the member, so one lambda serves both labels. The label is looked up at
    // each change, and a missing one is skipped.
    auto number = [self](Engine::Ref<Engine::Text> UserInfoDialog::Parts::*label) {
        return [self, label](const int& value) {
            if (UserInfoDialog* alive = self.Get())
                if (Engine::Text* text = (alive->parts.*label).Get()) text->SetTextFixed(std::to_string(value), false);
        };
    };
    currentDisplayDisposables.Add(model->Coins->Subscribe(number(&Parts::coinsText)));
    currentDisplayDisposables.Add(model->Crystals->Subscribe(number(&Parts::crystalsText)));
}

// Reads the values from the model because the merged stream says just that something changed. With
// 40 of 100 experience the label reads "40/100".
void UserInfoDialog::RefreshHeaderNumbers()
{
    const std::shared_ptr<const Model>& model = CurrentModel();
    if (!model) return;
    if (Engine::Text* label = parts.levelValueText.Get())
        label->SetTextFixed(std::to_string(model->Level->Value()), false);
    if (Engine::Text* label = parts.expValueText.Get()) {
        const CurMaxProgress progress = model->LevelProgress();
        label->SetTextFixed(fmt::format("{0}/{1}", progress.Cur(), progress.Max()), false);
    }
}

void UserInfoDialog::StopExecutableInternal()
{
    BaseGameDialog::StopExecutableInternal();
    // No hint or nickname copy outlives the display (or the refresh, which sets them up again).
    nicknameDisposable.Dispose();
    Dispose(lateHideHintDisposable);
    HideItemHint();
}

void UserInfoDialog::OnDestroyInternal()
{
    BaseGameDialog::OnDestroyInternal();
    nicknameDisposable.Dispose();
    Dispose(lateHideHintDisposable);
    // Calls the timer off without hiding the hint's object, which HideItemHint would do; here the
    // dialog is being destroyed.
    Dispose(itemsHintDisposable);
    // A post under way is dropped: its overlay goes and no window follows for a dialog that is gone.
    if (supportSending) supportSending->Cancel();
    lifetime.clear();
    viewHandlers.clear();
    supportHandlers.clear();
}

// Switches to a panel: it stores the choice for later refreshes, hides the copy hints, fills the
// panel and then makes it the visible one. An unknown value is logged, and as it matches none of
// the comparisons below, the five panels end up hidden.
void UserInfoDialog::SetAndRefreshState(ContentType value)
{
    stateType = value;
    HideHints();
    switch (value) {
    case ContentType::Avatars:
        RefreshAvatars();
        break;
    case ContentType::Items:
        RefreshItems();
        break;
    case ContentType::Settings:
        RefreshSettings();
        break;
    case ContentType::Support:
        // Support opens on the email phase, even if the message phase was showing, so a refresh of
        // the dialog with this panel open goes back to the email. The draft is kept in
        // support_LastMessage.
        RefreshSupport(SupportPhaseType::Email);
        break;
    case ContentType::Nickname:
        RefreshNickname();
        break;
    default:
        ProfileLogger().LogError(fmt::format("Unexpected {0}={1}", "stateType", static_cast<int>(value)));
        break;
    }
    if (Engine::Button* button = parts.chooseAvatarButton.Get())
        button->GetGameObject().SetActive(value != ContentType::Avatars);
    const bool nickname = value == ContentType::Nickname;
    if (Engine::Image* icon = parts.curNicknameButtonIcon.Get()) {
        icon->SetColor(nickname ? parts.sel_curNicknameButtonIconColor : parts.def_curNicknameButtonIconColor);
        const std::string& sprite = nickname ? parts.sel_curNicknameButtonIcon : parts.def_curNicknameButtonIcon;
        // An unset sprite name keeps the icon already there; its colour has changed either way.
        if (!sprite.empty()) nicknameIconRequest.Load(sprite, parts.curNicknameButtonIcon);
    }
    SetActive(parts.curNicknameButtonIconBg, !nickname);
    SetActive(parts.ItemsPanel, value == ContentType::Items);
    SetActive(parts.AvatarsPanel, value == ContentType::Avatars);
    SetActive(parts.SettingsPanel, value == ContentType::Settings);
    SetActive(parts.NicknamePanel, value == ContentType::Nickname);
    SetActive(parts.SupportPanel, value == ContentType::Support);
}

// Refills the panel from the pool. The old views go back first, and the pointers and handlers to
// them are dropped, because the pool may hand out the same views again for other items.
void UserInfoDialog::RefreshItems()
{
    const std::shared_ptr<const Model>& model = CurrentModel();
    UserItemViewPool* pool = parts.itemsPool.Get();
    if (!model || !pool) return;
    pool->ReleaseAll();
    itemViews.clear();
    // RefreshAvatars uses this list too, so filling one panel drops the click handlers of the
    // other. That works because the two are not shown together, and SetAndRefreshState refills a
    // panel when it opens it.
    viewHandlers.clear();
    Engine::Ref<UserInfoDialog> self(this);
    for (const Widgets::UserItemViewTypes::Model& item : model->Items) {
        Engine::Ref<Widgets::UserItemView> ref = pool->Get();
        Widgets::UserItemView* view = ref.Get();
        if (!view) continue;
        // A view taken from the pool may sit anywhere among its siblings; moving it to the end
        // makes the order on screen follow the order of the model's items.
        view->GetGameObject().GetTransform().SetAsLastSibling();
        view->Refresh(item);
        // A reused view may still carry the subscriber of its earlier item, so it is cleared
        // before the new one is added.
        view->ClearEvents();
        viewHandlers.push_back(
            view->Clicked().Subscribe([self, ref](const Widgets::UserItemViewTypes::ClickedEventArgs& e) {
                UserInfoDialog* alive = self.Get();
                Widgets::UserItemView* clicked = ref.Get();
                if (alive && clicked) alive->ShowItemHint(e.Model, *clicked);
            }));
        itemViews.push_back(view);
    }
    SetActive(parts.noItemsText, model->Items.empty());
}

void UserInfoDialog::ShowItemHint(const Widgets::UserItemViewTypes::Model& item, Widgets::UserItemView& view)
{
    // Calls off the timer of an earlier hint. After taps at 0 and 0.8 seconds the second hint
    // should stay until 1.8, but the first timer would hide it at 1.0.
    HideItemHint();
    Engine::GameObject* container = parts.itemsHintContainer.Get();
    if (!container) return;
    if (Engine::Text* title = parts.itemsHintTitleText.Get())
        TextLabelExtension::SetTextFixedTranslated(*title, item.Kind);
    // The kind itself is the key of the title, and the description's key is built from it: an item
    // "rope" needs the translations "rope" and "rope_desc".
    if (Engine::Text* description = parts.itemsHintDescText.Get())
        TextLabelExtension::SetTextFixedTranslated(*description, item.Kind + "_desc");
    // Near the view's top left corner: for a view 100 wide and 50 high with its bottom left at (0,
    // 0), the hint goes to (10, 45). A view without a rectangle leaves the hint where it last was.
    if (const auto* rect = view.GetGameObject().GetComponent<Engine::RectTransform>())
        PlaceOver(*container, *rect, 0.1f, 0.9f);
    container->SetActive(true);
    Engine::Ref<UserInfoDialog> self(this);
    itemsHintDisposable = AfterSecond([self] {
        if (UserInfoDialog* alive = self.Get()) alive->HideItemHint();
    });
}

// Called before a new hint, when the display stops and by the timer itself; in the last case it
// drops the handle of the timer that has just fired.
void UserInfoDialog::HideItemHint()
{
    Dispose(itemsHintDisposable);
    SetActive(parts.itemsHintContainer, false);
}

bool UserInfoDialog::IsItemsHintShown() const
{
    const Engine::GameObject* container = parts.itemsHintContainer.Get();
    return container && container->ActiveSelf();
}

// Refills the avatars in the same order of steps as RefreshItems. The views are given the model's
// own shared entries, not copies, and ApplyAvatar later looks for the selection in those same
// entries.
void UserInfoDialog::RefreshAvatars()
{
    const std::shared_ptr<const Model>& model = CurrentModel();
    UserAvatarViewPool* pool = parts.avatarsPool.Get();
    if (!model || !pool) return;
    pool->ReleaseAll();
    avatarViews.clear();
    viewHandlers.clear();
    Engine::Ref<UserInfoDialog> self(this);
    for (const auto& avatar : model->Avatars) {
        Engine::Ref<Widgets::UserAvatarView> ref = pool->Get();
        Widgets::UserAvatarView* view = ref.Get();
        if (!view) continue;
        view->GetGameObject().GetTransform().SetAsLastSibling();
        view->Refresh(avatar);
        view->ClearEvents();
        viewHandlers.push_back(
            view->Clicked().Subscribe([self](const Widgets::UserAvatarViewTypes::ClickedEventArgs& e) {
                if (UserInfoDialog* alive = self.Get()) alive->PickAvatar(e.Model);
            }));
        avatarViews.push_back(view);
    }
}

void UserInfoDialog::PickAvatar(const std::shared_ptr<Widgets::UserAvatarViewTypes::Model>& picked)
{
    // Goes through the whole list so that the previous choice is cleared as the new one is set.
    // Entries are compared by identity, not by kind, and a second tap on the chosen avatar leaves
    // it chosen.
    for (Widgets::UserAvatarView* view : avatarViews) view->SetSelected(view->CurrentModel() == picked);
}

Engine::Task<PResponse> UserInfoDialog::Send(std::shared_ptr<IRequest> request)
{
    // A sender set on the dialog takes the place of the game server, so the apply steps can run
    // without one.
    if (requestSender) return requestSender(std::move(request));
    return GameServer::Singleton().SendRequest(std::move(request));
}

// Turns a failed request into false, so the apply coroutines, which are started with Forget, can
// simply stop instead of letting the exception out.
Engine::Task<bool> UserInfoDialog::SentOrRefused(std::shared_ptr<IRequest> request)
{
    // Taken now because the request is moved away in the next step, and the log message in the
    // handler still needs its name.
    const std::string name = request->ClassName();
    try {
        co_await Send(std::move(request));
    } catch (const std::exception& e) {
        // The request layer has shown its window; the dialog stays in its state.
        ProfileLogger().LogWarning(fmt::format("the request {0} was refused: {1}", name, e.what()));
        co_return false;
    }
    co_return true;
}

// Sends the selected avatar and goes back to the items once the request succeeds. No choice or a
// locked one leads to an alert and no request; a refused request leaves the avatars panel open.
Engine::Task<> UserInfoDialog::ApplyAvatar()
{
    // A copy of the pointer, not a reference: the coroutine suspends below, and the dialog's model
    // may be replaced in the meantime.
    const std::shared_ptr<const Model> model = CurrentModel();
    if (!model) co_return;
    std::shared_ptr<Widgets::UserAvatarViewTypes::Model> selected;
    for (const auto& avatar : model->Avatars)
        if (avatar->IsSelected) {
            selected = avatar;
            break;
        }
    if (!selected) {
        InfoWindow().Display(Translate("alert_no_selected_avatar_title"), Translate("alert_no_selected_avatar_message"),
                             false);
        co_return;
    }
    if (selected->IsLocked) {
        InfoWindow().Display(Translate("alert_locked_avatar_title"), Translate("alert_locked_avatar_message"), false);
        co_return;
    }
    // Taken before the await; afterwards the dialog is reached through this Ref alone, since it
    // may have been destroyed while the request ran.
    Engine::Ref<UserInfoDialog> self(this);
    const bool sent = co_await SentOrRefused(std::make_shared<SetPlayerAvatarRequest>(selected->Kind));
    if (!sent) co_return;
    if (UserInfoDialog* alive = self.Get()) alive->SetAndRefreshState(ContentType::Items);
}

// Prepares the nickname editor: the apply button follows the validity of the text, and the field
// is filled from the player's nickname. A nickname change that arrives while the panel is open
// replaces what has been typed.
void UserInfoDialog::RefreshNickname()
{
    Engine::TextField* field = parts.nicknameInputField.Get();
    if (!field) return;
    // The panel can be opened many times, and without this the checks would pile up on the field.
    field->OnValueChanged().RemoveAllListeners();
    Engine::Ref<UserInfoDialog> self(this);
    auto check = [self](const std::string& text) {
        UserInfoDialog* alive = self.Get();
        if (Engine::Button* apply = alive ? alive->parts.applyNicknameButton.Get() : nullptr)
            apply->SetInteractable(ProtoEntitiesExtensions::IsValidNickname(text));
    };
    field->OnValueChanged().AddListener(check);
    // This subscription has its own handle because the panel may be reopened within one display;
    // dropping the old one first keeps a single subscription writing to the field.
    nicknameDisposable.Dispose();
    const std::shared_ptr<const Model>& model = CurrentModel();
    if (model) {
        nicknameDisposable = model->Nickname->Subscribe([self](const std::string& nickname) {
            UserInfoDialog* alive = self.Get();
            if (Engine::TextField* editor = alive ? alive->parts.nicknameInputField.Get() : nullptr)
                editor->SetText(nickname);
        });
    }
    // Sets the button at once, since the listener runs on changes and the text may not have
    // changed, for example when the field already held the nickname.
    check(field->GetText());
}

Engine::Task<> UserInfoDialog::ApplyNickname()
{
    Engine::TextField* field = parts.nicknameInputField.Get();
    if (!field) co_return;
    // The text is read and trimmed before the await, and the field pointer is not used after it,
    // when the field may be gone.
    std::string nickname = SupportMessage::GetTrimmedString(field->GetText());
    Engine::Ref<UserInfoDialog> self(this);
    const bool sent = co_await SentOrRefused(std::make_shared<SetNicknameRequest>(std::move(nickname)));
    if (!sent) co_return;
    if (UserInfoDialog* alive = self.Get()) alive->SetAndRefreshState(ContentType::Items);
}

// Gives null for an unknown type, and the callers differ: ShowHint throws, while HideHint does
// nothing.
UserInfoDialog::HintParts* UserInfoDialog::HintOf(HintType hintType)
{
    switch (hintType) {
    case HintType::Left:
        return &parts.leftHint;
    case HintType::Right:
        return &parts.rightHint;
    default:
        return nullptr;
    }
}

void UserInfoDialog::ShowHint(HintType hintType, const std::string& text, Engine::RectTransform& target)
{
    // Both hints share one timer handle, so the earlier hint and its timer must be gone before a
    // new one starts. Otherwise the old timer could hide the same side's new hint too early.
    HideHints();
    HintParts* hint = HintOf(hintType);
    if (!hint) throw ArgumentException(fmt::format("stop because bad {0}={1}", "hintType", static_cast<int>(hintType)));
    if (Engine::Text* label = hint->text.Get()) label->SetTextFixed(text);
    Engine::GameObject* container = hint->container.Get();
    if (!container) return;
    PlaceOver(*container, target, 0.5f, 1.0f);
    container->SetActive(true);
    Engine::Ref<UserInfoDialog> self(this);
    // Remembers the side by value and hides that side alone when the second is over.
    lateHideHintDisposable = AfterSecond([self, hintType] {
        if (UserInfoDialog* alive = self.Get()) alive->HideHint(hintType);
    });
}

void UserInfoDialog::HideHint(HintType hintType)
{
    if (HintParts* hint = HintOf(hintType)) SetActive(hint->container, false);
}

void UserInfoDialog::HideHints()
{
    // The timer is called off along with the hints, so it cannot fire later and hide a hint shown
    // after this call.
    Dispose(lateHideHintDisposable);
    HideHint(HintType::Left);
    HideHint(HintType::Right);
}

} // namespace Game::Dialogs
