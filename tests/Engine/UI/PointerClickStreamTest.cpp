/*
 * Checks that clicks on an object reach its stream's subscribers and that destroying the object
 * ends the stream and frees its listeners.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Object.h"
#include "Engine/UI/ObservablePointerClickTrigger.h"
#include "Engine/UI/PointerEventData.h"
#include "Support/EngineTestSupport.h"

namespace TestSupport {
namespace {

class PointerClickStreamTest : public RuntimeTest {
protected:
    // The object must already have its trigger, so subscribe before clicking.
    static void Click(Engine::GameObject& object)
    {
        Engine::PointerEventData data;
        object.GetComponent<Engine::ObservablePointerClickTrigger>()->OnPointerClick(data);
    }
};

TEST_F(PointerClickStreamTest, AnyObjectsClicksComeOnOneStreamThatEndsWithTheObject)
{
    Engine::GameObject& label = *Engine::GameObject::Create("Label");
    int clicks = 0;
    bool ended = false;
    // The callbacks hold references to the locals above, which are declared first and therefore
    // outlive the subscription.
    auto subscription = Engine::OnPointerClickAsObservable(label).Subscribe(
        [&clicks](const Engine::PointerEventData&) { ++clicks; }, nullptr, [&ended] { ended = true; });
    // A second look-up shares the object's one trigger.
    int others = 0;
    auto other =
        Engine::OnPointerClickAsObservable(label).Subscribe([&others](const Engine::PointerEventData&) { ++others; });
    Click(label);
    EXPECT_EQ(clicks, 1);
    // Click reaches a single trigger, so a second one made by the other look-up would have left
    // this at 0.
    EXPECT_EQ(others, 1);
    Engine::Object::DestroyImmediate(&label);
    EXPECT_TRUE(ended);
}

TEST_F(PointerClickStreamTest, AListenerForTheObjectsLifetimeOutlivesItsSubscriberAndGoesWithTheObject)
{
    Engine::GameObject& label = *Engine::GameObject::Create("Label");
    // The listener holds a copy of this pointer, so the use count shows whether the listener still
    // exists; back at 1, only the test's own copy is left.
    auto clicks = std::make_shared<int>(0);
    Engine::SubscribeClicksForObjectLifetime(label, [clicks](const Engine::PointerEventData&) { ++*clicks; });
    Click(label);
    Click(label);
    EXPECT_EQ(*clicks, 2);
    Engine::Object::DestroyImmediate(&label);
    EXPECT_EQ(clicks.use_count(), 1) << "the listener went with the object";
}

} // namespace
} // namespace TestSupport
