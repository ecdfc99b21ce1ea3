/*
 * Turns arena awards into reward rows and draws them. Award texts from the design data and
 * resources from the server both pass through TryParseItem, which yields an Item or logs the
 * failure, so one bad entry costs its own row and no other. RefreshRewardItems then hands the
 * items to pooled views, and each view's refresh picks between the resource layout and the name
 * layout. The scroll position is reset twice, the second time through NextFrameActions, whose
 * shared counter lets an owner drop what is still waiting.
 */
#include "Game/UI/Dialogs/Arena/ArenaRewardView.h"

#include <exception>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Tasks/FrameQueue.h"
#include "Engine/Tasks/Task.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/GameData/ProtoEntitiesExtensions.Data.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.Rewards.h"
#include "Game/UI/Dialogs/Boosters/BoosterActivationDialog.h"
#include "Game/UI/Framework/Root/MainUI.h"
#include "Game/UI/Widgets/Common/ViewParts.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIFormats.h"
#include "Game/Utils/Logger.h"

namespace Game::Dialogs {

using Widgets::ViewParts::SetActive;
using Widgets::ViewParts::SetText;

namespace {

const Logger& RewardsLogger()
{
    static const Logger& logger = Logger::Create("ArenaRewardView");
    return logger;
}

bool IsResourceKind(const std::string& kind)
{
    return kind.starts_with("rs_");
}

bool IsBoosterKind(const std::string& kind)
{
    return kind.starts_with("cb_");
}

// The arguments are taken by value because the coroutine outlives the call to Schedule: references
// would dangle once it resumes. Sharing ownership of the counter lets it be read even after the
// NextFrameActions that made it is gone.
Engine::Task<void> RunNextFrame(std::shared_ptr<std::uint64_t> generation, std::uint64_t expected,
                                std::function<void()> action)
{
    co_await Engine::NextFrame();
    // Scheduled at generation 3 and then cancelled, the counter stands at 4, so 4 == 3 fails and
    // the action is dropped.
    if (*generation == expected) action();
}

} // namespace

// Takes the counter's present value as the ticket of this action. Actions scheduled between two
// cancels share a ticket and are dropped together; scheduling alone cancels nothing.
void NextFrameActions::Schedule(std::function<void()> action)
{
    RunNextFrame(generation, *generation, std::move(action)).Forget();
}

std::string ArenaRewardView::ResourceAvatar(const Model& model)
{
    if (model.Kind == "rs_gold") return "sh_golds_1.shop.ui";
    if (model.Kind == "rs_crystal") return "sh_crystals_1.shop.ui";
    if (model.Kind == "rs_pet_fragment") return "icon_piece_guard_normal.other.ui";
    return model.Icon;
}

// An empty result tells InternalRefresh to skip the icon load; the rest of the resource row is
// still filled.
std::string ArenaRewardView::ResourceSmallIcon(const std::string& kind)
{
    const auto& table = ProtoEntitiesExtensions::KindIconResourcesDict();
    const auto found = table.find(kind);
    if (found != table.end()) return found->second;
    RewardsLogger().LogError(fmt::format("no small icon for resource kind '{0}'", kind));
    return {};
}

// Only a pack kind looks for another translation key in the dictionary. Without a dictionary, an
// entry or a view text, the kind itself stays the key.
std::string ArenaRewardView::NameText(const Model& model)
{
    std::string key = model.Kind;
    if (IsBoosterKind(model.Kind)) {
        const GameDictionary* dictionary = GameDictionaryHolder::GameDictionary();
        const PBoosterInfo* info = dictionary ? dictionary->GetBoosterInfo(model.Kind, true) : nullptr;
        // Keeps the part before the first colon: "pack:blue" gives "pack". With no colon, find
        // returns npos and substr keeps the whole text.
        if (info && !info->view().empty()) key = info->view().substr(0, info->view().find(':'));
    }
    std::string name = GlobalUIConstants::Translate(key);
    // The test is for "not 1", so a count of 0 also gets its suffix, " x0" inside the colour tag.
    if (model.Count != 1) name += fmt::format(" <color=white>x{0}</color>", model.Count);
    return name;
}

void ArenaRewardView::OnInitialization(bool fromCreation)
{
    AbstractView::OnInitialization(fromCreation);
    if (auto* pressed = button.Get()) {
        Engine::Ref<ArenaRewardView> self(this);
        // The handler holds a Ref and checks it at the tap, as the view may be destroyed by then.
        // It also reads the model at the tap, so a view reused for another item shows the hint of
        // the item it has now.
        tap = pressed->AddListener([self] {
            ArenaRewardView* alive = self.Get();
            if (!alive) return;
            Engine::Ref<Engine::RectTransform> rt(alive->GetGameObject().GetComponent<Engine::RectTransform>());
            MainUISingleton::TryShowItemHint(alive->CurrentModel().Kind, rt, 0.0f, 0.5f, false, false);
        });
    }
}

void ArenaRewardView::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const Model& model = CurrentModel();
    // Both layouts are switched off before one is chosen, since a pooled view may have shown the
    // other kind before. The conditional keeps an unset text from being dereferenced.
    SetActive(Engine::Ref<Engine::GameObject>(defaultNameText ? &defaultNameText->GetGameObject() : nullptr), false);
    SetActive(resourcePanel, false);
    if (IsResourceKind(model.Kind)) {
        avatarRequest.Load(ResourceAvatar(model), avatar);
        SetActive(resourcePanel, true);
        const std::string small = ResourceSmallIcon(model.Kind);
        if (!small.empty()) iconRequest.Load(small, resourceIcon);
        SetText(resourceCountText, std::to_string(model.Count));
    } else {
        avatarRequest.Load(model.Icon, avatar);
        SetText(defaultNameText, NameText(model));
        if (auto* text = defaultNameText.Get()) text->GetGameObject().SetActive(true);
    }
    // The rank is worked out apart from the layout above: a "cb_" kind has taken the name branch,
    // and a resource has no rank. The panel is set either way, so a rank shown for an earlier item
    // disappears.
    const std::optional<int> rank =
        IsBoosterKind(model.Kind) ? BoosterActivationDialog::BoosterRank(model.Kind) : std::nullopt;
    SetActive(boosterRankPanel, rank.has_value());
    if (rank) SetText(boosterRankValueText, std::to_string(*rank));
}

void ArenaRewardView::OnDestroyInternal()
{
    // The tap listener goes first, so that the button does not call into a view whose base is
    // already torn down.
    tap.Dispose();
    AbstractView::OnDestroyInternal();
}

// Copies the wired references alone. The sprite requests and the tap subscription belong to the
// running view, and the copy makes its own listener in OnInitialization. The copied references
// still point at the source's objects until RemapReferences replaces them, so a new reference
// field has to be added to both methods.
Engine::Component* ArenaRewardView::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<ArenaRewardView>();
    copy->button = button;
    copy->avatar = avatar;
    copy->boosterRankPanel = boosterRankPanel;
    copy->boosterRankValueText = boosterRankValueText;
    copy->defaultNameText = defaultNameText;
    copy->resourcePanel = resourcePanel;
    copy->resourceIcon = resourceIcon;
    copy->resourceCountText = resourceCountText;
    return copy;
}

void ArenaRewardView::RemapReferences(const Engine::CloneMap& map)
{
    button = map.Remap(button);
    avatar = map.Remap(avatar);
    boosterRankPanel = map.Remap(boosterRankPanel);
    boosterRankValueText = map.Remap(boosterRankValueText);
    defaultNameText = map.Remap(defaultNameText);
    resourcePanel = map.Remap(resourcePanel);
    resourceIcon = map.Remap(resourceIcon);
    resourceCountText = map.Remap(resourceCountText);
}

namespace ArenaRewardItems {

// Parses into a local, so a parser that throws after filling some fields leaves the caller's item
// unchanged.
bool TryParseItem(const std::string& award, Item& item)
{
    Item parsed;
    try {
        ProtoEntitiesExtensions::ParseAward(award, parsed.Kind, parsed.Icon, parsed.Count);
    } catch (const std::exception& e) {
        RewardsLogger().LogError(fmt::format("cannot read award '{0}': {1}", award, e.what()));
        return false;
    }
    item = std::move(parsed);
    return true;
}

// Writes each resource back as award text, such as "rs_gold 100", so that it goes through the same
// parser as the design data. A resource the parser rejects is left out.
std::vector<Item> CreateItems(const google::protobuf::RepeatedPtrField<PResource>& rewards)
{
    std::vector<Item> items;
    items.reserve(static_cast<std::size_t>(rewards.size()));
    for (const PResource& resource : rewards) {
        Item item;
        if (!TryParseItem(fmt::format("{0} {1}", resource.kind(), resource.count()), item)) continue;
        // The row keeps the resource as the server sent it; the parser gives only the picture.
        item.Kind = resource.kind();
        item.Count = resource.count();
        items.push_back(std::move(item));
    }
    return items;
}

namespace {

// A missing dictionary is logged here. The daily and competition lookups then log the missing
// entry as well, while CreateNewLeagueReward returns at once.
const GameDictionary* Dictionary()
{
    const GameDictionary* dictionary = GameDictionaryHolder::GameDictionary();
    if (!dictionary) RewardsLogger().LogError("no design data for the arena's rewards");
    return dictionary;
}

// Of three awards with an unreadable second one, the first and third come back, in that order.
std::vector<Item> ParseAll(const std::vector<std::string>& awards)
{
    std::vector<Item> items;
    items.reserve(awards.size());
    for (const std::string& award : awards) {
        Item item;
        if (TryParseItem(award, item)) items.push_back(std::move(item));
    }
    return items;
}

void LogMissing(int league, int position)
{
    RewardsLogger().LogError(
        fmt::format("null {0}, {1}={2}, {3}={4}", "awardInfo", "league", league, "position", position));
}

} // namespace

// Here a failed lookup arrives as an exception rather than a null pointer, hence the try. An
// unreadable award does not reach the catch, because TryParseItem deals with it.
std::vector<Item> CreateNewLeagueReward(int newLeague)
{
    const GameDictionary* dictionary = Dictionary();
    if (!dictionary) return {};
    try {
        return ParseAll(ProtoEntitiesExtensions::GetAwards(dictionary->GetArenaLeagueAwardInfo(newLeague)));
    } catch (const std::exception& e) {
        RewardsLogger().LogError(fmt::format("no league award for league {0}: {1}", newLeague, e.what()));
        return {};
    }
}

// The result is empty both for a missing entry and for an award that does not read, so callers
// must test it before taking the first row.
std::vector<Item> CreateArenaDailyAwardInfoModel(int league, int position)
{
    const GameDictionary* dictionary = Dictionary();
    const PArenaDailyAwardInfo* info = dictionary ? dictionary->GetArenaDailyAwardInfo(league, position) : nullptr;
    if (!info) {
        LogMissing(league, position);
        return {};
    }
    Item item;
    if (!TryParseItem(info->award(), item)) return {};
    return {std::move(item)};
}

std::vector<Item> CreateArenaCompetitionAwardInfoModel(int league, int position)
{
    const GameDictionary* dictionary = Dictionary();
    const PArenaCompetitionAwardInfo* info =
        dictionary ? dictionary->GetArenaCompetitionAwardInfo(league, position) : nullptr;
    if (!info) {
        LogMissing(league, position);
        return {};
    }
    return ParseAll(ProtoEntitiesExtensions::GetAwards(*info));
}

void RefreshRewardItems(Engine::ScrollRect* itemsScrollView, ArenaRewardViewPool* itemViewPool,
                        const std::vector<Item>& items, NextFrameActions& nextFrame)
{
    if (itemViewPool) {
        // Earlier rows go back to the pool first; otherwise the new items would be added after
        // them.
        itemViewPool->ReleaseAll();
        for (const Item& item : items)
            if (ArenaRewardView* view = itemViewPool->Get().Get()) view->Display(item);
    }
    if (!itemsScrollView) return;
    itemsScrollView->SetHorizontalNormalizedPosition(0.0f);
    // The layout settles during the frame; the second reset puts the rows back to the start after it.
    Engine::Ref<Engine::ScrollRect> scroll(itemsScrollView);
    // The Ref is captured instead of the pointer because the scroll view may be destroyed before
    // the next frame.
    nextFrame.Schedule([scroll] {
        if (Engine::ScrollRect* alive = scroll.Get()) alive->SetHorizontalNormalizedPosition(0.0f);
    });
}

} // namespace ArenaRewardItems

} // namespace Game::Dialogs
