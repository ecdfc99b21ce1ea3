#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "game_proto.shop.pb.h"

namespace Game {

// The shop dialog as the shared alerts open it.
class IShopDialogOpener {
public:
    virtual ~IShopDialogOpener() = default;
    virtual void Display(PShopTabType tab, bool isCheat) = 0;
    // The tab, centred on its first item whose kind starts with the prefix.
    virtual void DisplayAndScrollTo(PShopTabType tab, const std::string& kindPrefix)
    {
        (void)kindPrefix;
        Display(tab, false);
    }
};

// The player's settings the shared alerts read.
class IUserPurchaseSettings {
public:
    virtual ~IUserPurchaseSettings() = default;
    virtual bool IsConfirmPurchases() const = 0;
};

// Until the shop comes: the tabs asked for are only remembered.
class AbsentShopDialogOpener final : public IShopDialogOpener {
public:
    void Display(PShopTabType tab, bool isCheat) override { opened.emplace_back(tab, isCheat); }
    std::vector<std::pair<PShopTabType, bool>> opened;
};

// Until the settings come: spending crystals is always confirmed, the careful side.
class AbsentUserPurchaseSettings final : public IUserPurchaseSettings {
public:
    bool IsConfirmPurchases() const override { return isConfirmPurchases; }
    bool isConfirmPurchases = true;
};

// What the main UI's shared alerts reach outside the UI, installed by the subsystems that own it.
class MainUIServices final : public ObjectSingleton<MainUIServices> {
public:
    MainUIServices()
        : shop(std::make_shared<AbsentShopDialogOpener>()), settings(std::make_shared<AbsentUserPurchaseSettings>())
    {
    }

    static IShopDialogOpener& ShopDialog() { return *Singleton().shop; }
    static IUserPurchaseSettings& UserSettingsManager() { return *Singleton().settings; }
    // Null puts the stand-in back; each returns the one replaced.
    static std::shared_ptr<IShopDialogOpener> SetShopDialog(std::shared_ptr<IShopDialogOpener> value)
    {
        if (!value) value = std::make_shared<AbsentShopDialogOpener>();
        return std::exchange(Singleton().shop, std::move(value));
    }
    static std::shared_ptr<IUserPurchaseSettings> SetUserSettingsManager(std::shared_ptr<IUserPurchaseSettings> value)
    {
        if (!value) value = std::make_shared<AbsentUserPurchaseSettings>();
        return std::exchange(Singleton().settings, std::move(value));
    }

private:
    std::shared_ptr<IShopDialogOpener> shop;
    std::shared_ptr<IUserPurchaseSettings> settings;
};

} // namespace Game
