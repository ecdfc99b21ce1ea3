#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "game_proto.user.pb.h"

namespace Game::Dialogs {

// The global map's points the dialogs lead to.
enum class MapPoint { BlackMarket = 2, Arena = 3 };

// What the booster, level-up and daily tasks dialogs ask of the world around the UI: whether the screen is busy
// with a cutscene, a quest conversation or a battle, the 3D world's fog behind them, the shop's consumables for
// more charges, the tutorial's stage and the global map's points.
class IBoosterDialogsWorld {
public:
    virtual ~IBoosterDialogsWorld() = default;
    virtual bool HasRunningCutscene() const = 0;
    virtual bool IsQuestsConversationActive() const = 0;
    virtual bool IsBattleRunning() const = 0;
    virtual void SetFogActive(bool active) = 0;
    // The shop on its consumables tab, scrolled to the first item whose kind begins with the prefix.
    virtual void ShowConsumablesShop(const std::string& itemPrefix) = 0;
    virtual void SetTutorialStage(PStage stage) = 0;
    virtual bool IsGlobalMapLoaded() const = 0;
    // Selects the point on the global map (with its animation, not entering it); from elsewhere, when asked, the
    // global map is loaded first, else nothing happens.
    virtual void SelectMapPoint(MapPoint point, bool loadMap) = 0;
};

// Until the scene installs its own: nothing runs, the fog flag and the shop's openings are only remembered.
class AbsentBoosterDialogsWorld final : public IBoosterDialogsWorld {
public:
    bool HasRunningCutscene() const override { return cutsceneRunning; }
    bool IsQuestsConversationActive() const override { return conversationActive; }
    bool IsBattleRunning() const override { return battleRunning; }
    void SetFogActive(bool active) override { fogActive = active; }
    void ShowConsumablesShop(const std::string& itemPrefix) override { shopOpenings.push_back(itemPrefix); }
    void SetTutorialStage(PStage stage) override { stages.push_back(stage); }
    bool IsGlobalMapLoaded() const override { return globalMapLoaded; }
    void SelectMapPoint(MapPoint point, bool loadMap) override
    {
        if (globalMapLoaded || loadMap) selectedPoints.emplace_back(point, !globalMapLoaded);
    }

    bool cutsceneRunning = false;
    bool conversationActive = false;
    bool battleRunning = false;
    bool fogActive = true;
    bool globalMapLoaded = false;
    std::vector<std::string> shopOpenings;
    // Each selected point, and whether the global map was loaded for it.
    std::vector<std::pair<MapPoint, bool>> selectedPoints;
    std::vector<PStage> stages;
};

class BoosterDialogsServices final : public ObjectSingleton<BoosterDialogsServices> {
public:
    BoosterDialogsServices() : world(std::make_shared<AbsentBoosterDialogsWorld>()) {}

    static IBoosterDialogsWorld& World() { return *Singleton().world; }
    // Null puts the stand-in back; returns the one replaced.
    static std::shared_ptr<IBoosterDialogsWorld> SetWorld(std::shared_ptr<IBoosterDialogsWorld> value)
    {
        if (!value) value = std::make_shared<AbsentBoosterDialogsWorld>();
        return std::exchange(Singleton().world, std::move(value));
    }

private:
    std::shared_ptr<IBoosterDialogsWorld> world;
};

} // namespace Game::Dialogs
