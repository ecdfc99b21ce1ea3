#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Model/CardEntities/BaseCard.h"

namespace Game {

class User;

// Finding, copying and replacing cards.
class BaseCardUtils {
public:
    // A second object of the same class over the same record (not a copy of it); anything else is an
    // ArgumentException "Unexpected value=...".
    static std::shared_ptr<BaseCard> Create(const std::shared_ptr<BaseCard>& other);

    // The cards in order, the one with newSlot's UniqId replaced in place by newSlot; none matching is a
    // KeyNotFoundException "Cannot find slot, id:{UniqId}".
    template <class TCard>
    static std::vector<std::shared_ptr<TCard>>
    CreateNewCardsAndReplaceCard(const std::vector<std::shared_ptr<TCard>>& slots,
                                 const std::shared_ptr<TCard>& newSlot)
    {
        std::vector<std::shared_ptr<TCard>> result = slots;
        const std::string id = newSlot->UniqId();
        for (auto& slot : result) {
            if (slot->UniqId() != id) continue;
            slot = newSlot;
            return result;
        }
        ThrowNotFound(id);
    }

    // The player's card for a dialog. Slot types: the owned pet's slot (none when it has no such slot), else a
    // new level-0 slot for the pet kind, its ability or passive kind taken from the pet's class record. Special
    // cards: the owned card, else a new level-0 card without cards and with energy 0 (changed now,
    // regenerating). Any other type is an ArgumentException "Unexpected cardType=...". Without a player
    // nothing is owned.
    static std::shared_ptr<BaseCard> GetOrCreateCard(const User* user, const std::string& kind, PBaseCardType cardType,
                                                     const std::string& characterKind, int slotId);
    // The same for the current player.
    static std::shared_ptr<BaseCard> GetOrCreateCard(const std::string& kind, PBaseCardType cardType,
                                                     const std::string& characterKind, int slotId);

private:
    [[noreturn]] static void ThrowNotFound(const std::string& id);
};

} // namespace Game
