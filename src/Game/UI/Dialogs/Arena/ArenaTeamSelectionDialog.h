#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/UI/Dialogs/Arena/ArenaCardTiles.h"
#include "Game/UI/Framework/CardSelection/BaseCardSelectionDialog.h"
#include "game_proto.pb.h"

namespace Game::Dialogs {

namespace ArenaTeamSelectionDialogTypes {
// One arena team being edited: its type and the pets in and out of it.
class Model final : public ICardSelectionModel {
public:
    // A missing items model is an ArgumentNullException of "pets".
    Model(PArenaTeamType teamType, std::shared_ptr<CardSelectionItemsModel> pets);

    PArenaTeamType TeamType;
    CardSelectionItemsModel& CurrentItems() override { return *pets; }
    CardSelectionItemsModel& Pets() override { return *pets; }

private:
    std::shared_ptr<CardSelectionItemsModel> pets;
};
} // namespace ArenaTeamSelectionDialogTypes

// Edits the arena's attack or defense team: the player's other pets below, the team's five slots above, a tap
// moves a pet across. The team goes to the server when the dialog hides, and only when it changed.
class ArenaTeamSelectionDialog final
    : public BaseCardSelectionDialog<std::shared_ptr<ArenaTeamSelectionDialogTypes::Model>> {
    using Base = BaseCardSelectionDialog<std::shared_ptr<ArenaTeamSelectionDialogTypes::Model>>;

public:
    using Model = ArenaTeamSelectionDialogTypes::Model;

    struct Parts {
        Engine::Ref<Engine::Button> closeButton;
        Engine::Ref<Engine::Text> titleText;
        Engine::Ref<Engine::Text> membersTitleText;
        Engine::Ref<Engine::Text> candidatesTitleText;
        std::vector<Engine::Ref<Elements::MemberCardView>> memberViews;
        Engine::Ref<ArenaCardViewPool> candidatePool;
        Engine::Ref<Engine::ScrollRect> candidatesScrollRect;
    };
    // Before the dialog's first use.
    void Bind(Parts value);

    bool IsOverlayable() const override { return true; }

    using Base::Display;
    void Display(bool refresh) override;
    void Display(std::shared_ptr<Model> model) override;
    void Display(PArenaTeamType teamType);

    static std::shared_ptr<Model> CreateModel(PArenaTeamType teamType);
    static std::shared_ptr<CardSelectionItemsModel> CreateItemsModelForPets(PArenaTeamType teamType);
    Engine::Transform* ScrollCandidates() const;
    Engine::Task<void> CloseButton_Clicked();

protected:
    int MaxMembersCount() const override;
    int CurMaxMembersCount() const override { return MaxMembersCount(); }
    bool GetNewItemsForSave(std::vector<PBattleTeamItems>& items) override;
    AlertModel GetAlertModel() const override;
    void RefreshMembers(const std::vector<MemberCardView::Model>& memberModels) override;
    void InternalRefresh() override;
    void OnDestroyInternal() override;

private:
    Parts parts;
    std::vector<std::unique_ptr<ArenaMemberTile>> memberTiles;
    std::unique_ptr<ArenaCardTilePool> candidateTiles;
    Engine::Subscription closeListener;
    bool showing = false;
};

class ArenaTeamSelectionDialogSingleton final
    : public ComponentMonoSingleton<ArenaTeamSelectionDialogSingleton, ArenaTeamSelectionDialog> {
public:
    bool IsAddComponentSupported() const override { return false; }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<ArenaTeamSelectionDialogSingleton>();
    }
};

} // namespace Game::Dialogs
