#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Timeline/Director.h"
#include "Game/Main/GameTypes.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Presentation/Looks/ShaderEffects.h"
#include "Game/Subsystems/Tickable/ITickable.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace {

nlohmann::json ReadShipped(const std::string& path)
{
    std::ifstream in(TestSupport::ShippedResources() / path);
    EXPECT_TRUE(in.good()) << path;
    return in.good() ? nlohmann::json::parse(in) : nlohmann::json();
}

// The characters the catalogue lists (the quest givers among them).
std::set<std::string> ListedCharacters()
{
    std::set<std::string> kinds;
    const nlohmann::json catalogue = ReadShipped("AssetCatalog.json");
    for (const nlohmann::json& bundle : catalogue.at("bundles"))
        for (const nlohmann::json& entry : bundle.at("entries")) {
            const std::string address = entry.value("address", "");
            if (address.starts_with("Characters/")) kinds.insert(address.substr(std::string("Characters/").size()));
        }
    return kinds;
}

// The kinds a shipped battle may field: the roster's and every kind with animation records.
std::set<std::string> FieldedKinds()
{
    std::set<std::string> kinds;
    const nlohmann::json roster = ReadShipped("Battle/roster.json");
    for (const auto& [kind, fighter] : roster.items()) kinds.insert(kind);
    for (const auto& entry : std::filesystem::directory_iterator(TestSupport::ShippedResources() / "AnimationsInfo")) {
        const nlohmann::json info = ReadShipped("AnimationsInfo/" + entry.path().filename().string());
        if (info.is_object() && info.contains("SimpleAnimations")) kinds.insert(entry.path().stem().string());
    }
    return kinds;
}

class CharacterTemplatesTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Game::GameTypes::Register(*runtime);
    }
    TestSupport::ScopedResourcesRoot shipped{TestSupport::ShippedResources()};
};

// Each listed character carries what the views need (a collider to tap, looks, the effect anchor and the idle),
// every fielded kind is listed, and its template plays every animation its records name, as long as they say.
TEST_F(CharacterTemplatesTest, EveryFieldedKindHasATemplateWithTheAnimationsOfItsRecords)
{
    const std::set<std::string> fielded = FieldedKinds();
    EXPECT_GE(fielded.size(), 30u);
    std::set<std::string> kinds = ListedCharacters();
    for (const std::string& kind : fielded) EXPECT_TRUE(kinds.contains(kind)) << kind << " is not in the catalogue";
    kinds.insert(fielded.begin(), fielded.end());
    for (const std::string& kind : kinds) {
        SCOPED_TRACE(kind);
        const auto made = Engine::ObjectTemplate::Load(Game::Playables::ObjectAnimations::AddressOfKind(kind));
        ASSERT_NE(made, nullptr);
        Engine::GameObject& character = made->Instantiate();
        auto* animations = character.GetComponent<Game::Playables::ObjectAnimations>();
        ASSERT_NE(animations, nullptr);
        EXPECT_NE(character.GetComponent<Engine::BoxCollider>(), nullptr);
        EXPECT_NE(character.GetComponent<Game::Subsystems::ShaderEffects>(), nullptr);
        EXPECT_NE(character.GetTransform().Find("bounds"), nullptr);
        EXPECT_TRUE(animations->HasAnimation(Game::Playables::ObjectAnimations::IdleAnimationName));
        const nlohmann::json info =
            fielded.contains(kind) ? ReadShipped("AnimationsInfo/" + kind + ".json") : nlohmann::json::object();
        for (const char* list : {"SimpleAnimations", "ComplexAnimations"})
            for (const nlohmann::json& record : info.value(list, nlohmann::json::array())) {
                const std::string name = record.at("Name").get<std::string>();
                const auto duration = animations->GetAnimationDuration(name);
                EXPECT_NEAR(duration.value_or(-1.0), record.at("Duration").get<double>(), 1e-3) << name;
            }
        Engine::Object::Destroy(&character);
    }
}

// Every timeline of every kind builds its clips without a fault of the content (an instant of the records is a
// clip of some time, a muzzle and a body to drive are bound).
TEST_F(CharacterTemplatesTest, EveryCharactersTimelinesBuildWithoutAFault)
{
    TestSupport::LogCapture log;
    int built = 0;
    for (const std::string& kind : FieldedKinds()) {
        const auto made = Engine::ObjectTemplate::Load(Game::Playables::ObjectAnimations::AddressOfKind(kind));
        ASSERT_NE(made, nullptr) << kind;
        Engine::GameObject& character = made->Instantiate();
        for (Engine::Director* director : character.GetComponentsInChildren<Engine::Director>(true)) {
            director->Play();
            director->Stop();
            ++built;
        }
        Engine::Object::Destroy(&character);
    }
    EXPECT_GT(built, 100);
    // A shot needs the battle's run arguments, which no battle gives here: that refusal is not the content's.
    std::vector<std::string> faults;
    for (const std::string& message : log.Messages(Engine::LogType::Error))
        if (message.find("not argsInited") == std::string::npos) faults.push_back(message);
    EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
}

// The looks the battle's states ask of a character: every fielded kind stands in each state's idle, and each state's
// animation is a shipped effect (a missing one is an error in the middle of a battle).
TEST_F(CharacterTemplatesTest, EveryStatesIdleIsOnEveryCharacterAndEveryStatesAnimationIsAShippedEffect)
{
    std::ifstream table(TestSupport::ShippedResources() / "Shared/states/states.csv");
    ASSERT_TRUE(table.good());
    std::string line;
    std::getline(table, line);
    ASSERT_EQ(line, "kind,type,tags,params:animation,params:idle,params:shader") << "the columns read below";
    std::set<std::string> idles, animations;
    while (std::getline(table, line)) {
        std::vector<std::string> cells;
        for (std::size_t from = 0;;) {
            const std::size_t comma = line.find(',', from);
            cells.push_back(line.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
            if (comma == std::string::npos) break;
            from = comma + 1;
        }
        if (cells.size() > 3 && !cells[3].empty()) animations.insert(cells[3]);
        if (cells.size() > 4 && !cells[4].empty()) idles.insert(cells[4]);
    }
    EXPECT_THAT(idles, testing::Contains("rest_idle"));
    for (const std::string& animation : animations) {
        const auto effect = Engine::ObjectTemplate::Load("BattleEffects/" + animation);
        EXPECT_NE(effect, nullptr) << animation;
    }
    for (const std::string& kind : FieldedKinds()) {
        const auto made = Engine::ObjectTemplate::Load(Game::Playables::ObjectAnimations::AddressOfKind(kind));
        ASSERT_NE(made, nullptr) << kind;
        Engine::GameObject& character = made->Instantiate();
        auto* looks = character.GetComponent<Game::Playables::ObjectAnimations>();
        ASSERT_NE(looks, nullptr) << kind;
        for (const std::string& idle : idles) EXPECT_TRUE(looks->HasAnimation(idle)) << kind << ": " << idle;
        Engine::Object::Destroy(&character);
    }
}

// A built character plays a clip of its records on the World group to its end, then stands in its idle; the
// clip moves the model, not the character.
TEST_F(CharacterTemplatesTest, ARecordedClipPlaysToItsEndAndTheIdleFollows)
{
    for (const char* kind : {"un_wolf", "en_boss_toxic", "sm_robo"}) {
        SCOPED_TRACE(kind);
        const auto made = Engine::ObjectTemplate::Load(Game::Playables::ObjectAnimations::AddressOfKind(kind));
        ASSERT_NE(made, nullptr);
        Engine::GameObject& character = made->Instantiate();
        Frame();
        auto* animations = character.GetComponent<Game::Playables::ObjectAnimations>();
        ASSERT_NE(animations, nullptr);
        auto hit = animations->PlayAsync("hit");
        Engine::Transform* model = character.GetTransform().Find("Model");
        ASSERT_NE(model, nullptr);
        auto& world = Game::TickableManagerSingleton::Component().GetOrCreateGroup(
            static_cast<int>(Game::GlobalTickableGroupIds::World));
        world.SimpleTick(0.1f);
        Frame();
        EXPECT_FALSE(model->LocalRotation() == Engine::Quaternion::Identity()) << "the model leans as it is hit";
        for (int i = 0; i < 5; ++i) world.SimpleTick(0.1f);
        ASSERT_TRUE(hit.IsCompleted());
        EXPECT_TRUE(hit.GetResult());
        EXPECT_EQ(animations->CurrentAnimationName(), "idle");
        EXPECT_TRUE(character.GetTransform().LocalPosition() == Engine::Vector3());
        Engine::Object::Destroy(&character);
    }
}

} // namespace
