/*
 * Turns state names and typed debug orders into effects on a battle, timed by the battle's tick
 * group. StartBattle sets that group up for recording, replay or manual steps, queues the orders
 * stored in a dump and subscribes to the engine log. Live orders come in through DoCommand and
 * stored ones through StartBattle; both end in Execute, which records the order, applies the types
 * it knows and passes the others to the command channel. The base's dump pointer stands for
 * validation and may be dropped midway, while replayed keeps supplying steps.
 */
#include "Game/BattleTools/Standalone/BattleDebugPerformer.h"

#include <limits>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Debug/LogObservers.h"
#include "Engine/Tasks/PooledShared.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/States/BehaviourStates.h"
#include "Game/Battle/BattleLogic/States/ControllingStates.h"
#include "Game/Battle/BattleLogic/States/ModifierStates.h"
#include "Game/Battle/BattleLogic/States/PeriodicStates.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleTools {

namespace {

using namespace BattleLogic;
using namespace BattleLogic::States;
using BattleLogic::Debug::BattleDump;
using Tag = BattleCommon::Tag;

Logger& logger = Logger::Create<BattleDebugPerformer>();

using StateMaker = void (*)(Fighter& applier, CFighter& target);

// Builds a pooled state of type T from the applier, the target and the state's own numbers in
// constructor order, then applies it at once. A table row must list its numbers in the order T's
// constructor takes them.
template <class T, class... Args>
void Apply(Fighter& applier, CFighter& target, Args... args)
{
    Engine::MakePooled<T>(applier, target, args...)->Apply();
}

// The states a tester can give, with the numbers the tool gives them (durations and periods in ms).
const std::vector<std::pair<std::string, StateMaker>>& StateTable()
{
    // Built once, on the first call. The lambdas capture nothing, which is what lets them convert
    // to the plain function pointer StateMaker. The row order is also the order StateKinds
    // returns.
    static const std::vector<std::pair<std::string, StateMaker>> table{
        {"weakness", [](Fighter& a, CFighter& t) { Apply<Weakness>(a, t, 12000, 0.5f); }},
        {"hit", [](Fighter& a, CFighter& t) { PlayAnimation::Hit(a, t, std::nullopt)->Apply(); }},
        {"slowdown", [](Fighter& a, CFighter& t) { Apply<Slowdown>(a, t, 15000, 0.5f); }},
        {"distraction", [](Fighter& a, CFighter& t) { Apply<Distraction>(a, t, 10000, 0.5f); }},
        {"dodge", [](Fighter& a, CFighter& t) { Apply<Dodge>(a, t, 10000, 0.5f); }},
        {"lightness", [](Fighter& a, CFighter& t) { Apply<Lightness>(a, t, 10000, 0.5f); }},
        {"shield_passive", [](Fighter& a, CFighter& t) { Apply<ShieldPassive>(a, t, 12000, 50, 0.1f); }},
        {"debuf",
         [](Fighter&, CFighter& t) {
             // With no states there is nothing to pick, so the fighter's random source is not
             // drawn from.
             if (t.States().empty()) return;
             // Plain auto makes a copy of the list, so the choice does not depend on a container
             // that Cancel may change.
             const auto states = t.States();
             const auto chosen = t.Random().Element(states);
             chosen->Cancel();
         }},
        {"disorientation", [](Fighter& a, CFighter& t) { Apply<Disorientation>(a, t); }},
        {"speed", [](Fighter& a, CFighter& t) { Apply<Speed>(a, t, 15000, 0.5f); }},
        {"rage", [](Fighter& a, CFighter& t) { Apply<Rage>(a, t, 12000, 0.5f); }},
        {"sleep", [](Fighter& a, CFighter& t) { Apply<Sleep>(a, t, 10000); }},
        {"fire", [](Fighter& a, CFighter& t) { Apply<Fire>(a, t, 1500, 3, 50); }},
        {"healing", [](Fighter& a, CFighter& t) { Apply<Healing>(a, t, 1000, 7, 100); }},
        {"invisible", [](Fighter& a, CFighter& t) { Apply<Invisible>(a, t, 10000); }},
        {"vulnerability", [](Fighter& a, CFighter& t) { Apply<Vulnerability>(a, t, 12000, 0.5f); }},
        {"taunt", [](Fighter& a, CFighter& t) { Apply<Taunt>(a, t, std::optional<int>(20000)); }},
        {"fall&disorientation",
         [](Fighter& a, CFighter& t) {
             PlayAnimation::Fall(a, t, std::nullopt)->Apply();
             Apply<Disorientation>(a, t);
         }},
        {"poison", [](Fighter& a, CFighter& t) { Apply<Poison>(a, t, 1500, 3, 50); }},
        {"petrification", [](Fighter& a, CFighter& t) { Apply<Petrification>(a, t, 12000, 0.5f); }},
        {"mana_boost", [](Fighter& a, CFighter& t) { Apply<ManaBoost>(a, t, 10000, 0.5f); }},
        {"stun", [](Fighter& a, CFighter& t) { Apply<Stun>(a, t, 10000); }},
        {"fascinated", [](Fighter& a, CFighter& t) { Apply<Fascinated>(a, t, 10000); }},
        {"endurance_recovery", [](Fighter& a, CFighter& t) { Apply<EnduranceRecovery>(a, t, 1000, 8, 20); }},
        {"crit_chance", [](Fighter& a, CFighter& t) { Apply<CritChance>(a, t, 15000, 0.5f); }},
        {"bleeding", [](Fighter& a, CFighter& t) { Apply<Bleeding>(a, t, 1500, 3, 50); }},
        {"fall", [](Fighter& a, CFighter& t) { PlayAnimation::Fall(a, t, std::nullopt)->Apply(); }},
    };
    return table;
}

} // namespace

// Takes the names from StateTable, so a row added there reaches the panel's dropdown and
// ApplyState together, with no second list to keep in step.
const std::vector<std::string>& BattleDebugPerformer::StateKinds()
{
    static const std::vector<std::string> kinds = [] {
        std::vector<std::string> names;
        for (const auto& [kind, make] : StateTable()) names.push_back(kind);
        return names;
    }();
    return kinds;
}

// The dump goes to two places: the base gets it for validation, and replayed keeps it for the
// steps and orders. Dropping the base's pointer later therefore leaves the replay intact.
BattleDebugPerformer::BattleDebugPerformer(Presentation::BattlePerformer& performer, bool paused,
                                           std::shared_ptr<const BattleDump> dump, bool validate, bool manualTicksMode)
    : BattleLogic::Debug::BattleDebugPerformer<Presentation::BattlePerformer>(performer, dump), replayed(dump),
      validate(validate), startPaused(paused), manualTicksMode(manualTicksMode),
      damageTags(std::vector<Tag>{Tag::ability, Tag::target, Tag::range, Tag::state})
{
}

BattleDebugPerformer::~BattleDebugPerformer()
{
    // The log callback holds a bare this, so it is cut off first; messages logged while the
    // channel completes no longer reach this object. The channel may not exist, since Commands
    // creates it on demand.
    logSubscription.Dispose();
    if (commands) commands->OnCompleted();
}

Presentation::Views::CharacterViewsContainer& BattleDebugPerformer::ViewsContainer() const
{
    return Performer().ViewsContainer();
}

TickableManager::Group& BattleDebugPerformer::TickableGroup() const
{
    return Performer().TickableGroup();
}

// Creates the subject on first use, from whichever side comes first: a subscriber through
// CommandsChannel or an order passed on by Execute. The field is mutable because the const
// CommandsChannel gets here too.
Engine::Subject<BattleDebugPerformer::CommandPtr>& BattleDebugPerformer::Commands() const
{
    if (!commands) commands = std::make_unique<Engine::Subject<CommandPtr>>();
    return *commands;
}

Engine::Observable<BattleDebugPerformer::CommandPtr> BattleDebugPerformer::CommandsChannel() const
{
    return Commands().AsObservable();
}

void BattleDebugPerformer::StartBattle(BattleLogic::Battle& battle, bool debugMode)
{
    // Refers to replayed and not to the base's dump, because the base start below can reach
    // ProcessValidationError, which may reset dump before the choices that follow are made.
    const std::shared_ptr<const BattleDump>& given = replayed;
    BattleLogic::Debug::BattleDebugPerformer<Presentation::BattlePerformer>::StartBattle(battle, debugMode);
    TickableManager::Group& group = TickableGroup();
    if (!given) {
        group.EnableLogging();
        group.SetIsPaused(startPaused);
    } else if (manualTicksMode) {
        // In manual mode the startPaused flag is not applied; time moves when DoManualTick feeds a
        // recorded step to the manager.
        TickableManagerSingleton::Component().MoveGroupToManual(group.Id);
    } else {
        // A dump may come without frame steps. Its orders are still scheduled below, but the group
        // then records fresh steps as it does for a new battle.
        if (given->TickLogs) {
            switch (given->Mode) {
            case BattleDump::DumpMode::StandloneBattle:
            case BattleDump::DumpMode::Game:
                group.PlayLogs(*given->TickLogs);
                break;
            case BattleDump::DumpMode::FastSimulation:
                group.PlayLogsWithFrameLength(0.1f, *given->TickLogs);
                break;
            default:
                // Reached only when the dump has frame steps. The throw leaves before the stored
                // orders are queued and before the log subscription is made.
                throw ArgumentOutOfRangeException("Mode", "a dump mode without a replay of its frame steps");
            }
        } else {
            group.EnableLogging();
        }
        // A difference in the very first record has paused it already: that pause stands.
        group.SetIsPaused(startPaused || pausedByValidation);
    }
    // Applies to manual mode as well. A stored entry with time 2500 is scheduled with a span of
    // 2500 ms, and it passes through Execute again, so the replay builds its own record of orders.
    // The lambda owns a copy of the command pointer, and the weak pointer tells it whether the
    // performer still exists.
    if (given) {
        const std::weak_ptr<int> alive = lifetime;
        for (const auto& [time, cmd] : given->DebugCommands) {
            group.Schedule(Engine::TimeSpan(std::chrono::milliseconds(time)), [this, alive, cmd = cmd] {
                if (!alive.expired()) Execute(cmd);
            });
        }
    }
    // One subscription a performer, whatever the number of starts.
    if (logSubscription.IsEmpty()) {
        // The callback uses this without a lifetime check, unlike the scheduled orders, so the
        // subscription has to be disposed while the performer is alive. EndBattle and the
        // destructor both do that.
        logSubscription =
            Engine::LogObservers::Observe([this](Engine::LogType type, std::string_view message,
                                                 std::string_view place) { LogMessageRecieved(message, place, type); });
    }
}

// Unsubscribes before the base ends the battle, so errors logged during that ending are not added
// to errorMessages.
void BattleDebugPerformer::EndBattle(BattleLogic::BattleResult battleResult)
{
    logSubscription.Dispose();
    BattleLogic::Debug::BattleDebugPerformer<Presentation::BattlePerformer>::EndBattle(battleResult);
}

// A null order is dropped here, which lets Execute dereference its argument unchecked. The
// recorded time is the one at which the queued call runs, not the moment the button was pressed.
void BattleDebugPerformer::DoCommand(CommandPtr cmd)
{
    if (!cmd) return;
    const std::weak_ptr<int> alive = lifetime;
    TickableGroup().Schedule([this, alive, cmd = std::move(cmd)] {
        if (!alive.expired()) Execute(cmd);
    });
}

// Records the order, finds its fighter and then picks the action by the command's dynamic type.
// The command classes tested here are final and unrelated to one another, so the order of the
// branches does not change the result.
void BattleDebugPerformer::Execute(const CommandPtr& cmd)
{
    debugCommands.emplace_back(TimeSinceStart(), cmd);
    // Having no battle is treated like an unknown fighter: the order stays in the record and a
    // warning is logged.
    CFighter* fighter = battle ? battle->GetFighter(cmd->FighterId) : nullptr;
    if (!fighter) {
        // Kept in the record all the same: a replay of the dump meets the same order at the same time.
        logger.LogWarning(fmt::format("A debug command for the fighter {} that the battle does not have: nothing done",
                                      cmd->FighterId));
        return;
    }
    if (const auto* damageCommand = dynamic_cast<const ApplyDamageCommand*>(cmd.get())) {
        // The fighter is both the source and the target, so the damage is worked out from its own
        // values.
        Damage damage = Damage::Create(*fighter, *fighter, damageTags, damageCommand->DamageFactor, std::nullopt, 0.05f,
                                       std::nullopt);
        // Any finite dodge bonus added to minus infinity still gives minus infinity, so no such
        // bonus can bring the dodge back.
        damage.DoodgeProbabilityModificator = -std::numeric_limits<float>::infinity();
        damage.Apply();
    } else if (const auto* healCommand = dynamic_cast<const ApplyHealCommand*>(cmd.get())) {
        Heal::Create(*fighter, *fighter, healCommand->Heal, 0.05f).Apply();
    } else if (dynamic_cast<const ResetEnduranceCommand*>(cmd.get())) {
        // Subtracts the current value from itself: a fighter with 70 endurance loses 70 and ends
        // at 0.
        fighter->DecEndurance(fighter->Endurance());
    } else if (const auto* stateCommand = dynamic_cast<const ApplyStateCommand*>(cmd.get())) {
        ApplyState(*fighter, stateCommand->StateKind);
    } else {
        // Moves, abilities, mode switches and other types without a branch above go to the
        // subscribers of CommandsChannel. They are already in the record by now, like the ones
        // handled here.
        Commands().OnNext(cmd);
    }
}

// Looks for an exact, case-sensitive match and stops at the first one, so a second row with the
// same name would not be reached. The fighter acts as its own applier. An unknown name changes
// nothing and logs a warning.
void BattleDebugPerformer::ApplyState(CFighter& fighter, const std::string& stateKind)
{
    for (const auto& [kind, make] : StateTable()) {
        if (kind != stateKind) continue;
        make(fighter, fighter);
        return;
    }
    logger.LogWarning("unprocessed state " + stateKind + ": add it to the debug performer's states");
}

void BattleDebugPerformer::FinishDebug()
{
    if (battle) battle->FinishDebug();
}

std::optional<std::vector<float>> BattleDebugPerformer::GetTickLogs() const
{
    const TickableManager::Group& group = TickableGroup();
    if (!group.IsLoggingEnabled()) return std::nullopt;
    return group.GetLogs();
}

// Pairs a number counted from 1 with a step indexed from 0. With three recorded steps, index 0
// gives number 1 and the first step, while index 3 gives number 4 and no step.
std::pair<int, std::optional<float>> BattleDebugPerformer::ManualTickData() const
{
    std::optional<float> step;
    if (replayed && replayed->TickLogs && manualTickIndex < static_cast<int>(replayed->TickLogs->size()))
        step = (*replayed->TickLogs)[static_cast<std::size_t>(manualTickIndex)];
    return {manualTickIndex + 1, step};
}

void BattleDebugPerformer::DoManualTick()
{
    const auto [number, step] = ManualTickData();
    if (!step) {
        logger.LogWarning(fmt::format("No recorded frame step {} to play: the replay has {}", number,
                                      replayed && replayed->TickLogs ? replayed->TickLogs->size() : 0));
        return;
    }
    TickableManagerSingleton::Component().ManualUpdate(*step);
    // Advances after the update has returned, so ManualTickData read during the update still
    // describes the step being played, and an update that throws leaves the index where it was.
    ++manualTickIndex;
}

void BattleDebugPerformer::DoManualTicksTo(int tick)
{
    const int recorded = replayed && replayed->TickLogs ? static_cast<int>(replayed->TickLogs->size()) : 0;
    // The limit is what ends the loop: past the last step DoManualTick returns without advancing
    // the index. With 100 recorded steps, a request for 250 stops at 100. A number at or below the
    // current index plays nothing, since there is no stepping back.
    const int last = std::min(tick, recorded);
    while (manualTickIndex < last) DoManualTick();
}

// The number in brackets is the count of ticks since the battle started. The exception is optional
// and is logged separately. The group is paused in either case, so the battle stays at the point
// of the error.
void BattleDebugPerformer::ProcessError(const std::string& message, std::exception_ptr exception)
{
    logger.LogError(fmt::format("[{0}] Battle error {1}", Performer().Ticks() - StartTick, message));
    if (exception) logger.LogException(exception);
    TickableGroup().SetIsPaused(true);
}

// Has three outcomes after logging: without the validate flag the comparison ends and the battle
// goes on; in manual mode nothing is paused, since the tester already controls the steps;
// otherwise the group is paused.
void BattleDebugPerformer::ProcessValidationError(const BattleLogic::DumpValidationException& exception)
{
    logger.LogException(std::make_exception_ptr(exception));
    if (!validate) {
        // IsValidating turns false from here on. The steps and stored orders are read from
        // replayed, which is left alone.
        dump.reset();
        logger.LogWarning("Continue without validation");
        return;
    }
    if (manualTicksMode) return;
    // Remembered because this can happen inside the base's StartBattle. StartBattle sets the pause
    // state afterwards and would otherwise overwrite this pause with startPaused.
    pausedByValidation = true;
    TickableGroup().SetIsPaused(true);
}

void BattleDebugPerformer::LogMessageRecieved(std::string_view message, std::string_view stacktrace,
                                              Engine::LogType type)
{
    const ErrorMessage::LogType kind = EngineLogTypeToBattleLogType(type);
    // Plain logs and warnings are left out, so the warnings this class logs itself do not end up
    // among the battle's errors.
    if (kind != ErrorMessage::LogType::Error && kind != ErrorMessage::LogType::Assert &&
        kind != ErrorMessage::LogType::Exception)
        return;
    errorMessages.push_back(
        {static_cast<float>(TimeSinceStart()), kind, std::string(message), std::string(stacktrace)});
}

// The switch names its cases without a default, so compilers that check enum switches can point
// out a newly added log type. A value outside the named cases falls through to the throw.
BattleDebugPerformer::ErrorMessage::LogType BattleDebugPerformer::EngineLogTypeToBattleLogType(Engine::LogType logType)
{
    switch (logType) {
    case Engine::LogType::Error:
        return ErrorMessage::LogType::Error;
    case Engine::LogType::Assert:
        return ErrorMessage::LogType::Assert;
    case Engine::LogType::Warning:
        return ErrorMessage::LogType::Warning;
    case Engine::LogType::Log:
        return ErrorMessage::LogType::Log;
    case Engine::LogType::Exception:
        return ErrorMessage::LogType::Exception;
    }
    throw ArgumentOutOfRangeException("logType", "not a log type");
}

// Measures from the battle's start and not from the group's own zero. If the group's clock stood
// at 10000 when the battle began and stands at 12500 now, the result is 2500. Recorded orders and
// error messages both use this time.
std::int64_t BattleDebugPerformer::TimeSinceStart() const
{
    return TickableGroup().CurrentTime() - StartTime;
}

} // namespace Game::BattleTools
