/*
 * Puts a pooled status panel over a character, in one form for battles and another for quests. The
 * battle form subscribes to the view's taps, turns the fighter arguments into bars and state
 * icons, and on a tap picks the hint to open from the fighter's kind and the battle's pause. The
 * quest form starts with an empty model and follows the view's position stream. Both hold a panel
 * from construction until they are destroyed, and both return it through the same helper, which
 * may be called repeatedly. A battle mode built without arguments has no panel, so its methods
 * check for one.
 */
#include "Game/Presentation/Views/CharacterViewModes.h"

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Camera/Rig/CameraControllerSingleton.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Global/GameConfig.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Presentation/Overlay/BattleUI.h"
#include "Game/Presentation/Overlay/BossPanel.h"
#include "Game/Presentation/Overlay/FighterHint.h"
#include "Game/Presentation/Status/WorldCanvasCharacterStatusPool.h"
#include "Game/Presentation/Views/CharacterView.h"
#include "Game/UI/Framework/Skins/CharacterProgressbarsSettings.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Presentation::Views {

namespace {

using Bar = Elements::CharacterProgressbar::Model;

Logger& Log()
{
    static Logger& log = Logger::Create("CharacterView");
    return log;
}

WorldCanvasCharacterStatusPool& StatusPool()
{
    return WorldCanvasCharacterStatusPoolSingleton::Component();
}

Engine::Camera* MainCamera()
{
    Engine::Camera* camera = nullptr;
    // The rig's camera comes first; the engine's main camera stands in both when there is no rig
    // and when the rig has no camera yet.
    if (Game::Camera::CameraControllerSingleton::HasSingleton())
        camera = Game::Camera::CameraControllerSingleton::Component().CameraMain();
    return camera ? camera : Engine::Camera::Main();
}

// Over the status target at its offset; without one, over the root at the height of an ordinary character.
std::shared_ptr<const WorldCanvasCharacterStatus::AlignerArgs> AlignerArgsOf(const CharacterView& view)
{
    Engine::Transform* target = view.StatusTarget();
    float height = view.StatusTargetOffsetY();
    if (!target) {
        Log().LogWarning("No StatusTarget, view.kind=" + view.Kind() + ", use case 2..");
        target = view.Transform();
        // The fallback replaces the view's own offset too, since that offset was meant for the
        // missing target and not for the root.
        height = 2.5f;
    }
    return std::make_shared<WorldCanvasCharacterStatus::AlignerArgs>(target, Engine::Vector3{0, height, 0},
                                                                     MainCamera());
}

// Mana shows from the stage of the special cards on, at once in the battle modes, never over an enemy.
bool ShowsMana(const std::string& kind)
{
    // This test must stay first: the next line answers true for every mode but the default one,
    // which would give enemies a mana bar there.
    if (kind.starts_with("en_")) return false;
    if (GameConfig::GameMode() != GameMode::Default) return true;
    const User* user = UserHolder::User();
    // The comparison is strict, so stage 604 still shows no mana and 605 does. Without a user
    // there is no stage to compare, and the bar stays off.
    return user && user->Stage() > 604;
}

int HealthDivision(int level)
{
    const GameDictionary* dictionary = GameDictionaryHolder::GameDictionary();
    if (!dictionary) throw InvalidOperationException("No game dictionary for the status panel's health bar");
    return dictionary->GetFightersStatusPanelInfo(level).divcapacity();
}

// A panel handed back empty, so the next taker starts from nothing.
void GiveBack(Engine::Ref<WorldCanvasCharacterStatus>& status)
{
    if (!status) return;
    const Engine::Ref<WorldCanvasCharacterStatus> released = std::move(status);
    // The member is emptied before the panel is cleared, so from here on the mode no longer refers
    // to a panel that another taker may soon hold, and a second call returns at the first check.
    status = {};
    released->Clear();
    // The pool can be gone before the modes that borrowed from it, so it is looked for first;
    // without it the panel is only cleared and let go.
    if (WorldCanvasCharacterStatusPoolSingleton::HasComponent()) StatusPool().Release(released);
}

} // namespace

FightMode::FightMode(CharacterView& view, std::optional<FighterArgs> args, bool hidden)
    : view(&view), fighterArgs(std::move(args))
{
    // The tap subscription does not depend on the panel, so a mode without arguments subscribes as
    // well and ignores its taps later.
    Subscribe(view);
    CreateStatus(fighterArgs);
    if (hidden) {
        isHidden = true;
        if (status) status->Hide();
    } else {
        isHidden = false;
        if (status) status->Display();
    }
}

FightMode::~FightMode()
{
    // After an earlier Destroy the reference is already empty, and this does nothing.
    ReleaseStatus();
}

void FightMode::CreateStatus(const std::optional<FighterArgs>& args)
{
    // A panel still held goes back first, so the mode never holds two.
    ReleaseStatus();
    if (!args) return;
    status = StatusPool().Get();
    try {
        // A missing Fighter leaves the kind empty, so the enemy test cannot match and mana depends
        // on the game mode and the stage alone.
        const std::string kind = args->Fighter ? args->Fighter->Kind : std::string();
        const auto& skins = CharacterProgressbarsSettings::Singleton();
        // The label callback captures the kind by value because it can be called after this
        // function has returned and its locals are gone.
        Bar health(args->HealthRP, args->ArmorRP, args->MaxHealth, HealthDivision(args->Level), true,
                   args->IsPlayer ? skins.PlayerHealthProgressbarSkin() : skins.EnemyHealthProgressbarSkin(),
                   [kind] { return "hp bar, kind='" + kind + "'"; });
        // A fighter without endurance shows no endurance bar: a bar over a maximum of nothing has nothing to fill.
        std::optional<Bar> endurance;
        if (args->MaxEndurance > 0)
            endurance = Bar(args->EnduranceRP, nullptr, args->MaxEndurance, GameConfig::EnduranceSingleBarSize(), false,
                            skins.EnduranceProgressbarSkin());
        // An empty optional means no mana bar at all, as with endurance above.
        std::optional<Bar> mana;
        if (ShowsMana(kind))
            mana = Bar(args->ManaRP, nullptr, args->MaxMana, GameConfig::ManaSingleBarSize(), false,
                       skins.ManaProgressbarSkin());
        status->Init(
            CharacterStatusTypes::Model(std::move(health), std::move(endurance), std::move(mana), args->IsMiniBoss),
            AlignerArgsOf(*view), 1.0f);
        // StatesList is dereferenced unchecked, so arguments passed here must carry a list, even
        // an empty one. The icons follow Init because they are added to a panel that already has
        // its model; a view that uses the boss panel sends them there instead.
        for (const auto& info : *args->StatesList) {
            CharacterStateIconTypes::State state(info, nullptr);
            if (view->IsUseBossPanel())
                view->BossPanelInUse()->AddStateIcon(std::move(state));
            else
                status->AddStateIcon(std::move(state));
        }
    } catch (...) {
        // Nobody would give back a panel of a mode that was never made.
        ReleaseStatus();
        throw;
    }
}

void FightMode::ReleaseStatus()
{
    GiveBack(status);
}

void FightMode::Display(bool force)
{
    // Only Hide with setHidden makes a hide stick. After Hide(false) a plain Display(false) shows
    // the panel again; after Hide(true) it returns here until someone forces it, and the forced
    // call also clears the flag.
    if (!force && isHidden) return;
    isHidden = false;
    if (status) status->Display();
}

void FightMode::Hide(bool setHidden)
{
    if (setHidden) isHidden = true;
    if (status) status->Hide();
}

void FightMode::Destroy()
{
    // With the flag set, a later unforced Display stops early, and a forced one finds no panel to
    // show.
    isHidden = true;
    taps.Dispose();
    ReleaseStatus();
}

void FightMode::ReplaceView(CharacterView& newView)
{
    view = &newView;
    Subscribe(newView);
    // Only the aligner changes. The panel is neither rebuilt nor displayed, so a hidden mode stays
    // hidden over the new view.
    if (status) status->UpdateAligner(AlignerArgsOf(newView));
}

void FightMode::Subscribe(CharacterView& tapped)
{
    // A double tap does nothing; a single one comes after the double tap's window.
    taps = tapped.Tapped().Subscribe([this](CharacterView& from) { OnTapped(from); });
}

void FightMode::OnTapped(CharacterView& tapped)
{
    if (!fighterArgs) return;
    Engine::Transform* from = tapped.Transform();
    // The common hint marks the level on the panel it names; the panel belongs to this mode, not to the hint.
    const std::shared_ptr<WorldCanvasCharacterStatus> panel(std::shared_ptr<void>(), status.Get());
    const bool paused = BattleUISingleton::HasComponent() && BattleUISingleton::Component().IsBattlePaused();
    // The live fighter answers only while the battle is paused. In any other case control falls
    // through to the prepared arguments below.
    if (fighterArgs->CFighter && paused) {
        const BattleLogic::CFighter& fighter = *fighterArgs->CFighter;
        const std::string kind = fighter.Kind();
        // The enemy hint is anchored to the tapped transform, so an "en_" kind without one ends in
        // the error branch, like an unknown prefix.
        if (kind.starts_with("un_"))
            FighterHintSingleton::Component().Display(FighterHint::Model(fighter));
        else if (kind.starts_with("en_") && from)
            Widgets::CommonHintSingleton::Component().Display(
                std::make_shared<Widgets::CommonHintTypes::FighterArgs>(fighter, panel), *from);
        else
            Log().LogError(fmt::format("stop, unexpected kind='{0}'", kind));
        return;
    }
    // In a running battle the arguments come from the fighter, which shows nothing on a tap.
    if (!fighterArgs->ShowInfoOnTap || !fighterArgs->Fighter) return;
    const Widgets::CommonHintTypes::FighterArgs& shown = *fighterArgs->Fighter;
    if (shown.Kind.starts_with("un_")) {
        FighterHintSingleton::Component().Display(FighterHint::Model(shown));
    } else if (shown.Kind.starts_with("en_") && from) {
        // The stored arguments are const and serve later taps, so the panel is attached to a copy.
        auto withPanel = std::make_shared<Widgets::CommonHintTypes::FighterArgs>(shown);
        // This pointer shares no ownership: it deletes nothing and is good only while the mode
        // holds its panel. It is null when there is none.
        withPanel->CharacterStatus = panel;
        Widgets::CommonHintSingleton::Component().Display(std::move(withPanel), *from);
    } else {
        Log().LogError(fmt::format("stop, unexpected kind='{0}'", shown.Kind));
    }
}

QuestMode::QuestMode(CharacterView& view) : status(StatusPool().Get())
{
    try {
        // The offset is taken from the root at the same 2.5 height that battle panels fall back
        // to; StatusTarget is not consulted here.
        status->Init(CharacterStatusTypes::Model(),
                     std::make_shared<WorldCanvasCharacterStatus::AlignerArgs>(
                         view.Transform(), Engine::Vector3{0, 2.5f, 0}, MainCamera(),
                         WorldCanvasStatusAligner::SpecialMode(view.PositionObservable().AsObservable())),
                     1.0f);
        status->Display();
    } catch (...) {
        // A constructor that throws gets no destructor call, so the panel taken in the initializer
        // list must be returned here.
        Destroy();
        throw;
    }
}

QuestMode::~QuestMode()
{
    Destroy();
}

void QuestMode::Display()
{
    // No hidden flag is kept here, so the last call of Display or Hide decides.
    if (status) status->Display();
}

void QuestMode::Hide()
{
    if (status) status->Hide();
}

void QuestMode::Destroy()
{
    GiveBack(status);
}

} // namespace Game::Presentation::Views
