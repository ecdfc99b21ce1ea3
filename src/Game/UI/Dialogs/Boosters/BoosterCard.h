#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Timeline/Director.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Dialogs/Boosters/BoosterCardFrontSides.h"
#include "Game/UI/Elements/Boosters/BoosterCardModels.h"
#include "Game/UI/Elements/Boosters/BoosterCardSides.h"
#include "Game/UI/Framework/Views/AbstractView.h"

namespace Game::Dialogs {

class BoosterCard;

namespace BoosterCardTypes {
using State = Elements::BoosterActivationDialogTypes::BoosterCardState;
using Model = Elements::BoosterActivationDialogTypes::BoosterCardModel;

// A tap on a card: the card and the model it showed.
struct EventArgs {
    EventArgs(BoosterCard* sender, std::shared_ptr<Elements::BoosterActivationDialogTypes::BoosterCardModel> model);
    BoosterCard* Sender;
    std::shared_ptr<Elements::BoosterActivationDialogTypes::BoosterCardModel> Model;
};
} // namespace BoosterCardTypes

// One card of the booster dialog: its back while closed, a waiting timeline repeated while the server opens it,
// the opening timeline that turns it over, then its front (the reward). The card's own model carries its state,
// which the view moves on in place.
//
// A timeline is a director whose stops the card tells apart: one the card asked for itself (a refresh, a change
// of state), or one that comes before the timeline's length of game time has passed since it played, is not its
// end.
class BoosterCard final : public AbstractView<std::shared_ptr<BoosterCardTypes::Model>> {
public:
    using State = BoosterCardTypes::State;
    using Model = BoosterCardTypes::Model;
    using EventArgs = BoosterCardTypes::EventArgs;

    struct Parts {
        Engine::Ref<Engine::Director> idleClosedPDH;
        Engine::Ref<Engine::Director> idleOpenedPDH;
        Engine::Ref<Engine::Director> waitingPDH;
        Engine::Ref<Engine::Director> openingPDH;
        Engine::Ref<Elements::BoosterCardBackSide> backSide;
        // Always hidden: the plain front of the layout, under the four of their kinds.
        Engine::Ref<Engine::GameObject> baseCardFrontSide;
        Engine::Ref<OnyraSkillBoosterCardFrontSide> onyraSkill;
        Engine::Ref<PetSkillBoosterCardFrontSide> petSkill;
        Engine::Ref<PetStarBoosterCardFrontSide> petStar;
        Engine::Ref<ResourceBoosterCardFrontSide> resource;
        Engine::Ref<Engine::Button> button;
        Engine::Ref<Engine::Text> debugText;
    };
    Parts& GetParts() { return parts; }

    Engine::Event<BoosterCard&, const EventArgs&>& Clicked() { return clicked; }

    void SetState(State state, bool isPlayAnimation);
    void PlayWait() { SetState(State::Waiting, true); }
    // Shows the opened card once the waiting timeline has stopped (at once, with a warning, when not waiting).
    void Open(std::shared_ptr<Model> newModel);
    void SetActiveForDebugText(bool active);

    State CurrentState() const;
    bool HasPendingOpen() const { return static_cast<bool>(waitingStoppedAction); }
    // The front view showing now; none while closed.
    Engine::Component* ShownFrontSide() const;

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void StopExecutableInternal() override;
    void OnDisableInternal() override;
    void OnDestroyInternal() override;

private:
    enum Timeline : int { IdleClosedTimeline, WaitingTimeline, OpeningTimeline, IdleOpenedTimeline };

    void RefreshFrontSide(const Model& model);
    void PlayCurrentStateAnimation();
    void StopAllTimelines();
    void OnTimelineStopped(Timeline timeline);
    bool HasRunItsLength(Timeline timeline) const;
    void ReplayOnNextFrame();
    static Engine::Task<void> ReplayLater(Engine::Ref<BoosterCard> self, std::uint64_t generation);
    Engine::Director* TimelineDirector(Timeline timeline) const;

    Parts parts;
    std::function<void()> waitingStoppedAction;
    // Raised by every refresh and stop: a replay waiting for the next frame from before it does nothing.
    std::uint64_t generation = 0;
    // While the card stops its own timelines, their stops are not their ends.
    bool stoppingOwnTimelines = false;
    // The game time at which each timeline was played.
    std::array<double, 4> playedAt{};
    std::vector<Engine::Subscription> subscriptions;
    Engine::Event<BoosterCard&, const EventArgs&> clicked;
};

} // namespace Game::Dialogs
