/*
 * Exercises tweens, eased streams and tween sequences by running frames of known length and
 * comparing values with hand-worked points on the way. Tweens write to an object or a callback,
 * and Watch records their start and complete callbacks in the journal, which TakeJournal reads and
 * the tests compare in order. Streams push values to a subscriber instead and can follow TestClock
 * rather than the frame time. Much of the checking is about endings: completion, kill, rewind, and
 * the loss of a target, owner or clock.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Animation/EasedStream.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Animation/TweenSequence.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Support/EngineTestSupport.h"
#include "Support/MathMatchers.h"

using Engine::Ease;
using Engine::EasedStream;
using Engine::GameObject;
using Engine::Tween;
using Engine::Vector3;
using ::testing::ElementsAre;
using TestSupport::NearVector;

namespace {

class TweenTest : public TestSupport::RuntimeTest {
protected:
    GameObject& Object(const char* name = "Mover")
    {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<Engine::RectTransform>();
        return *object;
    }
    // Frames of 0.1 s.
    void Frames(int count)
    {
        // Tenths do not add up exactly in floating point, so tests compare values on the way with
        // a tolerance and run a frame or so past an end before expecting it exactly.
        for (int i = 0; i < count; ++i) Frame(0.1f);
    }
    // Writes down a tween's callbacks.
    void Watch(Tween& tween, const std::string& tag)
    {
        // The tag is captured by value, because the callbacks run long after Watch has returned.
        tween.OnStart([this, tag] { journal.push_back(tag + ".start"); }).OnComplete([this, tag] {
            journal.push_back(tag + ".complete");
        });
    }
};

// Each tween starts from the value its target has when it is made, so the middle is the mean of
// that and the end: x from 1 to 3 gives 2, alpha from 1 to 0 gives 0.5. The last case bends this:
// in-quad gives 8 * 0.5² = 2, not 4.
TEST_F(TweenTest, EachKindReachesItsEndValueExactlyAndPassesThroughTheEasedMiddle)
{
    GameObject& object = Object();
    object.GetTransform().SetPosition({1, 0, 0});
    auto* group = object.AddComponent<Engine::CanvasGroup>();
    auto* image = object.AddComponent<Engine::Image>();
    // Shared by the "float" and "eased" cases, which is fine as the cases run one after another.
    float value = 0.0f;
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Tween>()> make;
        std::function<float()> read;
        float middle;
        float end;
    };
    const Case cases[] = {
        {"move",
         [&] {
             return Tween::Move(object.GetTransform(), {3, 0, 0}, 1.0f);
         },
         [&] { return object.GetTransform().Position().x; }, 2.0f, 3.0f},
        {"local move",
         [&] {
             return Tween::LocalMove(object.GetTransform(), {0, 4, 0}, 1.0f);
         },
         [&] { return object.GetTransform().LocalPosition().y; }, 2.0f, 4.0f},
        {"scale",
         [&] {
             return Tween::Scale(object.GetTransform(), {3, 3, 3}, 1.0f);
         },
         [&] { return object.GetTransform().LocalScale().z; }, 2.0f, 3.0f},
        {"fade", [&] { return Tween::Fade(*group, 0.0f, 1.0f); }, [&] { return group->Alpha(); }, 0.5f, 0.0f},
        {"colour", [&] { return Tween::ToColor(*image, Engine::Color::Black(), 1.0f); },
         [&] { return image->GetColor().g; }, 0.5f, 0.0f},
        {"float", [&] { return Tween::Float(10, 20, 1.0f, [&](float v) { value = v; }); }, [&] { return value; }, 15.0f,
         20.0f},
        // In-quad: a quarter of the way at half the time.
        {"eased",
         [&] {
             auto tween = Tween::Float(0, 8, 1.0f, [&](float v) { value = v; });
             tween->SetEase(Ease::InQuad);
             return tween;
         },
         [&] { return value; }, 2.0f, 8.0f},
    };
    for (const Case& c : cases) {
        // Made inside the loop and not with the table, so that no two cases run at the same time
        // on the one object.
        auto tween = c.make();
        Frames(5);
        EXPECT_NEAR(c.read(), c.middle, 1e-4f) << c.name;
        Frames(6);
        // Exact on purpose: the last step has to write the end value itself, not one computed
        // close to it.
        EXPECT_EQ(c.read(), c.end) << c.name;
        EXPECT_TRUE(tween->IsComplete()) << c.name;
        EXPECT_FALSE(tween->IsActive()) << c.name << ": released on completion";
    }
}

TEST_F(TweenTest, AJumpArcsAboveTheStraightWay)
{
    GameObject& object = Object();
    // Two jumps of height 2 in 0.8 s, so one arc takes 0.4 s and covers 2 units of x. At 0.2 s the
    // object is at x = 1 and at full height.
    auto tween = Tween::Jump(object.GetTransform(), {4, 0, 0}, 2.0f, 2, 0.8f);
    Frames(2); // a quarter: the top of the first arc
    EXPECT_THAT(object.GetTransform().Position(), NearVector(Vector3{1, 2, 0}));
    Frames(2); // between the two arcs
    EXPECT_THAT(object.GetTransform().Position(), NearVector(Vector3{2, 0, 0}));
    Frames(5);
    // The ninth frame passes the 0.8 s, and the end position is then exact.
    EXPECT_EQ(object.GetTransform().Position(), (Vector3{4, 0, 0}));
}

TEST_F(TweenTest, TheDelayComesFirstAndARestartPlaysFromTheStartWithItsDelayAgain)
{
    GameObject& object = Object();
    object.GetTransform().SetLocalPosition({0, -100, 0});
    auto tween = Tween::LocalMove(object.GetTransform(), {0, 0, 0}, 0.5f);
    // OutBack runs past its target before settling, so ending on exactly 0 is not a matter of
    // course. Without auto-kill the tween stays usable for the restarts below.
    tween->SetDelay(0.35f).SetEase(Ease::OutBack).SetAutoKill(false);
    Watch(*tween, "move");
    // 0.3 s is still inside the delay of 0.35 s: no start callback and no movement.
    Frames(3);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(object.GetTransform().LocalPosition().y, -100.0f);
    Frames(1); // the start, then the first 0.1 s
    EXPECT_THAT(TakeJournal(), ElementsAre("move.start"));
    EXPECT_GT(object.GetTransform().LocalPosition().y, -100.0f);
    Frames(5);
    EXPECT_THAT(TakeJournal(), ElementsAre("move.complete"));
    EXPECT_EQ(object.GetTransform().LocalPosition().y, 0.0f);
    EXPECT_TRUE(tween->IsActive()) << "kept";

    tween->Restart(); // back at the start, the delay again
    // Restart writes the start value at once, with no frame needed.
    EXPECT_EQ(object.GetTransform().LocalPosition().y, -100.0f);
    Frames(3);
    EXPECT_EQ(object.GetTransform().LocalPosition().y, -100.0f);
    Frames(6);
    // The start callback comes again on each replay, after the delay.
    EXPECT_THAT(TakeJournal(), ElementsAre("move.start", "move.complete"));
    // Without the delay, a single frame is enough to start.
    tween->Restart(false);
    Frames(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("move.start"));
}

// Kill leaves the value where it is, and Kill(true) writes the end value and calls complete.
// Either way the tween is finished for good.
TEST_F(TweenTest, AKillStopsWhereItIsOrCompletesFirstAndATweenDiesWithItsTarget)
{
    GameObject& object = Object();
    auto stays = Tween::LocalMove(object.GetTransform(), {10, 0, 0}, 1.0f);
    Watch(*stays, "stays");
    Frames(5);
    stays->Kill();
    Frames(5);
    EXPECT_NEAR(object.GetTransform().LocalPosition().x, 5.0f, 1e-4f);
    EXPECT_FALSE(stays->IsActive());

    auto jumps = Tween::LocalMove(object.GetTransform(), {20, 0, 0}, 1.0f);
    Watch(*jumps, "jumps");
    // No frame has run for this tween, so complete is called without a start before it.
    jumps->Kill(true); // before it even started
    EXPECT_EQ(object.GetTransform().LocalPosition().x, 20.0f);
    // The frames further down would bring a second "stays.start" into the journal if this had any
    // effect.
    stays->Restart(); // killed: nothing
    EXPECT_THAT(TakeJournal(), ElementsAre("stays.start", "jumps.complete"));

    GameObject& doomed = Object("Doomed");
    auto orphan = Tween::Scale(doomed.GetTransform(), {2, 2, 2}, 1.0f);
    Watch(*orphan, "orphan");
    Frames(2);
    // The transform is gone from here on, so the tween must not write to it again.
    Engine::Object::DestroyImmediate(&doomed);
    Frames(10);
    // Even a completing kill stays silent now: the journal shows the start alone.
    orphan->Kill(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("orphan.start"));
    EXPECT_FALSE(orphan->IsActive());
}

// Both tweens get the same frames; the time scale of 0 stops just the one that follows game time.
TEST_F(TweenTest, UnscaledTweensMoveWhileGameTimeStands)
{
    float scaled = 0.0f;
    float unscaled = 0.0f;
    auto a = Tween::Float(0, 1, 1.0f, [&](float v) { scaled = v; });
    auto b = Tween::Float(0, 1, 1.0f, [&](float v) { unscaled = v; });
    b->SetUnscaledTime(true);
    Engine::Time::SetTimeScale(0.0f);
    Frames(5);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
    // The time scale is set through a static call and not on the fixture, so it is put back by
    // hand.
    Engine::Time::SetTimeScale(1.0f);
}

// A clock the test moves, standing for a tick group.
class TestClock final : public Engine::IEaseScheduler {
public:
    float now = 0.0f;
    // Streams on this clock get a weak pointer to it. Resetting it tells them the clock has gone
    // while the object itself still exists.
    std::shared_ptr<int> life = std::make_shared<int>(0);
    float Now() const override { return now; }
    std::weak_ptr<const void> Lifetime() const override { return life; }
};

// Four frames of 0.125 s fill the 0.5 s. The start value 0 is not sent, and the two extra frames
// show that nothing follows the end. These frame lengths are exact in binary, so the values can be
// compared without a tolerance.
TEST_F(TweenTest, AStreamSendsTheEasedValueOnceAFrameThenTheEndAndCompletes)
{
    std::vector<float> values;
    bool completed = false;
    auto subscription =
        EasedStream::FromTo(0, 10, 0.5f)
            .Subscribe([&](const float& v) { values.push_back(v); }, nullptr, [&] { completed = true; });
    for (int i = 0; i < 6; ++i) Frame(0.125f);
    EXPECT_THAT(values, ElementsAre(2.5f, 5.0f, 7.5f, 10.0f));
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, AStreamOnAClockFollowsItsTimeThroughItsPointsAndRepeats)
{
    TestClock clock;
    // 1 -> 0.1 -> 1 at 2 a second: 0.9 s a pass, six passes.
    Engine::EasedStreamSettings settings;
    // The way is 0.9 down and 0.9 up, 1.8 in all.
    settings.points = {1.0f, 0.1f, 1.0f};
    settings.speed = 2.0f;
    settings.repeat = 6;
    settings.clock = &clock;
    float last = -1.0f;
    bool completed = false;
    auto subscription =
        EasedStream::Create(settings).Subscribe([&](const float& v) { last = v; }, nullptr, [&] { completed = true; });
    struct Probe {
        float clockTime;
        float value;
    };
    // At 0.225 s the stream has gone 0.45, so 1 - 0.45 = 0.55. At 0.9 + 0.675 s it is in the
    // second pass after 1.35: down 0.9, then up 0.45 to 0.55. At 5.3 s it is 0.8 s into the sixth
    // pass after 1.6, which is 0.1 + 0.7 = 0.8.
    for (const Probe& p : {Probe{0.225f, 0.55f}, Probe{0.45f, 0.1f}, Probe{0.9f + 0.675f, 0.55f}, Probe{5.3f, 0.8f}}) {
        clock.now = p.clockTime;
        Frame(0.5f); // the frame time does not count: the clock does
        EXPECT_NEAR(last, p.value, 1e-4f) << p.clockTime;
    }
    EXPECT_FALSE(completed);
    // Six passes of 0.9 s: the clock stands exactly at the end, which counts as reached.
    clock.now = 5.4f;
    Frame();
    EXPECT_TRUE(completed);
    EXPECT_EQ(last, 1.0f);

    // Disposed, at the end of its lifetime object, or when its clock goes: no more values, no completion.
    int sent = 0;
    completed = false;
    auto count = [&](const float&) { ++sent; };
    auto disposed =
        EasedStream::AtSpeed(0, 1, 0.1f, Ease::Linear, &clock).Subscribe(count, nullptr, [&] { completed = true; });
    GameObject& owner = Object("Owner");
    settings.lifetime = &owner;
    settings.repeat = 0;
    auto tied = EasedStream::Create(settings).Subscribe(count, nullptr, [&] { completed = true; });
    Frame();
    // One value from each stream, although the clock has not moved: a live stream sends on each
    // frame. That is why a count that stays at 2 below proves the streams have stopped.
    EXPECT_EQ(sent, 2);
    disposed.Dispose();
    Engine::Object::DestroyImmediate(&owner);
    Frame();
    EXPECT_EQ(sent, 2);
    auto onClock = EasedStream::AtSpeed(0, 1, 0.1f, Ease::Linear, &clock).Subscribe(count);
    // Reset before the stream saw a single frame, so it never sends at all.
    clock.life.reset();
    Frame();
    EXPECT_EQ(sent, 2);
    EXPECT_FALSE(completed);
    // A duration of zero is refused when the stream is made, before anyone subscribes.
    EXPECT_THROW(EasedStream::FromTo(0, 1, 0.0f), std::invalid_argument);
}

} // namespace

namespace {

// A round takes 0.4 s. After 0.5 s one round is complete and the second is 0.1 s in, at 0.25.
// Start and complete are called once for the whole tween, not once per round.
TEST_F(TweenTest, LoopsStartEachRoundFromTheStartValueAndEndAfterTheirCount)
{
    float value = -1.0f;
    auto twice = Tween::Float(0.0f, 1.0f, 0.4f, [&](float v) { value = v; });
    twice->SetLoops(2);
    Watch(*twice, "twice");
    Frames(3);
    EXPECT_NEAR(value, 0.75f, 1e-5f);
    Frames(2);
    EXPECT_EQ(twice->CompletedLoops(), 1);
    EXPECT_NEAR(value, 0.25f, 1e-5f) << "the second round from the start again";
    Frames(3);
    EXPECT_EQ(value, 1.0f);
    EXPECT_THAT(TakeJournal(), ElementsAre("twice.start", "twice.complete"));
    EXPECT_FALSE(twice->IsActive());

    float endless = 0.0f;
    auto forever = Tween::Float(0.0f, 1.0f, 0.2f, [&](float v) { endless = v; });
    // -1 repeats without end: 51 frames are 5.1 s, or 25 rounds of 0.2 s and half of the next.
    forever->SetLoops(-1);
    Frames(51);
    EXPECT_TRUE(forever->IsPlaying());
    EXPECT_EQ(forever->CompletedLoops(), 25);
    EXPECT_NEAR(endless, 0.5f, 1e-4f);
    // It would never finish by itself, and its callback writes to a local variable of this test.
    forever->Kill();
}

TEST_F(TweenTest, RewindPutsTheStartBackAndWaitsForPlay)
{
    GameObject& object = Object();
    auto tween = Tween::Scale(object.GetTransform(), {2, 2, 2}, 1.0f);
    tween->SetAutoKill(false);
    Frames(5);
    EXPECT_THAT(object.GetTransform().LocalScale(), NearVector(Vector3{1.5f, 1.5f, 1.5f}));
    // Writes the start value back at once and stops the tween, so the three frames after it change
    // nothing.
    tween->Rewind();
    EXPECT_THAT(object.GetTransform().LocalScale(), NearVector(Vector3{1, 1, 1}));
    Frames(3);
    EXPECT_FALSE(tween->IsPlaying());
    EXPECT_THAT(object.GetTransform().LocalScale(), NearVector(Vector3{1, 1, 1}));
    tween->Play();
    // Play goes on from the start: 0.2 s of the way from 1 to 2 is 1.2.
    Frames(2);
    EXPECT_THAT(object.GetTransform().LocalScale(), NearVector(Vector3{1.2f, 1.2f, 1.2f}));
}

// The members share one time line: the scale has 0 to 1 s and the fade 1 to 2 s. Pause, rewind and
// loops act on the sequence as a whole.
TEST_F(TweenTest, ASequencePlaysItsTweensInTurnAndLoopsAsOne)
{
    GameObject& object = Object();
    auto* image = object.AddComponent<Engine::Image>();
    // Set before the sequence is built, because x = 0 is the value the scale tween starts from and
    // returns to on each loop.
    object.GetTransform().SetLocalScale({0, 1, 1});
    auto sequence = Engine::TweenSequence::Create(&object);
    sequence->Append(Tween::Scale(object.GetTransform(), {1, 1, 1}, 1.0f))
        .Append(Tween::ToColor(*image, Engine::Color{1, 1, 1, 0}, 1.0f));
    sequence->SetAutoKill(false).SetLoops(-1);
    sequence->Pause();
    // The sum of both members, known before anything has played.
    EXPECT_EQ(sequence->Duration(), 2.0f);
    Frames(3);
    EXPECT_EQ(object.GetTransform().LocalScale().x, 0.0f) << "paused from the start";
    sequence->Play();
    Frames(5);
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 0.5f, 1e-5f);
    EXPECT_EQ(image->GetColor().a, 1.0f) << "the fade waits for the scale";
    Frames(10);
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 1.0f, 1e-5f);
    // 1.5 s in: the scale is finished and the fade is halfway.
    EXPECT_NEAR(image->GetColor().a, 0.5f, 1e-5f);
    Frames(7);
    // 22 frames have played, so 2.2 s is 0.2 s into the second loop. Both members have to be put
    // back, the fade as well, although its turn has not come yet.
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 0.2f, 1e-5f) << "the next loop from scale 0";
    EXPECT_EQ(image->GetColor().a, 1.0f) << "and full alpha";
    sequence->Rewind();
    EXPECT_EQ(object.GetTransform().LocalScale().x, 0.0f);
    Frames(3);
    EXPECT_EQ(object.GetTransform().LocalScale().x, 0.0f);
    // Unlike Rewind, this plays on by itself: one frame later the scale is at 0.1.
    sequence->Restart();
    Frames(1);
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 0.1f, 1e-5f);

    // The sequence was created with this object, so it ends along with it despite its endless
    // loops. The count of zero shows that no member is left running alone.
    Engine::Object::Destroy(&object);
    Frames(2);
    EXPECT_FALSE(sequence->IsActive());
    EXPECT_EQ(runtime->Animation().TweenCount(), 0u) << "the members leave with their sequence";
}

} // namespace
