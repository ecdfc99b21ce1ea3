#pragma once

#include <filesystem>

#include "../PetDialogsFixture.h"
#include "Game/UI/Elements/ElementTypes.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {

// The pet dialogs' test with the shipped tuning (the icons' offsets the battle dialogs read) and card tile.
class BattleDialogsTest : public PetDialogsTest {
protected:
    void SetUp() override
    {
        PetDialogsTest::SetUp();
        const std::filesystem::path tuning = "GlobalGameConfig/GlobalGameConfig/GlobalGameConfig.asset";
        std::filesystem::create_directories((resources.Path() / tuning).parent_path());
        std::filesystem::copy_file(ShippedResources() / tuning, resources.Path() / tuning);
        // The shipped card tile, with its bar and heal button, made of the elements' types.
        const std::filesystem::path tile = "UI/Elements/CardTile.json";
        std::filesystem::create_directories((resources.Path() / tile).parent_path());
        std::filesystem::copy_file(ShippedResources() / tile, resources.Path() / tile);
        Game::Elements::ElementTypes::Register(runtime->Types());
    }
};

} // namespace TestSupport
