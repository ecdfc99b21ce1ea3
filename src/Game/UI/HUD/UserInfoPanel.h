#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/IReadOnlyReactiveProperty.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Model/User/CurMaxProgress.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "Game/UI/Elements/Progress/SimpleProgressbarView.h"
#include "Game/UI/Framework/Views/AbstractView.h"

namespace Game::HUD {

namespace UserInfoPanelTypes {
using IntRP = std::shared_ptr<const Engine::IReadOnlyReactiveProperty<int>>;

class Model {
public:
    // The first missing of level, experience and progress is an ArgumentNullException naming it.
    Model(IntRP level, IntRP expCur, std::function<CurMaxProgress()> expProgress);

    IntRP Level;
    IntRP ExpCur;
    std::function<CurMaxProgress()> ExpProgress;
};
using ModelPtr = std::shared_ptr<const Model>;
} // namespace UserInfoPanelTypes

// The player's corner of the HUD: avatar, level and the experience within the level; a click opens the profile.
class UserInfoPanel final : public AbstractView<UserInfoPanelTypes::ModelPtr> {
public:
    using Model = UserInfoPanelTypes::Model;
    using ModelPtr = UserInfoPanelTypes::ModelPtr;

    struct Parts {
        Engine::Ref<Engine::Button> button;
        Engine::Ref<Engine::Image> avatar;
        Engine::Ref<Engine::Text> levelText;
        Engine::Ref<Elements::SimpleProgressbarView> expProgressbar;
    };
    Parts& GetParts() { return parts; }

    // Over the current player's level, experience and progress within the level.
    static ModelPtr CreateModel();
    // Only the click follows it.
    void SetEnabled(bool enabled);
    int ElementRefreshCount() const { return elementRefreshCount; }

protected:
    bool IsDefaultModelSupported() const override { return true; }
    ModelPtr DefaultModel() const override { return CreateModel(); }
    void OnInitialization(bool fromCreation) override;
    void OnDestroyInternal() override { wiring.Dispose(); }
    void InternalRefresh() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void RefreshElements();

    Parts parts;
    int elementRefreshCount = 0;
    Elements::LatestSpriteRequest avatarRequest;
    Engine::CompositeDisposable wiring;
};

} // namespace Game::HUD
