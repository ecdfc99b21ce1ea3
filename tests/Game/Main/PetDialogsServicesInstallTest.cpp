/*
 * Drives the card collection dialog through the HUD's service interface on a bare UI tree. The
 * fixture creates a root with a "Dialogs" child, the test builds the dialogs under that child and
 * installs the services, and a HUD call then has to reach the dialog found through its singleton.
 * The singleton container is static state, so the fixture empties it on both sides of a run.
 */
#include <gtest/gtest.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Main/PetDialogsServicesInstall.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Dialogs/Characters/CardsCollectionDialog.h"
#include "Game/UI/Framework/Dialogs/DialogServices.h"
#include "Game/UI/HUD/HudServices.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using Game::Dialogs::CardsCollectionDialog;

class PetDialogsServicesInstallTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        // Drops entries left by an earlier test before this one registers its own dialogs.
        Game::ObjectSingletonsContainer::ClearAll();
        RuntimeTest::SetUp();
        root = Engine::GameObject::Create("MainUI");
        root->AddComponent<Engine::RectTransform>();
        dialogs = Engine::GameObject::Create("Dialogs", root->GetTransform());
        dialogs->AddComponent<Engine::RectTransform>();
    }
    void TearDown() override
    {
        // The base class tears down first and the container is cleared last, the reverse of the
        // order in SetUp.
        RuntimeTest::TearDown();
        Game::ObjectSingletonsContainer::ClearAll();
    }

    Engine::GameObject* root = nullptr;
    Engine::GameObject* dialogs = nullptr;
};

TEST_F(PetDialogsServicesInstallTest, TheHudsCollectionButtonOpensTheCollectionOnItsPetsTab)
{
    Game::PetDialogsServicesInstall::Build(dialogs->GetTransform());
    Game::PetDialogsServicesInstall::InstallServices();
    Game::HUD::HudServices::Dialogs().DisplayCardsCollection();
    CardsCollectionDialog& collection = Game::Dialogs::CardsCollectionDialogSingleton::Component();
    EXPECT_TRUE(collection.GetGameObject().ActiveSelf());
    EXPECT_EQ(collection.CurType(), CardsCollectionDialog::TabType::Pets);
    // The other buttons keep the openers installed before.
    LogCapture log;
    Game::HUD::HudServices::Dialogs().DisplayQuests();
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "stop because no dialogs yet: DisplayQuests"), 1);
    // The preview is the presentation's, which has no preview scene here.
    EXPECT_FALSE(Game::DialogServices::Preview().Exists());
}

} // namespace
} // namespace TestSupport
