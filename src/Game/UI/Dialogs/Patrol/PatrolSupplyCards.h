#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Game/UI/Framework/CardSelection/ItemsModel.h"
#include "game_proto.pb.h"
#include "Game/UI/Widgets/Tabs/Tabs.h"
#include "Game/Utils/Exceptions.h"

namespace Game {
class User;
}

namespace Game::Dialogs {

// The cards of the patrol supply dialogs: the patrol team (pets) or deck (special cards) against the player's
// collection, each card showing its patrol health or energy, and the values a pour reads and changes. Both supply
// dialogs build their sides here; they differ only in the look of a card and in how the deck is laid out.
class PatrolSupplyCards {
public:
    using TabType = Widgets::TabsPanel::TabType;

    // How a card of the dialog looks.
    struct Look {
        // None: the mapper's default (the heal button shown).
        std::optional<bool> isSupportHeal;
        bool isShowTime = false;
    };

    // The side's member slots (the patrol team, then empty slots up to the side's count) and candidates (the rest
    // of the collection). With `allSkillsAsMembers` the special cards' side is the whole deck as candidates in
    // deck order, one slot per card. "Unexpected cardType:<n>" for another side.
    static CardSelectionItemsModel CreateItemsModel(const User& user, TabType cardType, bool allSkillsAsMembers,
                                                    Look look);
    // Both sides (the pets first) and the supply dialog's model over them; an InvalidOperationException without a
    // player.
    template <class TModel>
    static std::shared_ptr<TModel> CreateModel(const User* user, TabType tab, PPatrolSupplyKind kind, int value,
                                               bool allSkillsAsMembers, Look look)
    {
        if (!user) throw InvalidOperationException("PatrolSupplyCards: no player");
        CardSelectionItemsModel pets = CreateItemsModel(*user, TabType::Pets, allSkillsAsMembers, look);
        CardSelectionItemsModel skills = CreateItemsModel(*user, TabType::Skills, allSkillsAsMembers, look);
        return std::make_shared<TModel>(tab, kind, value, std::move(pets), std::move(skills));
    }
    // One owned card with its patrol value over its maximum; a kind the player does not own is a
    // KeyNotFoundException naming it.
    static CardView::Model CandidateMapper(const std::string& kind, TabType cardType, Look look);

    // The side a supply is poured on: elixir the pets, energy the special cards; another kind is an
    // ArgumentException "Unknown type supply : <n>".
    static TabType TabOf(PPatrolSupplyKind kind);

    // The card's maximum, health or energy: "unexpected curTab=<n>, kind='<kind>'" for another side,
    // "unexpected obj=null, objKind='<kind>'" for a card the player does not own.
    static int MaxValue(const User* user, TabType tab, const std::string& kind);
    // The card's patrol health or energy now.
    static int CurrentValue(TabType tab, const std::string& kind);
    // Pours into the patrol team: "Unknown tabType : '<n>'" for another side.
    static void AddValue(TabType tab, const std::string& kind, int amount);
};

} // namespace Game::Dialogs
