#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Presentation/Views/CharacterView.h"

namespace Game::BattleLogic {
class IFighterData;
}

namespace Game::Presentation::Views {

// The character views of one scene or board by character id, in the order they were registered, with the grid
// they stand on and the object their characters hang under. It owns neither the views' objects nor their end:
// each view gives its object back itself.
class CharacterViewsContainer {
public:
    using ViewsById = std::vector<std::pair<std::int32_t, std::shared_ptr<CharacterView>>>;

    // A registry shared with other code may be handed in; else a new empty one.
    CharacterViewsContainer(Camera::HexGrid* hexGrid, Engine::Transform* charactersContainer,
                            std::shared_ptr<ViewsById> characterViews = nullptr);

    Engine::Ref<Camera::HexGrid> HexGrid;
    Engine::Ref<Engine::Transform> CharactersContainer;

    // Every view registered from now on.
    Engine::IObservable<std::shared_ptr<CharacterView>>& OnCharacterAdded() { return onCharacterAdded; }

    // Without an id nothing happens; an id already there fails (ArgumentException).
    void AddCharacterView(std::optional<std::int32_t> id, std::shared_ptr<CharacterView> view);
    bool RemoveCharacterView(const CharacterView& view);
    bool RemoveCharacterView(std::int32_t id, std::shared_ptr<CharacterView>& removed);
    bool RemoveCharacterView(std::int32_t id);
    // CharacterViewNotFound for an id nobody registered.
    const std::shared_ptr<CharacterView>& GetCharacterView(std::int32_t id) const;
    // The first registered view of that kind, or none.
    std::shared_ptr<CharacterView> GetCharacterView(std::string_view kind) const;
    bool TryGetCharacterView(std::int32_t id, std::shared_ptr<CharacterView>& view) const;
    const ViewsById& All() const { return *characterViews; }
    // A pooled view of the character's template, registered under its id and standing on its hex.
    Engine::Task<std::shared_ptr<CharacterView>>
    CreateCharacterView(const BattleLogic::IFighterData& character, Engine::CancellationToken cancellationToken = {},
                        CharacterView::BattleSide battleSide = CharacterView::BattleSide::Unset);
    // The view registered under the character's id, moved to its hex (its kind and outline as they were), at
    // once; else a new one as above.
    Engine::Task<std::shared_ptr<CharacterView>>
    GetOrCreateCharacterView(const BattleLogic::IFighterData& characterData,
                             Engine::CancellationToken cancellationToken = {},
                             CharacterView::BattleSide battleSide = CharacterView::BattleSide::Unset);
    // Ends every registered view; each leaves the registry as it goes.
    void Clear();
    // InvalidOperationException when nothing is registered.
    std::int32_t GetMaxId() const;
    std::int32_t GetNextId() const { return GetMaxId() + 1; }

private:
    ViewsById::iterator Find(std::int32_t id) const;

    std::shared_ptr<ViewsById> characterViews;
    Engine::Subject<std::shared_ptr<CharacterView>> onCharacterAdded;
};

} // namespace Game::Presentation::Views
