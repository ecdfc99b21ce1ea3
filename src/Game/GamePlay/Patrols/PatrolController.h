#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Reactive/ReactiveProperty.h"
#include "Game/Net/Controllers/IMapControllers.h"
#include "game_proto.pb.h"

namespace Game {
class IRequest;
}

namespace Game::Patrol {

// The one place that reads and changes the player's current patrol: it makes patrols for the local server,
// answers the rooms controller (enemies of a room, visited rooms, the team's health and energy), keeps one
// reactive value per pet health and card energy, applies battles and supplies, and replaces the patrol when
// the server starts a new one.
class PatrolController final : public IPatrolController, public std::enable_shared_from_this<PatrolController> {
public:
    // What the controller asks of the scene side, which the game play cannot reach. Each missing one warns
    // "stop because no <what> yet: <call>" and goes on.
    struct SceneSide {
        // The message box with a title and a message (translated already), no buttons.
        std::function<void(const std::string& title, const std::string& message)> showMessage;
        // Leaves the room map for the global map, without waiting.
        std::function<void()> leaveForGlobalMap;
        // Hands the new patrol to the global map's patrol labels; false when no global map is there.
        std::function<bool(const PPatrol& patrol)> setPatrolOnMap;
        std::function<void()> refreshHud;
        // The room of the current room view, none without one.
        std::function<std::optional<std::string>()> currentRoomKind;
        // Shows the supply on the chest of that room's view.
        std::function<void(const std::string& roomKind, const PPatrolSupply& supply)> refreshChest;
        std::function<Engine::Task<::PResponse>(std::shared_ptr<IRequest>)> send;
    };

    PatrolController();
    explicit PatrolController(SceneSide scene);

    // Makes the controller and puts it behind `GameControllers::Patrols()`.
    static std::shared_ptr<PatrolController> Install(SceneSide scene = {});

    // ---- Making patrols (local server) ----
    // Works on copies of the given lists. After an expired patrol: the next setting after a win, else the same
    // one; a setting that is gone starts again from the first.
    std::optional<PPatrol> CreatePatrol(const User& user, const std::vector<PQuest>* quests,
                                        const std::vector<std::string>* closedQuests) override;
    std::optional<PPatrol> CreatePatrol(int index, const User& user) override;
    int GetIndexPatrolInfo(const std::string& patrolKind) override;

    // ---- The current patrol ----
    void SetNewPatrol(PPatrol patrol) override;
    void ShowEndPatrolDialog() override;
    const PPatrolRoom* GetPatrolRoom(const std::string& roomKind) override;
    bool RoomIsVisited(const std::string& roomKind) override;
    bool SetRoomVisited(const std::string& roomKind) override;
    RoomEnemies GetEnemies(const std::string& roomKind) override;
    void FinishBattle(const std::string& roomKind, const std::vector<PBattlePetHP>& playerHP,
                      const std::vector<PBattlePetHP>& enemiesHP, const std::vector<PBattleOnyraCard>& cards) override;
    PPatrolPetHealth GetPet(const std::string& kind) override;
    PPatrolSpellEnergy GetSpell(const std::string& kind) override;
    void ApplyPetHP(const std::string& kind, int health) override;
    void ApplySpellEnergy(const std::string& kind, int energy) override;
    void AddPetHP(const std::string& kind, int health) override;
    void AddSpellEnergy(const std::string& kind, int energy) override;
    std::shared_ptr<const Engine::IReadOnlyReactiveProperty<int>> PetHPRP(const std::string& kind) override;
    std::shared_ptr<const Engine::IReadOnlyReactiveProperty<int>> SkillEnergyRP(const std::string& kind) override;
    void ChangeHPRP(const std::string& kind, int newHP);
    void ChangeEnergyRP(const std::string& kind, int newEnergy);
    void ApplySupply(const std::string& roomKind, const PPatrolSupply& patrolSupply);
    Engine::Task<void> ApplySupplyRequest(PPatrolSupplyKind supplyKind) override;
    CurMaxProgress GetProgress() override;
    bool IsWinPatrol(const PPatrol& patrol) override;
    bool NotVisited() override;
    bool PetsNotTeamDead() override;
    const std::string& PatrolPrize();
    std::optional<std::vector<PPatrolPetHealth>> PetHealths();
    std::optional<std::vector<PPatrolSpellEnergy>> SpellsEnergy();

    bool NeedShowEndPatrolMessage() const { return needShowEndPatrolMessage; }

private:
    static User& TheUser();
    // The player's patrol; an InvalidOperationException without one.
    static PPatrol& Current();
    // The room of that kind; a KeyNotFoundException naming it when the patrol lacks it.
    static PPatrolRoom& Room(const std::string& roomKind);
    using ReactiveValues = std::map<std::string, std::shared_ptr<Engine::ReactiveProperty<int>>>;
    static std::shared_ptr<Engine::ReactiveProperty<int>>& Slot(ReactiveValues& slots, const std::string& kind);
    // Notifies also when the value stays: the dialogs redraw on every change the server or a supply makes.
    static void Change(ReactiveValues& slots, const std::string& kind, int value);

    SceneSide scene;
    ReactiveValues petHPRPDict;
    ReactiveValues skillEnergyRPDict;
    bool needShowEndPatrolMessage = false;
};

} // namespace Game::Patrol
