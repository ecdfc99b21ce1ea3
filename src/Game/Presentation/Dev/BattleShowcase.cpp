#include "Game/Playables/Projectiles/ProjectilesContainer.h"
#include "Game/Presentation/Dev/BattleShowcase.h"

#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Engine/Debug/Debug.h"
#include "Engine/Math/Color.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/CaptionBand.h"
#include "Engine/Input/Input.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasRaycaster.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/InputModule.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/World/Light.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/BattleConfig.h"
#include "Game/Battle/BattleLogic/BattleSettings.h"
#include "Game/Battle/BattleLogic/BRandom.h"
#include "Game/Battle/BattleLogic/FightersPositions.h"
#include "Game/Battle/FastBattleSimulation/DataContainer.h"
#include "Game/Battle/FastBattleSimulation/Roster.h"
#include "Game/Camera/Dev/DevHexBoard.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Rig/CameraRigBuild.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Global/Translator.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Presentation/Battle/BattlePerformer.h"
#include "Game/Presentation/Overlay/BattleUI.h"
#include "Game/Presentation/Overlay/BattleUIModeController.h"
#include "Game/Presentation/Views/CharacterViewsContainer.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/UI/Framework/FlyingMessages/FlyingMessageView.h"
#include "Game/UI/Framework/Modes/GlobalUIModeController.h"
#include "Game/UI/Framework/Modes/UIModeHooks.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Presentation::Dev {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;

Logger& logger = Logger::Create<BattleShowcase>();

Camera::HexGrid& BuildBoard()
{
    // The battle's taps go to the characters: the board takes none.
    Camera::DevHexBoardSettings board;
    board.floorColor = Color::FromHex("#34483A");
    board.collider = false;
    board.floorLayer = false;
    return Camera::DevHexBoard::Build(board);
}

// The rig looking at the middle between the teams: the default pose sees the whole field from high up, the
// battle's comes closer.
void BuildRig(Vector3 middle)
{
    Camera::CameraRigSettings rig;
    rig.states = std::make_shared<Camera::CameraStateDataBank>(Camera::CameraPose(55, {0, 14.0f, -7.5f}, 52),
                                                               Camera::CameraPose(48, {0, 9.5f, -5.0f}, 48),
                                                               Camera::CameraPose(58, {0, 17, -3}, 70));
    rig.background = *Color::FromHex("#1B2430");
    rig.position = middle;
    Camera::BuildCameraRig(rig);
}

// The canvas the rising numbers and state messages are shown on.
void BuildFlyingMessagesCanvas()
{
    GameObject* root = GameObject::Create("FlyingMessages");
    root->AddComponent<Engine::RectTransform>();
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(10);
    root->AddComponent<Engine::CanvasScaler>();
    root->AddComponent<FlyingMessagesCanvas>()->Bind(Engine::Ref<Engine::Canvas>(canvas));
    root->AddComponent<FlyingMessagesCanvasSingleton>();
}

Engine::Text& BuildStatus()
{
    GameObject* hud = GameObject::Create("Hud");
    hud->AddComponent<Engine::RectTransform>();
    hud->AddComponent<Engine::Canvas>();
    hud->AddComponent<Engine::CanvasScaler>();
    return Engine::BuildCaptionBand(hud->GetTransform(), {{0.04f, 0.02f}, {0.96f, 0.09f}, {0.0f, 0.0f}, 28.0f, false});
}

// The battle overlay on a screen canvas of its own, above the board and below the rising numbers.
BattleUI& BuildOverlay()
{
    GameObject* screen = GameObject::Create("OverlayScreen");
    screen->AddComponent<Engine::RectTransform>();
    screen->AddComponent<Engine::Canvas>()->SetSortingOrder(5);
    screen->AddComponent<Engine::CanvasScaler>();
    screen->AddComponent<Engine::CanvasRaycaster>();
    const auto prefab = Engine::ObjectTemplate::Load("UI/Battle/BattleUI");
    if (!prefab) throw InvalidOperationException("Dev/Battle: the template UI/Battle/BattleUI is missing");
    return *prefab->Instantiate(&screen->GetTransform()).GetComponent<BattleUI>();
}

// The shipped special cards of the deck, in its order, two charges each.
std::shared_ptr<const BattleLogic::IOnyraData> ShippedDeck(const std::vector<std::string>& kinds)
{
    const std::map<std::string, nlohmann::ordered_json> args{
        {"oc_first_aid", {{"heal", 40}}},
        {"oc_healing", {{"count", 3}, {"heal", 25}}},
        {"oc_rage", {{"rage_duration", 3000}, {"rage_factor", 0.3}}}};
    nlohmann::ordered_json cards = nlohmann::ordered_json::array();
    for (const std::string& kind : kinds) {
        const auto found = args.find(kind);
        if (found == args.end()) throw ArgumentException("Dev/Battle: no shipped special card " + kind);
        cards.push_back({{"Kind", kind},
                         {"Level", 1},
                         {"RequiredMana", 2},
                         {"Tags", nlohmann::ordered_json::array()},
                         {"Strength", 30},
                         {"Energy", 20},
                         {"MaxCharges", 2},
                         {"EnergyInCharge", 10},
                         {"Intelligence", 10},
                         {"Lucky", 0},
                         {"CritProbability", 0.05},
                         {"Args", found->second}});
    }
    const nlohmann::ordered_json deck{{"ID", 1}, {"Level", 1}, {"MaxMana", 10}, {"Cards", std::move(cards)}};
    return BattleLogic::DOnyraData::FromJson(deck);
}

// The player the overlay reads: the one there, else a new one at the stage.
void EnsurePlayer(int stage)
{
    if (UserHolder::User()) return;
    PUser record;
    record.mutable_userbase()->set_id("dev");
    record.mutable_elixirbottle()->set_type(PBottleType_Elixir);
    record.mutable_energycrystalbottle()->set_type(PBottleType_EnergyCrystal);
    record.set_stage(static_cast<PStage>(stage));
    UserHolder::ReplaceUser(std::make_shared<User>(record));
}

// The fighters' status panels size their bars by the design's table; a scene started on its own has none.
void EnsureStatusPanelDesign()
{
    if (GameDictionaryHolder::IsInitialized()) return;
    PGameDictionary design;
    auto* row = design.add_fightersstatuspanelinfoitems();
    row->set_level(1);
    row->set_divcapacity(50);
    GameDictionaryHolder::Init(std::make_shared<GameDictionary>(design));
}

} // namespace

const std::vector<std::string>& BattleShowcase::PlayerKinds()
{
    static const std::vector<std::string> kinds{"un_wolf", "un_bear", "un_sniper"};
    return kinds;
}

const std::vector<std::string>& BattleShowcase::CardKinds()
{
    static const std::vector<std::string> kinds{"oc_first_aid", "oc_healing", "oc_rage"};
    return kinds;
}

const std::vector<std::string>& BattleShowcase::EnemyKinds()
{
    static const std::vector<std::string> kinds{"en_bandit_melee", "en_bandit_range_toxic", "en_boss_toxic"};
    return kinds;
}

void BattleShowcase::Register(Engine::SceneManager& scenes)
{
    scenes.RegisterBuilder(std::string(sceneName), &BattleShowcase::Build);
}

void BattleShowcase::Build(Engine::Scene& scene)
{
    (void)scene;
    GameObject* events = GameObject::Create("EventSystem");
    events->AddComponent<Engine::EventSystem>();
    events->AddComponent<Engine::InputModule>();
    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<Engine::Light>();
    Camera::HexGrid& grid = BuildBoard();
    // The teams stand on rows 0 to 2 and 4 to 6.
    BuildRig(grid.GetTransform().TransformPoint(grid.HexToPoint({3, 3})));
    BuildFlyingMessagesCanvas();
    // Made last: the battle starts once the rig and the board have started. The characters hang under it: when
    // the scene goes, the battle ends first, while the characters it plays on are still there.
    GameObject* root = GameObject::Create("BattleShowcase");
    GameObject* charactersObject = GameObject::Create("Characters", root->GetTransform());
    auto* showcase = root->AddComponent<BattleShowcase>();
    showcase->board = Engine::Ref<Camera::HexGrid>(&grid);
    showcase->characters = Engine::Ref<Engine::Transform>(&charactersObject->GetTransform());
    showcase->statusLabel = Engine::Ref<Engine::Text>(&BuildStatus());
    showcase->overlay = Engine::Ref<BattleUI>(&BuildOverlay());
}

void BattleShowcase::Start()
{
    if (Translator::Singleton().Lang().empty()) Translator::Singleton().Init(Translator::LangRU);
    if (!BattleLogic::BattleSettings::FightersPositions() && !BattleLogic::BattleSettings::InitFromResources()) {
        logger.LogError("Dev/Battle: the fighters' start positions cannot be read");
        return;
    }
    EnsureStatusPanelDesign();
    EnsurePlayer(playerStage);
    battleMode = BattleUIModeController::Install();
    if (BattleUI* ui = overlay.Get()) {
        Engine::Ref<BattleShowcase> self(this);
        toBattle = ui->OnBattleClick().Subscribe([self](const std::optional<PBattleResult>&) {
            if (BattleShowcase* alive = self.Get()) alive->StartFight();
        });
        BattleUI::PreBattleArgs args(PBattleType_Quest, false, 2, 3, false);
        args.RefreshCards = [shown = args] { BattleUIModeController::prebattle_refreshCards(shown); };
        ui->DisplayPreBattleMode(std::move(args));
    } else {
        StartFight();
    }
}

void BattleShowcase::StartFight()
{
    if (battle) return;
    if (BattleUI* ui = overlay.Get()) ui->OnBeforeStartBattle();
    const FastSimulation::Roster roster(FastSimulation::DataContainer::ResourcesLoader());
    BattleLogic::BattleConfig::Team player;
    BattleLogic::BattleConfig::Team enemy;
    // The roster's fighters name no prefab: each shows its kind's character template.
    const auto fighter = [&roster](const std::string& kind, int id) {
        auto data = roster.Fighter(kind, id);
        data->prefabName = kind;
        return data;
    };
    for (std::size_t i = 0; i < playerKinds.size(); ++i)
        player.push_back(fighter(playerKinds[i], static_cast<int>(i) + 1));
    for (std::size_t i = 0; i < enemyKinds.size(); ++i)
        enemy.push_back(fighter(enemyKinds[i], static_cast<int>(i) + 101));
    BattleLogic::BattleSettings::FightersPositions()->ArrangeTeams(player, enemy);
    auto config = BattleLogic::BattleConfig::FromTeams(std::move(player), std::move(enemy), roster.MonsterLookup(),
                                                       roster.StateLookup(), {}, ShippedDeck(cardKinds), false,
                                                       std::make_shared<BattleLogic::BRandom>(seed));
    container = std::make_unique<Views::CharacterViewsContainer>(board.Get(), characters.Get());
    performer = std::make_unique<BattlePerformer>(*container, PBattleType_Quest);
    battle = std::make_unique<BattleLogic::Battle>(std::move(config));
    TickableManagerSingleton::Component().GetOrCreateGroup(BattlePerformer::WorldGroupId).SetTimeCoef(timeCoefficient);
    Engine::Debug::Log(fmt::format("Dev/Battle: {0} against {1}, seed {2}", fmt::join(playerKinds, ", "),
                                   fmt::join(enemyKinds, ", "), seed));
    run = battle->Start(*performer);
}

std::string BattleShowcase::StatusText() const
{
    if (result) return fmt::format("Dev/Battle, seed {0}: {1}", seed, BattleLogic::BattleResultName(*result));
    if (failed) return fmt::format("Dev/Battle, seed {0}: the battle failed (see the log)", seed);
    if (!run) return "Dev/Battle: no battle";
    return fmt::format("Dev/Battle, seed {0}: fighting", seed);
}

void BattleShowcase::Update()
{
    if (!battle && preBattleLeft > 0.0f) {
        preBattleLeft -= Engine::Time::DeltaTime();
        if (preBattleLeft <= 0.0f) StartFight();
    }
    if (Engine::Input::GetKeyDown(Engine::Key::S)) {
        if (User* user = UserHolder::User())
            user->ProtoData().set_stage(static_cast<PStage>(user->Stage() < 605 ? playerStage : earlyStage));
    }
    if (run && !result && !failed && run->IsCompleted()) {
        try {
            result = run->GetResult();
            Engine::Debug::Log(
                fmt::format("Dev/Battle: the battle ended: {0}", BattleLogic::BattleResultName(*result)));
            // Leaving the battle's mode lets the overlay play out.
            GlobalUIModeController::Singleton().DeactivateCurrent();
        } catch (...) {
            // Reported once: the status line says so from then on.
            failed = true;
            logger.LogException(std::current_exception());
        }
    }
    if (Engine::Text* label = statusLabel.Get()) label->SetText(StatusText());
}

void BattleShowcase::OnDestroy()
{
    End();
}

void BattleShowcase::End()
{
    toBattle.Dispose();
    if (battleMode) {
        GlobalUIModeController::Singleton().DeactivateCurrent();
        UIModeHooks::SetBattleMode(nullptr);
        battleMode.reset();
    }
    // A battle still going is stopped first: its fighters' loops end on the cancellation while their views and
    // the performer are still there. It is disposed then and freed last: its waits may still be resumed while
    // the views and the performer go. The views go before the performer, since a view's end resumes the fighter
    // walking on it, which then asks the performer for its idle.
    if (battle) {
        battle->Stop();
        battle->Dispose();
    }
    // Projectiles still in flight call the battle back when they land, whenever their group runs again (it may
    // be paused now): they go before the battle does.
    if (Playables::ProjectilesContainer::HasSingleton()) Playables::ProjectilesContainer::Singleton().StopAll();
    run.reset();
    if (container) container->Clear();
    performer.reset();
    container.reset();
    battle.reset();
}

Engine::Component* BattleShowcase::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<BattleShowcase>();
    copy->board = board;
    copy->characters = characters;
    copy->statusLabel = statusLabel;
    copy->playerKinds = playerKinds;
    copy->enemyKinds = enemyKinds;
    copy->cardKinds = cardKinds;
    copy->overlay = overlay;
    return copy;
}

} // namespace Game::Presentation::Dev
