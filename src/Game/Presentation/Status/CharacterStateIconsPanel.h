#pragma once

#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Game/Presentation/Status/CharacterStateIcon.h"

namespace Game::Presentation {

// The state marks of one status, one pooled icon per state kind in the order the kinds came, laid along a
// shallow arc: the middle marks sit highest and the outer ones lower by the offsets table.
class CharacterStateIconsPanel final : public Engine::Component {
public:
    using State = CharacterStateIconTypes::State;
    using StateBaseInfo = CharacterStateIconTypes::StateBaseInfo;

    Engine::Ref<CharacterStateIconPool> pool;
    // Vertical offsets by distance from the middle; the last holds for marks further out.
    std::vector<int> yOffsets{0, -25, -100};

    // A state joins the first mark of its kind, or a mark taken from the pool for it.
    void Add(State state);
    // A mark left without states goes back to the pool. The marks are laid out again in every case.
    void Remove(const StateBaseInfo& info);
    // Every mark goes back to the pool, its states' subscriptions ended.
    void Clear();

    // The marks in use, in the order they were taken.
    std::vector<CharacterStateIcon*> ActiveIcons() const;
    CharacterStateIcon* FindActiveIcon(const StateBaseInfo& info) const;
    // Only for an info a mark holds.
    State FindStateModel(const StateBaseInfo& info) const;
    // The models of the marks in use, in their order.
    std::vector<CharacterStateIconTypes::Model> Models() const;
    // The offset each mark in use stands at, in their order.
    std::vector<int> Offsets() const;

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void RefreshOffsets();
};

} // namespace Game::Presentation
