#pragma once

#include <memory>

#include "Game/Playables/Base/BaseClip.h"
#include "Game/Playables/Base/PlayableTypes.h"

namespace Game::Playables {

// A clip asset whose clip data is its authored settings object itself: every behaviour it makes reads those
// settings live. A copy gets a copy of the settings.
template <class TSelf, class TTrackBinding, class TData, class TBehaviour>
class DataClip : public BaseClip<TTrackBinding, std::shared_ptr<const TData>, TBehaviour, NullArgs> {
    using Base = BaseClip<TTrackBinding, std::shared_ptr<const TData>, TBehaviour, NullArgs>;

public:
    using Data = TData;

    Data& DataField() { return *data; }
    const Data& DataField() const { return *data; }
    std::shared_ptr<Engine::ClipAsset> Clone() const override
    {
        return std::make_shared<TSelf>(static_cast<const TSelf&>(*this));
    }

protected:
    DataClip() = default;
    DataClip(const DataClip& other) : Base(other), data(std::make_shared<Data>(*other.data)) {}

    std::shared_ptr<const TData> GetClipData(Engine::TimelineGraph& graph, Engine::GameObject& owner) override
    {
        (void)graph, (void)owner;
        return data;
    }

private:
    std::shared_ptr<Data> data = std::make_shared<Data>();
};

} // namespace Game::Playables
