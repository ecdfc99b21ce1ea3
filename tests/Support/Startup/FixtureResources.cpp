#include <cstdlib>

#include <gtest/gtest.h>

#include "Engine/Resources/Resources.h"

namespace {

// Test binaries read the test fixtures' resources, not the shipped ones, whether CTest starts them (and names the
// folder in HM_RESOURCES_DIR) or someone runs them by hand; a folder named in HM_RESOURCES_DIR still wins.
class FixtureResources final : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (const char* env = std::getenv("HM_RESOURCES_DIR"); env && *env) return;
        Engine::Resources::SetRoot(std::filesystem::path(HM_TEST_FIXTURES_DIR) / "resources");
    }
};

[[maybe_unused]] ::testing::Environment* const registered = ::testing::AddGlobalTestEnvironment(new FixtureResources());

} // namespace
