#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/Event.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "Game/UI/Framework/Views/AbstractView.h"
#include "Game/UIBase/Layout/SetActiveHelper.h"
#include "game_proto.pb.h"

namespace Game::Widgets {

namespace ArenaUserInfoPanelTypes {
class Model {
public:
    // A missing record is an ArgumentNullException of "pArenaUser".
    Model(const ::PArenaUser* pArenaUser, std::optional<int> position, bool showBattleButton, bool isHighlighted);
    Model() = default;

    ::PArenaUser PArenaUser;
    std::optional<int> Position;
    bool ShowBattleButton = false;
    bool IsHighlighted = false;

    const std::string& Id() const { return PArenaUser.id(); }
    const std::string& Nickname() const { return PArenaUser.nickname(); }
    const std::string& Avatar() const { return PArenaUser.avatar(); }
    // An arena player's stars are its level.
    int Stars() const { return PArenaUser.level(); }
    int Points() const { return PArenaUser.points(); }
    bool IsMyUser() const { return IsHighlighted; }
};
struct ClickedEventArgs {
    ArenaUserInfoPanelTypes::Model Model;
};
} // namespace ArenaUserInfoPanelTypes

// One arena player row: an optional rating position, the avatar, the level as stars, the nickname exactly as
// the player wrote it, the points and an optional battle button; the row of the player's own account is
// highlighted. Debug buttons (shown only on request) change the points or fake a battle against that player.
class ArenaUserInfoPanel final : public AbstractView<ArenaUserInfoPanelTypes::Model>, public Engine::IPointerClick {
public:
    using Model = ArenaUserInfoPanelTypes::Model;
    using ClickedEventArgs = ArenaUserInfoPanelTypes::ClickedEventArgs;

    Engine::Ref<Engine::Image> highlightImage;
    Engine::Ref<Engine::GameObject> positionTextContainer;
    Engine::Ref<Engine::Text> positionText;
    Engine::Ref<Engine::Image> avatarImage;
    Engine::Ref<Engine::Text> starsText;
    Engine::Ref<Engine::Text> nicknameText;
    Engine::Ref<Engine::Text> pointsText;
    Engine::Ref<Engine::GameObject> battleButtonContainer;
    Engine::Ref<Engine::Button> battleButton;
    Engine::Ref<Engine::Text> battleButtonText;
    std::vector<Engine::Ref<SetActiveHelper>> setActiveHelpers;
    Engine::Ref<Engine::GameObject> debugPanel;
    Engine::Ref<Engine::Button> debugIncPointsButton;
    Engine::Ref<Engine::Button> debugDecPointsButton;
    Engine::Ref<Engine::Button> debugWinBattleButton;
    Engine::Ref<Engine::Button> debugLoseBattleButton;
    Engine::Ref<Engine::Button> debugDrawBattleButton;
    Engine::Ref<Engine::Toggle> debugIsMyUserAttackerToggle;

    void SetDebugPanelActive(bool active);
    void ClearEvents();
    Engine::Button* BattleBt() const { return battleButton.Get(); }
    Engine::Event<const ClickedEventArgs&>& Clicked() { return clicked; }
    Engine::Event<const ClickedEventArgs&>& BattleClicked() { return battleClicked; }

    void OnPointerClick(Engine::PointerEventData& data) override;

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void OnDestroyInternal() override { wiring.Dispose(); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void DebugPoints(int delta) const;
    void DebugBattle(PBattleResult result) const;

    Engine::CompositeDisposable wiring;
    Engine::Event<const ClickedEventArgs&> clicked;
    Engine::Event<const ClickedEventArgs&> battleClicked;
    Elements::LatestSpriteRequest avatarRequest;
};

namespace ArenaEnemyUserPetTypes {
class Model {
public:
    // A missing kind is an ArgumentNullException of "kind".
    Model(const char* kind, int level, int stars);
    Model() = default;
    std::string Kind;
    int Level = 0;
    int Stars = 0;
};
} // namespace ArenaEnemyUserPetTypes

// One defence pet of an arena opponent: its avatar, level and stars.
class ArenaEnemyUserPet final : public AbstractView<ArenaEnemyUserPetTypes::Model> {
public:
    using Model = ArenaEnemyUserPetTypes::Model;

    Engine::Ref<Engine::Image> avatar;
    Engine::Ref<Engine::Text> levelText;
    Engine::Ref<Engine::Text> starsText;

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void InternalRefresh() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Elements::LatestSpriteRequest avatarRequest;
};

} // namespace Game::Widgets
