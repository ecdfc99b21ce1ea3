/*
 * Checks how queued input events become the state that game code reads during a frame. The tests
 * put key, pointer, text and scroll events into the queue, call Frame(), and then read
 * Engine::Input, partly through helpers that turn the state into one comparable string. Queued
 * events take effect with a frame, and changes that would hide one another are spread over several
 * frames.
 */
#include <gmock/gmock.h>

#include "Engine/Input/Input.h"
#include "Support/EngineTestSupport.h"

namespace TestSupport {
namespace {

using Engine::Key;
using Engine::Touch;
using Engine::Vector2;

class InputTest : public RuntimeTest {
protected:
    Engine::InputQueue& Queue() { return Engine::Input::Queue(); }
    // Lists Escape and then A, each followed by a blank. A released key reads "-,up", because it
    // is no longer held in the frame that reports its release.
    static std::string Keys()
    {
        std::string text;
        for (const Key key : {Key::Escape, Key::A}) {
            text += std::string(Engine::KeyName(key)) + ":";
            text += Engine::Input::GetKey(key) ? "held" : "-";
            if (Engine::Input::GetKeyDown(key)) text += ",down";
            if (Engine::Input::GetKeyUp(key)) text += ",up";
            text += " ";
        }
        return text;
    }
    // Writes the finger, its phase, the x position and the x movement of the frame, as in
    // "0:began@110+10". The coordinates are cut to whole numbers and y is left out, so the tests
    // move along x only.
    static std::string Touches()
    {
        std::string text;
        for (const Touch& touch : Engine::Input::Touches()) {
            // Indexed by the numeric value of the phase, so the order here must match that of the
            // enumerators.
            static const char* phases[] = {"began", "moved", "stationary", "ended", "canceled"};
            text += std::to_string(touch.fingerId) + ":" + phases[static_cast<int>(touch.phase)] + "@" +
                    std::to_string(static_cast<int>(touch.position.x)) + "+" +
                    std::to_string(static_cast<int>(touch.deltaPosition.x)) + " ";
        }
        return text;
    }
};

// Reads the keys in Update and in LateUpdate: the same all frame.
class KeyReader : public Engine::Component {
public:
    // Grows by two entries per frame, one from Update and one from LateUpdate.
    std::vector<std::string> seen;
    void Update() override { seen.push_back(Note()); }
    void LateUpdate() override { seen.push_back(Note()); }

private:
    static std::string Note() { return Engine::Input::GetKeyDown(Engine::backKey) ? "back down" : "-"; }
};

TEST_F(InputTest, AKeyThatWentDownThisFrameReadsSoAllFrameAndItsReleaseWaitsForTheNext)
{
    auto* reader = Engine::GameObject::Create("Reader")->AddComponent<KeyReader>();
    // This frame has no input and accounts for the first two "-" entries in seen.
    Frame();
    // Queues the down and the up together. The next frame shows Escape as held, and the release
    // appears one frame later.
    Queue().Press(Key::Escape);
    Queue().KeyDown(Key::A);
    Frame();
    EXPECT_EQ(Keys(), "Escape:held,down A:held,down ");
    EXPECT_THAT(reader->seen, ::testing::ElementsAre("-", "-", "back down", "back down"));
    Frame();
    EXPECT_EQ(Keys(), "Escape:-,up A:held ");
    // Down, up and down again between two frames take three frames, in order.
    Queue().KeyUp(Key::A);
    Queue().KeyDown(Key::A);
    // Escape was queued last but goes down in the very next frame, while the second press of A
    // still waits. A key is delayed only by its own earlier change, not by those of other keys.
    Queue().KeyDown(Key::Escape);
    Frame();
    EXPECT_EQ(Keys(), "Escape:held,down A:-,up ");
    Frame();
    EXPECT_EQ(Keys(), "Escape:held A:held,down ");
    EXPECT_TRUE(Engine::Input::AnyKey());
    EXPECT_TRUE(Engine::Input::AnyKeyDown());
    Frame();
    EXPECT_FALSE(Engine::Input::AnyKeyDown());
    EXPECT_EQ(Engine::KeyFromName("Escape"), Key::Escape);
}

TEST_F(InputTest, FingersChangeOncePerFrameAndTheirMovesAddUp)
{
    Queue().PointerDown(0, {100, 0});
    Queue().PointerMove(0, {110, 0});
    Queue().PointerDown(1, {500, 0});
    Frame();
    // The finger began at 100 and moved to 110 within the same frame, so it reports the later
    // position and a movement of 10, still in the phase began.
    EXPECT_EQ(Touches(), "0:began@110+10 1:began@500+0 ");
    Queue().PointerMove(0, {130, 0});
    Queue().PointerMove(0, {150, 0});
    Queue().PointerUp(0, {150, 0});
    Queue().PointerDown(0, {900, 0});
    Frame();
    // The two moves add up from 110 over 130 to 150, which gives 40. The new press of finger 0
    // waits, since that finger already ends in this frame.
    EXPECT_EQ(Touches(), "0:ended@150+40 1:stationary@500+0 ");
    Frame();
    // Finger 0 returns as a new touch behind finger 1, so a position in the list does not identify
    // a finger.
    EXPECT_EQ(Touches(), "1:stationary@500+0 0:began@900+0 ");
    EXPECT_EQ(Engine::Input::TouchCount(), 2);
    EXPECT_THROW(Engine::Input::GetTouch(2), std::out_of_range);
}

TEST_F(InputTest, TheMouseHoversAndClicksAndTypedTextIsGathered)
{
    Queue().PointerMove(Engine::InputQueue::mouse, {10, 20});
    Queue().Text("Hé");
    Queue().Text("!");
    Queue().Scroll({0, -3});
    Frame();
    EXPECT_EQ(Engine::Input::MousePosition(), (Vector2{10, 20}));
    EXPECT_FALSE(Engine::Input::GetMouseButton());
    EXPECT_EQ(Engine::Input::InputString(), "Hé!");
    EXPECT_EQ(Engine::Input::MouseScrollDelta(), (Vector2{0, -3}));
    // Like a key press, the tap is spread over two frames: button down in the first, button up in
    // the second.
    Queue().Tap(Engine::InputQueue::mouse, {30, 20});
    Frame();
    EXPECT_TRUE(Engine::Input::GetMouseButtonDown());
    EXPECT_EQ(Engine::Input::InputString(), "");
    Frame();
    EXPECT_TRUE(Engine::Input::GetMouseButtonUp());
    EXPECT_FALSE(Engine::Input::GetMouseButton());
    // Mouse clicks do not appear among the touches.
    EXPECT_EQ(Engine::Input::TouchCount(), 0);
}

} // namespace
} // namespace TestSupport
