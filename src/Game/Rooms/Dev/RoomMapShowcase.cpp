/*
 * Runs a room map against scripted quests and a rooms controller that logs instead of sending. The
 * builder prepares language, dictionary and player, swaps both controllers while keeping the
 * previous ones, and then builds the map; Start loads the location, Update maps two keys to
 * actions, and OnDestroy puts the previous controllers back. One shared counter ties the halves
 * together: the rooms controller raises it when a battle is won, and the quests controller reads
 * it to choose the next wave.
 */
#include "Game/Rooms/Dev/RoomMapShowcase.h"

#include <exception>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Engine/Debug/Debug.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Key.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/InputModule.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/GamePlay/Rooms/RoomsController.h"
#include "Game/Global/Translator.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/Characters/PetUtils.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Controllers/QuietQuestsController.h"
#include "Game/Rooms/Map/MainMap.h"
#include "Game/Rooms/Map/RoomMapStage.h"

namespace Game::Rooms::Dev {

namespace {

using Engine::GameObject;

constexpr const char* BattleRoom = "loc1room2";

// The first quest as the location plays it: its two givers where the shipped quests put them, and its two waves
// of bandits in the second room until both are won.
class ScriptedQuests final : public QuietQuestsController {
public:
    // The counter is shared, not copied: LoggingRooms and the showcase hold the same integer, so a
    // win recorded there changes what GetEnemies returns here.
    explicit ScriptedQuests(std::shared_ptr<int> wavesWon) : wavesWon(std::move(wavesWon))
    {
        AddGiver("ch_jess", "loc1room1", 4, 5, 180.0f);
        AddGiver("ch_police", "loc1room3", 2, 5, 135.0f);
    }
    std::map<std::string, PQuestGiver> QuestGivers() override { return givers; }
    std::optional<PQuestGiver> GetGiver(const std::string& kind) override
    {
        const auto found = givers.find(kind);
        if (found == givers.end()) return std::nullopt;
        return found->second;
    }
    // The answer depends on the counter at the time of the call. With 0 wins it is the first wave,
    // with 1 the second, and with 2 an empty result; any room but BattleRoom is empty from the
    // start.
    QuestBattleEnemies GetEnemies(const std::string& roomKind) override
    {
        static const std::vector<std::vector<BattleEnemyModel>> waves{
            {{"en_bandit_melee", 1, std::nullopt, 0, {}, {}, {}}, {"en_bandit_range", 1, std::nullopt, 0, {}, {}, {}}},
            {{"en_bandit_melee", 1, std::nullopt, 0, {}, {}, {}}, {"en_bandit_melee", 2, std::nullopt, 0, {}, {}, {}}}};
        const int won = *wavesWon;
        // This test must stay ahead of the indexing below, since it is what keeps the index under
        // the number of waves.
        if (roomKind != BattleRoom || won >= static_cast<int>(waves.size())) return {};
        // After one win this passes waves[1] with the numbers 1 and 2: the zero-based wave index
        // and the total.
        return {waves[static_cast<std::size_t>(won)], "cb_quest", 0, won, static_cast<int>(waves.size())};
    }

private:
    void AddGiver(const char* kind, const char* room, int x, int y, float rotation)
    {
        // Indexing creates the entry, so adding the same kind again would overwrite the earlier
        // giver instead of adding a second. The kind is both the key that GetGiver searches by and
        // the prefab kind.
        PQuestGiver& giver = givers[kind];
        giver.set_kind(kind);
        giver.set_location(std::string(RoomMapShowcase::location));
        giver.set_prefabkind(kind);
        giver.set_roomkind(room);
        giver.set_rotationy(rotation);
        giver.mutable_position()->set_x(x);
        giver.mutable_position()->set_y(y);
    }

    std::shared_ptr<int> wavesWon;
    std::map<std::string, PQuestGiver> givers;
};

// A rooms controller whose requests and battle reports are only logged: the scene has no server. A won battle
// counts as a won wave.
std::shared_ptr<RoomsController> LoggingRooms(std::shared_ptr<int> wavesWon)
{
    RoomsController::WorldFlow flow;
    flow.send = [](std::shared_ptr<IRequest>) { Engine::Debug::Log("Dev/RoomMap: a request, not sent"); };
    RoomsController::BattleFlow battle;
    // The parameters are taken by value, so they live in the coroutine's own frame and stay valid
    // however late the body runs.
    battle.startReport = [](PBattleArgs args, std::vector<std::string> pets, std::vector<PBattleEnemy> enemies,
                            std::vector<std::string>) -> Engine::Task<void> {
        Engine::Debug::Log(fmt::format("Dev/RoomMap: the battle starts in {0}: {1} pets against {2} enemies",
                                       args.roomkind(), pets.size(), enemies.size()));
        co_return;
    };
    // The captured counter lives in the lambda object, not in the coroutine's frame, so the stored
    // callback has to exist for as long as its body runs.
    battle.finishReport = [wavesWon](PBattleArgs args, PBattleResult result, std::vector<PBattlePetHP>,
                                     std::vector<PBattlePetHP>, std::vector<PBattleOnyraCard>, int,
                                     PBattleStats) -> Engine::Task<std::optional<PResponse>> {
        // Only a win moves the count. After a defeat at 0 it stays 0, and GetEnemies offers the
        // first wave again.
        if (result == PBattleResult_Win) ++*wavesWon;
        Engine::Debug::Log(fmt::format("Dev/RoomMap: the battle in {0} ends: {1}, waves won {2}", args.roomkind(),
                                       PBattleResult_Name(result), *wavesWon));
        co_return std::nullopt;
    };
    return std::make_shared<RoomsController>(std::move(flow), std::move(battle));
}

// The player the scene plays: the one there, else a new one in the location with two pets in the battle team.
void EnsurePlayer()
{
    // An existing player is kept as is, with whatever level, location and team it has.
    if (UserHolder::User()) return;
    PUser record;
    record.mutable_userbase()->set_id("dev");
    record.mutable_userbase()->set_level(4);
    record.set_stage(static_cast<PStage>(620));
    record.mutable_elixirbottle()->set_type(PBottleType_Elixir);
    record.mutable_energycrystalbottle()->set_type(PBottleType_EnergyCrystal);
    record.set_maplevel(std::string(RoomMapShowcase::location));
    // Each kind is added twice on purpose: as an owned pet with full data, and by its kind in the
    // battle team, which refers to the owned ones.
    for (const char* kind : {"un_bear", "un_dog"}) {
        *record.add_pets() = PetUtils::Create(ModelTime::Singleton().Now().Value(), kind, false)->ProtoData();
        record.add_battlepets(kind);
    }
    UserHolder::ReplaceUser(std::make_shared<User>(record));
}

} // namespace

void RoomMapShowcase::Register(Engine::SceneManager& scenes)
{
    scenes.RegisterBuilder(std::string(sceneName), &RoomMapShowcase::Build);
}

void RoomMapShowcase::Build(Engine::Scene&)
{
    if (Translator::Singleton().Lang().empty()) Translator::Singleton().Init(Translator::LangRU);
    // Parsing is done only once per run; a later visit to the scene reuses the dictionary. It
    // comes before EnsurePlayer, so that the game data is loaded by the time pets are created.
    if (!GameDictionaryHolder::IsInitialized())
        GameDictionaryHolder::Init(std::make_shared<GameDictionary>(GameDictionary::Parse()));
    EnsurePlayer();
    GameObject* events = GameObject::Create("EventSystem");
    events->AddComponent<Engine::EventSystem>();
    events->AddComponent<Engine::InputModule>();
    auto* showcase = GameObject::Create("RoomMapShowcase")->AddComponent<RoomMapShowcase>();
    showcase->previousQuests = GameControllers::SetQuests(std::make_shared<ScriptedQuests>(showcase->wavesWon));
    showcase->previousRooms = GameControllers::SetRooms(LoggingRooms(showcase->wavesWon));
    // Records that the swap took place. A component made by CopyTo never gets this flag, so its
    // destruction leaves the global controllers alone.
    showcase->installed = true;
    // The map is built after the swap, so any controller it asks for while being built is already
    // the scripted one.
    Map::MainMap& map = Map::RoomMapStage::Build();
    Map::RoomMapStage::InstallBattles(map);
    showcase->map = Engine::Ref<Map::MainMap>(&map);
}

int RoomMapShowcase::WavesWon() const
{
    return *wavesWon;
}

void RoomMapShowcase::Start()
{
    Open().Forget();
}

Engine::Task<void> RoomMapShowcase::Open()
{
    // A local copy lives in the coroutine's frame, so the code after the await can use it even if
    // this component has been destroyed meanwhile.
    const Engine::Ref<Map::MainMap> host = map;
    Map::MainMap* shown = host.Get();
    if (!shown) co_return;
    try {
        co_await shown->LoadMap(std::string(location), "");
        // The reference is resolved again because the map may have gone during the load; the
        // pointer taken before the await is not reused.
        if (Map::MainMap* loaded = host.Get())
            Engine::Debug::Log(fmt::format("Dev/RoomMap: {0} shows room {1}", location, loaded->CurrentRoom()));
    } catch (const std::exception& error) {
        Engine::Debug::LogError(
            fmt::format("Dev/RoomMap: the location {0} cannot be opened: {1}", location, error.what()));
    }
}

void RoomMapShowcase::Update()
{
    // Keys for a look without a pointer: E takes the east door, B goes to battle from the pre-battle screen.
    Map::MainMap* shown = map.Get();
    if (!shown) return;
    if (Engine::Input::GetKeyDown(Engine::Key::E)) shown->TryGoToDirection(Direction::East);
    // The key works only on the pre-battle screen; elsewhere the press is ignored.
    if (Engine::Input::GetKeyDown(Engine::Key::B) && shown->IsInPrebattle()) shown->PrebattleToBattle(std::nullopt);
}

void RoomMapShowcase::OnDestroy()
{
    // The scene's stand-ins leave with it; whatever was installed before comes back.
    if (!installed) return;
    // Cleared first, so a second call returns early and cannot install the emptied pointers that
    // the moves below leave behind.
    installed = false;
    GameControllers::SetQuests(std::move(previousQuests));
    GameControllers::SetRooms(std::move(previousRooms));
}

Engine::Component* RoomMapShowcase::CopyTo(Engine::GameObject& target) const
{
    // The copy has its own counter at 0 and no map, so its Open ends at once and its Update does
    // nothing.
    return target.AddComponent<RoomMapShowcase>();
}

} // namespace Game::Rooms::Dev
