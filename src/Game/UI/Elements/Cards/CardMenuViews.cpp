/*
 * Implements three views around card tiles: an action menu placed under a tile, a team slot that
 * shows a tile or an empty placeholder, and the large tile of a skill card. Each takes its content
 * from CurrentModel() in InternalRefresh, after the base class's own refresh, and skips a part
 * that is not there. Input goes the other way: listeners wired in OnInitialization call back into
 * the view, which passes the action on through the model's callbacks or the clicked event. Cloning
 * takes two steps, CopyTo and then RemapReferences, since copied parts still point at the source's
 * objects.
 */
#include "Game/UI/Elements/Cards/CardMenuViews.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/UI/Elements/Cards/CardMappers.h"
#include "Game/UI/Elements/Cards/CardView.h"
#include "Game/UI/Elements/Cards/PointerRelay.h"
#include "Game/UI/Elements/Progress/SimpleProgressbarView.h"
#include "Game/UI/Framework/Panels/TextLabelExtension.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIConstants.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Elements {

namespace {

// Switches the whole GameObject that owns the part; a Ref that yields null is skipped, so callers
// need no test.
template <class T>
void Show(const Engine::Ref<T>& part, bool shown)
{
    if (T* alive = part.Get()) alive->GetGameObject().SetActive(shown);
}

double Now()
{
    return Engine::Time::RealtimeSinceStartup();
}

} // namespace

namespace CardMenuTypes {

// The check reads the member Target, because the parameter has already been moved from. The
// callbacks may be empty.
Model::Model(Engine::Ref<CardView> target, ItemType itemType, Callback onClicked, Callback onPointerDown,
             Callback onPointerUp)
    : Target(std::move(target)), Items(itemType), OnClickedCallback(std::move(onClicked)),
      OnPointerDownCallback(std::move(onPointerDown)), OnPointerUpCallback(std::move(onPointerUp))
{
    if (!Target) throw ArgumentNullException("target");
}

} // namespace CardMenuTypes

// Hands out a reference to one function shared by all menus, so assigning to it changes the switch
// for each of them. An empty function counts as cheats off.
std::function<bool()>& CardMenuView::CheatsEnabled()
{
    static std::function<bool()> enabled = [] { return GameServer::CheatsEnabled(); };
    return enabled;
}

void CardMenuView::Display(bool refresh)
{
    (void)refresh;
    throw NotSupportedException("CardMenuView opens only for a target");
}

void CardMenuView::Display(Engine::Ref<CardView> target, ItemType itemType, CardMenuTypes::Callback onClickedCallback,
                           CardMenuTypes::Callback onPointerDownCallback, CardMenuTypes::Callback onPointerUpCallback)
{
    // The container receives a factory, not a finished model. The lambda copies its captures, so
    // it stays valid after this call returns, and a null target throws from the Model constructor
    // when the factory runs.
    modelContainer.emplace(std::function<Model()>(
        [=] { return Model(target, itemType, onClickedCallback, onPointerDownCallback, onPointerUpCallback); }));
    // The base is named explicitly to bypass virtual dispatch: a plain Display(true) would reach
    // the override above, which throws.
    AbstractViewBase::Display(true);
}

void CardMenuView::OnInitialization(bool fromCreation)
{
    AbstractView::OnInitialization(fromCreation);
    const std::array<std::pair<Engine::Ref<Engine::Button>, ItemType>, 4> items{
        {{parts.healButton, ItemType::Heal},
         {parts.selectButton, ItemType::Select},
         {parts.unselectButton, ItemType::Unselect},
         {parts.debugUnhealButton, ItemType::DebugUnheal}}};
    // The handlers hold a Ref and look the menu up at each event, so one that fires after the menu
    // is gone does nothing.
    Engine::Ref<CardMenuView> self(this);
    for (const auto& [reference, item] : items) {
        Engine::Button* button = reference.Get();
        if (!button) continue;
        const ItemType action = item;
        buttons.Add(button->AddListener([self, action] {
            if (CardMenuView* menu = self.Get()) menu->ItemClick(action);
        }));
        PointerRelay& relay = PointerRelay::On(button->GetGameObject());
        relay.down = [self, action] {
            if (CardMenuView* menu = self.Get()) menu->ItemPointerDown(action);
        };
        relay.up = [self, action] {
            if (CardMenuView* menu = self.Get()) menu->ItemPointerUp(action);
        };
    }
}

void CardMenuView::ItemClick(ItemType item)
{
    if (const auto& callback = CurrentModel().OnClickedCallback) callback({item, std::nullopt});
}

// One time is kept for the whole menu, not one per button, so a second press overwrites the first.
void CardMenuView::ItemPointerDown(ItemType item)
{
    menuItemPointerDownTime = Now();
    if (const auto& callback = CurrentModel().OnPointerDownCallback) callback({item, std::nullopt});
}

// Measures from the last recorded press: pressed at 12.0 and released at 12.5 gives a Duration of
// 0.5.
void CardMenuView::ItemPointerUp(ItemType item)
{
    // Without a recorded press nothing was held: not the time since start-up.
    const float duration = menuItemPointerDownTime ? static_cast<float>(Now() - *menuItemPointerDownTime) : 0.0f;
    // Cleared before the callback runs, so a further release without a new press reports 0 rather
    // than the time since the old one.
    menuItemPointerDownTime.reset();
    if (const auto& callback = CurrentModel().OnPointerUpCallback) callback({item, duration});
}

void CardMenuView::InternalRefresh()
{
    AbstractView::InternalRefresh();
    menuItemPointerDownTime.reset();
    const Model& model = CurrentModel();
    const std::array<std::pair<Engine::Ref<Engine::Text>, const char*>, 3> texts{
        {{parts.healButtonText, "heal"}, {parts.selectButtonText, "select"}, {parts.unselectButtonText, "unselect"}}};
    for (const auto& [label, key] : texts)
        if (Engine::Text* text = label.Get()) TextLabelExtension::SetTextFixedTranslated(*text, key);
    Show(parts.healButton, CardMenuTypes::Has(model.Items, ItemType::Heal));
    Show(parts.selectButton, CardMenuTypes::Has(model.Items, ItemType::Select));
    Show(parts.unselectButton, CardMenuTypes::Has(model.Items, ItemType::Unselect));
    const bool cheats = CheatsEnabled() && CheatsEnabled()();
    // Has is true for any shared bit, so this button appears with Heal alone: Items 1 against the
    // mask 9 gives 1, while Items 2 gives 0.
    Show(parts.debugUnhealButton, cheats && CardMenuTypes::Has(model.Items, ItemType::Heal | ItemType::DebugUnheal));
    CardView* target = model.Target.Get();
    auto* targetRect = target ? target->GetGameObject().GetComponent<Engine::RectTransform>() : nullptr;
    if (!targetRect) return;
    const auto corners = targetRect->GetWorldCorners();
    float xMin = corners[0].x;
    float xMax = corners[0].x;
    float yMin = corners[0].y;
    float yMax = corners[0].y;
    for (const auto& corner : corners) {
        xMin = std::min(xMin, corner.x);
        xMax = std::max(xMax, corner.x);
        yMin = std::min(yMin, corner.y);
        yMax = std::max(yMax, corner.y);
    }
    // Leaves a gap for the bottom panel in proportion to the tile's height. For a tile with x from
    // 100 to 300 and y from 50 to 250 the menu goes to x 200 and y 50 - 0.085 * 200 = 33, or y 50
    // with the panel inactive. Its own z is kept.
    const float drop = target->IsProgressBottomPanelActive() ? 0.085f * (yMax - yMin) : 0.0f;
    const Engine::Vector3 at = GetTransform().Position();
    GetTransform().SetPosition({xMin + (xMax - xMin) * 0.5f, yMin - drop, at.z});
}

Engine::Component* CardMenuView::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<CardMenuView>();
    copy->parts = parts;
    return copy;
}

// Lists the parts by pointer, so the new value is written into the field itself. A part added to
// Parts has to be added here too.
void CardMenuView::RemapReferences(const Engine::CloneMap& map)
{
    for (auto* button : {&parts.healButton, &parts.selectButton, &parts.unselectButton, &parts.debugUnhealButton})
        *button = map.Remap(*button);
    for (auto* text :
         {&parts.healButtonText, &parts.selectButtonText, &parts.unselectButtonText, &parts.debugUnhealButtonText})
        *text = map.Remap(*text);
}

CardView* MemberCardView::GetCardView() const
{
    return parts.cardView.Get();
}

// The tile and the empty-slot button both end in RaiseClicked, so listeners of the event need not
// know which of them is visible.
void MemberCardView::OnInitialization(bool fromCreation)
{
    AbstractView::OnInitialization(fromCreation);
    Engine::Ref<MemberCardView> self(this);
    if (CardView* tile = parts.cardView.Get()) {
        wiring.Add(tile->Clicked().Subscribe([self](CardView&, const CardView::ClickedEventArgs&) {
            if (MemberCardView* member = self.Get()) member->RaiseClicked();
        }));
    }
    if (Engine::Button* empty = parts.emptyCardViewButton.Get()) {
        wiring.Add(empty->AddListener([self] {
            if (MemberCardView* member = self.Get()) member->RaiseClicked();
        }));
    }
}

void MemberCardView::RaiseClicked()
{
    clicked.Raise(*this, ClickedEventArgs{CurrentModel()});
}

void MemberCardView::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const Model& model = CurrentModel();
    Show(parts.emptyCardView, !model.Card.has_value());
    if (!model.Card) {
        if (Engine::Text* text = parts.emptyCardViewText.Get())
            TextLabelExtension::SetTextFixedTranslated(*text, "empty");
    }
    if (CardView* tile = parts.cardView.Get()) {
        if (model.Card)
            tile->Display(*model.Card);
        else
            tile->Hide();
    }
}

// Applies the width to the layout element, the slot's own rectangle and the tile inside, so that
// slot and tile stay equally wide.
void MemberCardView::SetWidth(float width)
{
    if (Engine::LayoutElement* element = parts.layoutElement.Get()) element->SetPreferredWidth(width);
    if (auto* rect = GetGameObject().GetComponent<Engine::RectTransform>()) {
        Engine::Vector2 size = rect->SizeDelta();
        size.x = width;
        rect->SetSizeDelta(size);
    }
    if (CardView* tile = parts.cardView.Get()) tile->SetWidth(width);
}

void MemberCardView::SetIconOffset(Engine::Vector2 offset)
{
    if (CardView* tile = parts.cardView.Get()) tile->SetIconOffset(offset);
}

Engine::Component* MemberCardView::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<MemberCardView>();
    copy->parts = parts;
    return copy;
}

void MemberCardView::RemapReferences(const Engine::CloneMap& map)
{
    parts.layoutElement = map.Remap(parts.layoutElement);
    parts.cardView = map.Remap(parts.cardView);
    parts.emptyCardView = map.Remap(parts.emptyCardView);
    parts.emptyCardViewButton = map.Remap(parts.emptyCardViewButton);
    parts.emptyCardViewText = map.Remap(parts.emptyCardViewText);
}

namespace SkillCardTypes {

// The panel's model is built from baseCard, independently of the progress numbers passed beside
// it, so the caller has to supply both for the same card.
Model::Model(int progressCur, int progressMax, bool isFullScore, int level, std::string skillKindCard,
             const std::shared_ptr<const BaseCard>& baseCard)
    : ProgressCur(progressCur), ProgressMax(progressMax), IsFullScore(isFullScore), Level(level),
      SkillKindCard(std::move(skillKindCard)),
      ProgressPanel(Game::SimpleProgressbarView::Model::CreateFromCard(baseCard))
{
}

// Divides in float, where a zero maximum does not trap. 3 of 4 gives 0.75; 5 of 0 gives infinity,
// clamped to 1; 0 of 0 gives NaN, which is caught first since std::clamp would return it
// unchanged.
float Model::NormalizedProgress() const
{
    const float quotient = static_cast<float>(ProgressCur) / static_cast<float>(ProgressMax);
    return std::isnan(quotient) ? 1.0f : std::clamp(quotient, 0.0f, 1.0f);
}

} // namespace SkillCardTypes

void SkillCardScript::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const Model& model = CurrentModel();
    avatarSprite.Load(GlobalUIConstants::GetSkillIconName(model.SkillKindCard), parts.avatar);
    const Engine::Color colour = model.IsFullScore ? parts.fullBarText : parts.notFullBarText;
    if (Engine::Text* text = parts.progressbarText.Get()) {
        text->SetTextFixed(fmt::format("{0}/{1}", model.ProgressCur, model.ProgressMax));
        text->SetColor(colour);
    }
    Show(parts.glow, model.IsFullScore);
    if (Engine::Image* icon = parts.icon.Get()) icon->SetColor(colour);
    const std::string& filler = model.IsFullScore ? parts.fullBarSprite : parts.notFullBarSprite;
    if (!filler.empty()) fillerSprite.Load(filler, parts.progressbarFiller);
    if (Engine::Text* level = parts.levelText.Get()) level->SetTextFixed(std::to_string(model.Level));
    if (SimpleProgressbarView* panel = parts.progressPanel.Get()) panel->Refresh(model.ProgressPanel);
    // The two icons split the full-score case: the second for a card whose upgrade fails for lack
    // of resources, the first for any other result. Without a user, without the skill or below the
    // full score both stay hidden.
    const User* user = UserHolder::User();
    const std::shared_ptr<Skill> skill = user ? user->GetSkill(model.SkillKindCard) : nullptr;
    bool first = false;
    bool second = false;
    if (skill && model.IsFullScore) {
        const bool poor =
            CalcUpgradeResultWithResources(*skill).Type() == BaseCard::UpgradeResultType::Err_NotEnoughResources;
        first = !poor;
        second = poor;
    }
    Show(parts.upgrade1Icon, first);
    Show(parts.upgrade2Icon, second);
}

Engine::Component* SkillCardScript::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<SkillCardScript>();
    copy->parts = parts;
    return copy;
}

void SkillCardScript::RemapReferences(const Engine::CloneMap& map)
{
    parts.avatar = map.Remap(parts.avatar);
    parts.progressbarFiller = map.Remap(parts.progressbarFiller);
    parts.progressbarText = map.Remap(parts.progressbarText);
    parts.progressPanel = map.Remap(parts.progressPanel);
    parts.icon = map.Remap(parts.icon);
    parts.upgrade1Icon = map.Remap(parts.upgrade1Icon);
    parts.upgrade2Icon = map.Remap(parts.upgrade2Icon);
    parts.glow = map.Remap(parts.glow);
    parts.levelText = map.Remap(parts.levelText);
}

} // namespace Game::Elements
