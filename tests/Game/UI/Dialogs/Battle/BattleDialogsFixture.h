#pragma once

#include <filesystem>

#include "../PetDialogsFixture.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {

// The pet dialogs' test with the shipped tuning (the icons' offsets the battle dialogs read).
class BattleDialogsTest : public PetDialogsTest {
protected:
    void SetUp() override
    {
        PetDialogsTest::SetUp();
        const std::filesystem::path tuning = "GlobalGameConfig/GlobalGameConfig/GlobalGameConfig.asset";
        std::filesystem::create_directories((resources.Path() / tuning).parent_path());
        std::filesystem::copy_file(ShippedResources() / tuning, resources.Path() / tuning);
    }
};

} // namespace TestSupport
