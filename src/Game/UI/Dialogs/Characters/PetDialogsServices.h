#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Tasks/Task.h"
#include "Game/Model/CardEntities/BaseCard.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"

namespace Game {
class CharacterUIAdapter;
class IRequest;
} // namespace Game

namespace Game::Dialogs {

// What the pet dialog's ability-upgrade panel shows of one card.
struct AbilityPanelInfo {
    std::string Name;
    int Level = 0;
    bool IsLocked = false;
    bool IsPassive = false;
    std::string CharacteristicsDescription;
    std::string Description;
    std::string WhatsNewDescription;
    // The amount of the first resource of its upgrade cost; none when the card has no cost.
    std::optional<int> UpgradeCostAmount;
};

// The dialogs the collection and the pet dialog open beside themselves, and the ability text model they show.
// Tests put their own in place.
class IPetDialogsOpeners {
public:
    virtual ~IPetDialogsOpeners() = default;
    // The skill card dialog for the player's card of the kind, or a new card of level 0.
    virtual void DisplaySkillDialog(const std::string& kind) = 0;
    virtual void DisplayAbilityInfoDialog(std::function<std::shared_ptr<BaseCard>()> card,
                                          std::shared_ptr<CharacterUIAdapter> adapter) = 0;
    virtual AbilityPanelInfo CreateAbilityInfo(std::function<std::shared_ptr<BaseCard>()> card,
                                               std::shared_ptr<CharacterUIAdapter> adapter) = 0;
};

// The card dialogs of the main UI (the skill card and ability info dialogs) and the ability info dialog's text
// model. A dialog that is not there (a scene without the main UI) is an error naming it; nothing opens.
class CardDialogsOpeners final : public IPetDialogsOpeners {
public:
    void DisplaySkillDialog(const std::string& kind) override;
    void DisplayAbilityInfoDialog(std::function<std::shared_ptr<BaseCard>()> card,
                                  std::shared_ptr<CharacterUIAdapter> adapter) override;
    AbilityPanelInfo CreateAbilityInfo(std::function<std::shared_ptr<BaseCard>()> card,
                                       std::shared_ptr<CharacterUIAdapter> adapter) override;
};

// The player's level-up dialog queue, as the pet and booster dialogs ask it whether a level waits and tell it
// to show one (none until it comes).
class ILevelupDialogs {
public:
    virtual ~ILevelupDialogs() = default;
    virtual bool ExistLevelToShow() const = 0;
    // Shows the oldest waiting level when the screen is free; true when it showed one.
    virtual bool TryShowLevelup() = 0;
};

class AbsentLevelupDialogs final : public ILevelupDialogs {
public:
    bool ExistLevelToShow() const override { return false; }
    bool TryShowLevelup() override { return false; }
};

class PetDialogsServices final : public ObjectSingleton<PetDialogsServices> {
public:
    // Sends a request through the game server and waits for its answer's events to be applied.
    using RequestSender = std::function<Engine::Task<void>(std::shared_ptr<IRequest>)>;

    PetDialogsServices();

    static IPetDialogsOpeners& Openers() { return *Singleton().openers; }
    static ILevelupDialogs& LevelupDialogs() { return *Singleton().levelup; }
    static Engine::Task<void> SendRequest(std::shared_ptr<IRequest> request);
    // Null puts the default back; each returns the one replaced.
    static std::shared_ptr<IPetDialogsOpeners> SetOpeners(std::shared_ptr<IPetDialogsOpeners> value);
    static std::shared_ptr<ILevelupDialogs> SetLevelupDialogs(std::shared_ptr<ILevelupDialogs> value);
    static RequestSender SetRequestSender(RequestSender value);

private:
    std::shared_ptr<IPetDialogsOpeners> openers;
    std::shared_ptr<ILevelupDialogs> levelup;
    RequestSender sender;
};

} // namespace Game::Dialogs
