/*
 * Keeps character views in a vector of id and view pairs, searched linearly, so registration order
 * is preserved and ids are kept unique by the add method. Creation passes this container on to the
 * view's own factory, while get-or-create first tries the registry and reuses what it finds. The
 * vector is shared, so a change made through one container is seen by any other holder of the same
 * registry.
 */
#include "Game/Presentation/Views/CharacterViewsContainer.h"

#include <algorithm>
#include <ranges>
#include <string>

#include "Game/Battle/BattleLogic/IFighterData.h"
#include "Game/Presentation/Views/CharacterView.h"
#include "Game/Presentation/Views/CharacterViewNotFound.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Presentation::Views {

CharacterViewsContainer::CharacterViewsContainer(Camera::HexGrid* hexGrid, Engine::Transform* charactersContainer,
                                                 std::shared_ptr<ViewsById> characterViews)
    : HexGrid(hexGrid), CharactersContainer(charactersContainer),
      characterViews(characterViews ? std::move(characterViews) : std::make_shared<ViewsById>())
{
}

// A const method can return a mutable iterator because constness stops at the shared pointer and
// does not reach the vector behind it.
CharacterViewsContainer::ViewsById::iterator CharacterViewsContainer::Find(std::int32_t id) const
{
    return std::ranges::find(*characterViews, id, &ViewsById::value_type::first);
}

void CharacterViewsContainer::AddCharacterView(std::optional<std::int32_t> id, std::shared_ptr<CharacterView> view)
{
    if (!id) return;
    // The check precedes the insertion, so a duplicate id leaves the registry unchanged and
    // notifies nobody.
    if (Find(*id) != characterViews->end())
        throw ArgumentException("An item with the same key has already been added. Key: " + std::to_string(*id));
    characterViews->emplace_back(*id, view);
    // Subscribers are told after the insertion, so they can already find the view by its id.
    onCharacterAdded.OnNext(view);
}

bool CharacterViewsContainer::RemoveCharacterView(const CharacterView& view)
{
    // A view without an id was never registered under one, so the answer is false.
    return view.ID() && RemoveCharacterView(*view.ID());
}

bool CharacterViewsContainer::RemoveCharacterView(std::int32_t id, std::shared_ptr<CharacterView>& removed)
{
    const auto found = Find(id);
    if (found == characterViews->end()) {
        // The output is cleared on failure, so the caller cannot mistake an older view for the
        // removed one.
        removed.reset();
        return false;
    }
    // The pointer is moved out before the erase destroys its entry; the remaining entries keep
    // their order.
    removed = std::move(found->second);
    characterViews->erase(found);
    return true;
}

bool CharacterViewsContainer::RemoveCharacterView(std::int32_t id)
{
    // This local keeps the view alive until the erase has finished, so a last reference is dropped
    // only when the vector is whole again.
    std::shared_ptr<CharacterView> removed;
    return RemoveCharacterView(id, removed);
}

const std::shared_ptr<CharacterView>& CharacterViewsContainer::GetCharacterView(std::int32_t id) const
{
    const auto found = Find(id);
    if (found == characterViews->end()) throw CharacterViewNotFound(id);
    // The reference points into the vector, so adding or removing views can invalidate it; copy
    // the pointer to keep it longer.
    return found->second;
}

std::shared_ptr<CharacterView> CharacterViewsContainer::GetCharacterView(std::string_view kind) const
{
    const auto found =
        std::ranges::find_if(*characterViews, [&](const auto& entry) { return entry.second->Kind() == kind; });
    return found == characterViews->end() ? nullptr : found->second;
}

bool CharacterViewsContainer::TryGetCharacterView(std::int32_t id, std::shared_ptr<CharacterView>& view) const
{
    const auto found = Find(id);
    view = found == characterViews->end() ? nullptr : found->second;
    // An entry holding a null view counts as not found, although its id is taken.
    return view != nullptr;
}

void CharacterViewsContainer::Clear()
{
    // Destroying a view removes its entry, which would invalidate a loop over the live vector. The
    // copy also keeps the views alive until the loop ends.
    const ViewsById views = *characterViews;
    for (const auto& entry : views) entry.second->Destroy();
}

std::int32_t CharacterViewsContainer::GetMaxId() const
{
    // The maximum of an empty range is undefined, so this check has to come first.
    if (characterViews->empty()) throw InvalidOperationException("Sequence contains no elements");
    // Entries are ordered by registration, not by id, so all keys are compared: ids 3, 9, 5 give
    // 9, and the next id is 10.
    return std::ranges::max(*characterViews | std::views::keys);
}

Engine::Task<std::shared_ptr<CharacterView>>
CharacterViewsContainer::CreateCharacterView(const BattleLogic::IFighterData& character,
                                             Engine::CancellationToken cancellationToken,
                                             CharacterView::BattleSide battleSide)
{
    // Nothing is added here; the factory receives the container along with the id and hex.
    return CharacterView::CreateAsync(character.PrefabName(), *this, std::move(cancellationToken), character.ID(),
                                      character.HexPosition(), battleSide);
}

Engine::Task<std::shared_ptr<CharacterView>>
CharacterViewsContainer::GetOrCreateCharacterView(const BattleLogic::IFighterData& characterData,
                                                  Engine::CancellationToken cancellationToken,
                                                  CharacterView::BattleSide battleSide)
{
    std::shared_ptr<CharacterView> existing;
    if (TryGetCharacterView(characterData.ID(), existing)) {
        // A reused view is only placed: the battle side and the cancellation token have no effect
        // on this path.
        existing->Place(characterData.HexPosition(), true);
        // The task is already complete, so callers can await both paths alike.
        return Engine::Task<std::shared_ptr<CharacterView>>::FromResult(std::move(existing));
    }
    return CreateCharacterView(characterData, std::move(cancellationToken), battleSide);
}

} // namespace Game::Presentation::Views
