/*
 * Walks the shipped catalogue and loads what the engine alone can build, so that an address
 * without a usable resource is noticed. Scenes and objects are first read as plain descriptions,
 * and those with a component type the runtime does not know are passed over. The other tests stop
 * short of loading: they look up labels and atlas addresses in the catalogue, or search character
 * files for the child names they need. Waiting is bounded, so an operation that hangs ends as a
 * failed status check.
 */
#include <fstream>
#include <string_view>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "Engine/Addressables/AssetSystem.h"
#include "Engine/Addressables/TextAsset.h"
#include "Engine/Rendering/SpriteAsset.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Rendering/SpriteAtlas.h"
#include "Engine/Resources/AssetCache.h"
#include "Engine/Scenes/ComponentTypes.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Scenes/SceneDescription.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

using Engine::AsyncOperationStatus;

class ShippedCatalogTest : public RuntimeTest {
protected:
    Engine::AssetSystem& Assets() { return runtime->AssetsByAddress(); }
    // Runs frames until no operation is pending, at most 200. At the limit it simply returns, so
    // the callers check the status afterwards.
    void Settle()
    {
        for (int i = 0; i < 200 && Assets().PendingCount() > 0; ++i) Frame();
    }
    ScopedResourcesRoot root{ShippedResources()};
};

// Whether every component of the template at `path` is of a type this runtime knows, read from the file without
// building it: the game's own kinds (effects, cast effects) are registered above the engine, and the game's
// catalogue test builds those templates.
bool OfEngineTypesOnly(const Engine::ComponentTypes& types, const Engine::ObjectDescription& node)
{
    // A single unknown type anywhere in the tree is enough to refuse the whole template, since
    // building it would need that type.
    for (const auto& component : node.components)
        if (!types.Contains(component.type)) return false;
    for (const auto& child : node.children)
        if (!OfEngineTypesOnly(types, child)) return false;
    return true;
}

bool OfEngineTypesOnly(const Engine::ComponentTypes& types, const std::string& path)
{
    const auto file = Engine::Resources::Locate(path, ".json");
    // A missing file counts as acceptable, so the address is not skipped: the load that follows
    // then fails and names it.
    if (!file) return true;
    std::ifstream in(*file);
    // Text that is not valid JSON throws here, which ends the test as a failure.
    nlohmann::json node = nlohmann::json::parse(in);
    // Parse gets the object without this entry. Only the outermost object is changed, the children
    // keep all they have.
    node.erase("kind");
    return OfEngineTypesOnly(types, Engine::ObjectDescription::Parse(node));
}

// A scene holding the game's own types is loaded by the game's catalogue test.
bool SceneOfEngineTypesOnly(const Engine::ComponentTypes& types, const std::string& path)
{
    const auto file = Engine::Resources::Locate(path, ".json");
    if (!file) return true;
    std::ifstream in(*file);
    const Engine::SceneDescription scene = Engine::SceneDescription::Parse(nlohmann::json::parse(in));
    // A scene has a list of root objects where a template has one, so each root is searched with
    // its children.
    for (const auto& root : scene.objects)
        if (!OfEngineTypesOnly(types, root)) return false;
    return true;
}

TEST_F(ShippedCatalogTest, EveryAddressLoadsWithoutAnError)
{
    // Starts before the initialisation, so errors about entries of the catalogue count as well as
    // those of the loads.
    LogCapture log;
    // 64 MiB per frame over the 200 frames of Settle allow 12800 MiB per operation, so the
    // download rate does not decide the result.
    Assets().Network().SetBytesPerFrame(64 * 1048576);
    auto init = Assets().InitializeAsync();
    Settle();
    ASSERT_EQ(init.Status(), AsyncOperationStatus::Succeeded);
    for (const auto& location : init.Result()->Locations()) {
        const std::string& type = location->ResourceType();
        // One untyped handle takes the result of whichever branch runs, so a single check below
        // serves all the types.
        Engine::AsyncOperationHandle<> handle;
        if (type == "scene") {
            if (!SceneOfEngineTypesOnly(runtime->Types(), location->InternalId())) continue;
            // Additive, so the scenes already open are not replaced while the loop goes on.
            handle = Assets().LoadSceneAsync(location->PrimaryKey(), Engine::LoadSceneMode::Additive);
        } else if (type == "object") {
            if (!OfEngineTypesOnly(runtime->Types(), location->InternalId())) continue;
            handle = Assets().InstantiateAsync(location);
        } else if (type == "atlas") {
            handle = Assets().LoadAssetAsync<Engine::SpriteAtlas>(location);
        } else {
            // A type without a branch of its own ends the test here. A new resource type in the
            // catalogue therefore needs a branch above.
            ASSERT_EQ(type, "text") << location->PrimaryKey();
            handle = Assets().LoadAssetAsync<Engine::TextAsset>(location);
        }
        Settle();
        EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded) << location->PrimaryKey();
    }
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty())
        << testing::PrintToString(log.Messages(Engine::LogType::Error));
    EXPECT_TRUE(log.Messages(Engine::LogType::Exception).empty());
}

TEST_F(ShippedCatalogTest, TheDownloadLabelsAndTheSpriteSuffixesAllHaveAssets)
{
    auto init = Assets().InitializeAsync();
    Settle();
    ASSERT_EQ(init.Status(), AsyncOperationStatus::Succeeded);
    const Engine::AssetCatalog& catalog = *init.Result();
    struct Phase {
        std::vector<std::string> keys;
        Engine::MergeMode mode;
    };
    // Under Union a phase needs one location matching any of its keys. Under Intersection a single
    // location has to match them all: 'questgivers' with 'city1' needs an asset that carries both.
    // With one key the two modes ask the same.
    const Phase phases[] = {
        {{"Simple3DView"}, Engine::MergeMode::Union},
        {{"GlobalMap"}, Engine::MergeMode::Union},
        {{"battle_effect"}, Engine::MergeMode::Union},
        {{"onyra_card_effect"}, Engine::MergeMode::Union},
        {{"intro"}, Engine::MergeMode::Intersection},
        {{"Characters/un_bear", "Characters/un_dog"}, Engine::MergeMode::Union},
        {{"enemy"}, Engine::MergeMode::Intersection},
        {{"questgivers", "city1"}, Engine::MergeMode::Intersection},
        {{"city1", "location", "baked"}, Engine::MergeMode::Intersection},
        {{"local_quests"}, Engine::MergeMode::Union},
    };
    for (const Phase& phase : phases)
        EXPECT_FALSE(catalog.Locate(phase.keys, phase.mode).empty()) << testing::PrintToString(phase.keys);
    for (const char* atlas : {"avatars", "battle", "boosters", "common", "global_map", "hero_skills", "hud", "other",
                              "quests", "shop", "skills", "states", "tutorial", "location_icons"}) {
        // The full address is built from the short name: 'hud' becomes 'hud+x1+ui'.
        const Engine::ResourceLocation* location = catalog.FindAddress(std::string(atlas) + "+x1+ui");
        // Stops before the pointer is used, and names the atlas that is missing.
        ASSERT_NE(location, nullptr) << atlas;
        EXPECT_EQ(location->ResourceType(), "atlas");
    }
    // Loaded by its plain name through the resource cache, not by an address of the catalogue.
    const auto unknown = runtime->Assets().Load<Engine::SpriteAsset>("unknown");
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->GetSprite()->FullName(), "unknown.resources.resources");
}

// Whether the node or one of its descendants has that name.
bool Names(const Engine::ObjectDescription& node, std::string_view name)
{
    // The node itself counts too, and the search stops at the first match at any depth.
    if (node.name == name) return true;
    for (const auto& child : node.children)
        if (Names(child, name)) return true;
    return false;
}

TEST_F(ShippedCatalogTest, CharacterStandInsCarryTheirMarkers)
{
    for (const char* kind : {"un_bear", "un_dog", "un_wolf", "un_boar", "en_bandit_melee", "en_bandit_range",
                             "en_bandit_bull", "qg_city1_elder"}) {
        // Read, not built: a character carries the game's components, which the game's catalogue test builds.
        const auto file = Engine::Resources::Locate(std::string("Characters/") + kind, ".json");
        // Has to stop the test, because the next line opens the file through this optional.
        ASSERT_TRUE(file.has_value()) << kind;
        std::ifstream in(*file);
        nlohmann::json node = nlohmann::json::parse(in);
        node.erase("kind");
        const Engine::ObjectDescription description = Engine::ObjectDescription::Parse(node);
        // The root object carries the name of its file, so 'Characters/un_dog' must hold an object
        // 'un_dog'.
        EXPECT_EQ(description.name, kind);
        // The markers may sit at any depth, and each one missing is reported without hiding the
        // others.
        for (const char* marker : {"bounds", "unit_shadow", "Body", "Head"})
            EXPECT_TRUE(Names(description, marker)) << kind << " " << marker;
    }
}

} // namespace
} // namespace TestSupport
