#pragma once

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Engine/Timeline/TimelineAsset.h"
#include "Game/Playables/Base/PlayableTypes.h"

namespace CutscenesTest {

// A behaviour writing what the fast-forward asks of it: "A start", "A 0.50" (a tick's normalised time), "A end".
class FakeBehaviour final : public Game::Playables::IBaseBehaviour {
public:
    FakeBehaviour(std::string name, std::vector<std::string>& trace, bool alreadyPlaying)
        : name(std::move(name)), trace(trace), alreadyPlaying(alreadyPlaying)
    {
    }
    bool IsPlaying() const override { return alreadyPlaying; }
    bool SimulateStart() override
    {
        trace.push_back(name + " start");
        return !alreadyPlaying;
    }
    void SimulateTick(float normalizedTime) override
    {
        trace.push_back(fmt::format("{} {:.2f}", name, normalizedTime));
    }
    void SimulateEnd() override { trace.push_back(name + " end"); }

private:
    std::string name;
    std::vector<std::string>& trace;
    bool alreadyPlaying;
};

class FakeClip final : public Game::Playables::IBaseClip {
public:
    FakeClip(std::string name, double start, double duration, std::string trackName, std::vector<std::string>& trace,
             bool alreadyPlaying)
        : start(start), duration(duration), trackName(std::move(trackName)),
          behaviour(std::make_unique<FakeBehaviour>(std::move(name), trace, alreadyPlaying))
    {
    }
    double StartTime() const override { return start; }
    double EndTime() const override { return start + duration; }
    double ClipDuration() const override { return duration; }
    bool HasBehaviour() const override { return true; }
    Game::Playables::IBaseBehaviour* Behaviour() const override { return behaviour.get(); }
    const std::string& TrackName() const override { return trackName; }
    int InstanceID() const override { return 0; }

private:
    double start;
    double duration;
    std::string trackName;
    std::unique_ptr<FakeBehaviour> behaviour;
};

// A track of fake clips, bound to nothing the rebinding knows (its binding id is empty).
class FakeTrack final : public Engine::TrackAsset, public Game::Playables::IBaseTrack {
public:
    FakeTrack(std::string name, std::vector<std::string>& trace) : TrackAsset(std::move(name)), trace(trace) {}

    FakeTrack& Add(std::string clip, double start, double duration, bool alreadyPlaying = false)
    {
        clips.push_back(std::make_unique<FakeClip>(std::move(clip), start, duration, Name(), trace, alreadyPlaying));
        return *this;
    }

    std::string_view Kind() const override { return "Fake"; }
    const std::string& TrackBindingId() const override { return bindingId; }
    std::vector<Game::Playables::IBaseClip*> GetClips() const override
    {
        std::vector<Game::Playables::IBaseClip*> found;
        for (const auto& clip : clips) found.push_back(clip.get());
        return found;
    }
    void Init(Engine::Director*) override {}

protected:
    std::shared_ptr<Engine::ClipAsset> CreateDefaultClipAsset() const override { return nullptr; }
    std::string DefaultClipName() const override { return "FakeClip"; }
    std::unique_ptr<Engine::TrackAsset> CloneEmpty() const override
    {
        return std::make_unique<FakeTrack>(Name(), trace);
    }

private:
    std::vector<std::string>& trace;
    std::string bindingId;
    std::vector<std::unique_ptr<FakeClip>> clips;
};

} // namespace CutscenesTest
