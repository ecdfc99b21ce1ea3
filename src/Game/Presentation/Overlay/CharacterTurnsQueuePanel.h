#pragma once

#include <memory>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/Presentation/Overlay/CharacterTurnView.h"
#include "Game/UI/Framework/Views/AbstractView.h"

namespace Engine {
class ScrollRect;
}

namespace Game::Presentation {

// Who acts next, in order; the entry in front is the turn in progress. The battle of this game keeps no such
// order, so a source is what a future turn-based mode would give.
class ITurnsSource {
public:
    virtual ~ITurnsSource() = default;
    // Each entry identifies the acting character; entries are compared by identity.
    virtual std::vector<std::shared_ptr<const void>> TurnsQueue() const = 0;
};

struct GroupedTurnsQueueItem {
    std::shared_ptr<const void> Character;
    int Turns = 0;
};

namespace CharacterTurnsQueuePanelTypes {
struct Model {
    std::vector<CharacterTurnView::Model> CharacterTurns;
    bool WithAnimation = true;
};
} // namespace CharacterTurnsQueuePanelTypes

// The scrollable list of the turns to come, one entry a run of one character's turns.
class CharacterTurnsQueuePanel final : public AbstractView<std::shared_ptr<CharacterTurnsQueuePanelTypes::Model>> {
public:
    using Model = CharacterTurnsQueuePanelTypes::Model;
    using ModelPtr = std::shared_ptr<Model>;

    Engine::Ref<Engine::ScrollRect> itemsScrollRect;
    Engine::Ref<CharacterTurnViewPool> itemsPool;
    std::vector<Engine::Color> avatarBlackoutColors;
    std::shared_ptr<const CharacterTurnViewSkin> playerTeamSkin = std::make_shared<CharacterTurnViewSkin>();
    std::shared_ptr<const CharacterTurnViewSkin> enemyTeamSkin = std::make_shared<CharacterTurnViewSkin>();

    // A missing battle is an ArgumentNullException of "battle".
    void Init(std::shared_ptr<const ITurnsSource> battle, bool display);
    void Clear(bool hide);
    ModelPtr CreateModel() const;
    // The runs after the turn in progress; none without a source.
    std::vector<GroupedTurnsQueueItem> GetGroupedTurnsQueue() const;
    std::vector<CharacterTurnView::Model> GetCharacterTurns() const;
    // The scroll position the last refresh asked for.
    float LastScrollRequest() const { return lastScrollRequest; }

protected:
    bool IsDefaultModelSupported() const override { return true; }
    ModelPtr DefaultModel() const override { return CreateModel(); }
    void InternalRefresh() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    std::shared_ptr<const ITurnsSource> battle;
    Engine::Subscription beginTurnEventDisposable;
    Engine::CompositeDisposable itemClicks;
    float lastScrollRequest = 0.0f;
};

} // namespace Game::Presentation
