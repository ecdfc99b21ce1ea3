/*
 * Feeds the player's corner of the HUD from the current user's reactive properties. `CreateModel`
 * wraps level and experience; `InternalRefresh` subscribes to both for the current display, and
 * their signals lead to `RefreshElements`, which reads the values afresh from the model. The
 * avatar bypasses the model and is subscribed straight from the shared user.
 */
#include "Game/UI/HUD/UserInfoPanel.h"

#include <utility>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Reactive/Merge.h"
#include "Engine/Reactive/Select.h"
#include "Engine/Reactive/Unit.h"
#include "Engine/Runtime/BatchFrame.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/UI/HUD/HudServices.h"
#include "Game/UIBase/GlobalUIConstants/UserAvatars.h"
#include "Game/Utils/Exceptions.h"

namespace Game::HUD {

namespace UserInfoPanelTypes {

Model::Model(IntRP level, IntRP expCur, std::function<CurMaxProgress()> expProgress)
    : Level(std::move(level)), ExpCur(std::move(expCur)), ExpProgress(std::move(expProgress))
{
    // The checks read the members because the parameters have already been moved from.
    if (!Level) throw ArgumentNullException("level");
    if (!ExpCur) throw ArgumentNullException("expCur");
    if (!ExpProgress) throw ArgumentNullException("expProgress");
}

} // namespace UserInfoPanelTypes

UserInfoPanel::ModelPtr UserInfoPanel::CreateModel()
{
    const std::shared_ptr<User> user = UserHolder::SharedUser();
    if (!user) throw InvalidOperationException("UserInfoPanel: no current user");
    // Each part keeps the player alive as long as the panel shows it.
    UserInfoPanelTypes::IntRP level(user, &user->LevelRP());
    // The aliasing constructor points at the property but shares the user's reference count, so
    // the property is never freed on its own.
    UserInfoPanelTypes::IntRP exp(user, &user->ExpRP());
    // The callback holds the user weakly. While the model lives, its two properties keep the user
    // alive, so 0 of 1 is returned only to a copy of the callback that outlives them.
    std::weak_ptr<User> weak = user;
    return std::make_shared<const Model>(std::move(level), std::move(exp), [weak] {
        const std::shared_ptr<User> alive = weak.lock();
        return alive ? alive->CalcRelativeExpProgress() : CurMaxProgress(0, 1);
    });
}

void UserInfoPanel::OnInitialization(bool fromCreation)
{
    AbstractView::OnInitialization(fromCreation);
    if (Engine::Button* face = parts.button.Get()) {
        wiring.Add(face->AddListener([] { HudServices::Dialogs().DisplayUserInfo(); }));
    }
}

void UserInfoPanel::SetEnabled(bool enabled)
{
    if (Engine::Button* face = parts.button.Get()) face->SetInteractable(enabled);
}

void UserInfoPanel::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const ModelPtr& model = CurrentModel();
    if (!model) return;
    Engine::Ref<UserInfoPanel> self(this);
    // Both streams are reduced to `Unit` so they can be merged; only the fact of a change matters
    // here.
    auto level = Engine::Select(*model->Level, [](int) { return Engine::Unit{}; });
    auto exp = Engine::Select(*model->ExpCur, [](int) { return Engine::Unit{}; });
    // Batching joins signals of one frame: a level-up that changes both level and experience
    // redraws the elements once, not twice.
    currentDisplayDisposables.Add(Engine::BatchFrame(Engine::Merge(level, exp)).Subscribe([self](Engine::Unit) {
        if (UserInfoPanel* alive = self.Get()) alive->RefreshElements();
    }));
    if (const std::shared_ptr<User> user = UserHolder::SharedUser()) {
        currentDisplayDisposables.Add(user->PlayerAvatarRP().Subscribe([self](const std::string& avatar) {
            if (UserInfoPanel* alive = self.Get())
                alive->avatarRequest.Load(GlobalUIConstants::GetUserAvatarTotalStr(avatar), alive->parts.avatar);
        }));
    }
}

void UserInfoPanel::RefreshElements()
{
    // Counted before the model check, so a call without a model counts too.
    ++elementRefreshCount;
    const ModelPtr& model = CurrentModel();
    if (!model) return;
    if (Engine::Text* label = parts.levelText.Get()) label->SetText(fmt::format("{0}", model->Level->Value()));
    if (Elements::SimpleProgressbarView* bar = parts.expProgressbar.Get()) {
        bar->Refresh(Elements::SimpleProgressbarView::Model(model->ExpProgress(), false, std::string()));
    }
}

Engine::Component* UserInfoPanel::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<UserInfoPanel>();
    // Only the references are copied, and they still point at the source's children until
    // `RemapReferences` runs; subscriptions and the counter start fresh.
    copy->parts = parts;
    return copy;
}

void UserInfoPanel::RemapReferences(const Engine::CloneMap& map)
{
    parts.button = map.Remap(parts.button);
    parts.avatar = map.Remap(parts.avatar);
    parts.levelText = map.Remap(parts.levelText);
    parts.expProgressbar = map.Remap(parts.expProgressbar);
}

} // namespace Game::HUD
