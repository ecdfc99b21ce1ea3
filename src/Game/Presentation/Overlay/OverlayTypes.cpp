/*
 * Connects the overlay's component classes to the names and settings that templates use. Register
 * pairs each type name with a reader, and a reader fills the public fields of a component from its
 * ComponentSettings. References go through Part, which can insist on their presence, or through
 * ObjectPart, which accepts their absence. Plain values are read with the field's present value as
 * the fallback. The member strings are the keys looked up in the settings, so renaming one here
 * without the templates loses the link.
 */
#include "Game/Presentation/Overlay/OverlayTypes.h"

#include <string_view>

#include "Engine/Animation/Animator.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Engine/Scenes/ComponentTypes.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CurvedImage.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Game/Presentation/Overlay/BattleTeamHealthProgressbar.h"
#include "Game/Presentation/Overlay/BattleUI.h"
#include "Game/Presentation/Overlay/BossPanel.h"
#include "Game/Presentation/Overlay/CharacterTurnView.h"
#include "Game/Presentation/Overlay/CharacterTurnsQueuePanel.h"
#include "Game/Presentation/Overlay/FighterHint.h"
#include "Game/Presentation/Overlay/FighterHintState.h"
#include "Game/Presentation/Overlay/ManaProgressbar.h"
#include "Game/Presentation/Overlay/ManaProgressbarPanel.h"
#include "Game/Presentation/Overlay/SkillCardsPanel.h"
#include "Game/Presentation/Overlay/ToBattleButton.h"
#include "Game/UI/Elements/Progress/ExtraFiller1.h"
#include "Game/UI/Elements/Progress/SimpleProgressbarView.h"

namespace Game::Presentation::OverlayTypes {

using Engine::ComponentSettings;

namespace {

// Looks up a component reference by its key. By default a missing one is reported through Fail
// under that key; with needed set to false the result is an empty Ref, and the widget has to test
// it before use.
template <class T>
Engine::Ref<T> Part(const ComponentSettings& s, std::string_view member, bool needed = true)
{
    T* found = s.ComponentRef<T>(member);
    if (needed && !found) s.Fail(member, "a required reference is missing");
    return Engine::Ref<T>(found);
}

// The button is the one part this widget can't be built without. Each velocity passes its field's
// present value as the fallback, so the defaults stay in the class and are not repeated here.
void ReadToBattleButton(ToBattleButton& b, const ComponentSettings& s)
{
    b.button = Part<Engine::Button>(s, "button");
    b.text = Part<Engine::Text>(s, "text", false);
    b.circle1 = Part<Engine::RectTransform>(s, "circle1", false);
    b.circle2 = Part<Engine::RectTransform>(s, "circle2", false);
    b.idle_circle1Velocity = s.Vec3("idle_circle1Velocity", b.idle_circle1Velocity);
    b.idle_circle2Velocity = s.Vec3("idle_circle2Velocity", b.idle_circle2Velocity);
    b.pressed_circle1Velocity = s.Vec3("pressed_circle1Velocity", b.pressed_circle1Velocity);
    b.pressed_circle2Velocity = s.Vec3("pressed_circle2Velocity", b.pressed_circle2Velocity);
}

// The name and both progress bars are required; a boss panel without an animator or state icons
// still loads.
void ReadBossPanel(BossPanel& panel, const ComponentSettings& s)
{
    panel.animator = Part<Engine::Animator>(s, "animator", false);
    panel.nameText = Part<Engine::Text>(s, "nameText");
    panel.healthProgressbarView = Part<Elements::SimpleProgressbarView>(s, "healthProgressbarView");
    panel.enduranceProgressbarView = Part<Elements::SimpleProgressbarView>(s, "enduranceProgressbarView");
    panel.stateIconsPanel = Part<CharacterStateIconsPanel>(s, "stateIconsPanel", false);
}

// Both fillers and both number labels must be there, although the view tests them again at each
// use because a Ref can go empty later. The title may be left out.
void ReadManaProgressbar(ManaProgressbar& bar, const ComponentSettings& s)
{
    bar.mainFiller = Part<Elements::ExtraFiller1>(s, "mainFiller");
    bar.bgFiller = Part<Elements::ExtraFiller1>(s, "bgFiller");
    bar.curProgressText = Part<Engine::Text>(s, "curProgressText");
    bar.maxProgressText = Part<Engine::Text>(s, "maxProgressText");
    bar.titleText = Part<Engine::Text>(s, "titleText", false);
}

// The filler carries the gauge and is required. A flat gauge without a curved image, or one
// without a number, is accepted, and ManaProgressbarPanel skips the absent part.
void ReadManaProgressbarPanel(ManaProgressbarPanel& panel, const ComponentSettings& s)
{
    panel.filler = Part<Engine::Image>(s, "filler");
    panel.fillerCurvedImage = Part<Engine::CurvedImage>(s, "fillerCurvedImage", false);
    panel.amountText = Part<Engine::Text>(s, "amountText", false);
}

// For references that name a whole object rather than one of its components; the object is held
// through its transform. An absent object gives an empty Ref and no failure, so a reader that
// can't do without it has to check the result itself, as the one for SkillCardsPanel does.
Engine::Ref<Engine::Transform> ObjectPart(const ComponentSettings& s, std::string_view member)
{
    Engine::GameObject* found = s.ObjectRef(member);
    return Engine::Ref<Engine::Transform>(found ? &found->GetTransform() : nullptr);
}

// Nothing in this reader is required: a template may carry any subset of the hint's parts, and
// each absent one becomes an empty Ref. A mistyped key therefore loads without complaint and shows
// up as a part that stays blank.
void ReadFighterHint(FighterHint& hint, const ComponentSettings& s)
{
    hint.animator = Part<Engine::Animator>(s, "animator", false);
    hint.bgCloseButton = Part<Engine::Button>(s, "bgCloseButton", false);
    hint.nameText = Part<Engine::Text>(s, "nameText", false);
    hint.avatar = Part<Engine::Image>(s, "avatar", false);
    hint.levelValueText = Part<Engine::Text>(s, "levelValueText", false);
    hint.levelLabelText = Part<Engine::Text>(s, "levelLabelText", false);
    // The star and way panels are plain objects, so they are read as transforms, while the texts
    // and icon that go with them are read as components.
    hint.starPanel = ObjectPart(s, "starPanel");
    hint.starValueText = Part<Engine::Text>(s, "starValueText", false);
    hint.fighterWayPanel = ObjectPart(s, "fighterWayPanel");
    hint.fighterWayIcon = Part<Engine::Image>(s, "fighterWayIcon", false);
    hint.fighterWayText = Part<Engine::Text>(s, "fighterWayText", false);
    hint.healthFiller = Part<Engine::Image>(s, "healthFiller", false);
    hint.healthCurText = Part<Engine::Text>(s, "healthCurText", false);
    hint.healthMaxText = Part<Engine::Text>(s, "healthMaxText", false);
    hint.healthLabelText = Part<Engine::Text>(s, "healthLabelText", false);
    hint.enduranceFiller = Part<Engine::Image>(s, "enduranceFiller", false);
    hint.enduranceCurText = Part<Engine::Text>(s, "enduranceCurText", false);
    hint.enduranceMaxText = Part<Engine::Text>(s, "enduranceMaxText", false);
    hint.enduranceLabelText = Part<Engine::Text>(s, "enduranceLabelText", false);
    hint.manaFiller = Part<Engine::Image>(s, "manaFiller", false);
    hint.manaCurText = Part<Engine::Text>(s, "manaCurText", false);
    hint.manaMaxText = Part<Engine::Text>(s, "manaMaxText", false);
    hint.manaLabelText = Part<Engine::Text>(s, "manaLabelText", false);
    hint.strengthValueText = Part<Engine::Text>(s, "strengthValueText", false);
    hint.strengthLabelText = Part<Engine::Text>(s, "strengthLabelText", false);
    hint.concentrationValueText = Part<Engine::Text>(s, "concentrationValueText", false);
    hint.concentrationLabelText = Part<Engine::Text>(s, "concentrationLabelText", false);
    hint.statesLabelText = Part<Engine::Text>(s, "statesLabelText", false);
    // The key must lead to a FighterHintStatePool, the concrete pool type registered below; the
    // state widgets come from its prototype.
    hint.statePool = Part<FighterHintStatePool>(s, "statePool", false);
    // Colours and animation names fall back to what the class already holds, so a template lists
    // just those it changes.
    hint.myNameColor = s.ColorValue("myNameColor", hint.myNameColor);
    hint.enemyNameColor = s.ColorValue("enemyNameColor", hint.enemyNameColor);
    hint.showAnim = s.String("showAnim", hint.showAnim);
    hint.hideAnim = s.String("hideAnim", hint.hideAnim);
}

// Returns a skin in either case: without a nested block under the key it is a default-made one, so
// the panel gets a non-null pointer for both teams. It is filled before it is returned as const,
// after which its holders can share it without changing it.
std::shared_ptr<const CharacterTurnViewSkin> ReadSkin(const ComponentSettings& s, std::string_view member)
{
    auto skin = std::make_shared<CharacterTurnViewSkin>();
    if (const std::unique_ptr<ComponentSettings> nested = s.Nested(member))
        skin->TeamTypeIcon = nested->String("teamTypeIcon");
    return skin;
}

// The pool is required because the queue's items come from it; the scroll view may be absent.
void ReadTurnsQueuePanel(CharacterTurnsQueuePanel& panel, const ComponentSettings& s)
{
    panel.itemsScrollRect = Part<Engine::ScrollRect>(s, "itemsScrollRect", false);
    panel.itemsPool = Part<CharacterTurnViewPool>(s, "itemsPool");
    // Without this key the panel keeps the list it was made with.
    if (const nlohmann::json* colors = s.Find("avatarBlackoutColors")) {
        // A single colour written without a list is refused here, before the loop below treats the
        // value as a sequence.
        if (!colors->is_array()) s.Fail("avatarBlackoutColors", "a list of colours");
        for (std::size_t i = 0; i < colors->size(); ++i) {
            // ColorValue reads a colour by member name and a list element has none, so each
            // element is wrapped in a small object under the key "color". The wrapper is declared
            // before the settings built on it and so outlives them.
            const nlohmann::json wrapped{{"color", (*colors)[i]}};
            // The place given to the settings carries the index, so a bad third colour is reported
            // at a path ending in "avatarBlackoutColors[2]".
            const ComponentSettings item =
                s.At(wrapped, s.PlaceOf("avatarBlackoutColors") + "[" + std::to_string(i) + "]");
            // The order of the list is kept, with white as the fallback colour.
            panel.avatarBlackoutColors.push_back(item.ColorValue("color", Engine::Color::White()));
        }
    }
    panel.playerTeamSkin = ReadSkin(s, "playerTeamSkin");
    panel.enemyTeamSkin = ReadSkin(s, "enemyTeamSkin");
}

// Five parts are required: the canvas group, the animator, common0, the prebattle content and the
// to-battle button. The others may be missing, so code that uses them has to cope with an empty
// Ref.
void ReadBattleUI(BattleUI& ui, const ComponentSettings& s)
{
    ui.canvasGroup = Part<Engine::CanvasGroup>(s, "canvasGroup");
    ui.animator = Part<Engine::Animator>(s, "animator");
    ui.common0 = Part<Engine::CanvasGroup>(s, "common0");
    ui.internal_prebattleModeContent = Part<Engine::CanvasGroup>(s, "internal_prebattleModeContent");
    ui.toBattleButton = Part<ToBattleButton>(s, "toBattleButton");
    ui.toTeamButton = Part<Engine::Button>(s, "toTeamButton", false);
    ui.toTeamButtonText = Part<Engine::Text>(s, "toTeamButtonText", false);
    ui.runawayButton = Part<Engine::Button>(s, "runawayButton", false);
    ui.runawayButtonText = Part<Engine::Text>(s, "runawayButtonText", false);
    ui.teamHealthProgressbar = Part<BattleTeamHealthProgressbar>(s, "teamHealthProgressbar", false);
    // ObjectPart takes no needed flag, so this panel and the others read the same way below are
    // optional by nature.
    ui.prebattle_noSkillsTextPanel = ObjectPart(s, "prebattle_noSkillsTextPanel");
    ui.prebattle_noSkillsText = Part<Engine::Text>(s, "prebattle_noSkillsText", false);
    ui.prebattle_dischargedSkillsTextPanel = ObjectPart(s, "prebattle_dischargedSkillsTextPanel");
    ui.prebattle_dischargedSkillsText = Part<Engine::Text>(s, "prebattle_dischargedSkillsText", false);
    ui.wavesInfoPanelAnimator = Part<Engine::Animator>(s, "wavesInfoPanelAnimator", false);
    ui.wavesInfoText = Part<Engine::Text>(s, "wavesInfoText", false);
    // The debug buttons are optional, so a template without them loads just as well.
    ui.debugWinBattleButton = Part<Engine::Button>(s, "debugWinBattleButton", false);
    ui.debugLooseBattleButton = Part<Engine::Button>(s, "debugLooseBattleButton", false);
    ui.debugSimulateBattleButton = Part<Engine::Button>(s, "debugSimulateBattleButton", false);
    // These three are widgets with readers of their own; here they are merely linked, and their
    // inner parts are filled from their own settings.
    ui.manaProgressbar = Part<ManaProgressbar>(s, "manaProgressbar", false);
    ui.skillCardsPanel = Part<SkillCardsPanel>(s, "skillCardsPanel", false);
    ui.bossPanel = Part<BossPanel>(s, "bossPanel", false);
    ui.battle_noSkillsTextPanel = ObjectPart(s, "battle_noSkillsTextPanel");
    ui.battle_noSkillsText = Part<Engine::Text>(s, "battle_noSkillsText", false);
    ui.battle_dischargedSkillsTextPanel = ObjectPart(s, "battle_dischargedSkillsTextPanel");
    ui.battle_dischargedSkillsText = Part<Engine::Text>(s, "battle_dischargedSkillsText", false);
    ui.pauseButton = Part<Engine::Button>(s, "pauseButton", false);
    // The glow and the two icons are held as objects, not as images, so no image component is
    // demanded of them.
    ui.pauseButtonGlow = ObjectPart(s, "pauseButtonGlow");
    ui.pauseButtonPauseIcon = ObjectPart(s, "pauseButtonPauseIcon");
    ui.pauseButtonResumeIcon = ObjectPart(s, "pauseButtonResumeIcon");
    ui.pauseTextPanel = ObjectPart(s, "pauseTextPanel");
    ui.pauseText = Part<Engine::Text>(s, "pauseText", false);
    ui.pauseSkillsDescText = Part<Engine::Text>(s, "pauseSkillsDescText", false);
}

} // namespace

// The string is the name a template uses for the component and is independent of the C++ class
// name, though the two match here. A type has to be registered under its name before a template
// that uses it can be read. A new widget needs a line here and, if it has references or settings,
// a reader.
void Register(Engine::ComponentTypes& types)
{
    types.Register<ToBattleButton>("ToBattleButton", ReadToBattleButton);
    types.Register<BattleTeamHealthProgressbar>("BattleTeamHealthProgressbar",
                                                [](BattleTeamHealthProgressbar& bar, const ComponentSettings& s) {
                                                    bar.valueText = Part<Engine::Text>(s, "valueText");
                                                    bar.filler = Part<Engine::RectTransform>(s, "filler", false);
                                                });
    types.Register<BossPanel>("BossPanel", ReadBossPanel);
    types.Register<BattleUI>("BattleUI", ReadBattleUI);
    // Registered without a reader, since it takes nothing from the template; the same holds for
    // FighterHintSingleton.
    types.Register<BattleUISingleton>("BattleUISingleton");
    types.Register<ManaProgressbar>("ManaProgressbar", ReadManaProgressbar);
    types.Register<ManaProgressbarPanel>("ManaProgressbarPanel", ReadManaProgressbarPanel);
    types.Register<FighterHint>("FighterHint", ReadFighterHint);
    types.Register<CharacterTurnView>("CharacterTurnView", [](CharacterTurnView& view, const ComponentSettings& s) {
        view.teamTypeIcon = Part<Engine::Image>(s, "teamTypeIcon", false);
        view.avatar = Part<Engine::Image>(s, "avatar", false);
        view.avatarBlackout = Part<Engine::Image>(s, "avatarBlackout", false);
        view.turns = Part<Engine::Text>(s, "turns", false);
        view.initiativeProgressbarFiller = Part<Engine::Image>(s, "initiativeProgressbarFiller", false);
    });
    // A pool can't make items without its prototype, so that is required; the container is
    // optional. FighterHintStatePool follows the same rule.
    types.Register<CharacterTurnViewPool>("CharacterTurnViewPool",
                                          [](CharacterTurnViewPool& pool, const ComponentSettings& s) {
                                              pool.prototype = Part<CharacterTurnView>(s, "prototype");
                                              pool.itemsContainer = ObjectPart(s, "itemsContainer");
                                          });
    types.Register<CharacterTurnsQueuePanel>("CharacterTurnsQueuePanel", ReadTurnsQueuePanel);
    types.Register<FighterHintSingleton>("FighterHintSingleton");
    types.Register<SkillCardsPanel>("SkillCardsPanel", [](SkillCardsPanel& panel, const ComponentSettings& s) {
        panel.scrollRect = Part<Engine::ScrollRect>(s, "scrollRect");
        panel.cardsContainer = ObjectPart(s, "cardsContainer");
        // ObjectPart lets a missing object pass, so the check is made by hand. Without a container
        // NewCardContainer would throw at the first card, long after loading; here the failure
        // names the key at once.
        if (!panel.cardsContainer) s.Fail("cardsContainer", "a required reference is missing");
    });
    // Both parts are optional, so a state may be an icon that can't be tapped.
    types.Register<FighterHintState>("FighterHintState", [](FighterHintState& state, const ComponentSettings& s) {
        state.button = Part<Engine::Button>(s, "button", false);
        state.icon = Part<Engine::Image>(s, "icon", false);
    });
    types.Register<FighterHintStatePool>("FighterHintStatePool",
                                         [](FighterHintStatePool& pool, const ComponentSettings& s) {
                                             pool.prototype = Part<FighterHintState>(s, "prototype");
                                             pool.itemsContainer = ObjectPart(s, "itemsContainer");
                                         });
}

} // namespace Game::Presentation::OverlayTypes
