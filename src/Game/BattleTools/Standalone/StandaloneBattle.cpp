/*
 * Runs debug battles inside one scene component and tears each down before the next. Start loads
 * the design data and launches one routine, which picks by game mode a loop of random battles, a
 * dump replay, or composed teams. On-screen battles pass through StartBattleAsync, which fills the
 * shared members for battle, views and performers, and ClearBattle releases them in the reverse
 * order of their dependence. The coroutines outlive single frames, so after a wait they test a Ref
 * to the component or their cancellation token before touching members. The headless series keeps
 * its battles local and reports only totals.
 */
#include "Game/BattleTools/Standalone/StandaloneBattle.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Runtime/Application.h"
#include "Engine/Tasks/FrameDelay.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/BattleSettings.h"
#include "Game/Battle/BattleLogic/BRandom.h"
#include "Game/Battle/BattleLogic/Debug/BattleDump.h"
#include "Game/Battle/BattleLogic/Debug/DebugFunctions.h"
#include "Game/Battle/BattleLogic/DumpData.h"
#include "Game/Battle/BattleLogic/FightersPositions.h"
#include "Game/Battle/BattleLogic/Team.h"
#include "Game/Battle/FastBattleSimulation/BattlePerformerWithLogs.h"
#include "Game/Battle/FastBattleSimulation/DataContainer.h"
#include "Game/BattleSimulator/DesignContent.h"
#include "Game/BattleTools/Composer/DebugTeamsSelectionDialog.h"
#include "Game/BattleTools/Composer/DebugTeamsSelectionModel.h"
#include "Game/BattleTools/Standalone/BattleDebugPanel.h"
#include "Game/BattleTools/Standalone/BattleDebugPerformer.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Hexes/HexGridSingleton.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Global/CharacterIDSProvider.h"
#include "Game/Global/GameConfig.h"
#include "Game/Global/Translator.h"
#include "Game/Model/Characters/Monster.h"
#include "Game/Model/Characters/OnyraCardData.h"
#include "Game/Model/Characters/PetUtils.h"
#include "Game/Model/User/ModelDictionary.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/Playables/Projectiles/ProjectilesContainer.h"
#include "Game/Presentation/Battle/BattlePerformer.h"
#include "Game/Presentation/Views/CharacterViewsContainer.h"
#include "Game/UI/Framework/Modes/GlobalUIModeController.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleTools {

namespace {

using namespace BattleLogic;
using Debug::BattleDump;

Logger& logger = Logger::Create<StandaloneBattle>();

// Activate and Deactivate must use the same key, so both read this constant.
constexpr const char* SeriesBlockingKey = "StandaloneBattle.Simulation";

// The deck's mana by level, from the design data held at the time of the read.
int MaxManaByLevel(int level)
{
    // Without a loaded dictionary the maximum mana reads as 0 instead of failing.
    const auto dictionary = CurrentDictionary();
    return dictionary ? dictionary->GetManaInfo(level).maxmana() : 0;
}

// MaxManaByLevel is handed over as a function, not as a number computed here. An empty card list
// still makes a deck with a hero, whereas the headless series passes no deck at all.
std::shared_ptr<const IOnyraData> Deck(int level, std::vector<std::shared_ptr<const IOnyraCardData>> cards)
{
    return std::make_shared<OnyraData>(CharacterIDSProvider::GetID("ch_onyra"), level, std::move(cards),
                                       &MaxManaByLevel);
}

BattleConfig::GetMonsterDataFunc MonsterCreate()
{
    // The lookup is bound to the dictionary current at this call, so callers ask for a new one for
    // each config rather than keeping it.
    return BattleSimulator::DesignContent::MonsterLookup(CurrentDictionary(), nullptr);
}

BattleConfig::GetStateConfigFunc StateConfigs()
{
    return BattleSimulator::DesignContent::StateLookup(CurrentDictionary(), nullptr);
}

// The seed fixes the battle's own random source, apart from the component's generator that drew
// it. The cast to int keeps all 32 bits: a draw of 4294967295 becomes seed -1, still a distinct
// seed.
std::shared_ptr<BattleConfig> TeamsConfig(BattleConfig::Team player, BattleConfig::Team enemy,
                                          std::shared_ptr<const IOnyraData> deck, std::uint32_t seed)
{
    return BattleConfig::FromTeams(std::move(player), std::move(enemy), MonsterCreate(), StateConfigs(), {},
                                   std::move(deck), true, std::make_shared<BRandom>(static_cast<int>(seed)));
}

// The blocker's key, released on every way out of the series.
class BlockingScope {
public:
    BlockingScope() { GameServer::Singleton().GlobalBlockingUI().Activate(SeriesBlockingKey); }
    ~BlockingScope() { GameServer::Singleton().GlobalBlockingUI().Deactivate(SeriesBlockingKey); }
    BlockingScope(const BlockingScope&) = delete;
    BlockingScope& operator=(const BlockingScope&) = delete;
};

} // namespace

// Constructor and destructor are defined here because the header only forward-declares the types
// its unique_ptr members hold, and destroying those needs the complete types.
StandaloneBattle::StandaloneBattle() = default;

StandaloneBattle::~StandaloneBattle() = default;

GameMode StandaloneBattle::Mode() const
{
    // An override set before the start wins over the configuration, and it is read again at each
    // run.
    return modeOverride ? *modeOverride : GameConfig::GameMode();
}

std::filesystem::path StandaloneBattle::Folder() const
{
    return dataFolder.empty() ? Engine::Application::PersistentDataPath() : dataFolder;
}

BattleCommon::DebugFunctions& StandaloneBattle::Dumps()
{
    // The storage is made once, with the folder known at first use, so a later change of
    // dataFolder does not move it. Storage supplied from outside is kept, but its lookups are
    // replaced at each call, so that dumps are read against the current dictionary.
    if (!debugFunctions) debugFunctions = std::make_shared<BattleCommon::DebugFunctions>(Folder());
    debugFunctions->SetLookups(MonsterCreate(), StateConfigs());
    return *debugFunctions;
}

void StandaloneBattle::Start()
{
    // The design data comes first: the routine started at the end reads the dictionary for kinds,
    // teams and lookups.
    BattleSimulator::DesignContent::InitData();
    if (Translator::Singleton().Lang().empty()) Translator::Singleton().Init(Translator::LangRU);
    // A grid assigned in the scene is kept, and the shared board only fills the gap.
    // StartBattleAsync hands this grid to the views.
    if (!hexGrid) hexGrid = Engine::Ref<Camera::HexGrid>(Camera::HexGridSingleton::Board());
    if (User* user = UserHolder::User()) {
        // Every feature unlocked for this run; the player's own stage is not what a tool may save.
        user->ProtoData().set_stage(PStage_FinishArena);
        logger.LogWarning("A standalone battle run: the player's stage is raised to 670 in memory only");
    }
    // The clock count is cut to its low 32 bits. Teams, levels and battle seeds are drawn from
    // this generator, so they differ from run to run.
    random.seed(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    RunStandaloneBattle();
}

void StandaloneBattle::OnDestroy()
{
    // Cancelling precedes the clearing: if stopping the battle resumes the endless loop, it finds
    // its token cancelled and returns instead of starting another battle.
    if (stop) stop->Cancel();
    ClearBattle();
    routine.reset();
}

void StandaloneBattle::OnApplicationQuit()
{
    // OnDestroy may still follow and clear again. That works because ClearBattle tests the battle
    // and the views for null and resetting an empty pointer does nothing.
    if (stop) stop->Cancel();
    ClearBattle();
}

void StandaloneBattle::RunStandaloneBattle()
{
    // The earlier run is told to end before its token source is replaced. Each run holds its own
    // token, so the new one is not affected by that cancellation.
    if (stop) stop->Cancel();
    stop = std::make_unique<Engine::CancellationTokenSource>();
    routine = Run(stop->Token());
}

void StandaloneBattle::StartNextBattle()
{
    // The old battle goes before the new run, because StartBattleAsync puts its objects into the
    // same members.
    ClearBattle();
    RunStandaloneBattle();
}

// Endless battles follow each other in one loop: a routine a battle, nested, would never end.
Engine::Task<> StandaloneBattle::Run(Engine::CancellationToken token)
{
    // The task is stored and not awaited, so an exception from any mode is logged here rather than
    // lost with the routine.
    try {
        switch (Mode()) {
        case GameMode::EndlessRandomBattle: {
            // The kinds are looked up once for the whole loop. An empty list has already been
            // logged as an error, so the run just ends.
            const auto kinds = AvailableRandomKinds();
            if (kinds.empty()) co_return;
            while (!token.IsCancellationRequested()) {
                const bool ran = co_await StartRandomBattle(kinds);
                // The token belongs to this coroutine and can be read even if the component went
                // away during the battle. It must be tested before ClearBattle, which uses
                // members.
                if (token.IsCancellationRequested()) co_return;
                // A start that failed has cleared itself and offers the next button, which tries again.
                if (!ran) co_return;
                // Between endless battles nobody presses a button, so the loop itself clears the
                // finished one.
                ClearBattle();
            }
            co_return;
        }
        case GameMode::StandaloneBattleDump:
            if (GameConfig::Singleton().DumpId.empty()) throw ArgumentException("DumpId field is empty");
            co_await StartBattleFromDump(GameConfig::Singleton().DumpId, GameConfig::Singleton().DumpStartPaused,
                                         GameConfig::Singleton().ValidateDump, GameConfig::Singleton().DumpManualTicks);
            co_return;
        case GameMode::StandaloneBattle: {
            // The composer opens only when the previous teams are not asked for and the dialog
            // exists. The run ends there, and the dialog's callbacks continue in RunComposed. In
            // the other cases the teams saved in the folder start at once.
            if (!GameConfig::Singleton().PrevSelectedTeam && debugTeamsSelectionDialog) {
                ShowComposer();
                co_return;
            }
            if (!GameConfig::Singleton().PrevSelectedTeam)
                logger.LogWarning("No team composer in the scene: the saved selection starts");
            const auto dictionary = CurrentDictionary();
            auto model = DebugTeamsSelectionModel::LoadOrCreateModel(Folder(), dictionary.get());
            co_await StartBattleCallback(std::move(model));
            co_return;
        }
        default:
            co_return;
        }
    } catch (const std::exception&) {
        logger.LogException(std::current_exception());
    }
}

void StandaloneBattle::ShowComposer()
{
    // The caller has checked that the dialog exists; it is dereferenced without another test.
    DebugTeamsSelectionDialog& dialog = *debugTeamsSelectionDialog;
    dialog.dataFolder = Folder();
    const Engine::Ref<StandaloneBattle> self(this);
    // Each button gets a callback that differs only in its action. It holds a Ref instead of the
    // bare pointer, so a press after the component is gone does nothing.
    const auto hand = [self](ComposedAction action) {
        return [self, action](const DebugTeamsSelectionModel& model) {
            if (StandaloneBattle* alive = self.Get()) alive->routine = alive->RunComposed(action, model);
        };
    };
    dialog.Display(hand(ComposedAction::Start), hand(ComposedAction::LoadDump), hand(ComposedAction::Simulate));
}

// The model is taken by value because the callback receives it by reference, and the coroutine
// needs it beyond the callback's return.
Engine::Task<> StandaloneBattle::RunComposed(ComposedAction action, DebugTeamsSelectionModel model)
{
    const Engine::Ref<StandaloneBattle> self(this);
    try {
        switch (action) {
        case ComposedAction::Start:
            co_await StartBattleCallback(std::move(model));
            break;
        case ComposedAction::LoadDump:
            co_await LoadDumpCallback(std::move(model));
            break;
        case ComposedAction::Simulate:
            co_await SimulateCallback(std::move(model));
            break;
        }
    } catch (const std::exception&) {
        logger.LogException(std::current_exception());
        // The failure may surface after a wait during which the scene went away, so members are
        // touched only while the component lives.
        if (self) {
            ClearBattle();
            ShowNextButton();
        }
    }
}

Engine::Task<> StandaloneBattle::LoadDumpCallback(DebugTeamsSelectionModel model)
{
    // A model without a dump id passes on an empty one. Manual ticks are off on this path and can
    // be turned on only through the configuration.
    co_await StartBattleFromDump(model.DumpID.value_or(std::string()), model.StartPaused, model.ValidateDump, false);
}

std::vector<std::string> StandaloneBattle::AvailableRandomKinds()
{
    // The result is cached even when it is empty, so the warning and the error below are logged at
    // most once for this component.
    if (availableKinds) return *availableKinds;
    const auto dictionary = CurrentDictionary();
    std::vector<std::string> kinds;
    std::vector<std::string> missing;
    for (const std::string_view listed : RandomCharacterKinds()) {
        const std::string kind(listed);
        // Kinds starting with "un_" count as present when they have pet class info, others when
        // their maximum level is above 0. With no dictionary all kinds are missing.
        const bool present = dictionary && (kind.starts_with("un_") ? dictionary->GetPetClassInfo(kind) != nullptr
                                                                    : dictionary->GetMonsterMaxLevel(kind) > 0);
        (present ? kinds : missing).push_back(kind);
    }
    if (!missing.empty())
        logger.LogWarning(
            fmt::format("Random teams leave out the kinds the design data lacks: {}", fmt::join(missing, ", ")));
    // A team draws its kinds without repeats, so it needs at least TeamCapacity of them. With 4
    // present the list is emptied and callers see no kinds; with 5 each team holds all five in
    // random order.
    if (static_cast<int>(kinds.size()) < TeamCapacity) {
        logger.LogError(fmt::format("Random teams need {} kinds of the design data, it has {}: no battle starts",
                                    TeamCapacity, kinds.size()));
        kinds.clear();
    }
    availableKinds = kinds;
    return kinds;
}

int StandaloneBattle::GenerateRandomLevel()
{
    // Both ends are included, so levels run from 1 to 9. The result is the level of the random
    // battle's deck, not of its fighters.
    return std::uniform_int_distribution<int>(1, 9)(random);
}

std::vector<std::shared_ptr<IFighterData>> StandaloneBattle::GenerateRandomTeam(const std::vector<std::string>& kinds)
{
    // Drawing from a copy and erasing each pick keeps the kinds distinct. With 7 kinds the index
    // ranges are 0-6, 0-5, 0-4, 0-3 and 0-2. The loop's test for an empty list also keeps size() -
    // 1 from wrapping; with fewer than five kinds the team is just smaller.
    std::vector<std::string> left = kinds;
    std::vector<std::shared_ptr<IFighterData>> team;
    for (int i = 0; i < TeamCapacity && !left.empty(); ++i) {
        const auto index = std::uniform_int_distribution<std::size_t>(0, left.size() - 1)(random);
        const std::string kind = left[index];
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(index));
        team.push_back(BattleSimulator::DesignContent::CreatePet(kind));
    }
    return team;
}

std::pair<BattleConfig::Team, BattleConfig::Team> StandaloneBattle::GetTeams(const DebugTeamsSelectionModel& model)
{
    const auto dictionary = CurrentDictionary();
    const auto make = [&](const DebugTeamSelectionItemModel& item) -> std::shared_ptr<IFighterData> {
        // substr on a kind shorter than three characters returns what there is, so such a kind
        // reaches the exception below instead of failing here.
        const std::string prefix = item.Kind.substr(0, 3);
        // Abilities and passives without chosen levels get three entries of level 1.
        if (prefix == "un_")
            return PetUtils::Create(item.Kind, item.Level, item.AbilitiesLevels.value_or(std::vector<int>{1, 1, 1}),
                                    item.PassivesLevels.value_or(std::vector<int>{1, 1, 1}));
        if (prefix == "en_" || prefix == "sm_") {
            // This shared_ptr points at the row but shares ownership of the dictionary, so the row
            // stays valid for as long as the monster data holds it, even if the current dictionary
            // is replaced.
            std::shared_ptr<const PCharacterData> row(dictionary, &dictionary->GetMonsterInfo(item.Kind, item.Level));
            return Monster::Create(std::move(row));
        }
        throw ArgumentException("Unexpected kind:" + item.Kind);
    };
    BattleConfig::Team player;
    BattleConfig::Team enemy;
    for (const auto& item : model.Player.Items) player.push_back(make(item));
    for (const auto& item : model.Enemy.Items) enemy.push_back(make(item));
    // Positions are assigned after the teams are complete, since arranging works on the whole
    // team. Without configured positions the fighters keep what their creation gave them.
    if (const auto* positions = BattleSettings::FightersPositions().get()) {
        positions->ArrangePlayer(player);
        positions->ArrangeEnemy(enemy);
    }
    return {std::move(player), std::move(enemy)};
}

Engine::Task<bool> StandaloneBattle::StartRandomBattle(std::vector<std::string> kinds)
{
    // Each call draws from the full list again, so the second team is independent of the first.
    auto player = GenerateRandomTeam(kinds);
    auto enemy = GenerateRandomTeam(kinds);
    if (const auto* positions = BattleSettings::FightersPositions().get()) {
        positions->ArrangePlayer(player);
        positions->ArrangeEnemy(enemy);
    }
    auto config = TeamsConfig(std::move(player), std::move(enemy), Deck(GenerateRandomLevel(), {}),
                              static_cast<std::uint32_t>(random()));
    // The null factory selects the plain debug performer made in StartBattleAsync.
    const auto result = co_await StartBattleAsync(std::move(config), false, nullptr);
    // False means that the start failed, or that the battle was replaced or the component gone
    // while the views loaded. A loss or a draw still counts as having run.
    co_return result.has_value();
}

Engine::Task<> StandaloneBattle::StartBattleCallback(DebugTeamsSelectionModel model)
{
    // CheckTeams returns a message when the teams cannot be used, and that message becomes the
    // exception's text. It runs before any battle object exists.
    if (const auto empty = model.CheckTeams()) throw ArgumentException(*empty);
    auto [player, enemy] = GetTeams(model);
    const auto dictionary = CurrentDictionary();
    std::vector<std::shared_ptr<const IOnyraCardData>> cards;
    for (const auto& item : model.PlayerHero.Items)
        cards.push_back(std::make_shared<OnyraCardData>(dictionary->GetOnyraCardConfig(item.Kind), item.Level));
    auto config = TeamsConfig(std::move(player), std::move(enemy), Deck(model.UserLevel, std::move(cards)),
                              static_cast<std::uint32_t>(random()));
    // The flag is copied out so that the factory below captures one bool and depends on neither
    // the model nor the component.
    const bool paused = model.StartPaused;
    const Engine::Ref<StandaloneBattle> self(this);
    co_await StartBattleAsync(std::move(config), model.DebugMode, [paused](Presentation::BattlePerformer& performer) {
        return std::make_unique<BattleDebugPerformer>(performer, paused);
    });
    // The wait lasts for the whole battle, so the component is tested again before its panel is
    // used.
    if (self) ShowNextButton();
}

Engine::Task<> StandaloneBattle::StartBattleFromDump(std::string dumpID, bool startPaused, bool validate,
                                                     bool manualTicks)
{
    logger.Log("Load from dump <" + dumpID + ">");
    // Local first, else the log server's, then kept locally; a bad id or dump is refused there, naming it.
    const Engine::Ref<StandaloneBattle> self(this);
    // Dumps() refreshes the lookups before the load begins, so the dump is resolved with the
    // current design data.
    std::shared_ptr<BattleDump> dump = co_await Dumps().LoadDump(dumpID);
    if (!self) co_return;
    if (!dump) {
        logger.LogError("No dump " + dumpID + " to replay");
        co_return;
    }
    // The battle is built from the dump's own config, so no team or seed is drawn here. The
    // factory below shares ownership of the dump with the performer's construction.
    auto config = std::make_shared<BattleConfig>(dump->Config, true);
    const auto result = co_await StartBattleAsync(
        std::move(config), dump->DebugMode(),
        [dump, startPaused, validate, manualTicks](Presentation::BattlePerformer& performer) {
            return std::make_unique<BattleDebugPerformer>(performer, startPaused, dump, validate, manualTicks);
        });
    if (!self) co_return;
    // The comparison needs the battle object itself, so it is skipped if the battle did not run or
    // was cleared before this point.
    if (result && currentBattle) dump->Check(*currentBattle, validate);
    ShowNextButton();
}

Engine::Task<std::optional<BattleResult>> StandaloneBattle::StartBattleAsync(std::shared_ptr<BattleConfig> config,
                                                                             bool stopped, PerformerFactory factory)
{
    // Counts attempts: a start that fails further down is included.
    ++battlesStarted;
    try {
        // The battle comes before its views, as the loop below walks its fighters. If either
        // constructor throws, what was already made is cleared and the caller gets no result.
        currentBattle = std::make_unique<Battle>(std::move(config));
        viewsDataContainer =
            std::make_unique<Presentation::Views::CharacterViewsContainer>(hexGrid.Get(), fightersContainer.Get());
    } catch (const std::exception&) {
        logger.LogException(std::current_exception());
        ClearBattle();
        ShowNextButton();
        co_return std::nullopt;
    }
    // The views one after another, the player's first: a kind without a template fails here, before the battle.
    // A view loads over frames: the scene may go meanwhile (its waits are cancelled then), and with it this
    // component, which nothing after the wait may touch.
    const Engine::Ref<StandaloneBattle> self(this);
    // Remembers which battle this start belongs to. Comparing it after each wait tells whether
    // another start or a clear took its place.
    const Battle* const starting = currentBattle.get();
    bool made = true;
    for (const auto& fighter : currentBattle->Fighters()) {
        const auto side = fighter->GetTeam().IsPlayer ? Presentation::Views::CharacterView::BattleSide::Player
                                                      : Presentation::Views::CharacterView::BattleSide::Enemy;
        try {
            co_await viewsDataContainer->GetOrCreateCharacterView(*fighter->Data(), {}, side);
        } catch (const std::exception&) {
            if (self) {
                logger.LogError("The battle cannot start: no view of " + fighter->Kind());
                logger.LogException(std::current_exception());
            }
            made = false;
        }
        // This test covers success and failure alike and must come before the cleanup below: a
        // late failure would otherwise clear a newer battle. The component is tested first because
        // currentBattle is its member.
        if (!self || currentBattle.get() != starting) co_return std::nullopt;
        if (!made) break;
    }
    // A failed view is handled here, after the loop, because the handler inside it must first let
    // the ownership test run.
    if (!made) {
        ClearBattle();
        ShowNextButton();
        co_return std::nullopt;
    }
    // Each object refers to the one before: the presentation to the views, the debug performer to
    // the presentation. ClearBattle releases them the other way round.
    presentation = std::make_unique<Presentation::BattlePerformer>(*viewsDataContainer, PBattleType_Unset);
    debugPerformer = factory ? factory(*presentation) : nullptr;
    // A missing factory and one that returns null both end with the plain performer.
    if (!debugPerformer) debugPerformer = std::make_unique<BattleDebugPerformer>(*presentation);
    // The panel model holds a bare pointer to the performer, which is why ClearBattle hides the
    // panel before it frees anything.
    if (battleDebugPanel)
        battleDebugPanel->Show(std::make_shared<BattleDebugPanel::Model>(debugPerformer.get(), [this] { SaveDump(); }));
    // Completes when the battle is over. The result is kept in a local and no member is touched
    // afterwards, as the component may be gone by then.
    const BattleResult result = co_await currentBattle->StartDebug(*debugPerformer, stopped);
    co_return result;
}

void StandaloneBattle::ShowNextButton()
{
    if (battleDebugPanel) {
        // A panel that still has a model keeps it, so the finished battle can still be inspected
        // and dumped. Otherwise the panel is opened without a model just to carry the button.
        if (!battleDebugPanel->CurrentModel()) battleDebugPanel->Show(nullptr);
        battleDebugPanel->ShowNextButton([this] { StartNextBattle(); });
    }
}

void StandaloneBattle::SaveDump()
{
    // The button may be pressed when no battle is held. Both objects are needed: the battle for
    // its state, the performer for logs, ticks, commands and errors.
    if (!currentBattle || !debugPerformer) {
        logger.LogWarning("No battle to save a dump of");
        return;
    }
    auto dump = std::make_shared<BattleDump>(BattleDump::DumpMode::StandloneBattle, *currentBattle,
                                             debugPerformer->Logs(), debugPerformer->GetTickLogs(),
                                             debugPerformer->DebugCommands(), debugPerformer->ErrorMessages());
    // The upload ends on its own; the dump is already kept locally when the folder exists.
    auto upload = Dumps().SaveDump(std::move(dump));
    (void)upload;
}

void StandaloneBattle::ClearBattle()
{
    // Stopping a battle can resume code waiting on it, and that code may call this method again.
    // The flag makes the nested call return, so nothing is freed twice halfway through.
    if (clearing) return;
    clearing = true;
    // The panel goes first because its model points at the performer that is freed below.
    if (battleDebugPanel) battleDebugPanel->Hide();
    // A battle still going is stopped first: its fighters' loops end while their views and the performer are
    // still there; it is disposed then and freed last, as its waits may still be resumed while the views go.
    if (currentBattle) {
        currentBattle->Stop();
        currentBattle->Dispose();
    }
    // Projectiles in flight call the battle back when they land: they go before it.
    if (Playables::ProjectilesContainer::HasSingleton()) Playables::ProjectilesContainer::Singleton().StopAll();
    // The views are emptied while both performers still exist; only then are the owners reset,
    // each before the object it refers to.
    if (viewsDataContainer) viewsDataContainer->Clear();
    debugPerformer.reset();
    presentation.reset();
    viewsDataContainer.reset();
    currentBattle.reset();
    // Children are removed from the last to the first so that a removal cannot shift those still
    // to come: with 3 children the indexes are 2, 1, 0. Counting i down to 1 avoids an unsigned
    // index below zero.
    if (fightersContainer)
        for (std::size_t i = fightersContainer->ChildCount(); i > 0; --i)
            Engine::GameObject::Destroy(&fightersContainer->GetChild(i - 1)->GetGameObject());
    GlobalUIModeController::Singleton().DeactivateCurrent();
    clearing = false;
}

Engine::Task<> StandaloneBattle::SimulateCallback(DebugTeamsSelectionModel model)
{
    // The scope lives in the coroutine's frame, so the block lasts across the frame waits and ends
    // with the coroutine, also on its early returns.
    const BlockingScope blocking;
    // The series waits frames between its battles: a scene gone meanwhile ends it there.
    const Engine::Ref<StandaloneBattle> self(this);
    int wins = 0;
    int looses = 0;
    int draws = 0;
    co_await Engine::WaitFrames(3);
    if (!self) co_return;
    try {
        if (const auto empty = model.CheckTeams()) throw ArgumentException(*empty);
        // The teams are built once for the series. Each battle copies the lists, but the entries
        // are shared pointers, so all battles use the same fighter data.
        auto teams = GetTeams(model);
        // One container is shared by the performers of the whole series, so their data gathers in
        // one place.
        auto timings = std::make_shared<FastSimulation::DataContainer>();
        co_await Engine::WaitFrames(1);
        if (!self) co_return;
        for (int i = 0; i < SeriesBattles; ++i) {
            logger.Log(fmt::format("Start battle {0}", i));
            auto player = teams.first;
            auto enemy = teams.second;
            // Every battle draws a new seed, so the same two teams can end differently. The battle
            // is a local and never becomes currentBattle.
            Battle battle(TeamsConfig(player, enemy, nullptr, static_cast<std::uint32_t>(random())));
            FastSimulation::BattlePerformerWithLogs performer(timings);
            try {
                // Start only sets the battle going; performer.Run() then drives it to its end
                // within this frame. The result may be read only after that, hence the completion
                // test.
                auto run = battle.Start(performer);
                performer.Run();
                if (!run.IsCompleted()) throw InvalidOperationException("the battle did not end");
                switch (run.GetResult()) {
                case BattleResult::Win:
                    ++wins;
                    break;
                case BattleResult::Loose:
                    ++looses;
                    break;
                case BattleResult::Draw:
                    ++draws;
                    break;
                default:
                    throw ArgumentOutOfRangeException("result", "a battle that ended without a result");
                }
            } catch (const std::exception&) {
                // A failed battle ends the series. If battle 40 fails, battles 0 to 39 remain
                // counted and the totals add up to 40.
                logger.LogError(fmt::format("Simulation {0} finished with exception", i));
                logger.LogException(std::current_exception());
                // The dump reads the battle, so it is made and saved before Dispose.
                const BattleDump dump(BattleDump::DumpMode::FastSimulation, battle, performer.Logs(), std::nullopt);
                Dumps().TrySaveLocalDump(dump);
                battle.Dispose();
                break;
            }
            battle.Dispose();
            // Each battle runs without a pause, so this wait is where the engine gets its frame
            // between two of them.
            co_await Engine::WaitFrames(1);
            if (!self) co_return;
        }
    } catch (const std::exception&) {
        // Teams that fail the check arrive here too, and the summary is then shown with three
        // zeros.
        logger.LogException(std::current_exception());
    }
    // kept-name: Looses, spelled so on purpose.
    lastSeriesResult = fmt::format("Wins: {0}, Looses: {1}, Draws: {2}", wins, looses, draws);
    // Closing the window starts the configured mode again, which brings back the composer when
    // that mode uses it. The Ref makes this do nothing if the component has gone by then.
    GameServer::Singleton().SimpleInfoWindow().Display("Simulation Results", lastSeriesResult, false, {}, {}, {}, {},
                                                       [self] {
                                                           if (StandaloneBattle* alive = self.Get())
                                                               alive->RunStandaloneBattle();
                                                       });
}

Engine::Component* StandaloneBattle::CopyTo(Engine::GameObject& target) const
{
    // The copy receives the scene references and settings but no running state: battle,
    // performers, routine, random generator and cached kinds start fresh. The dump storage is
    // shared between both, if it already exists.
    auto* copy = target.AddComponent<StandaloneBattle>();
    copy->battleDebugPanel = battleDebugPanel;
    copy->debugTeamsSelectionDialog = debugTeamsSelectionDialog;
    copy->fightersContainer = fightersContainer;
    copy->hexGrid = hexGrid;
    copy->modeOverride = modeOverride;
    copy->dataFolder = dataFolder;
    copy->debugFunctions = debugFunctions;
    return copy;
}

void StandaloneBattle::RemapReferences(const Engine::CloneMap& map)
{
    // After CopyTo the references still name the source's objects. The map turns them into their
    // counterparts in the clone, so the copy drives its own panel and containers.
    battleDebugPanel = map.Remap(battleDebugPanel);
    debugTeamsSelectionDialog = map.Remap(debugTeamsSelectionDialog);
    fightersContainer = map.Remap(fightersContainer);
    hexGrid = map.Remap(hexGrid);
}

} // namespace Game::BattleTools
