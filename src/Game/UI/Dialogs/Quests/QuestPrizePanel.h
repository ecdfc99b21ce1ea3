#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/IObservable.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Reactive/Unit.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "Game/UI/Framework/Views/AbstractView.h"
#include "game_proto.pb.h"

namespace Game::QuestViews {

namespace QuestPrizeElementTypes {
enum class TypeElement : int { Exp = 0, Location = 1 };
struct Model {
    TypeElement Type = TypeElement::Exp;
    int Exp = 0;
    std::string Location;
};
} // namespace QuestPrizeElementTypes

// One line of a quest's prize: the experience ("60 Xp") or a location the quest opens.
class QuestPrizeElement final : public AbstractView<QuestPrizeElementTypes::Model> {
public:
    using TypeElement = QuestPrizeElementTypes::TypeElement;
    using Model = QuestPrizeElementTypes::Model;

    Engine::Ref<Engine::Text> text;

    void DisplayExp(int exp);
    void DisplayLocation(const std::string& location);

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void InternalRefresh() override;
};

namespace QuestPrizePanelTypes {
struct Model {
    PQuestInfo QuestInfo;
    std::vector<std::string> NewLocations;
};
} // namespace QuestPrizePanelTypes

// What a quest gives when it is closed: its prize booster as a cube with its rank, its experience and a line for
// each location it opens. Its back button returns to the quest.
class QuestPrizePanel final : public AbstractView<QuestPrizePanelTypes::Model> {
public:
    using Model = QuestPrizePanelTypes::Model;
    using AbstractView::Display;

    struct Parts {
        Engine::Ref<Engine::Button> backButton;
        // The cube: a tap shows the prize's hint.
        Engine::Ref<Engine::Button> prizeButton;
        Engine::Ref<Engine::Image> prizeIcon;
        Engine::Ref<Engine::GameObject> cubeContainer;
        Engine::Ref<Engine::Transform> prizesList;
        // Makes one line under the list (the template of the lines).
        std::function<QuestPrizeElement*(Engine::Transform& parent)> element;
        Engine::Ref<Engine::GameObject> rankTransform;
        Engine::Ref<Engine::Text> rankLabel;
    };
    void Bind(Parts value) { parts = std::move(value); }
    const Parts& GetParts() const { return parts; }

    // Shown with a model built from the two at every refresh.
    void Display(const PQuestInfo& qinfo, std::vector<std::string> newLocations);
    Engine::Observable<Engine::Unit> OnBackButton() { return backButtonEv.AsObservable(); }
    // The booster kind shown (empty: none).
    const std::string& CurrentPrize() const { return currentPrize; }

    // The definition's prize, else the prize of its last win-dungeon sub-task that names one; empty when none.
    static std::string PrizeOf(const PQuestInfo& info);

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void OnDestroyInternal() override { wiring.Dispose(); }
    void InternalRefresh() override;

private:
    void ShowCube(const PQuestInfo& info);

    Parts parts;
    Engine::Subject<Engine::Unit> backButtonEv;
    std::string currentPrize;
    Elements::LatestSpriteRequest iconRequest;
    Engine::CompositeDisposable wiring;
};

} // namespace Game::QuestViews
