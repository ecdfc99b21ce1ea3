#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Game/Presentation/Status/CharacterStateIconTypes.h"
#include "Game/Subsystems/Pools/ComponentPool.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"

namespace Engine {
class Image;
class Text;
class VerticalLayout;
} // namespace Engine

namespace Game::Presentation {

// The mark of one state kind over a character: one stacked image per state of the kind and, above one turn,
// the largest turns count. Its vertical offset is the bottom padding of its main layout.
class CharacterStateIcon final : public Engine::Component {
public:
    using Model = CharacterStateIconTypes::Model;
    using State = CharacterStateIconTypes::State;
    using StateBaseInfo = CharacterStateIconTypes::StateBaseInfo;

    Engine::Ref<Engine::VerticalLayout> mainContainer;
    Engine::Ref<Engine::Transform> iconsContainer;
    Engine::Ref<Engine::Transform> countTextContainer;
    Engine::Ref<Engine::Text> countText;

    // A fresh model of that kind, with no states.
    void Init(std::string stateKind);
    void Add(State state);
    void Remove(const StateBaseInfo& info);
    // Ends the states' subscriptions and forgets the model; a sprite still on its way is dropped.
    void Clear();
    void Refresh(bool withMaxTurnsCount);
    void RefreshOffset(int yOffset);

    const std::optional<Model>& CurrentModel() const { return model; }
    // Every stacked image, inactive ones included.
    const std::vector<Engine::Ref<Engine::Image>>& Icons();
    int Offset() const;
    std::string ToString() const;

protected:
    void OnDestroy() override { Clear(); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void RefreshMaxTurnsCount();
    void RefreshIcons();

    std::optional<Model> model;
    std::optional<std::vector<Engine::Ref<Engine::Image>>> icons;
    Elements::LatestSpriteRequest spriteRequest;
};

class CharacterStateIconPool final : public Subsystems::Pools::ComponentPool<CharacterStateIcon> {};

} // namespace Game::Presentation
