#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Game/Subsystems/Pools/ComponentPool.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "Game/UI/Framework/Views/AbstractView.h"
#include "game_proto.pb.h"

namespace Game::Dialogs {

namespace ArenaRewardViewTypes {
// One reward of the arena: a resource, a card pack or another kind, its picture and how many.
struct Model {
    std::string Kind;
    std::string Icon;
    int Count = 0;
    bool operator==(const Model&) const = default;
};
} // namespace ArenaRewardViewTypes

// One reward row: a resource shows its picture with the small icon and the amount, anything else its picture and
// name with "x<count>" past one; a pack with a rank shows the rank. A tap shows the item's hint over the row.
class ArenaRewardView final : public AbstractView<ArenaRewardViewTypes::Model> {
public:
    using Model = ArenaRewardViewTypes::Model;

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> avatar;
    Engine::Ref<Engine::GameObject> boosterRankPanel;
    Engine::Ref<Engine::Text> boosterRankValueText;
    Engine::Ref<Engine::Text> defaultNameText;
    Engine::Ref<Engine::GameObject> resourcePanel;
    Engine::Ref<Engine::Image> resourceIcon;
    Engine::Ref<Engine::Text> resourceCountText;

    // The picture of a resource row: the shop's large pictures of gold, crystals and fragments, else the icon.
    static std::string ResourceAvatar(const Model& model);
    // The small icon of a resource kind; a kind outside the table logs an error naming it and gives "".
    static std::string ResourceSmallIcon(const std::string& kind);
    // The row's name: the translated pack or kind, with " <color=white>x{0}</color>" for a count other than 1.
    static std::string NameText(const Model& model);

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void OnDestroyInternal() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Elements::LatestSpriteRequest avatarRequest;
    Elements::LatestSpriteRequest iconRequest;
    Engine::Subscription tap;
};

class ArenaRewardViewPool final : public Subsystems::Pools::ComponentPool<ArenaRewardView> {
protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        auto* copy = target.AddComponent<ArenaRewardViewPool>();
        copy->prototype = prototype;
        copy->itemsContainer = itemsContainer;
        return copy;
    }
    void RemapReferences(const Engine::CloneMap& map) override
    {
        prototype = map.Remap(prototype);
        itemsContainer = map.Remap(itemsContainer);
    }
};

// Actions put off to the next frame that a display can drop all at once: a later display must not get the
// scroll reset of an earlier one.
class NextFrameActions {
public:
    NextFrameActions() = default;
    NextFrameActions(const NextFrameActions&) = delete;
    NextFrameActions& operator=(const NextFrameActions&) = delete;
    ~NextFrameActions() { CancelAll(); }

    void Schedule(std::function<void()> action);
    void CancelAll() { ++*generation; }

private:
    std::shared_ptr<std::uint64_t> generation = std::make_shared<std::uint64_t>(0);
};

// The reward rows of the arena dialogs, from the design data and from the rewards the server hands out. A text
// or a table entry that cannot give a row is logged with what it names and gives no row: the other rows show.
namespace ArenaRewardItems {
using Item = ArenaRewardViewTypes::Model;

// One row of an award text ("rs_gold 100", "cb_basic 2"); false, with the error logged, when it does not read.
bool TryParseItem(const std::string& award, Item& item);
// One row per resource, in order.
std::vector<Item> CreateItems(const google::protobuf::RepeatedPtrField<PResource>& rewards);
// The rows of reaching a league; a league without an award entry logs the error and gives none.
std::vector<Item> CreateNewLeagueReward(int newLeague);
// The daily award of a league at a place: one row, or none (logged) without an entry.
std::vector<Item> CreateArenaDailyAwardInfoModel(int league, int position);
// The competition award of a league at a place: a row per award of the entry, or none (logged).
std::vector<Item> CreateArenaCompetitionAwardInfoModel(int league, int position);
// The pool's views, one per item in order, in the scroll view put back to its start at once and on the next frame.
void RefreshRewardItems(Engine::ScrollRect* itemsScrollView, ArenaRewardViewPool* itemViewPool,
                        const std::vector<Item>& items, NextFrameActions& nextFrame);
} // namespace ArenaRewardItems

} // namespace Game::Dialogs
