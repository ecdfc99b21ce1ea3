/*
 * Loads object templates by resource path and builds live objects from them. A path that leads to
 * no template file gives null, while a file with wrong content throws an AssetError that names the
 * asset and the place in it. The Probe type is registered first, so that the templates' components
 * can be made and given their settings.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ComponentTypes.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Support/CloneProbe.h"
#include "Support/EngineTestSupport.h"

using Engine::GameObject;
using Engine::ObjectTemplate;
using TestSupport::Probe;

namespace {

class ObjectTemplateTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        // Needs the runtime, so it comes after the base SetUp. A Probe whose settings have no
        // "value" gets 0.
        runtime->Types().Register<Probe>(
            "Probe", [](Probe& probe, const nlohmann::json& settings) { probe.value = settings.value("value", 0); });
    }
};

TEST_F(ObjectTemplateTest, LoadsByPathAndBuildsLiveCopiesUnderAParent)
{
    auto loaded = ObjectTemplate::Load("Templates/ProbeItem");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Name(), "ProbeItem"); // unnamed: the file's name
    EXPECT_EQ(loaded->Path(), "Templates/ProbeItem");

    GameObject& parent = *GameObject::Create("Parent");
    GameObject& first = loaded->Instantiate(&parent.GetTransform());
    GameObject& second = loaded->Instantiate(&parent.GetTransform());
    EXPECT_NE(&first, &second);
    EXPECT_EQ(first.Name(), "ProbeItem");
    EXPECT_EQ(first.Layer(), 3);
    EXPECT_EQ(first.GetTransform().Parent(), &parent.GetTransform());
    EXPECT_EQ(parent.GetTransform().ChildCount(), 2u);
    // Find is dereferenced on the next line, so a missing part must end the test here.
    ASSERT_NE(first.GetTransform().Find("Part"), nullptr);
    EXPECT_EQ(first.GetTransform().Find("Part")->LocalPosition(), Engine::Vector3(1, 0, 0));
    const Probe* probe = first.GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    // The file's value was set before Awake, not just by the time Instantiate returned.
    EXPECT_EQ(probe->valueAtAwake, 3);

    auto named = ObjectTemplate::Load("Templates/Named");
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->Name(), "Custom");
    // Instantiate also works without a parent, and the copy keeps the inactive state its template
    // gives.
    EXPECT_FALSE(named->Instantiate().ActiveSelf());
}

TEST_F(ObjectTemplateTest, MissingFilesAreNullAndOtherFilesAreRefusedByPlace)
{
    EXPECT_EQ(ObjectTemplate::Load("Templates/Nothing"), nullptr);
    // A path that climbs out of the resource folder is treated like a missing file: null and no
    // exception.
    EXPECT_EQ(ObjectTemplate::Load("../Templates/ProbeItem"), nullptr);
    struct Case {
        const char* path;
        const char* message;
    };
    // The first fault concerns the file as a whole; the second lies in the first child, so its
    // message carries the path "object.children[0]".
    for (const Case& c :
         {Case{"Templates/NotATemplate", "Asset 'Templates/NotATemplate': the top level needs a \"kind\" string"},
          Case{"Templates/Misspelt", "Asset 'Templates/Misspelt': object.children[0]: unknown member \"nmae\""}}) {
        try {
            ObjectTemplate::Load(c.path);
            ADD_FAILURE() << c.path;
        } catch (const Engine::AssetError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

} // namespace
