/*
 * Plays the game's side for a lesson under test: class templates stack over a lesson's stage
 * interface, answer from plain fields and write what the lesson asks for into one journal of text
 * lines. RecordingStage has to lie below the others, because they write through its Note; FakeHud
 * and FakeMapPoints bring it along, the rest need a Base that already has it. Clicks travel the
 * other way: the lesson subscribes a handler to an event held here and the test raises that event.
 * LessonTestOf then steps frames so that a waiting lesson can move on.
 */
#pragma once

#include <map>
#include <stdexcept>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Tasks/FrameQueue.h"
#include "Engine/Tasks/Task.h"
#include "Game/Tutorial/Lessons/LessonStage.h"
#include "Support/EngineTestSupport.h"

namespace TutorialTest {

using Game::Tutorial::HudButtonKind;
using Game::Tutorial::LessonHandler;
using Game::Tutorial::TutorialAlignMessage;
using Game::Tutorial::TutorialPanelModel;
using Game::Tutorial::TutorialTypeBlock;

// Turns a panel into one line that a test can compare whole. A selection panel on ToBattle with
// the message on top, offset 200 and angle 45 reads "Selection ToBattle Top 200 45 'T:key'"; a
// panel without a target has "-" in place of the name.
inline std::string Describe(const TutorialPanelModel& model)
{
    // Indexed by the enum's integer value, so the names have to stand in the enum's order, and a
    // new block type needs its name here.
    static const char* const blocks[] = {"None", "All", "Hud", "Selection", "Selection3D", "SelectionInWorldCanvas"};
    const Engine::Transform* target = model.Target.Get();
    // A model without an offset prints 0, just like one that sets 0. The flags add a word only for
    // " free" (touches not blocked) and " arrow", so a blocking panel without an arrow goes
    // straight from the angle to its text.
    return fmt::format("{0} {1} {2} {3} {4}{5}{6} '{7}'", blocks[static_cast<int>(model.TypeBlock)],
                       target ? std::string(target->GetGameObject().Name()) : std::string("-"),
                       model.AlignMessage == TutorialAlignMessage::Top ? "Top" : "Bottom", model.OffsetY.value_or(0),
                       model.ArrowAngle, model.IsBlockedTouches ? "" : " free", model.NeedArrow ? " arrow" : "",
                       model.Message);
}

// The common part of every lesson's stage, written down as a journal of what the lesson asked for.
template <class Base>
class RecordingStage : public Base {
public:
    void SetStage(PStage stage) override
    {
        // Kept twice: as the enum for checks on stages alone, and as its integer in the journal,
        // where its order among the other calls can be seen.
        stages.push_back(stage);
        Note(fmt::format("stage {0}", static_cast<int>(stage)));
    }
    void BlockTouches() override { Note("block"); }
    void DisplayPanel(const TutorialPanelModel& model) override
    {
        panels.push_back(model);
        Note("panel " + Describe(model));
    }
    void HidePanel() override { Note("hide"); }
    // The prefix leaves the key readable and marks the text as translated: a lesson that passed a
    // bare key to a panel would lack the "T:".
    std::string Translate(const std::string& key) override { return "T:" + key; }
    void ShowAvatarSpeech(const std::string& text, float offsetY, std::optional<float> seconds) override
    {
        Note(seconds ? fmt::format("say {0} {1} {2}s", text, offsetY, *seconds)
                     : fmt::format("say {0} {1}", text, offsetY));
    }
    void HideAvatarSpeech() override { Note("unsay"); }

    void Note(std::string entry) { journal.push_back(std::move(entry)); }
    // The journal since the last call.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    // Emptied by every Take, while the stages and panels below keep growing for the life of the
    // stage.
    std::vector<std::string> journal;
    std::vector<PStage> stages;
    std::vector<TutorialPanelModel> panels;
};

// The HUD: shown or not, its quests and battle buttons clicked by the test.
template <class Base>
class FakeHud : public RecordingStage<Base> {
public:
    bool IsHudShowed() override { return hudShowed; }
    Engine::Transform* EnableQuestButton() override
    {
        // The base depends on the template argument, so an inherited Note is found only through
        // "this->".
        this->Note("enable quests");
        return questButton;
    }
    Engine::Subscription OnQuestButtonClicked(LessonHandler handler) override
    {
        return questClicks.Subscribe(std::move(handler));
    }
    Engine::Transform* BattleButton() override { return battleButton; }
    Engine::Subscription OnBattleButtonClicked(LessonHandler handler) override
    {
        return battleClicks.Subscribe(std::move(handler));
    }
    // Battle and Quests share their buttons and events with the dedicated methods above, so one
    // raised click reaches handlers subscribed either way. Other kinds come from the map, and one
    // the test has not set gives null.
    Engine::Transform* HudButton(HudButtonKind kind) override
    {
        if (kind == HudButtonKind::Battle) return battleButton;
        if (kind == HudButtonKind::Quests) return questButton;
        const auto found = hudButtons.find(kind);
        return found == hudButtons.end() ? nullptr : found->second;
    }
    Engine::Subscription OnHudButtonClicked(HudButtonKind kind, LessonHandler handler) override
    {
        if (kind == HudButtonKind::Battle) return battleClicks.Subscribe(std::move(handler));
        if (kind == HudButtonKind::Quests) return questClicks.Subscribe(std::move(handler));
        // The first subscription of a kind creates its event. The test raises the same map entry
        // to click, and a map entry keeps its address as others are added.
        return hudClicks[kind].Subscribe(std::move(handler));
    }

    bool hudShowed = true;
    Engine::Transform* questButton = nullptr;
    Engine::Transform* battleButton = nullptr;
    Engine::Event<> questClicks;
    Engine::Event<> battleClicks;
    std::map<HudButtonKind, Engine::Transform*> hudButtons;
    std::map<HudButtonKind, Engine::Event<>> hudClicks;
};

// The overlay's full-screen button, tapped by the test.
template <class Base>
class FakeTap : public Base {
public:
    void SetAllScreenButtonActive(bool active) override { this->Note(active ? "tap on" : "tap off"); }
    Engine::Subscription OnAllScreenClicked(LessonHandler handler) override
    {
        return taps.Subscribe(std::move(handler));
    }

    Engine::Event<> taps;
};

// Conversations that show (or not) and are hidden by the test.
template <class Base>
class FakeConversation : public Base {
public:
    bool DisplayFromFile(const std::string& dialogFile, const std::string& dialogKind) override
    {
        // Written down even when the conversation will not show, so a test can tell a refused talk
        // from one never asked for.
        this->Note(fmt::format("talk {0}/{1}", dialogFile, dialogKind));
        return conversationShows;
    }
    Engine::Subscription OnConversationHidden(LessonHandler handler) override
    {
        return conversationHidden.Subscribe(std::move(handler));
    }

    bool conversationShows = true;
    Engine::Event<> conversationHidden;
};

// The finish-tutorial request: answered when the test says so, refused (it throws) when it is set to.
template <class Base>
class FakeFinishTutorial : public Base {
public:
    // The journal line comes before the wait, so a test can see that the request went out while
    // its answer is still held back. The wait reads this stage's fields, so the stage has to
    // outlive a pending request.
    Engine::Task<void> FinishTutorialRequest(PTutorialKind kind) override
    {
        this->Note(fmt::format("finish tutorial {0}", static_cast<int>(kind)));
        co_await Engine::WaitUntil([this] { return answered || refused; });
        // Refusal wins when both flags are set, which is the case after setting only refused, as
        // answered starts true.
        if (refused) throw std::runtime_error("refused");
    }

    bool answered = true;
    bool refused = false;
};

// The way to the global map: the curtain, the dialogs, the map loaded, the room map host.
template <class Base>
class FakeTravel : public Base {
public:
    bool IsCurtainActive() override { return curtainActive; }
    void CloseAllDialogs() override { this->Note("close dialogs"); }
    bool IsGlobalMapLoaded() override { return globalMapLoaded; }
    Engine::Task<void> LoadGlobalMap() override
    {
        this->Note("load global map");
        // Loading is over within the call, with no wait of its own; from here IsGlobalMapLoaded
        // answers true.
        globalMapLoaded = true;
        co_return;
    }
    void SelectPoint(const std::string& pointKind, bool withAnim) override
    {
        this->Note(fmt::format("select {0}{1}", pointKind, withAnim ? " animated" : ""));
    }
    bool IsRoomMapActive() override { return roomMapActive; }

    bool curtainActive = false;
    bool globalMapLoaded = true;
    bool roomMapActive = false;
};

// Holds the last value set, so a test can ask for the clock's state now as well as for the order
// of pause and resume in the journal.
template <class Base>
class FakeBattleClock : public Base {
public:
    void SetBattlePaused(bool value) override
    {
        paused = value;
        this->Note(value ? "pause" : "resume");
    }

    bool paused = false;
};

// The global map's points, each with its label, its map buttons and its choice of a map.
template <class Base>
class FakeMapPoints : public FakeHud<Base> {
public:
    struct Point {
        int countMaps = 1;
        Engine::Transform* label = nullptr;
        std::map<std::string, Engine::Transform*> elements;
        Engine::Event<> select;
    };

    // Adding a kind that is already there returns the existing point with its label, elements and
    // subscribers untouched.
    Point& AddPoint(const std::string& kind) { return *points.emplace(kind, std::make_unique<Point>()).first->second; }

    bool HasMapPoint(const std::string& pointKind) override { return points.contains(pointKind); }
    // This and the other lookups by point throw std::out_of_range for an unknown kind; only
    // HasMapPoint answers for one that was never added.
    int CountMaps(const std::string& pointKind) override { return points.at(pointKind)->countMaps; }
    Engine::Transform* Label(const std::string& pointKind) override { return points.at(pointKind)->label; }
    Engine::Transform* LocationElement(const std::string& pointKind, const std::string& locationKind) override
    {
        const auto& elements = points.at(pointKind)->elements;
        const auto found = elements.find(locationKind);
        return found == elements.end() ? nullptr : found->second;
    }
    Engine::Subscription OnSelectMap(const std::string& pointKind, LessonHandler handler) override
    {
        return points.at(pointKind)->select.Subscribe(std::move(handler));
    }

    std::map<std::string, std::unique_ptr<Point>> points;
};

// Frames and game time of the headless runtime, stepped by the test.
template <class Base>
class LessonTestOf : public Base {
protected:
    // Seconds per frame, the same 20 ms that Milliseconds divides by, so the two change together.
    // For 420 ms it runs 420 / 20 + 1 = 22 frames, or 0.44 s: the extra frame covers the remainder
    // of the division.
    static constexpr float Step = 0.02f;

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) this->Frame(Step);
    }
    // Enough frames for `milliseconds` of game time to pass.
    void Milliseconds(int milliseconds) { Frames(milliseconds / 20 + 1); }
    // Makes a new object at every call, even for a name used before; Describe later prints that
    // name.
    Engine::Transform* Target(const char* name) { return &Engine::GameObject::Create(name)->GetTransform(); }
    static bool Ended(const Engine::Task<bool>& run, bool result)
    {
        // A faulted run is ruled out before GetResult, which would throw the lesson's error
        // instead of giving a value to compare.
        return run.IsCompleted() && !run.IsFaulted() && run.GetResult() == result;
    }
};

using LessonTest = LessonTestOf<TestSupport::RuntimeTest>;

} // namespace TutorialTest
