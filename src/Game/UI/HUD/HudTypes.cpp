/*
 * Fills the HUD's view components from their scene settings. Register pairs a type name with a
 * callback for each view; the callback wraps the settings in a Needs, looks up references by
 * member name and writes them into the view's fields or into the Parts struct that GetParts hands
 * out. A required reference that is missing goes to Fail together with the member's name, so the
 * report points at the exact setting.
 */
#include "Game/UI/HUD/HudTypes.h"

#include <array>
#include <string>
#include <string_view>

#include "Engine/Animation/Animator.h"
#include "Engine/Scenes/ComponentTypes.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/UI/HUD/HUD.h"
#include "Game/UI/HUD/HUDButton.h"
#include "Game/UI/HUD/HudProgress.h"
#include "Game/UI/HUD/NotificationCards.h"
#include "Game/UI/HUD/NotificationCurtain.h"
#include "Game/UI/HUD/UserInfoPanel.h"

namespace Game::HUD::HudTypes {

using Engine::ComponentSettings;

namespace {

// The references of one view's settings: each is required unless marked optional.
class Needs {
public:
    // Keeps only a reference to the settings, so a Needs must not outlive the callback that
    // received them; here it is a local of the callback or a temporary within one statement.
    explicit Needs(const ComponentSettings& settings) : s(settings) {}

    // Looks up a component of type T under the member's name. An absent one is reported only when
    // required; an optional one comes back as an empty Ref, which the view has to test with Get()
    // before use. T must be written out at each call, since no argument lets the compiler deduce
    // it.
    template <class T>
    Engine::Ref<T> Component(std::string_view member, bool required = true) const
    {
        T* found = s.ComponentRef<T>(member);
        if (required && !found) s.Fail(member, "a required reference is missing");
        return Engine::Ref<T>(found);
    }
    // The same rule for settings that name a whole game object rather than one of its components.
    Engine::Ref<Engine::GameObject> Object(std::string_view member, bool required = true) const
    {
        Engine::GameObject* found = s.ObjectRef(member);
        if (required && !found) s.Fail(member, "a required reference is missing");
        return Engine::Ref<Engine::GameObject>(found);
    }
    // The setting names an object, but the view gets its Transform. The lookup goes through
    // Object, so a missing required holder is reported there, and the null test below keeps an
    // absent optional one from being dereferenced.
    Engine::Ref<Engine::Transform> Holder(std::string_view member, bool required = true) const
    {
        Engine::GameObject* found = Object(member, required).Get();
        return Engine::Ref<Engine::Transform>(found ? &found->GetTransform() : nullptr);
    }

private:
    const ComponentSettings& s;
};

} // namespace

// The quoted member names are keys of the scene descriptions, not C++ names: a field can be
// renamed freely while its string stays, but a changed string needs the descriptions changed too.
// Take each GetParts result as a reference, since a copy would be filled and then thrown away.
void Register(Engine::ComponentTypes& types)
{
    types.Register<HUDButton>("HUDButton", [](HUDButton& view, const ComponentSettings& s) {
        const Needs needs(s);
        HUDButton::Parts& p = view.GetParts();
        p.label = needs.Component<Engine::Text>("label");
        p.button = needs.Component<Engine::Button>("button");
        p.icon = needs.Component<Engine::Image>("icon");
        p.indicatorContainer = needs.Holder("indicatorContainer");
        p.indicatorIcon = needs.Component<Elements::ExImage>("indicatorIcon");
        p.indicatorText = needs.Holder("indicatorText");
        p.newTextContainer = needs.Holder("newTextContainer");
        p.newText = needs.Component<Engine::Text>("newText");
        p.disableIcon = needs.Object("disableIcon");
        // A plain string, not a reference: it does not pass through Needs, so an empty name is not
        // reported here.
        p.animationName = s.String("animationName");
    });
    types.Register<MiniMapButton>("MiniMapButton", [](MiniMapButton& view, const ComponentSettings& s) {
        // With a single reference to fill, a temporary Needs is enough; it lives until the end of
        // the statement, past the lookup.
        view.button = Needs(s).Component<Engine::Button>("button");
    });
    types.Register<UserInfoPanel>("UserInfoPanel", [](UserInfoPanel& view, const ComponentSettings& s) {
        const Needs needs(s);
        UserInfoPanel::Parts& p = view.GetParts();
        p.button = needs.Component<Engine::Button>("button");
        p.avatar = needs.Component<Engine::Image>("avatar");
        p.levelText = needs.Component<Engine::Text>("levelText");
        p.expProgressbar = needs.Component<Elements::SimpleProgressbarView>("expProgressbar");
    });
    types.Register<HudQuestInfo>("HudQuestInfo", [](HudQuestInfo& view, const ComponentSettings& s) {
        const Needs needs(s);
        HudQuestInfo::Parts& p = view.GetParts();
        p.imageIcon = needs.Component<Elements::ExImage>("imageIcon");
        p.progressLabel = needs.Component<Engine::Text>("progressLabel");
        p.container = needs.Object("container");
        p.button = needs.Component<Engine::Button>("button");
    });
    types.Register<HudPatrolProgress>("HudPatrolProgress", [](HudPatrolProgress& view, const ComponentSettings& s) {
        const Needs needs(s);
        HudPatrolProgress::Parts& p = view.GetParts();
        p.progressImage = needs.Component<Elements::ExImage>("progressImage");
        p.progressLabel = needs.Component<Engine::Text>("progressLabel");
    });
    // CopyTo copies this view's Parts whole and RemapReferences then remaps the references one at
    // a time. A reference added here needs its own Remap line there, or a clone would go on
    // pointing at the original's object.
    types.Register<NotificationQuestInfo>(
        "NotificationQuestInfo", [](NotificationQuestInfo& view, const ComponentSettings& s) {
            const Needs needs(s);
            NotificationQuestInfo::Parts& p = view.GetParts();
            p.subTaskIcon = needs.Component<Elements::ExImage>("subTaskIcon");
            p.questDescLabel = needs.Component<Engine::Text>("questDescLabel");
            p.questProgressLabel = needs.Component<Engine::Text>("questProgressLabel");
            p.locationImage = needs.Component<Elements::ExImage>("locationImage");
        });
    // All three are required, although the view still tests each with Get() before use: the check
    // here covers the load, the tests cover objects destroyed later.
    types.Register<NotificationPatrolInfo>(
        "NotificationPatrolInfo", [](NotificationPatrolInfo& view, const ComponentSettings& s) {
            const Needs needs(s);
            NotificationPatrolInfo::Parts& p = view.GetParts();
            p.patrolKind = needs.Component<Engine::Text>("patrolKind");
            p.timeLabel = needs.Component<Engine::Text>("timeLabel");
            p.progressbar = needs.Component<Elements::SimpleProgressbarView>("progressbar");
        });
    types.Register<NotificationCurtain>("NotificationCurtain",
                                        [](NotificationCurtain& view, const ComponentSettings& s) {
                                            const Needs needs(s);
                                            NotificationCurtain::Parts& p = view.GetParts();
                                            p.locationLabel = needs.Component<Engine::Text>("locationLabel");
                                            // The two item views registered above. The curtain
                                            // passes them the quest and the patrol to show, and
                                            // reads whether their objects are active to work out
                                            // its height.
                                            p.questInfo = needs.Component<NotificationQuestInfo>("questInfo");
                                            p.patrolInfo = needs.Component<NotificationPatrolInfo>("patrolInfo");
                                            // Optional because the curtain copes without it:
                                            // ShowAnimation then does nothing, and Hide(true)
                                            // hides at once instead of playing the close state.
                                            p.animator = needs.Component<Engine::Animator>("animator", false);
                                            // The length of the programmed slide, 0.4 by default.
                                            // A zero, negative or non-finite value is accepted
                                            // here; Slide turns it into a jump.
                                            view.durationAnimation = s.Float("durationAnimation", 0.4f);
                                            // The y at which ShowProgramAnimation brings the
                                            // curtain to rest, 30 by default. HideProgramAnimation
                                            // does not use it, as it slides to the curtain's own
                                            // height.
                                            view.showPosY = s.Float("showPosY", 30.0f);
                                        });
    types.Register<NotifScript>("NotifScript", [](NotifScript& view, const ComponentSettings& s) {
        // The resting place of a card is not a setting: OnInitialization reads it from the card's
        // own rect.
        view.button = Needs(s).Component<Engine::Button>("button");
    });
    types.Register<NotificationDailyChest>("NotificationDailyChest",
                                           [](NotificationDailyChest& view, const ComponentSettings& s) {
                                               const Needs needs(s);
                                               // The button is inherited from NotifScript, but this
                                               // callback is separate from the one registered for
                                               // that type, so the base's reference has to be set
                                               // here as well. Without it OnInitialization would
                                               // attach no listener and taps would raise nothing.
                                               view.button = needs.Component<Engine::Button>("button");
                                               view.cubeImage = needs.Component<Elements::ExImage>("cubeImage");
                                           });
    types.Register<NotifyIcon>("NotifyIcon", [](NotifyIcon& view, const ComponentSettings& s) {
        // The blink fades this group, and it logs a warning on each tick that finds the group
        // gone.
        view.canvasGroup = Needs(s).Component<Engine::CanvasGroup>("canvasGroup");
    });
    types.Register<HUD>("HUD", [](HUD& view, const ComponentSettings& s) {
        const Needs needs(s);
        HUD::Parts& p = view.GetParts();
        // The one reference of this view that may be absent; the others below are all reported
        // when missing.
        p.animator = needs.Component<Engine::Animator>("animator", false);
        p.userInfoPanel = needs.Component<UserInfoPanel>("userInfoPanel");
        p.minimapButton = needs.Component<MiniMapButton>("minimapButton");
        p.shopButton = needs.Component<HUDButton>("shopButton");
        p.collectionButton = needs.Component<HUDButton>("collectionButton");
        p.battleButton = needs.Component<HUDButton>("battleButton");
        p.questsButton = needs.Component<HUDButton>("questsButton");
        p.dailyTasksButton = needs.Component<Engine::Button>("dailyTasksButton");
        p.dailyTasksButtonText = needs.Component<Engine::Text>("dailyTasksButtonText");
        p.dailyTasksButtonInfoIndicator = needs.Holder("dailyTasksButtonInfoIndicator");
        p.dailyTasksButtonOkIndicator = needs.Holder("dailyTasksButtonOkIndicator");
        p.dailyTasksButtonGlow = needs.Holder("dailyTasksButtonGlow");
        p.coinsText = needs.Component<Engine::Text>("coinsText");
        p.crystalsText = needs.Component<Engine::Text>("crystalsText");
        p.boosterChargesText = needs.Component<Engine::Text>("boosterChargesText");
        p.rightGlow = needs.Component<Engine::RectTransform>("rightGlow");
        p.upperPanel = needs.Component<Engine::RectTransform>("upperPanel");
        p.hudQuestInfo = needs.Component<HudQuestInfo>("hudQuestInfo");
        p.hudPatrolProgress = needs.Component<HudPatrolProgress>("hudPatrolProgress");
        // Builds the three setting names of one button from its prefix. "shopButton" reads
        // shopButtonSprite, shopButtonSpritePressed and shopButtonIndicator, and the array keeps
        // them in that order.
        const auto sprites = [&](std::string_view prefix) {
            const std::string base(prefix);
            std::array<std::string, 3> names{s.String(base + "Sprite"), s.String(base + "SpritePressed"),
                                             s.String(base + "Indicator")};
            // Only the first two names are checked, each under its full setting name, such as
            // "shopButtonSpritePressed". Index 2, the indicator, may be empty.
            for (std::size_t i = 0; i < 2; ++i) {
                if (names[i].empty()) s.Fail(base + (i == 0 ? "Sprite" : "SpritePressed"), "a sprite name is missing");
            }
            return names;
        };
        p.shopButtonSprites = sprites("shopButton");
        p.collectionButtonSprites = sprites("collectionButton");
        p.battleButtonSprites = sprites("battleButton");
        p.questsButtonSprites = sprites("questsButton");
        // A second struct, taken by reference like the first. Its settings lie in the same HUD
        // component as those of Parts, so a member name must be unique across both.
        HUD::NotificationParts& n = view.GetNotificationParts();
        n.notifPanel = needs.Component<Engine::RectTransform>("notifPanel");
        n.notifButton = needs.Component<Engine::Button>("notifButton");
        n.hideCurtainButton = needs.Component<Engine::Button>("hideCurtainButton");
        n.bottomHideButton = needs.Component<Engine::Button>("bottomHideButton");
        n.bottomSlider = needs.Holder("bottomSlider");
        n.notifCurtain = needs.Component<NotificationCurtain>("notifCurtain");
        // These four cards share one type and differ only in the field they land in, so two
        // swapped settings would load without a report.
        n.elixirTimer = needs.Component<NotifScript>("elixirTimer");
        n.elixirReady = needs.Component<NotifScript>("elixirReady");
        n.supplyTimer = needs.Component<NotifScript>("supplyTimer");
        n.patrolNotif = needs.Component<NotifScript>("patrolNotif");
        // The chest cards are asked for by their derived type, so each brings its own cubeImage
        // and its own sprite request.
        n.containerTimer = needs.Component<NotificationDailyChest>("containerTimer");
        n.containerReady = needs.Component<NotificationDailyChest>("containerReady");
        n.elixirTimerText = needs.Component<Engine::Text>("elixirTimerText");
        n.containerTimerText = needs.Component<Engine::Text>("containerTimerText");
        n.supplyTimerText = needs.Component<Engine::Text>("supplyTimerText");
        n.elixirContainer = needs.Component<Engine::RectTransform>("elixirContainer");
        n.containerContainer = needs.Component<Engine::RectTransform>("containerContainer");
        n.supplyContainer = needs.Component<Engine::RectTransform>("supplyContainer");
        n.viewportHeight = needs.Component<Engine::RectTransform>("viewportHeight");
        n.noNotifsText = needs.Component<Engine::Text>("noNotifsText");
        n.patrolProgressPanel = needs.Object("patrolProgressPanel");
        n.patrolProgress = needs.Component<Elements::SimpleProgressbarView>("patrolProgress");
        n.patrolProgressLabel = needs.Component<Engine::Text>("patrolProgressLabel");
        n.patrolProgressButton = needs.Component<Engine::Button>("patrolProgressButton");
        n.buyCoinsButton = needs.Component<Engine::Button>("buyCoinsButton");
        n.buyCrystalsButton = needs.Component<Engine::Button>("buyCrystalsButton");
        n.buyKeysButton = needs.Component<Engine::Button>("buyKeysButton");
        // Five close buttons for the six cards above, matched to them by name alone; patrolNotif
        // has none in this list.
        n.closeElixirTimerButton = needs.Component<Engine::Button>("closeElixirTimerButton");
        n.closeElixirReadyButton = needs.Component<Engine::Button>("closeElixirReadyButton");
        n.closeContainerTimerButton = needs.Component<Engine::Button>("closeContainerTimerButton");
        n.closeContainerReadyButton = needs.Component<Engine::Button>("closeContainerReadyButton");
        n.closeSupplyTimerButton = needs.Component<Engine::Button>("closeSupplyTimerButton");
        n.elixirIcon = needs.Component<NotifyIcon>("elixirIcon");
        n.containerIcon = needs.Component<NotifyIcon>("containerIcon");
        n.supplyIcon = needs.Component<NotifyIcon>("supplyIcon");
        // Kept as a string and not checked here, so an empty one loads without a report.
        n.disableMaterial = s.String("disableMaterial");
    });
}

} // namespace Game::HUD::HudTypes
