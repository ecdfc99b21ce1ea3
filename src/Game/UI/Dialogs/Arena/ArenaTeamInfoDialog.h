#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/UI/Dialogs/Arena/ArenaCardTiles.h"
#include "Game/Model/User/User.h"
#include "Game/UI/Dialogs/Arena/ArenaQueueDialog.h"

namespace Game::Dialogs {

namespace ArenaTeamInfoDialogTypes {
// Another arena player's defense team as its record listed it when the row was tapped.
class ItemModel {
public:
    ItemModel(std::optional<std::string> nickname, std::vector<Elements::MemberCardView::Model> pets);

    std::optional<std::string> Nickname;
    std::vector<Elements::MemberCardView::Model> Pets;
};
} // namespace ArenaTeamInfoDialogTypes

// Shows an arena player's nickname exactly as written and the defense team's five slots; players tapped while it
// is open wait their turn.
class ArenaTeamInfoDialog final : public ArenaQueueDialog<ArenaTeamInfoDialogTypes::ItemModel> {
public:
    using ItemModel = ArenaTeamInfoDialogTypes::ItemModel;

    struct Parts {
        Engine::Ref<Engine::Button> closeButton;
        Engine::Ref<Engine::Text> nicknameText;
        Engine::Ref<Engine::Transform> membersContainer;
        std::vector<Engine::Ref<Engine::Button>> extraCloseButtons;
    };
    Parts& GetParts() { return parts; }

    bool IsOverlayable() const override { return true; }
    int MaxMembersCount = Game::User::MaxPetMembersCount;

    using ArenaQueueDialog::Display;
    // The arena player of that id from the division or the opponents; one found in neither is logged and shows
    // nothing.
    void Display(const std::string& userId);
    // A literal id would otherwise pick the plain display of the base.
    void Display(const char* userId) { Display(std::string(userId ? userId : "")); }
    void TestDisplay(std::optional<std::string> nickname, std::vector<Elements::MemberCardView::Model> pets);
    static std::vector<Elements::MemberCardView::Model> Test_CreatePets();
    // The item of that arena player; an id found in no list throws.
    ItemModel CreateItemModel(const std::string& userId) const;
    void CloseButton_Clicked() { ShowNextItem(); }
    const std::vector<Engine::Ref<Elements::MemberCardView>>& MemberCardViews() const { return memberCardViews; }

protected:
    const Logger& DialogLogger() const override;
    bool RefreshOnPetsChanged() const override { return false; }
    bool RefreshOnSkillsChanged() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void OnDestroyInternal() override;

private:
    Parts parts;
    std::vector<Engine::Ref<Elements::MemberCardView>> memberCardViews;
    std::vector<Engine::Subscription> closeListeners;
};

class ArenaTeamInfoDialogSingleton final
    : public ComponentMonoSingleton<ArenaTeamInfoDialogSingleton, ArenaTeamInfoDialog> {
public:
    bool IsAddComponentSupported() const override { return false; }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<ArenaTeamInfoDialogSingleton>();
    }
};

} // namespace Game::Dialogs
