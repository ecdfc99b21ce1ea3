/*
 * Draws a map point's label: its caption, icons, sublocation list, patrol timer and selected look.
 * The owner feeds it through the setters, and taps go back out through event streams; a
 * sublocation's tap passes from its element through the label. `SetCountLocation` has to come
 * before `SetLocations`, which reads the count, and the patrol has to be set before `SetSelected`,
 * which lays the label out by it. Motion runs on UI tweens whose handles are kept as members, so
 * dropping a handle ends its motion. `MapItemLabel3D` makes such a label under itself from one of
 * two templates.
 */
#include "Game/Rooms/GlobalMap/MapItemLabel.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include <fmt/format.h>

#include "Engine/Math/Color.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/GamePlay/Map/MapItem.h"
#include "Game/GamePlay/Map/MapItemLabelLook.h"
#include "Game/Global/GlobalConst.h"
#include "Game/Global/Translator.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Controllers/IMapControllers.h"
#include "Game/Rooms/Edge/RunningText.h"
#include "Game/Subsystems/AddressableSpriteLoader/AddressableSpriteLoader.h"
#include "Game/UI/Elements/Images/ChangesImages.h"
#include "Game/UI/Widgets/Common/GroupTween.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIFormats.h"

namespace Game::Rooms::GlobalMap {

namespace {

using Widgets::GroupTween;
constexpr GlobalTickableGroupIds Ui = GlobalTickableGroupIds::UI;

// Starts the load and returns at once; the picture appears when the load is done.
void LoadSprite(Engine::Image* image, std::string fullName)
{
    if (!image) return;
    Engine::Ref<Engine::Image> target(image);
    // The lambda captures nothing on purpose: the lambda object is gone once this statement ends,
    // while parameters are kept in the coroutine's own frame. The image is held by `Ref` and
    // checked after the wait, because the label may be destroyed while the sprite loads.
    [](Engine::Ref<Engine::Image> image, std::string name) -> Engine::Task<void> {
        auto result = co_await AddressableSpriteLoader::Singleton().LoadSpriteAsync(std::move(name));
        if (Engine::Image* alive = image.Get()) AddressableSpriteLoader::OnSpriteLoaded(result, alive);
    }(target, std::move(fullName))
                                                                  .Forget();
}

// An unset reference is skipped, so a label template may leave out parts it does not have.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active)
{
    if (Engine::GameObject* alive = object.Get()) alive->SetActive(active);
}

// Maps each channel from 0..255 to 0..1: 255 gives 1.0 and 51 gives 0.2.
Engine::Color FromBytes(Engine::Color32 c)
{
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

Engine::RectTransform* RectOf(Engine::GameObject& object)
{
    return object.GetComponent<Engine::RectTransform>();
}

} // namespace

// ---- MapItemLocationElement ----

void MapItemLocationElement::Start()
{
    // The model is read at the click and not here, so it may be set or changed after the start; a
    // click before the first model is ignored.
    if (Engine::Button* clicked = button.Get())
        click = clicked->AddListener([this] {
            if (currentModel) selectLocationEvent.OnNext(*currentModel);
        });
}

void MapItemLocationElement::OnDestroy()
{
    // The click and the pulse both call back with a bare `this`, so they must end before the
    // element does.
    click.Dispose();
    pulse.reset();
    isAnimating = false;
}

void MapItemLocationElement::SetModel(Model model)
{
    // The argument is moved from here, so the lines below read the kind from `currentModel`.
    currentModel = std::move(model);
    if (Engine::Text* text = caption.Get())
        text->SetText(Translator::Singleton().Translate(currentModel->LocationKind));
    // The sprite's name is the kind with a fixed ending: "forest" asks for
    // "forest.location_icons.ui".
    LoadSprite(locationImage.Get(), currentModel->LocationKind + ".location_icons.ui");
}

void MapItemLocationElement::SetBgAlpha(float alpha)
{
    if (Engine::Image* image = bgImage.Get()) {
        Engine::Color color = image->GetColor();
        color.a = alpha;
        image->SetColor(color);
    }
}

void MapItemLocationElement::ShowAnimation()
{
    // A second call while the pulse runs would start it over from the dimmest point and show as a
    // jump.
    if (isAnimating) return;
    isAnimating = true;
    const float low = static_cast<float>(minAlpha) / 255.0f;
    const float high = static_cast<float>(maxAlpha) / 255.0f;
    // Alpha units a second, so one way takes `duration` and a whole pulse takes two. A zero or
    // negative duration gives speed 0 instead of a division by zero.
    const float speed = duration > 0.0f ? (high - low) / duration : 0.0f;
    // Up and down again, over and over: the tween runs a lap of twice the span and folds it back.
    pulse = GroupTween::Start(
        Ui, 0.0f, 2.0f * (high - low), speed,
        [this, low, high](float travelled) {
            // With low 0.2 and high 0.8 the span is 0.6 and a lap is 1.2. At 0.3 travelled the
            // alpha is 0.5 on the way up; at 0.9 it is 0.8 - 0.3 = 0.5 again on the way down. The
            // lap ends at the low value, where the next begins, so the loop has no seam.
            const float span = high - low;
            SetBgAlpha(travelled <= span ? low + travelled : high - (travelled - span));
        },
        {}, true);
}

void MapItemLocationElement::HideAnimation()
{
    // An element that is not pulsing keeps the background alpha it has; only a stopped pulse is
    // put back to the low value.
    if (!isAnimating) return;
    pulse.reset();
    isAnimating = false;
    SetBgAlpha(static_cast<float>(minAlpha) / 255.0f);
}

Engine::Component* MapItemLocationElement::CopyTo(Engine::GameObject& target) const
{
    // The model, the click subscription and the pulse are not copied: a clone gets its own from
    // `SetModel`, `Start` and `ShowAnimation`.
    auto* copy = target.AddComponent<MapItemLocationElement>();
    copy->caption = caption;
    copy->button = button;
    copy->locationImage = locationImage;
    copy->bgImage = bgImage;
    copy->minAlpha = minAlpha;
    copy->maxAlpha = maxAlpha;
    copy->duration = duration;
    return copy;
}

void MapItemLocationElement::RemapReferences(const Engine::CloneMap& map)
{
    caption = map.Remap(caption);
    button = map.Remap(button);
    locationImage = map.Remap(locationImage);
    bgImage = map.Remap(bgImage);
}

// ---- MapItemLabel ----

void MapItemLabel::Start()
{
    // Sends the value `isEnable` has at the moment of the tap, not the one at the start.
    if (Engine::Button* button = buttonPoint.Get())
        buttonClick = button->AddListener([this] { selectPoint.OnNext(isEnable); });
}

void MapItemLabel::OnDestroy()
{
    // The subscriptions and the timer hold a bare `this`, so all of them are dropped here, before
    // the label's memory goes.
    buttonClick.Dispose();
    patrolTimeDisposable.reset();
    hideFade.reset();
    disposablesAnimate.clear();
    disposables.Clear();
}

void MapItemLabel::SetPointKind(const std::string& kind)
{
    if (Engine::Text* caption = pointCaption.Get()) {
        caption->SetText(Translator::Singleton().Translate(kind));
        // Started after the text is set, so that it runs with the new caption.
        if (auto* running = caption->GetGameObject().GetComponent<Edge::RunningText>()) running->Run();
    }
    LoadSprite(pointIcon.Get(), kind + ".location_icons.ui");
}

void MapItemLabel::SetIcons(const std::vector<std::string>& icons)
{
    Engine::Image* image = questIcons.Get();
    if (!image) return;
    // An empty list hides the image and leaves its cycler alone; a filled one shows the image
    // before the cycler gets the new names.
    image->GetGameObject().SetActive(!icons.empty());
    if (icons.empty()) return;
    if (auto* cycler = image->GetGameObject().GetComponent<Elements::ChangesImages>()) cycler->SetImages(icons);
}

void MapItemLabel::SetIsBlackMarker(bool value)
{
    // False changes nothing, so the indicator stays free for the arena's use. True ties it to the
    // user's flag until the label is destroyed.
    if (!value) return;
    User* user = UserHolder::User();
    if (!user) return;
    disposables.Add(user->HasNewInShopRP().Subscribe([this](const bool& hasNew) { SetActive(indicator, hasNew); }));
}

void MapItemLabel::SetIsArena(bool value)
{
    if (!value) return;
    User* user = UserHolder::User();
    if (!user) return;
    // The emitted count only signals that something changed; what is left is worked out from the
    // user, who is fetched again because the callback can run long after this call.
    disposables.Add(user->ArenaPassedAttacksRP().Subscribe([this](const std::uint32_t&) {
        // The attacks a day come from the design data: without it none are left to show.
        const User* now = UserHolder::User();
        SetActive(indicator, now && GameDictionaryHolder::GameDictionary() && now->ArenaRemainingAttacks() > 0);
    }));
}

void MapItemLabel::SetIsCurrentMap(bool value)
{
    SetActive(currentMapIcon, value);
}

void MapItemLabel::SetCountLocation(int curCount, int maxCount)
{
    // Kept for `SetLocations`, which builds the list only from two locations up.
    countLocations = maxCount;
    if (Engine::Text* counter = countertSubLocations.Get())
        counter->SetText(Game::Map::MapItem::CounterText(curCount, maxCount));
    SetActive(descSublocations, maxCount > 1);
}

void MapItemLabel::SetLocations(const std::vector<std::string>& kinds)
{
    // A point with a single location needs no list, as the point itself stands for it. With the
    // count at 1 nothing is built; with 3 there is an element for each kind given.
    if (countLocations < 2) return;
    for (const auto& element : locationElements)
        if (MapItemLocationElement* alive = element.Get()) Engine::Object::Destroy(&alive->GetGameObject());
    // The references are cleared together with the objects, so later loops over the list meet only
    // the new elements.
    locationElements.clear();
    if (!locationElementPrefab) return;
    for (const std::string& kind : kinds) {
        Engine::GameObject& object = locationElementPrefab->Instantiate(locationsParent.Get());
        auto* element = object.GetComponent<MapItemLocationElement>();
        if (!element) continue;
        element->SetModel({kind});
        locationElements.emplace_back(element);
        // Passes the element's choice on as a plain location kind, so the label's owner need not
        // know about the elements.
        disposables.Add(element->OnSelectLocation().Subscribe(
            [this](const MapItemLocationElement::Model& model) { selectMap.OnNext(model.LocationKind); }));
    }
}

void MapItemLabel::Grow(Engine::GameObject& block)
{
    Engine::RectTransform* rect = RectOf(block);
    if (!rect) return;
    // The full height is read before it is set to zero, because it is the tween's goal: a block
    // 120 high is flattened and then grows from 0 to 120.
    const Engine::Vector2 size = rect->SizeDelta();
    rect->SetSizeDelta({size.x, 0.0f});
    Engine::Ref<Engine::RectTransform> target(rect);
    // Only the height grows: the width is the layout's, which may set it after the growth began.
    disposablesAnimate.push_back(GroupTween::Start(Ui, 0.0f, size.y, GrowSpeed, [target](float height) {
        if (Engine::RectTransform* alive = target.Get()) alive->SetSizeDelta({alive->SizeDelta().x, height});
    }));
}

void MapItemLabel::StopAnimations()
{
    // The tweens end where they are, without jumping to their goals.
    disposablesAnimate.clear();
}

void MapItemLabel::SetSelected(TypeSelected selected)
{
    // Setting the same state again does nothing, so a patrol or a needed level that changes later
    // shows in the layout at the next change of state.
    if (selected == isSelected) return;
    // A pulse belongs to the opened list, so it is stopped before the elements are put away.
    if (selected != TypeSelected::Selected)
        for (const auto& element : locationElements)
            if (MapItemLocationElement* alive = element.Get()) alive->HideAnimation();
    // Has to come before new tweens are added: an old one still running would write to the same
    // scale, alpha or height as its successor.
    StopAnimations();
    isSelected = selected;
    const User* user = UserHolder::User();
    // The needed level itself is enough: with 5 needed, level 4 is locked and level 5 is open.
    // Without a user the point counts as open.
    const bool locked = user && user->Level() < needLevel;
    if (locked || currentPatrol) {
        SetActive(maskForIcon, true);
        if (!currentPatrol) {
            if (Engine::Text* caption = pointCaption.Get()) caption->SetColor(FromBytes(LockedCaptionColor));
            if (Engine::Text* label = needLevelLabel.Get())
                label->SetText(Translator::Singleton().Translate("need_level_to_enter",
                                                                 {{"__LEVEL__", std::to_string(needLevel)}}));
        }
        // A locked or patrolled point offers no sublocations, whether it is selected or not.
        for (const auto& element : locationElements)
            if (MapItemLocationElement* alive = element.Get()) alive->GetGameObject().SetActive(false);
        if (selected == TypeSelected::Selected) {
            // The patrol's time for the patrol point, the level needed for a locked one; either stands in for the
            // other on a label without it.
            Engine::GameObject* level = needLevelContainer.Get();
            Engine::GameObject* patrol = patrolInfoContainer.Get();
            Engine::GameObject* block = currentPatrol ? (patrol ? patrol : level) : (level ? level : patrol);
            if (block) {
                block->SetActive(true);
                Grow(*block);
            }
        } else {
            SetActive(needLevelContainer, false);
            SetActive(patrolInfoContainer, false);
        }
    } else {
        SetActive(maskForIcon, false);
        // Undoes the locked colour, which would otherwise stay after the player has reached the
        // level.
        if (Engine::Text* caption = pointCaption.Get()) caption->SetColor(Engine::Color::White());
        SetActive(needLevelContainer, false);
        SetActive(patrolInfoContainer, false);
        for (const auto& element : locationElements) {
            MapItemLocationElement* alive = element.Get();
            if (!alive) continue;
            alive->GetGameObject().SetActive(selected == TypeSelected::Selected);
            if (selected == TypeSelected::Selected) Grow(alive->GetGameObject());
        }
        // The arrow is turned half round while the point is not selected.
        if (Engine::Transform* arrow = arrowImage.Get())
            arrow->SetLocalEulerAngles({0.0f, 0.0f, selected == TypeSelected::Selected ? 0.0f : 180.0f});
    }
    const Game::Map::MapItemLabelLook look = Game::Map::MapItemLabelLook::For(selected);
    Engine::Transform& transform = GetTransform();
    // The tween starts from the present scale, so a change that cuts another short goes on without
    // a jump. Dividing the distance by `Seconds` makes every change last equally long: from 0.8 to
    // 1.0 the speed is 0.2 / `Seconds`. The absolute value keeps the speed positive when the label
    // shrinks.
    const float scale = transform.LocalScale().x;
    if (scale != look.scale) {
        Engine::Ref<Engine::Transform> target(&transform);
        disposablesAnimate.push_back(GroupTween::Start(
            Ui, scale, look.scale, std::fabs(look.scale - scale) / Game::Map::MapItemLabelLook::Seconds,
            [target](float value) {
                if (Engine::Transform* alive = target.Get()) alive->SetLocalScale({value, value, value});
            }));
    }
    if (Engine::CanvasGroup* group = canvasGroup.Get()) {
        const float alpha = group->Alpha();
        if (alpha != look.alpha) {
            Engine::Ref<Engine::CanvasGroup> target(group);
            disposablesAnimate.push_back(GroupTween::Start(
                Ui, alpha, look.alpha, std::fabs(look.alpha - alpha) / Game::Map::MapItemLabelLook::Seconds,
                [target](float value) {
                    if (Engine::CanvasGroup* alive = target.Get()) alive->SetAlpha(value);
                }));
        }
    }
    if (Engine::Button* button = buttonPoint.Get()) {
        // The button's image stops being a raycast target along with the button, so in a state
        // that takes no taps neither of them answers to one.
        const bool takes = Game::Map::MapItemLabelLook::TakesTaps(selected);
        button->SetInteractable(takes);
        if (auto* graphic = button->GetGameObject().GetComponent<Engine::Image>()) graphic->SetRaycastTarget(takes);
    }
}

void MapItemLabel::SetPatrol(const PPatrol* patrol)
{
    // The old timer goes first, so it cannot refresh the text for a patrol that is being replaced.
    // Null stops here, with the patrol cleared.
    patrolTimeDisposable.reset();
    // Keeps its own copy, so the caller's message may go away after the call.
    currentPatrol = patrol ? std::optional<PPatrol>(*patrol) : std::nullopt;
    if (!currentPatrol) return;
    if (Engine::Text* label = patrolInfoLabel.Get()) label->SetText("");
    // Fills the text at once; the timer's first refresh comes only after a full period.
    RefreshPatrolTime();
    // A looping tween of one lap per period is a timer on the UI clock: each new lap refreshes the text.
    auto lap = std::make_shared<float>(0.0f);
    patrolTimeDisposable = GroupTween::Start(
        Ui, 0.0f, TimerSeconds, 1.0f,
        [this, lap](float travelled) {
            // A value below the last one means the loop has wrapped: with a period of 1, going
            // from 0.95 to 0.05 refreshes once. The last value is shared so that it lasts from one
            // tick to the next.
            if (travelled < *lap) RefreshPatrolTime();
            *lap = travelled;
        },
        {}, true);
}

void MapItemLabel::RefreshPatrolTime()
{
    if (!currentPatrol) return;
    Engine::Text* label = patrolInfoLabel.Get();
    if (!label) return;
    // Worked out from the finish time at each refresh and not counted down, so late or missed
    // ticks add no error: with a finish at 1000 and now at 940, the 60 left are formatted.
    const double now = ModelTime::Singleton().Now().Value();
    const Translator::Parameters time{
        {"__TIME__", GlobalUIConstants::GetFormattedTime3(currentPatrol->finihedtime() - now)}};
    // A won patrol shows the same time as the wait for the next one, so the text and colour change
    // while the sum stays the same.
    if (GameControllers::Patrols().IsWinPatrol(*currentPatrol)) {
        label->SetText(Translator::Singleton().Translate("patrol_time_start_next", time));
        label->SetColor(FromBytes(GlobalConst::WaitNextPatrolColor));
    } else {
        label->SetText(Translator::Singleton().Translate("patrol_time_remain", time));
        label->SetColor(FromBytes(GlobalConst::InPatrolColor));
    }
}

std::string MapItemLabel::PatrolText() const
{
    // Gives an empty string for a label without a patrol text.
    const Engine::Text* label = patrolInfoLabel.Get();
    return label ? label->GetText() : std::string{};
}

void MapItemLabel::SetActiveLocation(const std::string& locationKind)
{
    if (MapItemLocationElement* element = GetLocationElement(locationKind)) element->ShowAnimation();
}

MapItemLocationElement* MapItemLabel::GetLocationElement(const std::string& locationKind) const
{
    for (const auto& element : locationElements) {
        MapItemLocationElement* alive = element.Get();
        // Elements that are gone or have no model yet are passed over; when a kind occurs twice,
        // the first one wins.
        if (alive && alive->CurrentModel() && alive->CurrentModel()->LocationKind == locationKind) return alive;
    }
    return nullptr;
}

void MapItemLabel::TryHidePoint(const std::string&)
{
    // The kind is not looked at: the caller has already picked the label, and `needHide` alone
    // decides.
    if (!needHide) return;
    Engine::CanvasGroup* group = canvasGroup.Get();
    if (!locationElements.empty()) {
        GetGameObject().SetActive(false);
        // The object is off by now, so restoring full alpha is not seen, and the label is opaque
        // when it is next switched on.
        if (group) group->SetAlpha(1.0f);
        return;
    }
    if (!group || group->Alpha() == 0.0f) return;
    // Cleared before the fade starts, so a second call during it does not begin another.
    needHide = false;
    const float alpha = group->Alpha();
    Engine::Ref<Engine::CanvasGroup> target(group);
    // The speed equals the starting alpha, so the fade takes one second from any start: from 0.6
    // it falls by 0.6 a second.
    hideFade = GroupTween::Start(
        Ui, alpha, 0.0f, alpha,
        [target](float value) {
            if (Engine::CanvasGroup* alive = target.Get()) alive->SetAlpha(value);
        },
        [this, target] {
            // Switched off before the alpha goes back to 1; the other way round the faded label
            // could flash up.
            GetGameObject().SetActive(false);
            if (Engine::CanvasGroup* alive = target.Get()) alive->SetAlpha(1.0f);
        });
}

Engine::Component* MapItemLabel::CopyTo(Engine::GameObject& target) const
{
    // Only the references set up on the template are taken over. The patrol, selection, elements,
    // subscriptions and tweens belong to the one label and stay behind.
    auto* copy = target.AddComponent<MapItemLabel>();
    copy->pointCaption = pointCaption;
    copy->pointIcon = pointIcon;
    copy->questIcons = questIcons;
    copy->currentMapIcon = currentMapIcon;
    copy->indicator = indicator;
    copy->locationElementPrefab = locationElementPrefab;
    copy->locationsParent = locationsParent;
    copy->buttonPoint = buttonPoint;
    copy->countertSubLocations = countertSubLocations;
    copy->arrowImage = arrowImage;
    copy->canvasGroup = canvasGroup;
    copy->descSublocations = descSublocations;
    copy->needLevelContainer = needLevelContainer;
    copy->needLevelLabel = needLevelLabel;
    copy->maskForIcon = maskForIcon;
    copy->patrolInfoContainer = patrolInfoContainer;
    copy->patrolInfoLabel = patrolInfoLabel;
    return copy;
}

void MapItemLabel::RemapReferences(const Engine::CloneMap& map)
{
    // `locationElementPrefab` is missing here because it is a shared template, not a part of the
    // cloned object.
    pointCaption = map.Remap(pointCaption);
    pointIcon = map.Remap(pointIcon);
    questIcons = map.Remap(questIcons);
    currentMapIcon = map.Remap(currentMapIcon);
    indicator = map.Remap(indicator);
    locationsParent = map.Remap(locationsParent);
    buttonPoint = map.Remap(buttonPoint);
    countertSubLocations = map.Remap(countertSubLocations);
    arrowImage = map.Remap(arrowImage);
    canvasGroup = map.Remap(canvasGroup);
    descSublocations = map.Remap(descSublocations);
    needLevelContainer = map.Remap(needLevelContainer);
    needLevelLabel = map.Remap(needLevelLabel);
    maskForIcon = map.Remap(maskForIcon);
    patrolInfoContainer = map.Remap(patrolInfoContainer);
    patrolInfoLabel = map.Remap(patrolInfoLabel);
}

// ---- MapItemLabel3D ----

void MapItemLabel3D::SetModel(Model model)
{
    currentModel = model;
    // The old label goes even when the model is of the same sort, since the model decides which
    // template is used.
    if (MapItemLabel* existing = label.Get()) Engine::Object::Destroy(&existing->GetGameObject());
    // Without the reset `Label()` could hand back the label that is being destroyed instead of
    // making a new one.
    label.Reset();
    Label();
}

// Makes the label on first request and returns the same one afterwards. Without a model or a
// matching template it gives null, and a later call tries again.
MapItemLabel* MapItemLabel3D::Label()
{
    if (MapItemLabel* existing = label.Get()) return existing;
    if (!currentModel) return nullptr;
    const auto& prefab = currentModel->IsPatrol ? patrolLabelPrefab : labelPrefab;
    if (!prefab) return nullptr;
    label = Engine::Ref<MapItemLabel>(prefab->Instantiate(&GetTransform()).GetComponent<MapItemLabel>());
    return label.Get();
}

Engine::Canvas* MapItemLabel3D::Canvas()
{
    // Looks on this object only, unlike the screen UI, which searches its parents; the result is
    // kept once found.
    if (!canvas) canvas = Engine::Ref<Engine::Canvas>(GetGameObject().GetComponent<Engine::Canvas>());
    return canvas.Get();
}

Engine::Component* MapItemLabel3D::CopyTo(Engine::GameObject& target) const
{
    // The model, label and canvas are not copied, so a clone makes its own label after its own
    // `SetModel`.
    auto* copy = target.AddComponent<MapItemLabel3D>();
    copy->labelPrefab = labelPrefab;
    copy->patrolLabelPrefab = patrolLabelPrefab;
    return copy;
}

} // namespace Game::Rooms::GlobalMap
