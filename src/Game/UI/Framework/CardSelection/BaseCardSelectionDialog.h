/*
 * Moves cards between team slots and a candidate list, redraws both after each move and sends the
 * team to the server when the dialog hides. InternalRefresh binds the tiles to the model's current
 * line-up, their clicks arrive at HandleClick, and HandleClick edits the model and calls Refresh,
 * so the model and not the tiles holds the truth. Derived dialogs supply the items to save and may
 * replace the alert, the sorting or the refresh steps. The layout must be set before the first
 * refresh that has members to show, since a member without a slot view is refused.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Engine/Objects/Ref.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/Global/Translator.h"
#include "Game/Net/Requests/Profile/SetBattleTeamRequest.h"
#include "Game/UI/Framework/CardSelection/ItemsModel.h"
#include "Game/UI/Framework/Dialogs/BaseGameDialog.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

// What a card selection dialog edits: the line-up shown now and the pets' team, which decides whether the
// dialog may close.
class ICardSelectionModel {
public:
    virtual ~ICardSelectionModel() = default;
    virtual CardSelectionItemsModel& CurrentItems() = 0;
    virtual CardSelectionItemsModel& Pets() = 0;
};

// A dialog in which the player composes a team: member slots above, candidates below. A tapped candidate
// fills the first empty slot, a tapped member goes back among the candidates; the dialog will not close with
// no pet in the team, and every hide saves the line-up.
template <class TModel>
class BaseCardSelectionDialog : public BaseGameDialog<TModel> {
    using Base = BaseGameDialog<TModel>;

public:
    struct AlertModel {
        std::string TitleKey;
        std::string MessageKey;
        SimpleInfoWindow::IconType IconType;
    };

    // The tiles and the pool are plain pointers: the dialog does not own them, and they must live
    // as long as it uses them. The scroll rect and the pool may be missing, in which case their
    // steps are skipped.
    struct Layout {
        std::vector<IMemberTile*> memberCardViews;
        Engine::Ref<Engine::ScrollRect> candidatesScrollRect = nullptr;
        ICardTilePool* candidateViewPool = nullptr;
        // The candidates' order; by kind until the card tiles bring theirs.
        std::function<bool(const CardView::Model&, const CardView::Model&)> cardViewModelComparer = nullptr;
    };

    void SetLayout(Layout value) { layout = std::move(value); }
    const std::vector<IMemberTile*>& MemberCardViews() const { return layout.memberCardViews; }

    void SetCandidatesScrollEnabled(bool value)
    {
        if (auto* scroll = layout.candidatesScrollRect.Get()) scroll->SetVertical(value);
    }

    Engine::Task<void> TrySaveTeam()
    {
        std::vector<PBattleTeamItems> items;
        // The derived dialog decides whether there is something to save; on false no request is
        // sent.
        if (!GetNewItemsForSave(items)) co_return;
        co_await GameServer::Singleton().SendRequest(std::make_shared<SetBattleTeamRequest>(std::move(items)));
    }

    // With members [A, empty, B] and candidates [C, D], selecting C gives [A, C, B] and [D];
    // unselecting A then gives [empty, C, B] and [D, A]. The order of the candidates in the model
    // does not matter for display, because they are sorted on each refresh.
    virtual void HandleClick(ICardTile& target, CardMenuView::ItemType itemType)
    {
        CardSelectionItemsModel& team = this->CurrentModel()->CurrentItems();
        const std::string kind = target.Kind();
        switch (itemType) {
        case CardMenuView::ItemType::Unselect:
            // Throws if no member has this kind, and does so before the card is added, so a failed
            // move cannot duplicate it among the candidates.
            team.ReplaceMember(kind, MemberCardView::Model());
            team.AddCandidate(team.GetCandidateMapper()(kind));
            this->Refresh();
            return;
        case CardMenuView::ItemType::Select:
            // Checked before the candidate is removed: with a full team the card would leave the
            // list and find no slot to enter.
            if (!team.HasEmptyMemberSlot()) return;
            team.RemoveCandidate(kind);
            // No kind to look for means the first empty slot, which the check above has found to
            // exist.
            team.ReplaceMember(std::nullopt, team.GetMemberMapper()(kind));
            this->Refresh();
            return;
        case CardMenuView::ItemType::Heal:
            return;
        default:
            throw ArgumentException(fmt::format("Unexpected itemType={0}", ItemTypeName(itemType)));
        }
    }

    // The answer tells the caller whether the dialog may hide. It depends on Pets(), not on
    // CurrentItems(), so an empty line-up of another sort does not hold the dialog while the pets'
    // team has a member.
    Engine::Task<bool> HandleClickOnCommonBackButton() override
    {
        // Hidden or closed before its first refresh: nothing is edited, nothing holds the dialog.
        if (!this->CurrentModel() || this->CurrentModel()->Pets().HasFilledMemberSlot())
            return Base::HandleClickOnCommonBackButton();
        const AlertModel alert = GetAlertModel();
        const Translator& translator = Translator::Singleton();
        Base::InfoWindow().Display(translator.Translate(alert.TitleKey), translator.Translate(alert.MessageKey), false,
                                   {}, {}, {}, {}, {},
                                   std::make_shared<const SimpleInfoWindow::DefaultArgs>(alert.IconType));
        // False keeps the dialog open behind the alert; the player can add a pet and try again.
        return Engine::Task<bool>::FromResult(false);
    }

protected:
    bool IsDefaultModelSupported() const override { return false; }

    virtual int MaxMembersCount() const = 0;
    virtual int CurMaxMembersCount() const = 0;
    // Whether there is a team to save, and the team.
    virtual bool GetNewItemsForSave(std::vector<PBattleTeamItems>& items) = 0;
    virtual AlertModel GetAlertModel() const
    {
        return {"alert_empty_team_title", "alert_empty_team_message", SimpleInfoWindow::IconType::Team};
    }

    // The result points into `models`, so it is valid only until that vector changes or goes away;
    // the cards themselves are neither copied nor reordered.
    virtual std::vector<const CardView::Model*>
    GetSortedCandidateModels(const std::vector<CardView::Model>& models) const
    {
        std::vector<const CardView::Model*> sorted;
        sorted.reserve(models.size());
        for (const auto& model : models) sorted.push_back(&model);
        // A stable sort keeps cards that compare equal in model order, so they do not swap places
        // between refreshes. A comparer from the layout must be a strict ordering: false for equal
        // cards.
        std::stable_sort(sorted.begin(), sorted.end(), [this](const CardView::Model* a, const CardView::Model* b) {
            return layout.cardViewModelComparer ? layout.cardViewModelComparer(*a, *b) : a->Kind < b->Kind;
        });
        return sorted;
    }

    virtual void RefreshMembers(const std::vector<MemberCardView::Model>& memberModels)
    {
        const auto& views = layout.memberCardViews;
        // A layout with fewer slots than the team is refused before any slot changes.
        if (memberModels.size() > views.size()) {
            throw IndexOutOfRangeException(fmt::format("{0}: {1} member models for {2} slots", this->ToString(),
                                                       memberModels.size(), views.size()));
        }
        for (std::size_t i = 0; i < memberModels.size(); ++i) {
            IMemberTile& view = *views[i];
            view.Display(memberModels[i]);
            view.SetClicked([this](IMemberTile& sender) { OnMemberClicked(sender); });
            view.CardTile().HideDebugPanel();
        }
        // Slots beyond the team are hidden: with 3 models and 5 views, views 3 and 4 go.
        for (std::size_t i = memberModels.size(); i < views.size(); ++i) views[i]->Hide();
    }

    virtual void RefreshCandidates(const std::vector<CardView::Model>& candidateModels)
    {
        SetCandidatesScrollEnabled(true);
        auto* scroll = layout.candidatesScrollRect.Get();
        // Only the first refresh of a display resets the scroll position; the refresh after each
        // tap leaves the player where they were in the list.
        if (scroll && this->IsCurDisplayFirstRefresh()) scroll->SetVerticalNormalizedPosition(1.0f);
        if (!layout.candidateViewPool) return;
        // All tiles go back before any is taken, so each refresh fills the list anew instead of
        // adding to the previous one.
        layout.candidateViewPool->ReturnAll();
        for (const CardView::Model* model : GetSortedCandidateModels(candidateModels)) {
            ICardTile& view = layout.candidateViewPool->Take();
            view.Refresh(*model);
            // A pooled tile may carry a handler from earlier use; setting replaces it, so one tap
            // makes one move.
            view.SetClicked([this](ICardTile& sender) { OnCandidateClicked(sender); });
            view.HideDebugPanel();
        }
    }

    // Runs again on every refresh, so both lists are read afresh from the model. Before a model is
    // set, only the base part is refreshed.
    void InternalRefresh() override
    {
        Base::InternalRefresh();
        if (!this->CurrentModel()) return;
        CardSelectionItemsModel& team = this->CurrentModel()->CurrentItems();
        RefreshMembers(team.Members());
        RefreshCandidates(team.Candidates());
    }

    void PreHide() override
    {
        Base::PreHide();
        // Hidden before its first refresh: there is no line-up to save.
        if (this->CurrentModel()) TrySaveTeam().Forget();
    }

private:
    // Names the two types that HandleClick refuses, for its exception text; any other value
    // appears as its number, for example 3 as "3".
    static std::string ItemTypeName(CardMenuView::ItemType itemType)
    {
        switch (itemType) {
        case CardMenuView::ItemType::None:
            return "None";
        case CardMenuView::ItemType::DebugUnheal:
            return "DebugUnheal";
        default:
            return std::to_string(static_cast<int>(itemType));
        }
    }

    void StopScroll()
    {
        if (auto* scroll = layout.candidatesScrollRect.Get()) scroll->StopMovement();
    }

    // A list still gliding from a swipe is stopped first, because the move rebuilds the candidates
    // under it.
    void OnCandidateClicked(ICardTile& sender)
    {
        StopScroll();
        HandleClick(sender, CardMenuView::ItemType::Select);
    }

    void OnMemberClicked(IMemberTile& sender)
    {
        StopScroll();
        // An empty slot is clickable too, but has no card to give back.
        if (sender.CurrentModel().Card) HandleClick(sender.CardTile(), CardMenuView::ItemType::Unselect);
    }

    Layout layout;
};

} // namespace Game
