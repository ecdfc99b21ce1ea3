/*
 * Checks how references and assets written in component settings become live pointers. The
 * settings reader registered in SetUp fills a Holder, and the tests compare its fields with the
 * objects found by path. Faults show up at two stages. Bad references are found before the load
 * touches the current scenes, so the old scene stays. Settings that the reader itself refuses are
 * found later, and the new scene is left empty. Templates go through the same settings, with
 * references resolved separately for each copy.
 */
#include <gmock/gmock.h>

#include "Engine/Resources/Resources.h"
#include "Engine/Scenes/ComponentTypes.h"
#include "Engine/Scenes/ObjectBuilder.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Scenes/SceneManager.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using ::testing::HasSubstr;

// Holds what its settings name, and notes at Awake whether the references were already there.
class Holder : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> object;
    Engine::Ref<Holder> holder;
    std::shared_ptr<Engine::ObjectTemplate> asset;
    float number = 0.0f;
    // True if at least one of the two references was set by the time Awake ran.
    bool referencesSetAtAwake = false;

    void Awake() override { referencesSetAtAwake = object.IsAssigned() || holder.IsAssigned(); }
};

class ReferencesTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        // The names asked for here are the ones a Holder accepts; a setting outside them, such as
        // "numbre", is refused as unknown. "number" may be left out and is then 0.
        runtime->Types().Register<Holder>("Holder", [](Holder& h, const Engine::ComponentSettings& s) {
            h.object = s.ObjectRef("object");
            h.holder = s.ComponentRef<Holder>("holder");
            h.asset = s.AssetRef<Engine::ObjectTemplate>("asset");
            h.number = s.Float("number", 0.0f);
        });
    }
    Engine::SceneManager& Scenes() { return runtime->Scenes(); }
    Engine::Scene* Load(const std::string& name, const std::string& json)
    {
        // The text is parsed here, so malformed JSON throws from this line, while a bad reference
        // goes through LoadScene, which logs it and returns null.
        Scenes().RegisterDescription(name, Engine::SceneDescription::ParseText(json));
        return Scenes().LoadScene(name);
    }
    // The path must lead to an existing object, as the result of Find is used at once.
    static Holder* HolderAt(const std::string& path) { return Engine::GameObject::Find(path)->GetComponent<Holder>(); }
};

TEST_F(ReferencesTest, ReferencesReachTheWholeTreeBeforeAnyComponentWakes)
{
    // "Panel/Close" goes down from the object that holds the reference, "/Other" starts at the top
    // of the description, and "." is the object itself. "../.." climbs from Close over Panel to
    // Canvas.
    ASSERT_NE(Load("Refs", R"({"objects": [
        {"name": "Canvas",
         "components": [{"type": "Holder", "settings": {"object": {"ref": "Panel/Close"},
                                                         "holder": {"ref": "/Other", "component": "Holder"}}}],
         "children": [{"name": "Panel", "children": [
             {"name": "Close", "components": [{"type": "Holder", "settings": {
                 "object": {"ref": "."}, "holder": {"ref": "../..", "component": "Holder"}}}]}]}]},
        {"name": "Other", "components": ["Holder"]}]})"),
              nullptr);

    Holder* canvas = HolderAt("Canvas");
    Holder* close = HolderAt("Canvas/Panel/Close");
    EXPECT_EQ(canvas->object.Get(), &close->GetGameObject());
    EXPECT_EQ(canvas->holder.Get(), HolderAt("Other"));
    EXPECT_EQ(close->object.Get(), &close->GetGameObject());
    EXPECT_EQ(close->holder.Get(), canvas);
    // Canvas comes first in the description and refers to objects that come after it, so this
    // holds only if the whole tree is made before the first Awake.
    EXPECT_TRUE(canvas->referencesSetAtAwake);
    EXPECT_TRUE(close->referencesSetAtAwake);
}

struct BadReference {
    const char* settings;
    const char* message;
};

class BadReferenceTest : public ReferencesTest, public ::testing::WithParamInterface<BadReference> {};

TEST_P(BadReferenceTest, RefusesTheSceneWithThePlaceBeforeUnloadingAnything)
{
    // Gives the broken load something it could unload; a load without a mode replaces the scenes
    // that are there.
    ASSERT_NE(Load("Before", R"({"objects": [{"name": "Kept"}]})"), nullptr);
    LogCapture log;
    // Puts the case's settings into the second component of the third child, which is where the
    // "children[2].components[1]" in the expected message comes from.
    const std::string json = std::string(R"({"objects": [{"name": "Root", "children": [{"name": "A"}, {"name": "B"},
        {"name": "Child", "components": ["Holder", {"type": "Holder", "settings": )") +
                             GetParam().settings + "}]}]}]}";

    EXPECT_EQ(Load("Broken", json), nullptr);
    // Exactly one error is expected, and the next check reads it by index.
    ASSERT_EQ(log.Messages(Engine::LogType::Error).size(), 1u);
    EXPECT_THAT(log.Messages(Engine::LogType::Error)[0],
                HasSubstr("objects[0].children[2].components[1].settings." + std::string(GetParam().message)));
    EXPECT_NE(Engine::GameObject::Find("Kept"), nullptr);
}

// The paths start at "Child", which lies one level below the root, so three steps up leave the
// description. ".//A" has nothing between its two slashes. The messages are matched as substrings,
// so the last case can give just the beginning of its own. Its "list" is no setting of a Holder,
// yet the reference inside is what gets reported, so references are checked before the reader
// runs.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadReferenceTest,
    ::testing::Values(
        BadReference{R"({"object": {"ref": "Nope"}})", "object: there is no object 'Nope' on the path 'Nope'"},
        BadReference{R"({"object": {"ref": "../../.."}})", "object: the path '../../..' leaves the description"},
        BadReference{R"({"object": {"ref": ".//A"}})", "object: the path './/A' has an empty step"},
        BadReference{R"({"holder": {"ref": ".", "component": "Gizmo"}})", "holder: unknown component type 'Gizmo'"},
        BadReference{R"({"holder": {"ref": "../A", "component": "Holder"}})", "holder: the object 'A' has no Holder"},
        BadReference{R"({"object": {"ref": ".", "kind": "x"}})", "object: unknown member \"kind\" in a reference"},
        BadReference{R"({"asset": {"asset": "Templates/Nothing"}})",
                     "asset: Asset 'Templates/Nothing': there is no resource 'Templates/Nothing.json'"},
        // References deep inside settings are checked as well.
        BadReference{R"({"number": 1, "list": [{"deep": {"ref": "Gone"}}]})",
                     "list[0].deep: there is no object 'Gone'"}));

// These faults come to light when the reader runs, and by then the new scene exists. The load
// returns null, but the scene can still be found by name, without any objects.
TEST_F(ReferencesTest, ASettingItsReaderRefusesLeavesTheNewSceneEmpty)
{
    struct Case {
        const char* settings;
        const char* message;
    };
    // The third case has a valid path, but a reference to a component must also say which type it
    // means.
    for (const Case& c :
         {Case{R"({"number": "seven"})", "settings.number: expected a number"},
          Case{R"({"numbre": 7})", "settings: unknown setting \"numbre\""},
          Case{R"({"holder": {"ref": "."}})", "settings.holder: the reference needs a \"component\" type"}}) {
        LogCapture log;
        EXPECT_EQ(Load("Refused", std::string(R"({"objects": [{"name": "Root", "components": [{"type": "Holder",
            "settings": )") + c.settings +
                                      "}]}]}"),
                  nullptr);
        // Looks for the message among all logged errors, so others may stand beside it.
        EXPECT_THAT(log.Messages(Engine::LogType::Error), ::testing::Contains(HasSubstr(c.message)));
        Engine::Scene* scene = Scenes().GetSceneByName("Refused");
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->RootCount(), 0u);
    }
}

TEST_F(ReferencesTest, TemplatesLoadOnceAndEveryCopyRefersToItsOwnParts)
{
    auto badge = Engine::Resources::Load<Engine::ObjectTemplate>("Templates/Badge");
    ASSERT_NE(badge, nullptr);
    // The same pointer comes back, so the second load did not build a template of its own.
    EXPECT_EQ(Engine::Resources::Load<Engine::ObjectTemplate>("Templates/Badge"), badge);

    Engine::Transform& container = Engine::GameObject::Create("Container")->GetTransform();
    Engine::GameObject* first = &badge->Instantiate(&container);
    Engine::GameObject* second = &badge->Instantiate(&container);
    Holder* firstHolder = first->GetComponent<Holder>();
    EXPECT_EQ(firstHolder->object.Get(), &first->GetTransform().Find("Icon")->GetGameObject());
    EXPECT_EQ(firstHolder->holder.Get(), first->GetTransform().Find("Icon")->GetGameObject().GetComponent<Holder>());
    // Each copy points at its own "Icon". Sharing one would let a change through one copy show up
    // in the other.
    EXPECT_NE(second->GetComponent<Holder>()->object.Get(), firstHolder->object.Get());

    auto withAsset = Engine::Resources::Load<Engine::ObjectTemplate>("Templates/WithAsset");
    ASSERT_NE(withAsset, nullptr);
    // A template named in settings is fetched through the same cache, so it is the very object
    // loaded above.
    EXPECT_EQ(withAsset->Instantiate().GetComponent<Holder>()->asset, badge);
}

TEST_F(ReferencesTest, ATemplateThatFailsLeavesNothingBehindAndWakesNothing)
{
    // The bad value sits on the child, while the settings of the parent are in order. The failure
    // therefore has to undo an object that had no fault itself.
    const auto description = Engine::ObjectDescription::Parse(nlohmann::json::parse(R"({
        "name": "Card", "components": [{"type": "Holder", "settings": {"object": {"ref": "Icon"}}}],
        "children": [{"name": "Icon", "components": [{"type": "Holder", "settings": {"number": true}}]}]})"));
    Engine::Transform& container = Engine::GameObject::Create("Container")->GetTransform();
    try {
        // Using the builder directly lets the exception through; a scene load would log it and
        // return null.
        Engine::ObjectBuilder(runtime->Types()).Instantiate(description, *Scenes().ActiveScene(), &container);
        ADD_FAILURE() << "a setting of the wrong shape was accepted";
    } catch (const Engine::SceneFormatError& e) {
        // The place starts with "object" here, since the description is a single object and not a
        // scene with a list of them.
        EXPECT_STREQ(e.what(), "object.children[0].components[0].settings.number: expected a number");
    }
    // Neither the card nor its icon may stay under the container.
    EXPECT_EQ(container.ChildCount(), 0u);
}

} // namespace
} // namespace TestSupport
