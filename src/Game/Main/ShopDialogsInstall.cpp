#include "Game/Main/ShopDialogsInstall.h"

#include <memory>

#include "Engine/Objects/Transform.h"
#include "Game/UI/Dialogs/Shop/ShopDialog.h"
#include "Game/UI/Dialogs/Shop/ShopDialogBuild.h"
#include "Game/UI/Framework/Root/MainUIServices.h"
#include "Game/UI/Settings/UserSettingsManager.h"

namespace Game {

void ShopDialogsInstall::Build(Engine::Transform& dialogs)
{
    Dialogs::ShopDialogBuild::Build(dialogs);
}

void ShopDialogsInstall::InstallServices()
{
    MainUIServices::SetShopDialog(std::make_shared<Dialogs::ShopDialogOpener>());
    MainUIServices::SetUserSettingsManager(std::make_shared<HeldUserPurchaseSettings>());
}

} // namespace Game
