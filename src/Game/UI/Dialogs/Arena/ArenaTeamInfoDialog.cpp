/*
 * Turns a tapped arena player's id into a nickname plus a padded row of pet cards and draws that
 * item on the slot views found under one container. Display(userId) builds the whole item first
 * and passes it to the queue base through ShowItem only when building succeeded. InternalRefresh
 * then draws whatever ShownItem returns, so it relies on the slot views that OnInitialization
 * collected. Each close button calls CloseButton_Clicked, which moves the queue on to the next
 * item.
 */
#include "Game/UI/Dialogs/Arena/ArenaTeamInfoDialog.h"

#include <exception>

#include <fmt/format.h>

#include "Engine/Math/Random.h"
#include "Game/Global/NamesCollections.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/UI/Widgets/Common/ViewParts.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Dialogs {

ArenaTeamInfoDialogTypes::ItemModel::ItemModel(std::optional<std::string> nickname,
                                               std::vector<Elements::MemberCardView::Model> pets)
    : Nickname(std::move(nickname)), Pets(std::move(pets))
{
}

const Logger& ArenaTeamInfoDialog::DialogLogger() const
{
    static const Logger& logger = Logger::Create("ArenaTeamInfoDialog");
    return logger;
}

void ArenaTeamInfoDialog::Display(const std::string& userId)
{
    // A row tapped after its list was replaced names a player the lists no longer hold: nothing to show.
    std::optional<ItemModel> item;
    // CreateItemModel throws when there is no player or the id is unknown. Catching here, before
    // ShowItem, means a failed lookup leaves the queue and the item on screen untouched.
    try {
        item.emplace(CreateItemModel(userId));
    } catch (const std::exception& e) {
        DialogLogger().LogError(fmt::format("cannot show the team of '{0}': {1}", userId, e.what()));
        return;
    }
    ShowItem(std::move(*item), true);
}

ArenaTeamInfoDialog::ItemModel ArenaTeamInfoDialog::CreateItemModel(const std::string& userId) const
{
    const Game::User* user = UserHolder::User();
    if (!user) throw InvalidOperationException("ArenaTeamInfoDialog: no player");
    const PArenaUser& arenaUser = user->GetArenaUser(userId);
    std::vector<Elements::MemberCardView::Model> pets;
    const int size = arenaUser.defensepets_size();
    if (size > MaxMembersCount)
        DialogLogger().LogWarning(
            fmt::format("{0} defense pets of '{1}': the first {2} show", size, userId, MaxMembersCount));
    // With a maximum of 5 and 7 listed pets, i stops at 5 and two pets are dropped; with 3 pets,
    // the loop below adds two empty models, so the row still has 5 entries.
    for (int i = 0; i < size && i < MaxMembersCount; ++i) {
        const PArenaUserPet& pet = arenaUser.defensepets(i);
        pets.push_back({ArenaCards::CreateViewModel(pet.kind(), pet.level(), pet.stars())});
    }
    while (static_cast<int>(pets.size()) < MaxMembersCount) pets.push_back({});
    return ItemModel(arenaUser.nickname(), std::move(pets));
}

void ArenaTeamInfoDialog::TestDisplay(std::optional<std::string> nickname,
                                      std::vector<Elements::MemberCardView::Model> pets)
{
    DialogLogger().LogWarning("TestDisplay");
    ShowItem(ItemModel(std::move(nickname), std::move(pets)), true);
}

std::vector<Elements::MemberCardView::Model> ArenaTeamInfoDialog::Test_CreatePets()
{
    Logger::LogWarningStatic("Test_CreatePets");
    const int filled = Engine::Random::Range(0, Game::User::MaxPetMembersCount + 1);
    std::vector<Elements::MemberCardView::Model> pets;
    // Slots below `filled` get a random card and the others an empty model, so the test row has
    // the full length however few pets were drawn.
    for (int i = 0; i < Game::User::MaxPetMembersCount; ++i) {
        if (i >= filled) {
            pets.push_back({});
            continue;
        }
        const std::string kind = CharacterKindsCollection::GetRandomValue("un_");
        pets.push_back({ArenaCards::CreateViewModel(kind, Engine::Random::Range(1, 13), Engine::Random::Range(1, 13))});
    }
    return pets;
}

void ArenaTeamInfoDialog::OnInitialization(bool fromCreation)
{
    ArenaQueueDialog::OnInitialization(fromCreation);
    // Emptying the list first leaves only this run's listeners if initialization happens again; a
    // leftover one would make a single click skip an item.
    closeListeners.clear();
    if (Engine::Button* close = parts.closeButton.Get())
        closeListeners.push_back(close->AddListener([this] { CloseButton_Clicked(); }));
    for (const auto& extra : parts.extraCloseButtons)
        if (Engine::Button* close = extra.Get())
            closeListeners.push_back(close->AddListener([this] { CloseButton_Clicked(); }));
    // The order in which the views are found decides which slot shows which pet, because
    // InternalRefresh walks both lists side by side.
    memberCardViews.clear();
    if (Engine::Transform* container = parts.membersContainer.Get())
        for (auto* view : container->GetGameObject().GetComponentsInChildren<Elements::MemberCardView>(true))
            memberCardViews.emplace_back(view);
}

void ArenaTeamInfoDialog::InternalRefresh()
{
    ArenaQueueDialog::InternalRefresh();
    const ItemModel* item = ShownItem();
    if (!item) return;
    // A missing nickname writes an empty text, so the previous player's name does not stay on
    // screen.
    if (Engine::Text* text = parts.nicknameText.Get()) text->SetTextFixed(item->Nickname.value_or(""), false);
    std::size_t next = 0;
    for (const auto& pet : item->Pets) {
        if (next >= memberCardViews.size()) break;
        // `next` advances before the null check, so a view that is gone still uses up its pet and
        // the later pets keep their own places.
        Elements::MemberCardView* view = memberCardViews[next++].Get();
        if (!view) continue;
        // An earlier item with fewer pets may have switched this slot off in the loop below.
        view->GetGameObject().SetActive(true);
        view->Display(pet);
        if (Elements::CardView* card = view->GetCardView())
            if (const auto& panel = card->DebugPetSlotPanel()) panel->Hide();
    }
    for (; next < memberCardViews.size(); ++next)
        if (Elements::MemberCardView* view = memberCardViews[next].Get()) view->GetGameObject().SetActive(false);
}

void ArenaTeamInfoDialog::OnDestroyInternal()
{
    // The listeners capture a raw `this`, so they are dropped before the base tears the dialog
    // down.
    closeListeners.clear();
    ArenaQueueDialog::OnDestroyInternal();
}

} // namespace Game::Dialogs
