/*
 * Turns a source's order of turns into a scrollable list of pooled entry views. Init stores the
 * source, and CreateModel groups its order into runs and makes one entry model for each run.
 * InternalRefresh then fills a view for each entry model and subscribes to its clicks. The source
 * is read while a model is built, not on a refresh, so a changed order shows only with a new
 * model.
 */
#include "Game/Presentation/Overlay/CharacterTurnsQueuePanel.h"

#include <algorithm>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIConstants.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Presentation {

void CharacterTurnsQueuePanel::Init(std::shared_ptr<const ITurnsSource> newBattle, bool display)
{
    // Clearing comes before the null check, so a failed call still leaves the panel hidden and
    // without its old source.
    Clear(true);
    if (!newBattle) throw ArgumentNullException("battle");
    battle = std::move(newBattle);
    if (display) {
        // The old model goes first, so that the display can fall back on DefaultModel, which reads
        // the new source.
        UnsetModel();
        Display(true);
    }
}

void CharacterTurnsQueuePanel::Clear(bool hide)
{
    beginTurnEventDisposable.Dispose();
    battle.reset();
    if (hide) Hide();
}

CharacterTurnsQueuePanel::ModelPtr CharacterTurnsQueuePanel::CreateModel() const
{
    auto model = std::make_shared<Model>();
    model->CharacterTurns = GetCharacterTurns();
    model->WithAnimation = true;
    return model;
}

std::vector<GroupedTurnsQueueItem> CharacterTurnsQueuePanel::GetGroupedTurnsQueue() const
{
    std::vector<GroupedTurnsQueueItem> groups;
    // Without a source there is nothing to come rather than a failure.
    if (!battle) return groups;
    const std::vector<std::shared_ptr<const void>> order = battle->TurnsQueue();
    // Starts at 1 because entry 0 is the turn in progress. Only neighbours merge: A, A, A, B, A
    // gives A with 2, B with 1, then A with 1. An order of zero or one entries gives no groups.
    for (std::size_t i = 1; i < order.size(); ++i) {
        if (!groups.empty() && groups.back().Character == order[i])
            ++groups.back().Turns;
        else
            groups.push_back({order[i], 1});
    }
    return groups;
}

std::vector<CharacterTurnView::Model> CharacterTurnsQueuePanel::GetCharacterTurns() const
{
    std::vector<CharacterTurnView::Model> turns;
    const std::vector<GroupedTurnsQueueItem> groups = GetGroupedTurnsQueue();
    const std::string avatar = GlobalUIConstants::GetCharacterAvatarName_Small("un_bear");
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // Groups past the end of the list share its last colour: with three colours, group 5 takes
        // colour 2. The empty check must come first, since size() - 1 would wrap around on an
        // empty list.
        const Engine::Color blackout = avatarBlackoutColors.empty()
                                           ? Engine::Color::White()
                                           : avatarBlackoutColors[std::min(i, avatarBlackoutColors.size() - 1)];
        turns.emplace_back(0, avatar, false, 1.0f, static_cast<int>(i), groups[i].Turns, playerTeamSkin, blackout);
    }
    return turns;
}

void CharacterTurnsQueuePanel::InternalRefresh()
{
    AbstractView::InternalRefresh();
    // Handlers are released before their views return to the pool.
    itemClicks.Clear();
    CharacterTurnViewPool* pool = itemsPool.Get();
    if (pool) pool->ReleaseAll();
    const ModelPtr& model = CurrentModel();
    // A null model leaves the list empty and the scroll position untouched.
    if (!model) return;
    if (pool) {
        for (const CharacterTurnView::Model& entry : model->CharacterTurns) {
            CharacterTurnView* view = pool->Get().Get();
            if (!view) continue;
            view->Refresh(entry);
            view->ClearEvents();
            // The panel hears every entry; a tap has nothing to do yet.
            itemClicks.Add(
                view->Clicked().Subscribe([](CharacterTurnView&, const CharacterTurnView::ClickedEventArgs&) {}));
        }
    }
    // Past the top, the elastic list springs back into place: the entrance of a new queue.
    lastScrollRequest = model->WithAnimation ? 3.0f : 1.0f;
    if (Engine::ScrollRect* scroll = itemsScrollRect.Get()) scroll->SetVerticalNormalizedPosition(lastScrollRequest);
    // The model is shared, so this changes the stored one: another refresh with it asks for 1.0
    // instead of 3.0 and the entrance does not replay.
    model->WithAnimation = false;
}

// The source and the subscriptions are not copied, so the clone needs its own Init. The skins are
// shared with the original.
Engine::Component* CharacterTurnsQueuePanel::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<CharacterTurnsQueuePanel>();
    copy->itemsScrollRect = itemsScrollRect;
    copy->itemsPool = itemsPool;
    copy->avatarBlackoutColors = avatarBlackoutColors;
    copy->playerTeamSkin = playerTeamSkin;
    copy->enemyTeamSkin = enemyTeamSkin;
    return copy;
}

void CharacterTurnsQueuePanel::RemapReferences(const Engine::CloneMap& map)
{
    itemsScrollRect = map.Remap(itemsScrollRect);
    itemsPool = map.Remap(itemsPool);
}

} // namespace Game::Presentation
