#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game {

// The card schedule of pet slots: per schedule level, how many cards each slot of each pet receives, with the
// running total of every slot over the levels up to it.
class FnPetsCardsInfo {
public:
    class Item {
    public:
        Item(std::int32_t petNumber, std::int32_t slotId, std::int32_t cards)
            : PetNumber(petNumber), SlotId(slotId), Cards(cards)
        {
        }

        void SetTotalCards(std::int32_t value) { totalCards = value; }
        // The cards of this slot over this level and every earlier one; an InvalidOperationException before
        // the schedule has set it.
        std::int32_t TotalCards() const;

        // "[Item: PetNumber={0}, SlotId={1}, Cards={2}, TotalCards={3}]"; fails like TotalCards.
        std::string ToString() const;

        std::int32_t PetNumber;
        std::int32_t SlotId;
        std::int32_t Cards;

    private:
        std::optional<std::int32_t> totalCards;
    };

    class LevelItems {
    public:
        LevelItems(std::int32_t level, std::vector<Item> items) : Level(level), items(std::move(items)) {}

        const std::vector<Item>& Items() const { return items; }
        // "[LevelItems: Level={0}, items=\n\t{items joined by "\n\t"}]"
        std::string ToString() const;

        std::int32_t Level;

    private:
        friend class FnPetsCardsInfo;
        std::vector<Item> items;
    };

    // Orders the levels by level (equal levels keep their order) and sets every item's running total.
    explicit FnPetsCardsInfo(std::vector<LevelItems> levelItemsList = {});

    const std::vector<LevelItems>& LevelItemsList() const { return levelItemsList; }
    // "[FnPetsCardsInfo: levelItemsList=\n{levels joined by "\n"}]"
    std::string ToString() const;

private:
    std::vector<LevelItems> levelItemsList;
};

// A pet's six characteristics at one level or star count.
struct PetCharacteristics {
    PetCharacteristics(std::int32_t strength, std::int32_t health, std::int32_t endurance, std::int32_t intelligence,
                       std::int32_t lucky, std::int32_t manaCapacity)
        : Strength(strength), Health(health), Endurance(endurance), Intelligence(intelligence), Lucky(lucky),
          ManaCapacity(manaCapacity)
    {
    }

    std::int32_t Strength;
    std::int32_t Health;
    std::int32_t Endurance;
    std::int32_t Intelligence;
    std::int32_t Lucky;
    std::int32_t ManaCapacity;

    friend bool operator==(const PetCharacteristics&, const PetCharacteristics&) = default;
};

} // namespace Game
