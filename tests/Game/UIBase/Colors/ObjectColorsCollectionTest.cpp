/*
 * Checks lookup of colours by name on an object's component: which item wins, what a failed lookup
 * returns and logs, and whether a clone carries the items along.
 */
#include <gtest/gtest.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Game/UIBase/Colors/ObjectColorsCollection.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using Engine::Color;
using Game::ObjectColorsCollection;

class ObjectColorsCollectionTest : public RuntimeTest {};

TEST_F(ObjectColorsCollectionTest, TheFirstItemOfANameWinsAndAMissingNameIsRedWithAnError)
{
    LogCapture log;
    Engine::GameObject* object = Engine::GameObject::Create("UpgradeButton");
    auto* colors = object->AddComponent<ObjectColorsCollection>();
    // Green comes before blue under the same name, so order decides. The capital in "Disabled"
    // makes the lookup of "disabled" below fail, as names must match in case.
    colors->SetItems({{"enabled", Color(0, 1, 0, 1)}, {"enabled", Color(0, 0, 1, 1)}, {"Disabled", Color::Black()}});
    EXPECT_EQ(colors->GetColor("enabled"), Color(0, 1, 0, 1));
    EXPECT_TRUE(log.records.empty());

    EXPECT_EQ(colors->GetColor("disabled"), Color::Red());
    // Asked twice on purpose: the error is logged on each failed lookup, hence two records.
    EXPECT_EQ(colors->GetColor("disabled"), Color::Red());
    const auto errors = log.Messages(Engine::LogType::Error);
    // This has to stop the test on a mismatch, since the lines below index into the list.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("not found item, name='disabled', this:"), std::string::npos);
    EXPECT_NE(errors[0].find("UpgradeButton"), std::string::npos);
}

TEST_F(ObjectColorsCollectionTest, AClonedObjectKeepsItsColours)
{
    Engine::GameObject* object = Engine::GameObject::Create("Panel");
    object->AddComponent<ObjectColorsCollection>()->SetItems({{"enabled", Color(0, 1, 0, 1)}});
    // The items were set at run time, so the clone must copy the component's current data and not
    // start with an empty list.
    Engine::GameObject& copy = Engine::ObjectCloner::Clone(*object);
    EXPECT_EQ(copy.GetComponent<ObjectColorsCollection>()->GetColor("enabled"), Color(0, 1, 0, 1));
}

} // namespace
} // namespace TestSupport
