/*
 * Implements three profile widgets: a selectable avatar, a two-button on/off setting and an item
 * with a count. They follow one path: initialization wires the buttons through WireClick, a
 * refresh draws the current model, and a click raises an event that carries that model. The avatar
 * and setting views hold their model by shared pointer and reject a null one on refresh, while the
 * item view holds its model by value or reference. The widgets themselves do not toggle the
 * setting or the selection on a click; that is left to whoever handles the event.
 */
#include "Game/UI/Widgets/Rows/ProfileRows.h"

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Game/Extensions/TransformExtension.h"
#include "Game/Global/Translator.h"
#include "Game/UI/Elements/Rewards/RewardView.h"
#include "Game/UIBase/GlobalUIConstants/UserAvatars.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Widgets {

namespace {
Logger& logger = Logger::Create<UserSettingPanel>();

// A missing button is skipped. The event is captured by reference and belongs to the view, so it
// may be touched only after the Ref shows that the view is alive. The model is read on the click,
// so the arguments carry the current one, not the one present at wiring.
template <class TView, class TArgs>
void WireClick(Engine::CompositeDisposable& wiring, const Engine::Ref<Engine::Button>& button, TView& view,
               Engine::Event<const TArgs&>& event)
{
    Engine::Button* pressed = button.Get();
    if (!pressed) return;
    Engine::Ref<TView> self(&view);
    wiring.Add(pressed->AddListener([self, &event] {
        if (TView* alive = self.Get()) event.Raise(TArgs{alive->CurrentModel()});
    }));
}
} // namespace

// ---- UserAvatarView

UserAvatarViewTypes::Model::Model(const char* kind, bool isSelected, bool isLocked)
    : IsSelected(isSelected), IsLocked(isLocked)
{
    // Checked before the assignment because building a std::string from a null pointer is
    // undefined.
    if (!kind) throw ArgumentNullException("kind");
    Kind = kind;
}

std::shared_ptr<UserAvatarView::Model> UserAvatarView::DefaultModel() const
{
    throw NotImplementedException("UserAvatarView has no default model");
}

void UserAvatarView::OnInitialization(bool fromCreation)
{
    AbstractView::OnInitialization(fromCreation);
    WireClick(wiring, button, *this, clicked);
}

// The choice is also written into the shared model, so a later refresh keeps it and other holders
// of that model see it. Without a model only the frame changes.
void UserAvatarView::SetSelected(bool value)
{
    if (const std::shared_ptr<Model>& model = CurrentModel()) model->IsSelected = value;
    if (Engine::GameObject* selection = frame.Get()) selection->SetActive(value);
}

// Gives the requested name only once the image really shows that sprite; until then, or without an
// image, the result is empty.
std::string UserAvatarView::IconSpriteName() const
{
    const Engine::Image* image = icon.Get();
    const auto& sprite = image ? image->ActiveSprite() : nullptr;
    return sprite && sprite->FullName() == requestedSprite ? requestedSprite : std::string();
}

// Builds the full name with the same call as InternalRefresh, so avatar must be in that form and
// not a bare kind. Without a model the answer is false.
bool UserAvatarView::IsMyAvatar(const std::string& avatar) const
{
    const std::shared_ptr<Model>& model = CurrentModel();
    return model && avatar == GlobalUIConstants::GetUserAvatarTotalStr(model->Kind, false);
}

void UserAvatarView::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const std::shared_ptr<Model>& model = CurrentModel();
    if (!model) throw ArgumentNullException("model");
    // Stored before the load starts, because IconSpriteName compares the displayed sprite with it.
    requestedSprite = GlobalUIConstants::GetUserAvatarTotalStr(model->Kind, false);
    iconRequest.Load(requestedSprite, icon);
    if (Engine::GameObject* selection = frame.Get()) selection->SetActive(model->IsSelected);
    if (Engine::Image* lock = lockIcon.Get()) lock->GetGameObject().SetActive(model->IsLocked);
    // Set for both cases, so a view reused for an unlocked avatar does not keep the material of a
    // locked one.
    if (Engine::Image* image = icon.Get()) image->SetMaterial(model->IsLocked ? lockedIconMaterial : std::string());
}

Engine::Component* UserAvatarView::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<UserAvatarView>();
    copy->button = button;
    copy->icon = icon;
    copy->frame = frame;
    copy->lockIcon = lockIcon;
    copy->lockedIconMaterial = lockedIconMaterial;
    return copy;
}

// lockedIconMaterial is a plain string, so CopyTo copies it and there is nothing to translate
// here.
void UserAvatarView::RemapReferences(const Engine::CloneMap& map)
{
    button = map.Remap(button);
    icon = map.Remap(icon);
    frame = map.Remap(frame);
    lockIcon = map.Remap(lockIcon);
}

// ---- UserSettingPanel

UserSettingPanelTypes::Model::Model(const char* textKey, bool isOn, std::shared_ptr<const ViewData> viewData)
    : IsOn(isOn), viewData(std::move(viewData))
{
    if (!textKey) throw ArgumentNullException("textKey");
    // The member is tested through this-> because the parameter of the same name has already been
    // moved from and is empty.
    if (!this->viewData) throw ArgumentNullException("viewData");
    TextKey = textKey;
}

// Both buttons raise the same event, and its arguments hold the model but not the side that was
// pressed.
void UserSettingPanel::OnInitialization(bool fromCreation)
{
    AbstractView::OnInitialization(fromCreation);
    WireClick(wiring, LButton, *this, clicked);
    WireClick(wiring, RButton, *this, clicked);
}

void UserSettingPanel::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const std::shared_ptr<Model>& model = CurrentModel();
    if (!model) throw ArgumentNullException("model");
    if (Engine::Text* caption = Text.Get())
        caption->SetTextFixed(Translator::Singleton().Translate(model->TextKey), false);
    // Exactly one side is highlighted: the left when the setting is off, the right when it is on.
    RefreshButton(LButton.Get(), LButtonIcon.Get(), !model->IsOn, 0);
    RefreshButton(RButton.Get(), RButtonIcon.Get(), model->IsOn, 1);
}

// Expects a current model, which InternalRefresh has checked. The background is the Image on the
// button's own object; without one the button is logged and left as it is.
void UserSettingPanel::RefreshButton(Engine::Button* button, Engine::Image* buttonIcon, bool highlighted, int side)
{
    if (!button) return;
    auto* image = button->GetGameObject().GetComponent<Engine::Image>();
    if (!image) {
        logger.LogError("null button image " + TransformExtension::GetHierarchyString(button->GetTransform()));
        return;
    }
    // Two request slots per side, background then icon: side 0 uses 0 and 1, side 1 uses 2 and 3.
    // Sharing a slot would mix up loads for different images.
    const std::size_t at = static_cast<std::size_t>(side) * 2;
    requests[at].Load(highlighted ? OnBGSpriteName : OffBGSpriteName, Engine::Ref<Engine::Image>(image));
    image->SetColor(highlighted ? OnBGSpriteColor : OffBGSpriteColor);
    if (!buttonIcon) return;
    const ViewData& data = *CurrentModel()->viewData;
    // The picture depends on the object's name, not on side, so the left button's object must be
    // called "LButton" to get the off icon. Highlighting changes only the colour of the icon.
    requests[at + 1].Load(button->GetGameObject().Name() == "LButton" ? data.OffIconName : data.OnIconName,
                          Engine::Ref<Engine::Image>(buttonIcon));
    buttonIcon->SetColor(highlighted ? OnIconColor : OffIconColor);
}

Engine::Component* UserSettingPanel::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<UserSettingPanel>();
    copy->LButton = LButton;
    copy->LButtonIcon = LButtonIcon;
    copy->RButton = RButton;
    copy->RButtonIcon = RButtonIcon;
    copy->Text = Text;
    copy->OnBGSpriteName = OnBGSpriteName;
    copy->OffBGSpriteName = OffBGSpriteName;
    copy->OnBGSpriteColor = OnBGSpriteColor;
    copy->OffBGSpriteColor = OffBGSpriteColor;
    copy->OnIconColor = OnIconColor;
    copy->OffIconColor = OffIconColor;
    return copy;
}

// The sprite names and colours are plain values that CopyTo has already copied, so only the object
// references are translated.
void UserSettingPanel::RemapReferences(const Engine::CloneMap& map)
{
    LButton = map.Remap(LButton);
    LButtonIcon = map.Remap(LButtonIcon);
    RButton = map.Remap(RButton);
    RButtonIcon = map.Remap(RButtonIcon);
    Text = map.Remap(Text);
}

// ---- UserItemView

UserItemViewTypes::Model::Model(const char* kind, int count) : Count(count)
{
    if (!kind) throw ArgumentNullException("kind");
    Kind = kind;
}

void UserItemView::OnInitialization(bool fromCreation)
{
    AbstractView::OnInitialization(fromCreation);
    WireClick(wiring, button, *this, clicked);
}

// The count is written with a leading x, so 3 gives "x3"; zero and negative counts are not hidden.
void UserItemView::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const Model& model = CurrentModel();
    iconRequest.Load(Elements::IconForQuestItems(model.Kind), icon);
    if (Engine::Text* count = countText.Get()) count->SetTextFixed(fmt::format("x{0}", model.Count), false);
}

Engine::Component* UserItemView::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<UserItemView>();
    copy->button = button;
    copy->icon = icon;
    copy->countText = countText;
    return copy;
}

// Without this the copy would draw into the source's icon and label and listen to its button.
void UserItemView::RemapReferences(const Engine::CloneMap& map)
{
    button = map.Remap(button);
    icon = map.Remap(icon);
    countText = map.Remap(countText);
}

} // namespace Game::Widgets
