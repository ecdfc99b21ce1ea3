#pragma once

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "Engine/Debug/Debug.h"
#include "Engine/Timeline/Director.h"
#include "Engine/Timeline/TimelineAsset.h"
#include "Game/Playables/Base/BindingCast.h"
#include "Game/Playables/Base/PlayableTypes.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Playables {

// The row of a timeline holding one kind's clips (`TClip`), bound per director to a `TTrackBinding` (or to
// nothing). Before the graph's nodes are made it hands every clip of the row the director's binding, so a
// clip's behaviours are made with it. `TSelf` names the kind (`TSelf::kind`, as content writes it).
template <class TSelf, class TTrackBinding, class TClip>
class BaseTrack : public Engine::TrackAsset, public IBaseTrack {
public:
    using TrackAsset::TrackAsset;
    using ClipType = TClip;

    std::string_view Kind() const override { return TSelf::kind; }
    const std::string& TrackBindingId() const override { return trackBindingId; }
    void SetTrackBindingId(std::string value) { trackBindingId = std::move(value); }
    TTrackBinding* TrackBinding() const { return lastTrackBinding.Get(); }

    void OnGraphCreated(Engine::TimelineGraph& graph, Engine::GameObject& owner, int inputCount) override
    {
        (void)owner, (void)inputCount;
        Init(&graph.Owner());
    }

    void Init(Engine::Director* director) override
    {
        TTrackBinding* binding = nullptr;
        if constexpr (NullTrackBinding::IsNotEqualType<TTrackBinding>())
            if (director) binding = BindingCast<TTrackBinding>(director->GetGenericBinding(*this));
        Engine::GameObject* owner = director ? &director->GetGameObject() : nullptr;
        for (const auto& clip : Clips()) {
            if (TClip* asset = ClipOf(*clip)) asset->InitTrackBinding(Name(), binding, *clip, owner);
            if (!ClipsMayLastNoTime() && std::fabs(clip->Duration()) < std::numeric_limits<double>::min())
                Engine::Debug::LogError(fmt::format("bad duration={0}, clipAsset={1}, this={2}", clip->Duration(),
                                                    clip->DisplayName(), Name()));
        }
        lastTrackBinding = Engine::Ref<TTrackBinding>(binding);
    }

    std::vector<IBaseClip*> GetClips() const override
    {
        std::vector<IBaseClip*> found;
        for (const auto& clip : Clips()) found.push_back(ClipOf(*clip));
        return found;
    }

protected:
    std::shared_ptr<Engine::ClipAsset> CreateDefaultClipAsset() const override { return std::make_shared<TClip>(); }
    std::string DefaultClipName() const override { return std::string(TSelf::kind) + "Clip"; }
    std::unique_ptr<Engine::TrackAsset> CloneEmpty() const override
    {
        auto copy = std::make_unique<TSelf>(Name());
        copy->SetTrackBindingId(trackBindingId);
        return copy;
    }

private:
    // A kind whose clips may rightly last no time (`TSelf::clipsMayLastNoTime`) is not told about them.
    static constexpr bool ClipsMayLastNoTime()
    {
        if constexpr (requires { TSelf::clipsMayLastNoTime; })
            return TSelf::clipsMayLastNoTime;
        else
            return false;
    }
    // A clip of another kind on the row is a fault of the content.
    TClip* ClipOf(const Engine::TimelineClip& clip) const
    {
        if (!clip.Asset()) return nullptr;
        auto* asset = dynamic_cast<TClip*>(clip.Asset().get());
        if (!asset)
            throw InvalidCastException(
                fmt::format("the clip '{0}' on the track '{1}' is not of its kind", clip.DisplayName(), Name()));
        return asset;
    }

    std::string trackBindingId;
    Engine::Ref<TTrackBinding> lastTrackBinding;
};

} // namespace Game::Playables
