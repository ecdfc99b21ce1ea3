/*
 * Gives each pet slot a running card total over the schedule and writes the schedule as text. The
 * constructor sorts and sums once; reading an item's total, or its text, relies on that having
 * happened.
 */
#include "Game/GameData/FnPetsCardsInfo.h"

#include <algorithm>
#include <map>
#include <utility>

#include "Game/Utils/Exceptions.h"

namespace Game {

std::int32_t FnPetsCardsInfo::Item::TotalCards() const
{
    if (!totalCards) throw InvalidOperationException("Nullable object must have a value.");
    return *totalCards;
}

std::string FnPetsCardsInfo::Item::ToString() const
{
    return "[Item: PetNumber=" + std::to_string(PetNumber) + ", SlotId=" + std::to_string(SlotId) +
           ", Cards=" + std::to_string(Cards) + ", TotalCards=" + std::to_string(TotalCards()) + "]";
}

std::string FnPetsCardsInfo::LevelItems::ToString() const
{
    std::string text = "[LevelItems: Level=" + std::to_string(Level) + ", items=\n\t";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += "\n\t";
        text += items[i].ToString();
    }
    return text + "]";
}

FnPetsCardsInfo::FnPetsCardsInfo(std::vector<LevelItems> levels) : levelItemsList(std::move(levels))
{
    // The totals depend on this order: given level 2 with 3 cards and level 1 with 5 for the same
    // slot, level 1 gets 5 and level 2 gets 8.
    std::ranges::stable_sort(levelItemsList, {}, &LevelItems::Level);
    // Keyed by pet and slot together, since slot numbers may repeat between pets. The sums are 64
    // bits wide so that one leaving the Int32 range can be seen before it is narrowed.
    std::map<std::pair<std::int32_t, std::int32_t>, std::int64_t> sums;
    for (auto& level : levelItemsList) {
        for (auto& item : level.items) {
            // A new key starts at zero. A slot listed twice in one level adds up as well, the
            // second item including the first.
            auto& sum = sums[{item.PetNumber, item.SlotId}];
            sum += item.Cards;
            if (sum > INT32_MAX || sum < INT32_MIN)
                throw OverflowException("Value was either too large or too small for an Int32.");
            item.SetTotalCards(static_cast<std::int32_t>(sum));
        }
    }
}

std::string FnPetsCardsInfo::ToString() const
{
    std::string text = "[FnPetsCardsInfo: levelItemsList=\n";
    for (std::size_t i = 0; i < levelItemsList.size(); ++i) {
        if (i > 0) text += "\n";
        text += levelItemsList[i].ToString();
    }
    return text + "]";
}

} // namespace Game
