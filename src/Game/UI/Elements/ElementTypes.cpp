/*
 * Ties type names used in scene and template data to readers that fill the matching component from
 * its settings. Register hands over each name, mostly with a reader: the longer or shared readers
 * are functions in the unnamed namespace, the rest are lambdas. Links go through Reference or
 * TransformReference, which fail the load when a needed one is missing, while numbers, flags and
 * colours carry a fallback for an absent member. A nested block or list item opened as its own
 * settings object must have all its members read before its RejectUnread call, which refuses
 * whatever is left over.
 */
#include "Game/UI/Elements/ElementTypes.h"

#include "Engine/Scenes/ComponentTypes.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiComponentTypes.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/LayoutElement.h"
#include "Game/UI/Elements/Boosters/BoosterCardSides.h"
#include "Game/UI/Elements/Boosters/BoosterChargesButton.h"
#include "Game/UI/Elements/Cards/CardMenuViews.h"
#include "Game/UI/Elements/Cards/CardView.h"
#include "Game/UI/Elements/Cards/PointerRelay.h"
#include "Game/UI/Elements/Flights/FlyingObject.h"
#include "Game/UI/Elements/Images/ChangesImages.h"
#include "Game/UI/Elements/Images/ExImage.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Game/UI/Elements/Progress/CharacterProgressbar.h"
#include "Game/UI/Elements/Progress/CommonProgressbarView.h"
#include "Game/UI/Elements/Progress/ExtraFiller1.h"
#include "Game/UI/Elements/Progress/ProgressPanels.h"
#include "Game/UI/Elements/Progress/SimpleProgressbarView.h"
#include "Game/UI/Elements/Rewards/AnimationRewards.h"
#include "Game/UI/Elements/Rewards/ResourceView.h"
#include "Game/UI/Elements/Rewards/RewardView.h"
#include "Game/UI/Elements/Speech/CharacterQuestIconPanel.h"
#include "Game/UI/Elements/Stats/CharacterInfoDialogRows.h"
#include "Game/UI/Elements/Stats/StatItem.h"
#include "Game/UI/Elements/Speech/ObjectSpeechManager.h"

namespace Game::Elements::ElementTypes {

using Engine::ComponentSettings;

namespace {

// A reference the element cannot work without (`needed`), or one of an optional part whose flag is off.
template <class T>
Engine::Ref<T> Reference(const ComponentSettings& s, std::string_view member, bool needed = true)
{
    T* found = s.ComponentRef<T>(member);
    // Null passes only when `needed` is false, and the field then holds an empty Ref. With
    // `hasGlow` false and no `glow`, the caller gets an empty Ref; with `hasGlow` true and no
    // `glow`, the load fails here and names `glow`.
    if (needed && !found) s.Fail(member, "a required reference is missing");
    return Engine::Ref<T>(found);
}

// An object's transform, by the object reference's rules.
Engine::Ref<Engine::Transform> TransformReference(const ComponentSettings& s, std::string_view member,
                                                  bool needed = true)
{
    // The data links a whole object, not a component, so the member is looked up as an object and
    // its transform is taken afterwards.
    Engine::GameObject* found = s.ObjectRef(member);
    if (needed && !found) s.Fail(member, "a required reference is missing");
    // An optional link may be null here, and GetTransform can't be called through a null pointer,
    // so the test has to stay even though needed links were checked above.
    return Engine::Ref<Engine::Transform>(found ? &found->GetTransform() : nullptr);
}

// An absent member gives an empty list, and anything other than an array fails the load. The
// curves keep the order of the data.
std::vector<Engine::AnimationCurve> ReadCurves(const ComponentSettings& s, std::string_view member)
{
    std::vector<Engine::AnimationCurve> curves;
    const nlohmann::json* list = s.Find(member);
    if (!list) return curves;
    if (!list->is_array()) s.Fail(member, "expected a list of curves");
    // The index goes into the place handed to the curve parser, so that an error can point at one
    // entry: the second of three x curves is reported under the place of `xAnimationCurves`
    // followed by `[1]`.
    for (std::size_t i = 0; i < list->size(); ++i)
        curves.push_back(
            Engine::AnimationCurve::FromJson((*list)[i], s.PlaceOf(member) + "[" + std::to_string(i) + "]"));
    return curves;
}

// Shared by FlyingObject, FlyingReward and FlyingCharge, whose readers pass their own component as
// the base. A setting added here therefore becomes available to all three types at once.
void ReadFlyingObject(FlyingObject& flying, const ComponentSettings& s)
{
    flying.animator = Reference<Engine::Animator>(s, "animator");
    flying.xCurveFactor = s.Float("xCurveFactor", flying.xCurveFactor);
    // Both curve lists are assigned whole, so an absent member leaves an empty list. The numbers
    // and the flag around them behave differently: an absent one keeps the value the field already
    // has.
    flying.xAnimationCurves = ReadCurves(s, "xAnimationCurves");
    flying.yAnimationCurves = ReadCurves(s, "yAnimationCurves");
    flying.useYSpeed = s.Bool("useYSpeed", flying.useYSpeed);
    flying.ySpeed = s.Float("ySpeed", flying.ySpeed);
}

// Both levels are optional: without the block the setting keeps its default `flip`, and a block
// without `flip` gives the same result.
FlyingChargeTypes::StateSetting ReadStateSetting(const ComponentSettings& s, std::string_view member)
{
    FlyingChargeTypes::StateSetting setting;
    if (const auto nested = s.Nested(member)) {
        setting.flip = nested->Vec3("flip", setting.flip);
        // The nested block is a settings object of its own, so it needs its own check. It must
        // come after the last read; a member read below it would still count as unread and be
        // refused.
        nested->RejectUnread();
    }
    return setting;
}

// No link here hangs on a flag, unlike in ReadProgressbar: a template must give the filler, the
// extra filler, the blackout object and the label.
void ReadCommonProgressbar(CommonProgressbarView& view, const ComponentSettings& s)
{
    CommonProgressbarView::Parts& p = view.GetParts();
    p.filler = Reference<Engine::Image>(s, "filler");
    p.extraFiller = Reference<Engine::Image>(s, "extraFiller");
    p.extraBlackout = TransformReference(s, "extraBlackout");
    p.maxLabel = Reference<Engine::Text>(s, "maxLabel");
    // The sprites are stored as plain strings; nothing is looked up or loaded while the settings
    // are read.
    p.defaultFillerSpriteStr = s.String("defaultFillerSpriteStr");
    p.upgradePossibleFillerSpriteStr = s.String("upgradePossibleFillerSpriteStr");
}

void ReadCommonProgressbarPanel(CommonProgressbarPanelView& view, const ComponentSettings& s)
{
    CommonProgressbarPanelView::Parts& p = view.GetParts();
    // The panel links to the bar as a separate component, which has its own entry and reader, so
    // none of the bar's own settings belong in the panel's.
    p.progressbarView = Reference<CommonProgressbarView>(s, "progressbarView");
    p.amountTextContainer = Reference<Engine::RectTransform>(s, "amountTextContainer");
    p.amountText = Reference<Engine::Text>(s, "amountText");
    p.defaultAmountTextColor = s.ColorValue("defaultAmountTextColor", p.defaultAmountTextColor);
    p.upgradePossibleAmountTextColor = s.ColorValue("upgradePossibleAmountTextColor", p.upgradePossibleAmountTextColor);
}

// Each optional part has a flag and a link, and the flag decides whether the link is required. The
// flag must be read first, because the Reference call takes it from the field just written; in the
// other order it would see the old value.
void ReadProgressbar(SimpleProgressbarView& view, const ComponentSettings& s)
{
    SimpleProgressbarView::Parts& p = view.GetParts();
    p.filler = Reference<Engine::Image>(s, "filler");
    p.useCustomUpgradePossibleFillerSprite = s.Bool("useCustomUpgradePossibleFillerSprite", false);
    p.customUpgradePossibleFillerSpriteStr = s.String("customUpgradePossibleFillerSpriteStr");
    p.hasExtraFiller1 = s.Bool("hasExtraFiller1", false);
    // The link is read even when the flag is off. One that the data still gives is then kept in
    // the field and counts as read, so a non-empty Ref doesn't prove that the part is switched on.
    p.extraFiller1 = Reference<ExtraFiller1>(s, "extraFiller1", p.hasExtraFiller1);
    p.hasText = s.Bool("hasText", false);
    p.text = Reference<Engine::Text>(s, "text", p.hasText);
    p.usePercentForText = s.Bool("usePercentForText", false);
    p.useTextColor = s.Bool("useTextColor", false);
    // Colours are read whatever `useTextColor` says, and an absent one keeps the field's initial
    // value. The same holds for the icon colours below and `useTextIconColor`.
    p.defaultTextColor = s.ColorValue("defaultTextColor", p.defaultTextColor);
    p.upgradeTextColor = s.ColorValue("upgradeTextColor", p.upgradeTextColor);
    p.hasTextIcon = s.Bool("hasTextIcon", false);
    p.textIcon = Reference<Engine::Image>(s, "textIcon", p.hasTextIcon);
    p.useTextIconColor = s.Bool("useTextIconColor", false);
    p.defaultTextIconColor = s.ColorValue("defaultTextIconColor", p.defaultTextIconColor);
    p.upgradeTextIconColor = s.ColorValue("upgradeTextIconColor", p.upgradeTextIconColor);
    p.hasGlow = s.Bool("hasGlow", false);
    p.glow = Reference<Engine::Image>(s, "glow", p.hasGlow);
}

// Fills the parts of a card in one pass, and the links fall into three groups: those always
// required, those required when their flag is on, and those passed `false`, which may be missing
// whatever a flag says. Before changing a link's group, check the templates, since making one
// required fails the load of each card that lacks it.
void ReadCardView(CardView& view, const ComponentSettings& s)
{
    CardView::Parts& p = view.GetParts();
    using Engine::Image;
    using Engine::RectTransform;
    using Engine::Text;
    p.hasLayoutElement = s.Bool("hasLayoutElement", false);
    p.layoutElement = Reference<Engine::LayoutElement>(s, "layoutElement", p.hasLayoutElement);
    p.canvasGroup = Reference<Engine::CanvasGroup>(s, "canvasGroup");
    p.button = Reference<Engine::Button>(s, "button");
    p.icon = Reference<Image>(s, "icon");
    p.hasLockedIconBg = s.Bool("hasLockedIconBg", false);
    p.lockedIconBg = TransformReference(s, "lockedIconBg", p.hasLockedIconBg);
    p.lockedIconOverlay = TransformReference(s, "lockedIconOverlay");
    p.extraIconFiller = Reference<Image>(s, "extraIconFiller");
    p.lockImage = Reference<Image>(s, "lockImage");
    p.hasIconFrame = s.Bool("hasIconFrame", false);
    p.iconFrame = Reference<Image>(s, "iconFrame", p.hasIconFrame);
    p.defaultIconFrameAlpha = s.Float("defaultIconFrameAlpha", p.defaultIconFrameAlpha);
    p.lockedIconFrameAlpha = s.Float("lockedIconFrameAlpha", p.lockedIconFrameAlpha);
    p.headerPanel = TransformReference(s, "headerPanel");
    p.starsContainer = TransformReference(s, "starsContainer");
    p.starsText = Reference<Text>(s, "starsText");
    p.levelText = Reference<Text>(s, "levelText");
    p.hasLevelShortText = s.Bool("hasLevelShortText", false);
    p.levelShortText = Reference<Text>(s, "levelShortText", p.hasLevelShortText);
    p.hasNameText = s.Bool("hasNameText", false);
    p.nameText = Reference<Text>(s, "nameText", p.hasNameText);
    // This flag doesn't decide what is required: the container and the text must be given even
    // when it is off, and the image may be missing even when it is on.
    p.hasNotifications = s.Bool("hasNotifications", false);
    p.notificationsContainer = TransformReference(s, "notificationsContainer");
    p.notificationsImage = Reference<Image>(s, "notificationsImage", false);
    p.notificationsText = Reference<Text>(s, "notificationsText");
    p.hasNotifications2Image = s.Bool("hasNotifications2Image", false);
    p.notifications2Image = Reference<Image>(s, "notifications2Image", false);
    p.openPossibleText = Reference<Text>(s, "openPossibleText");
    p.openPossibleIcon = Reference<Image>(s, "openPossibleIcon");
    p.hasOpenPossible2Icon = s.Bool("hasOpenPossible2Icon", false);
    p.openPossible2Icon = Reference<Image>(s, "openPossible2Icon", false);
    p.progressPanelBg = Reference<Image>(s, "progressPanelBg");
    p.progressbarView = Reference<SimpleProgressbarView>(s, "progressbarView");
    p.hasProgressbar2 = s.Bool("hasProgressbar2", false);
    p.progressbar2Filler = Reference<RectTransform>(s, "progressbar2Filler", p.hasProgressbar2);
    p.progressbarDelimiters = Reference<ProgressbarDelimiters>(s, "progressbarDelimiters");
    p.progressbarDelimitersArea = Reference<RectTransform>(s, "progressbarDelimitersArea");
    p.progressTopPanel = TransformReference(s, "progressTopPanel");
    p.progressBottomPanel = TransformReference(s, "progressBottomPanel");
    p.progressBottomPanelBg = TransformReference(s, "progressBottomPanelBg");
    // Initializers in braces are evaluated from left to right, so the spacers are read in the
    // order of their numbers and the array position is the number less one:
    // `progressBottomSpacer3` lands at index 2.
    p.progressBottomSpacers = {TransformReference(s, "progressBottomSpacer1"),
                               TransformReference(s, "progressBottomSpacer2"),
                               TransformReference(s, "progressBottomSpacer3")};
    p.progressCardsIcon = Reference<Image>(s, "progressCardsIcon");
    p.progressTimePanel = TransformReference(s, "progressTimePanel");
    p.progressTimeText = Reference<Text>(s, "progressTimeText");
    // Optional without a flag of its own, so an empty Ref is the only sign that the card has no
    // such container.
    p.progressFillerContainer = Reference<RectTransform>(s, "progressFillerContainer", false);
    // An absent list adds nothing and is no error, but a value that isn't an array fails the load,
    // even a single reference written without brackets.
    if (const nlohmann::json* list = s.Find("adjustableToProgressFillerContainer")) {
        if (!list->is_array()) s.Fail("adjustableToProgressFillerContainer", "expected a list of references");
        for (std::size_t i = 0; i < list->size(); ++i) {
            // List items have no member name to look up, so each is resolved from its JSON value
            // along with a place built from the index. The first item is reported under the list's
            // place followed by `[0]`.
            auto* rect = s.ResolveComponentAs<RectTransform>(
                (*list)[i], s.PlaceOf("adjustableToProgressFillerContainer") + "[" + std::to_string(i) + "]");
            p.adjustableToProgressFillerContainer.emplace_back(rect);
        }
    }
    p.deltaWidthAdjustableToProgressFillerContainer = s.Float("deltaWidthAdjustableToProgressFillerContainer", 0.0f);
    p.healButton = Reference<Engine::Button>(s, "healButton");
    p.hasIconBlackout = s.Bool("hasIconBlackout", false);
    p.iconBlackout = TransformReference(s, "iconBlackout", p.hasIconBlackout);
    p.iconBlackoutMaterial = s.String("iconBlackoutMaterial");
    // One flag governs two links: when it is on, both the container and the background must be
    // given.
    p.hasPassiveIndicator = s.Bool("hasPassiveIndicator", false);
    p.passiveIndicatorContainer = TransformReference(s, "passiveIndicatorContainer", p.hasPassiveIndicator);
    p.passiveIndicatorBg = Reference<Image>(s, "passiveIndicatorBg", p.hasPassiveIndicator);
    p.nearlyOpenPossibleTextColor = s.ColorValue("nearlyOpenPossibleTextColor", p.nearlyOpenPossibleTextColor);
    p.fullyOpenPossibleTextColor = s.ColorValue("fullyOpenPossibleTextColor", p.fullyOpenPossibleTextColor);
    p.defaultProgressPanelBgColor = s.ColorValue("defaultProgressPanelBgColor", p.defaultProgressPanelBgColor);
    p.lockedProgressPanelBgColor = s.ColorValue("lockedProgressPanelBgColor", p.lockedProgressPanelBgColor);
    // This flag only says whether the upgrade colour applies; the colour itself is read either
    // way, so giving it with the flag off isn't refused as an unread setting.
    p.hasUpgradeProgressPanelBgColor = s.Bool("hasUpgradeProgressPanelBgColor", false);
    p.upgradeProgressPanelBgColor = s.ColorValue("upgradeProgressPanelBgColor", p.upgradeProgressPanelBgColor);
    p.disabledMaterial = s.String("disabledMaterial");
}

} // namespace

// The string is the key that the data uses, and the template argument is the component type it
// stands for. The keys below all differ, so no entry replaces another within one call. The readers
// capture nothing and work only on the component and settings passed to them, so they can outlive
// this call.
void Register(Engine::ComponentTypes& types)
{
    types.Register<ExImage>("ExImage", [](ExImage& image, const ComponentSettings& s) {
        // The image's own settings are read by the engine's reader, and only the two extra members
        // are handled here. Without this call the ordinary image settings would stay unread.
        Engine::ReadImage(image, s);
        // The asset name is passed on even when the flag is false, so the component gets both
        // values in one call and decides itself what to do with them.
        image.SetInitFromAssetBundles(s.Bool("initFromAssetBundles", false), s.String("assetName"));
    });
    types.Register<ChangesImages>("ChangesImages", [](ChangesImages& cycler, const ComponentSettings& s) {
        // The component's present time serves as the fallback, so an absent `time` sets the same
        // value again and the default stays in one place, the class.
        cycler.SetTime(s.Float("time", cycler.Time()));
    });
    types.Register<ExtraFiller1>("ExtraFiller1", [](ExtraFiller1& filler, const ComponentSettings& s) {
        filler.SetDuration(s.Float("duration", filler.Duration()));
    });
    types.Register<SimpleProgressbarView>("SimpleProgressbarView", ReadProgressbar);
    types.Register<CardView>("CardView", ReadCardView);
    // Registered without a reader, since the relay's two callbacks are set in code and there is
    // nothing to read from data.
    types.Register<PointerRelay>("PointerRelay");
    types.Register<CardMenuView>("CardMenuView", [](CardMenuView& view, const ComponentSettings& s) {
        CardMenuView::Parts& p = view.GetParts();
        p.healButton = Reference<Engine::Button>(s, "healButton");
        p.healButtonText = Reference<Engine::Text>(s, "healButtonText");
        p.selectButton = Reference<Engine::Button>(s, "selectButton");
        p.selectButtonText = Reference<Engine::Text>(s, "selectButtonText");
        p.unselectButton = Reference<Engine::Button>(s, "unselectButton");
        p.unselectButtonText = Reference<Engine::Text>(s, "unselectButtonText");
        // The debug pair is required like the other buttons, so a menu template has to carry it in
        // order to load.
        p.debugUnhealButton = Reference<Engine::Button>(s, "debugUnhealButton");
        p.debugUnhealButtonText = Reference<Engine::Text>(s, "debugUnhealButtonText");
    });
    types.Register<MemberCardView>("MemberCardView", [](MemberCardView& view, const ComponentSettings& s) {
        MemberCardView::Parts& p = view.GetParts();
        // The one optional link of this component. There is no flag beside it, so code that uses
        // it has to test the Ref itself.
        p.layoutElement = Reference<Engine::LayoutElement>(s, "layoutElement", false);
        p.cardView = Reference<CardView>(s, "cardView");
        p.emptyCardView = TransformReference(s, "emptyCardView");
        p.emptyCardViewButton = Reference<Engine::Button>(s, "emptyCardViewButton");
        p.emptyCardViewText = Reference<Engine::Text>(s, "emptyCardViewText");
    });
    types.Register<SkillCardScript>("SkillCardScript", [](SkillCardScript& view, const ComponentSettings& s) {
        SkillCardScript::Parts& p = view.GetParts();
        p.avatar = Reference<Engine::Image>(s, "avatar");
        p.progressbarFiller = Reference<Engine::Image>(s, "progressbarFiller");
        p.progressbarText = Reference<Engine::Text>(s, "progressbarText");
        p.progressPanel = Reference<SimpleProgressbarView>(s, "progressPanel");
        p.icon = Reference<Engine::Image>(s, "icon");
        p.upgrade1Icon = TransformReference(s, "upgrade1Icon");
        p.upgrade2Icon = TransformReference(s, "upgrade2Icon");
        p.glow = Reference<Engine::Image>(s, "glow");
        p.levelText = Reference<Engine::Text>(s, "levelText");
        // The two text colours fall back to the field's defaults, while the sprites below are read
        // as strings without a fallback passed from here.
        p.fullBarText = s.ColorValue("fullBarText", p.fullBarText);
        p.notFullBarText = s.ColorValue("notFullBarText", p.notFullBarText);
        p.fullBarSprite = s.String("fullBarSprite");
        p.notFullBarSprite = s.String("notFullBarSprite");
    });
    types.Register<CommonProgressbarView>("CommonProgressbarView", ReadCommonProgressbar);
    types.Register<CommonProgressbarPanelView>("CommonProgressbarPanelView", ReadCommonProgressbarPanel);
    types.Register<ProgressbarDelimiters>(
        "ProgressbarDelimiters", [](ProgressbarDelimiters& view, const ComponentSettings& s) {
            // The link is typed by the common layout class, so the data may point at any layout
            // derived from it. The null check follows the same rule as Reference with `needed` on.
            Engine::HorizontalOrVerticalLayout* container =
                s.ComponentRef<Engine::HorizontalOrVerticalLayout>("delimitersContainer");
            if (!container) s.Fail("delimitersContainer", "a required reference is missing");
            view.delimitersContainer = Engine::Ref<Engine::HorizontalOrVerticalLayout>(container);
        });
    types.Register<LevelProgressPanel>("LevelProgressPanel", [](LevelProgressPanel& view, const ComponentSettings& s) {
        LevelProgressPanel::Parts& p = view.GetParts();
        p.titleText = Reference<Engine::Text>(s, "titleText");
        p.levelText = Reference<Engine::Text>(s, "levelText");
        // The progress views form a chain: this panel links to a CommonProgressbarPanelView, which
        // links to a CommonProgressbarView, which links to the filler images. Each step is a
        // separate component with its own required links.
        p.progressbarPanelView = Reference<CommonProgressbarPanelView>(s, "progressbarPanelView");
    });
    types.Register<StarsProgressPanel>("StarsProgressPanel", [](StarsProgressPanel& view, const ComponentSettings& s) {
        StarsProgressPanel::Parts& p = view.GetParts();
        p.avatar = Reference<Engine::Image>(s, "avatar");
        p.progressbarPanelView = Reference<CommonProgressbarPanelView>(s, "progressbarPanelView");
        p.notification = TransformReference(s, "notification");
    });
    types.Register<CharacterSpeechPanel>("CharacterSpeechPanel",
                                         [](CharacterSpeechPanel& panel, const ComponentSettings& s) {
                                             panel.text = Reference<Engine::Text>(s, "text");
                                         });
    types.Register<CharacterSpeechPanelPool>("CharacterSpeechPanelPool",
                                             [](CharacterSpeechPanelPool& pool, const ComponentSettings& s) {
                                                 // The prototype is linked by its
                                                 // CharacterSpeechPanel component, so the object that
                                                 // the data points at must carry one; that panel in
                                                 // turn requires its text.
                                                 pool.prototype = Reference<CharacterSpeechPanel>(s, "prototype");
                                                 pool.itemsContainer = TransformReference(s, "itemsContainer");
                                             });
    types.Register<ObjectSpeechManager>(
        "ObjectSpeechManager", [](ObjectSpeechManager& manager, const ComponentSettings& s) {
            manager.characterSpeechPanelPool = Reference<CharacterSpeechPanelPool>(s, "characterSpeechPanelPool");
        });
    types.Register<CharacterQuestIconPanel>("CharacterQuestIconPanel",
                                            [](CharacterQuestIconPanel& panel, const ComponentSettings& s) {
                                                panel.icon = Reference<Engine::Image>(s, "icon");
                                                panel.textContainer = TransformReference(s, "textContainer");
                                                panel.text = Reference<Engine::Text>(s, "text");
                                            });
    types.Register<BoosterCardBackSide>(
        "BoosterCardBackSide", [](BoosterCardBackSide& view, const ComponentSettings& s) {
            // No flags here: a template must give all the containers and icons, including those
            // for variants that a particular card doesn't show.
            BoosterCardBackSide::Parts& p = view.GetParts();
            p.defaultContainer = Reference<Engine::RectTransform>(s, "defaultContainer");
            p.defaultIcon = Reference<Engine::Image>(s, "defaultIcon");
            p.case1Container = Reference<Engine::RectTransform>(s, "case1Container");
            p.moneyIcon = Reference<Engine::Image>(s, "moneyIcon");
            p.petFragmentIcon = Reference<Engine::Image>(s, "petFragmentIcon");
            p.onyraContainer = Reference<Engine::RectTransform>(s, "onyraContainer");
        });
    types.Register<BoosterChargeView>("BoosterChargeView", [](BoosterChargeView& view, const ComponentSettings& s) {
        view.icon = Reference<Engine::Image>(s, "icon");
        view.disabledMaterial = s.String("disabledMaterial");
    });
    types.Register<BoosterChargesButton>(
        "BoosterChargesButton", [](BoosterChargesButton& view, const ComponentSettings& s) {
            BoosterChargesButton::Parts& p = view.GetParts();
            p.button = Reference<Engine::Button>(s, "button");
            p.icon = Reference<Engine::Image>(s, "icon");
            p.text = Reference<Engine::Text>(s, "text");
            p.alert = Reference<Engine::Image>(s, "alert");
            p.hasChargesTextColor = s.ColorValue("hasChargesTextColor", p.hasChargesTextColor);
            p.noChargesTextColor = s.ColorValue("noChargesTextColor", p.noChargesTextColor);
        });
    // The key is `Reward`, not the class name RewardView. Data refers to the key, so renaming it
    // to match the class would leave existing descriptions without a known type.
    types.Register<RewardView>("Reward", [](RewardView& view, const ComponentSettings& s) {
        view.button = Reference<Engine::Button>(s, "button");
        view.icon = Reference<Engine::Image>(s, "icon");
        view.nameText = Reference<Engine::Text>(s, "nameText");
    });
    types.Register<ResourceView>("ResourceView", [](ResourceView& view, const ComponentSettings& s) {
        view.icon = Reference<Engine::Image>(s, "icon");
        view.amount = Reference<Engine::Text>(s, "amount");
    });
    types.Register<AnimationReward>("AnimationReward", [](AnimationReward& reward, const ComponentSettings& s) {
        reward.icon = Reference<Engine::Image>(s, "icon");
    });
    types.Register<AnimationRewards>("AnimationRewards", [](AnimationRewards& rewards, const ComponentSettings& s) {
        rewards.animator = Reference<Engine::Animator>(s, "animator");
        rewards.content = Reference<Engine::RectTransform>(s, "content");
        if (const nlohmann::json* list = s.Find("animInfoArr")) {
            if (!list->is_array()) s.Fail("animInfoArr", "expected a list of animations");
            for (std::size_t i = 0; i < list->size(); ++i) {
                // Each entry is opened as a settings object with its own place, so a bad member in
                // the second animation is reported under the list's place followed by `[1]`.
                const Engine::ComponentSettings info =
                    s.At((*list)[i], s.PlaceOf("animInfoArr") + "[" + std::to_string(i) + "]");
                // An absent number becomes 0 instead of failing the load: an entry that gives only
                // `animNumber` 2 is stored as {2, 0}. Entries are appended in data order.
                rewards.animInfoArr.push_back({info.Int("animNumber", 0), info.Int("animVariantsCount", 0)});
                // Both numbers have been read by now, so whatever remains is a member the entry
                // doesn't know, such as a misspelt name that would otherwise pass silently as 0.
                info.RejectUnread();
            }
        }
    });
    types.Register<CharacterProgressbar>("CharacterProgressbar",
                                         [](CharacterProgressbar& bar, const ComponentSettings& s) {
                                             bar.background = Reference<Engine::Image>(s, "background");
                                             bar.barMask = Reference<Engine::RectTransform>(s, "barMask");
                                             bar.barBackground = Reference<Engine::Image>(s, "barBackground");
                                             bar.extraFiller = Reference<Engine::RectTransform>(s, "extraFiller");
                                             bar.barItems = Reference<Engine::RectTransform>(s, "barItems");
                                             // Colour and width may be left out and then keep the
                                             // bar's defaults; the five links above may not.
                                             bar.separatorColor = s.ColorValue("separatorColor", bar.separatorColor);
                                             bar.separatorWidth = s.Float("separatorWidth", bar.separatorWidth);
                                         });
    types.Register<FlyingObject>("FlyingObject", ReadFlyingObject);
    types.Register<FlyingReward>("FlyingReward", [](FlyingReward& flying, const ComponentSettings& s) {
        // The shared flight settings come from the common reader, so a FlyingReward needs an
        // animator as well as its own icon.
        ReadFlyingObject(flying, s);
        flying.icon = Reference<Engine::Image>(s, "icon");
    });
    types.Register<FlyingCharge>("FlyingCharge", [](FlyingCharge& flying, const ComponentSettings& s) {
        ReadFlyingObject(flying, s);
        if (const nlohmann::json* list = s.Find("particleSystemSettings")) {
            if (!list->is_array()) s.Fail("particleSystemSettings", "expected a list of particle settings");
            for (std::size_t i = 0; i < list->size(); ++i) {
                const ComponentSettings item =
                    s.At((*list)[i], s.PlaceOf("particleSystemSettings") + "[" + std::to_string(i) + "]");
                // The three values fill the entry by position, so their order must follow the
                // order of the struct's fields. The renderer is required in each entry, but either
                // state block may be left out. Links are read through `item`, not `s`, because the
                // members belong to the entry.
                flying.particleSystemSettings.push_back(
                    {Reference<Engine::ParticleSystemRenderer>(item, "particleSystemRenderer"),
                     ReadStateSetting(item, "upStateSetting"), ReadStateSetting(item, "downStateSetting")});
                // This covers the entry's own members only; the two state blocks were already
                // checked inside ReadStateSetting.
                item.RejectUnread();
            }
        }
        // All four containers are required, whichever of them a given charge uses, and the
        // prefixed member names must match the data letter for letter.
        flying.deathEffectsContainer = TransformReference(s, "deathEffectsContainer");
        flying.turquoise_deathEffectsContainer = TransformReference(s, "turquoise_deathEffectsContainer");
        flying.purple_deathEffectsContainer = TransformReference(s, "purple_deathEffectsContainer");
        flying.gold_deathEffectsContainer = TransformReference(s, "gold_deathEffectsContainer");
    });
    types.Register<StatItem>("StatItem", [](StatItem& row, const ComponentSettings& s) {
        row.value1Text = Reference<Engine::Text>(s, "value1Text");
        row.value2Text = Reference<Engine::Text>(s, "value2Text");
        row.value3Text = Reference<Engine::Text>(s, "value3Text");
        row.value4Text = Reference<Engine::Text>(s, "value4Text");
        // Each pair joins a member name to the settings block it fills, so both blocks share one
        // body. std::pair turns the literals into plain character pointers; this gives both pairs
        // the same type despite names of different length, as a braced list in a range-for needs.
        // The second half is a pointer, so writes reach the row and not a copy.
        for (auto [member, settings] : {std::pair{"defaultTextSettings", &row.defaultTextSettings},
                                        std::pair{"highlightedTextSettings", &row.highlightedTextSettings}}) {
            const auto nested = s.Nested(member);
            // A missing block keeps the row's defaults and moves on to the next, so giving only
            // `highlightedTextSettings` still works. A block that gives only `color` keeps the
            // default font size.
            if (!nested) continue;
            settings->color = nested->ColorValue("color", settings->color);
            settings->fontSize = nested->Float("fontSize", settings->fontSize);
            nested->RejectUnread();
        }
    });
    types.Register<CharacterInfoDialogStatView>(
        "CharacterInfoDialogStatView", [](CharacterInfoDialogStatView& row, const ComponentSettings& s) {
            row.titleText = Reference<Engine::Text>(s, "titleText");
            row.valueText = Reference<Engine::Text>(s, "valueText");
            // Each colour falls back separately, so a template can override just the increased one
            // and keep the other two defaults.
            row.defaultValueColor = s.ColorValue("defaultValueColor", row.defaultValueColor);
            row.increasedValueColor = s.ColorValue("increasedValueColor", row.increasedValueColor);
            row.decreasedValueColor = s.ColorValue("decreasedValueColor", row.decreasedValueColor);
        });
    types.Register<CharacterInfoDialogStateView>(
        "CharacterInfoDialogStateView", [](CharacterInfoDialogStateView& row, const ComponentSettings& s) {
            row.nameText = Reference<Engine::Text>(s, "nameText");
            row.icon = Reference<Engine::Image>(s, "icon");
            // The counter's container is linked as an object and its text as a component; both are
            // required, even for a row that shows no count.
            row.countTextContainer = TransformReference(s, "countTextContainer");
            row.countText = Reference<Engine::Text>(s, "countText");
            row.descriptionText = Reference<Engine::Text>(s, "descriptionText");
            row.statsText = Reference<Engine::Text>(s, "statsText");
            row.delimiter = Reference<Engine::Image>(s, "delimiter");
        });
    types.Register<StarView>("StarView", [](StarView& view, const ComponentSettings& s) {
        view.icon = Reference<Engine::Image>(s, "icon");
    });
}

} // namespace Game::Elements::ElementTypes
