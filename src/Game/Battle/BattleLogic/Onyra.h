#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/Battle/BattleLogic/IOnyraData.h"
#include "Game/Battle/BattleLogic/ModifiersList.h"
#include "Game/Battle/BattleLogic/OnyraCards/OnyraCardApplicationResult.h"
#include "Game/Battle/BattleLogic/PriorityEvent.h"

namespace Game::BattleLogic {

class Team;
namespace OnyraCards {
class OnyraCard;
}

// The special-card deck of the player's team during one battle: the cards the player casts by hand and the
// team mana that pays for them. Mana comes in from the team's fighters (Team::AddMana) and is always held
// within 0..MaxMana; a cast takes the card's price, rounded after the deck's price modifier, and gives it
// back whenever the card does not play.
class Onyra {
public:
    // Fails with ArgumentNullException without data.
    Onyra(std::shared_ptr<const IOnyraData> data, BattleLogic::Team& team);
    Onyra(const Onyra&) = delete;
    Onyra& operator=(const Onyra&) = delete;
    ~Onyra();

    // "i={index}_kind={kind}": the name the battle interface gives a card.
    static std::string CreateObjectKey(int index, const std::string& kind);

    const std::vector<std::unique_ptr<OnyraCards::OnyraCard>>& Cards() const { return cards; }
    BattleLogic::Team& GetTeam() const { return *team; }
    const IOnyraData& Data() const { return *data; }

    int MaxMana() const { return data->MaxMana(); }
    float Mana() const { return mana; }
    // Values outside 0..MaxMana are cut, not refused.
    void SetMana(float value);
    // The mana for views; InvalidOperationException after Dispose.
    const Engine::ReactiveProperty<float>& ManaRP() const;
    // The mana, and the maximum as it is now (the second never changes afterwards).
    std::pair<const Engine::ReactiveProperty<float>&, std::shared_ptr<const Engine::ReactiveProperty<int>>>
    GetManasRP() const;

    // The multiplier of card prices: 1 plus the added values, at least 0 (1 before any was added).
    float ManaModifier() const;
    [[nodiscard]] Engine::Subscription AddManaModifier(float value);

    // Raised with every card that played, at priority 100 by default.
    [[nodiscard]] Engine::Subscription OnAfterApplyCard(std::function<void(OnyraCards::OnyraCard&)> handler,
                                                        int priority = 100);

    // Casts the card of that key. A null or empty key is an ArgumentNullException, an unknown one a
    // KeyNotFoundException. Too little mana gives Reject; any result but Play gives the price back.
    OnyraCards::OnyraCardApplicationResult ApplyCard(const std::string& objectKey);

    // Releases the views that still listen to the mana; the deck keeps counting mana without them.
    void Dispose();

private:
    bool SpendMana(int value, int& delta);

    std::shared_ptr<const IOnyraData> data;
    BattleLogic::Team* team;
    std::vector<std::unique_ptr<OnyraCards::OnyraCard>> cards;
    std::unique_ptr<PriorityEvent<OnyraCards::OnyraCard&>> afterApplyCard;
    float mana = 0;
    std::unique_ptr<Engine::ReactiveProperty<float>> manaRP;
    std::unique_ptr<FloatModifiersList> manaModifiers;
};

} // namespace Game::BattleLogic
