#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Debug/Debug.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/Battle/BattleCommon/Tags.h"
#include "Game/Battle/BattleLogic/Debug/BattleDebugCommand.h"
#include "Game/Battle/BattleLogic/Debug/BattleDebugPerformer.h"
#include "Game/Battle/BattleLogic/Debug/BattleDump.h"
#include "Game/Presentation/Battle/BattlePerformer.h"
#include "Game/Subsystems/Tickable/TickableManager.h"

namespace Game::Presentation::Views {
class CharacterViewsContainer;
}

namespace Game::BattleTools {

// The performer of the standalone battle scene: the recording performer over the presentation performer that
// also takes the testers' orders. It prepares the battle's tick group (records the frame steps of a new battle,
// replays those of a dump, starts paused, or hands the steps to manual control), runs the orders on the battle's
// clock and records them with their battle time, captures the engine's errors as the dump's error messages,
// pauses on a battle error, and on a replay difference pauses or stops validating.
class BattleDebugPerformer final : public BattleLogic::Debug::BattleDebugPerformer<Presentation::BattlePerformer>,
                                   public BattleLogic::Debug::IBattleDebugPerformer {
public:
    using Command = BattleLogic::Debug::BattleDebugCommand;
    using CommandPtr = std::shared_ptr<Command>;
    using CommandEntry = std::pair<std::int64_t, CommandPtr>;
    using ErrorMessage = BattleLogic::Debug::ErrorMessage;

    // Damages the fighter by its own strength times the factor; it cannot be dodged.
    class ApplyDamageCommand final : public Command {
    public:
        ApplyDamageCommand(int fighterId, float damageFactor) : Command(fighterId), DamageFactor(damageFactor) {}
        const float DamageFactor;
    };
    class ApplyHealCommand final : public Command {
    public:
        ApplyHealCommand(int fighterId, int heal) : Command(fighterId), Heal(heal) {}
        const int Heal;
    };
    // A state by its kind text (see ApplyState).
    class ApplyStateCommand final : public Command {
    public:
        ApplyStateCommand(int fighterId, std::string stateKind) : Command(fighterId), StateKind(std::move(stateKind)) {}
        const std::string StateKind;
    };
    // Empties the fighter's endurance.
    class ResetEnduranceCommand final : public Command {
    public:
        explicit ResetEnduranceCommand(int fighterId) : Command(fighterId) {}
    };

    // The kinds ApplyState knows, in the order the fighter panel offers them.
    static const std::vector<std::string>& StateKinds();

    explicit BattleDebugPerformer(Presentation::BattlePerformer& performer, bool paused = false,
                                  std::shared_ptr<const BattleLogic::Debug::BattleDump> dump = nullptr,
                                  bool validate = false, bool manualTicksMode = false);
    ~BattleDebugPerformer() override;
    BattleDebugPerformer(const BattleDebugPerformer&) = delete;
    BattleDebugPerformer& operator=(const BattleDebugPerformer&) = delete;

    bool ManualTicksMode() const { return manualTicksMode; }
    Presentation::Views::CharacterViewsContainer& ViewsContainer() const;
    TickableManager::Group& TickableGroup() const;
    Engine::Observable<CommandPtr> CommandsChannel() const override;

    void StartBattle(BattleLogic::Battle& battle, bool debugMode) override;
    void EndBattle(BattleLogic::BattleResult battleResult) override;
    // Runs the command at the group's next tick, before its items (a paused group runs it once resumed).
    void DoCommand(CommandPtr cmd);
    void FinishDebug();
    // The group's frame steps; none while it records none.
    std::optional<std::vector<float>> GetTickLogs() const;
    // The next recorded step's number counted from 1 and its seconds; none past the last step (or without a dump).
    std::pair<int, std::optional<float>> ManualTickData() const;
    // Plays the next recorded step; past the last one a warning and nothing.
    void DoManualTick();
    // Plays the recorded steps up to that number, at most to the last one.
    void DoManualTicksTo(int tick);
    void ProcessError(const std::string& message, std::exception_ptr exception) override;
    // kept-name: LogMessageRecieved, spelled so on purpose.
    void LogMessageRecieved(std::string_view message, std::string_view stacktrace, Engine::LogType type);
    static ErrorMessage::LogType EngineLogTypeToBattleLogType(Engine::LogType logType);
    std::int64_t TimeSinceStart() const;
    void ApplyState(BattleLogic::CFighter& fighter, const std::string& stateKind);

    const std::vector<CommandEntry>& DebugCommands() const { return debugCommands; }
    const std::vector<ErrorMessage>& ErrorMessages() const { return errorMessages; }
    bool IsValidating() const { return dump != nullptr; }
    bool IsLogSubscribed() const { return !logSubscription.IsEmpty(); }

protected:
    void ProcessValidationError(const BattleLogic::DumpValidationException& exception) override;

private:
    void Execute(const CommandPtr& cmd);
    Engine::Subject<CommandPtr>& Commands() const;

    // The dump the battle replays: its steps and orders stay the replay's when a difference stops the validation.
    std::shared_ptr<const BattleLogic::Debug::BattleDump> replayed;
    std::vector<CommandEntry> debugCommands;
    std::vector<ErrorMessage> errorMessages;
    bool validate;
    bool startPaused;
    bool manualTicksMode;
    mutable std::unique_ptr<Engine::Subject<CommandPtr>> commands;
    BattleCommon::Tags damageTags;
    int manualTickIndex = 0;
    bool pausedByValidation = false;
    Engine::Subscription logSubscription;
    // Expires with the performer: orders still queued on the group then do nothing.
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

} // namespace Game::BattleTools
