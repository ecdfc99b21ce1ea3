/*
 * Builds camera rigs and hex boards from JSON descriptions and checks that good settings reach the
 * components and bad ones fail with the name of the setting at fault. The fixture registers the
 * camera component types with the runtime, and Build turns a JSON string into a live object. Rig
 * and bank supply the common text, so each test spells out only the settings it cares about.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Game/Camera/CameraComponentTypes.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Rig/CameraController.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

class CameraComponentTypesTest : public RuntimeTest {
protected:
    // The base SetUp comes first because it provides the runtime whose type registry is filled
    // here. Registration has to precede Build, as the descriptions refer to components by type
    // name.
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Game::Camera::CameraComponentTypes::Register(runtime->Types());
    }

    // The template is stored before it is instantiated, so it outlives the returned object and is
    // kept even when Instantiate throws.
    Engine::GameObject& Build(const std::string& json)
    {
        auto made = std::make_shared<Engine::ObjectTemplate>(
            "test", Engine::ObjectDescription::Parse(nlohmann::json::parse(json)));
        templates.push_back(made);
        return made->Instantiate();
    }

    // The argument is pasted between the braces of the settings object, so it must be a bare list
    // of members without braces of its own. The literal after it closes settings, component,
    // component list and root in turn.
    static std::string Rig(const std::string& settings)
    {
        return R"({"name": "Rig", "children": [{"name": "Pivot", "children": [
            {"name": "Eye", "components": [{"type": "Camera"}]}]}],
            "components": [{"type": "CameraController", "settings": {)" +
               settings + "}}]}";
    }

    // Has no comma at either end, so it goes first and whatever follows it must start with one.
    // The three fields of view differ, which lets a test tell from the camera which state was
    // applied.
    static constexpr const char* bank = R"("stateDataBank": {
        "default": {"fieldOfView": 50, "base": {"position": [0, 9, -8], "rotation": [45, 0, 0], "scale": [1, 1, 1]},
                    "pivot": {"position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1]}},
        "battle": {"fieldOfView": 40, "base": {"position": [0, 7, -6], "rotation": [45, 0, 0], "scale": [1, 1, 1]},
                   "pivot": {"position": [0, 0, 0], "rotation": [0, 30, 0], "scale": [1, 1, 1]}},
        "global": {"fieldOfView": 60, "base": {"position": [0, 15, -5], "rotation": [70, 0, 0], "scale": [1, 1, 1]},
                   "pivot": {"position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1]}}})";

    std::vector<std::shared_ptr<Engine::ObjectTemplate>> templates;
};

TEST_F(CameraComponentTypesTest, ARigReadFromItsDescriptionSnapsToItsDefaultState)
{
    Engine::GameObject& rig = Build(Rig(std::string(bank) + R"(, "cameraPivot": {"ref": "Pivot"},
        "cameraMain": {"ref": "Pivot/Eye", "component": "Camera"}, "rotationType": "FingerScreen",
        "maxRotation": 0.2)"));
    auto* controller = rig.GetComponent<Game::Camera::CameraController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->GetRotationType(), Game::Camera::RotationType::FingerScreen);
    EXPECT_FLOAT_EQ(controller->GetSettings().maxRotation, 0.2f);
    // 50 is the field of view of the default state; battle would give 40 and global 60.
    EXPECT_FLOAT_EQ(controller->CameraMain()->FieldOfView(), 50.0f);
}

TEST_F(CameraComponentTypesTest, BrokenRigsAndBoardsFailNamingThePlace)
{
    struct Case {
        std::string json;
        std::string place;
    };
    // Each entry is wrong in one respect only: a missing bank, pivot or camera, an unknown
    // rotation type, a zero size or a negative row count. That way the name in the failure can
    // come only from that mistake.
    const std::vector<Case> cases{
        {Rig(R"("cameraPivot": {"ref": "Pivot"}, "cameraMain": {"ref": "Pivot/Eye", "component": "Camera"})"),
         "stateDataBank"},
        {Rig(std::string(bank) + R"(, "cameraMain": {"ref": "Pivot/Eye", "component": "Camera"})"), "cameraPivot"},
        {Rig(std::string(bank) + R"(, "cameraPivot": {"ref": "Pivot"})"), "cameraMain"},
        {Rig(std::string(bank) + R"(, "cameraPivot": {"ref": "Pivot"},
            "cameraMain": {"ref": "Pivot/Eye", "component": "Camera"}, "rotationType": "Sideways")"),
         "rotationType"},
        {R"({"name": "Board", "components": [{"type": "HexGrid", "settings": {"hexSize": 0, "rows": 7, "columns": 7}}]})",
         "HexSize"},
        {R"({"name": "Board", "components": [{"type": "HexGrid", "settings": {"hexSize": 1, "rows": -1, "columns": 7}}]})",
         "Rows"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(FailsNaming([&] { Build(c.json); }, c.place)) << "the failure names " << c.place;
}

} // namespace
} // namespace TestSupport
