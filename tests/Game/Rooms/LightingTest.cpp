/*
 * Drives the floor shadows, the fog and the directional light through a small runtime and compares
 * what they leave behind: texture sizes, recorded copies, log entries, render settings and object
 * positions. The shared fixture builds a camera object with the shadow component on it, and the
 * tests call Init themselves, since the texture chain does not exist before that. Copies are read
 * back as plain strings from a draw list, so their order can be checked without drawing. The
 * parameterised tests take their expected values from case tables. The fog tests read the global
 * render settings, and the room entry test wires up a camera rig to supply the pivot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/World/WorldSystem.h"
#include "Game/Rooms/Lighting/DirectionLightController.h"
#include "Game/Rooms/Lighting/FogStateController.h"
#include "Game/Rooms/Lighting/ShadowsFloorCamera.h"
#include "Game/Rooms/Lighting/ShadowsFloorSystem.h"
#include "Engine/Reactive/Subject.h"
#include "Game/Camera/Rig/CameraController.h"
#include "Game/Camera/Rig/CameraControllerSingleton.h"
#include "Game/Camera/States/CameraStateData.h"
#include "Engine/Objects/Transform.h"
#include "Engine/UI/RawImage.h"
#include "Support/EngineTestSupport.h"
#include "Support/ResourcesSupport.h"
#include "Support/LogCapture.h"
#include "Support/ParamNames.h"

namespace TestSupport {
namespace {

using Game::Rooms::FogStateController;
using Game::Rooms::ShadowsFloorCamera;

class LightingTest : public RuntimeTest {
protected:
    // The singletons container is emptied before the first object is created, so nothing
    // registered by an earlier test is found here. The camera component goes on before the shadow
    // component, which is therefore added to an object that already has its camera.
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Game::ObjectSingletonsContainer::ClearAll();
        Engine::GameObject* object = Engine::GameObject::Create("ShadowsCamera");
        object->AddComponent<Engine::Camera>();
        shadows = object->AddComponent<ShadowsFloorCamera>();
    }
    // Undoes the setup in reverse: the container is emptied first, while the runtime is still up,
    // and the base class closes last.
    void TearDown() override
    {
        Game::ObjectSingletonsContainer::ClearAll();
        RuntimeTest::TearDown();
    }

    // Runs one image pass of the shadow component against a fresh draw list and turns each
    // recorded command into "from -> to". The names "image" and "target" are made up here, so the
    // closing copy is easy to tell from the copies inside the chain. The list is new on each call,
    // so commands from an earlier call do not mix in.
    std::vector<std::string> Copies()
    {
        Engine::DrawList list;
        Engine::TextureCopies copies(list);
        shadows->OnRenderImage(copies, "image", "target");
        std::vector<std::string> out;
        for (const auto& command : list.Commands()) out.push_back(command.copyFrom + " -> " + command.copyTo);
        return out;
    }

    // Belongs to the object created in SetUp; the tests use it but do not delete it.
    ShadowsFloorCamera* shadows = nullptr;
    // The shipped content: the markers, room templates, shader list and fog states the game loads.
    ScopedResourcesRoot shipped{ShippedResources()};
};

// One requested samples count with the texture widths it must give, largest first. The warned flag
// says whether Init must complain about the count.
struct ChainCase {
    const char* name;
    int samplesCount;
    std::vector<int> sizes;
    bool warned;
};

class ShadowChainTest : public LightingTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(ShadowChainTest, TheChainHalvesFrom512AndCopiesDownThenUpThenTheImage)
{
    // Capturing starts before Init, because the warning about the count is logged inside that
    // call.
    LogCapture log;
    shadows->Init(GetParam().samplesCount);
    ASSERT_TRUE(shadows->Inited());
    std::vector<int> sizes;
    for (const auto& texture : shadows->RenderTextures()) {
        EXPECT_EQ(texture->Width(), texture->Height());
        sizes.push_back(texture->Width());
    }
    EXPECT_EQ(sizes, GetParam().sizes);
    EXPECT_EQ(log.Contains(Engine::LogType::Warning, "samplesCount="), GetParam().warned);
    EXPECT_EQ(shadows->RenderTexture()->Name(), "Orig RenderTexture (ShadowsFloor)");
    EXPECT_EQ(shadows->Camera()->TargetTexture(), shadows->RenderTexture());
    EXPECT_EQ(shadows->Camera()->ReplacementShader(), "Tarnwick/ShadowsFloorCamera");
    const std::vector<std::string> copies = Copies();
    // A chain of n textures needs n - 1 copies down, n - 1 back up and one for the image. Sizes
    // 512, 256 and 128 give 2 * 2 + 1 = 5; a single 512 texture gives just the image copy.
    ASSERT_EQ(copies.size(), 2 * (sizes.size() - 1) + 1);
    EXPECT_EQ(copies.back(), "image -> target");
}

// Counts outside the range are clamped with a warning, not rejected. With -1 the chain is the same
// as with 0, and with 12 it stops at width 1, which is nine halvings of 512 and so ten textures.
INSTANTIATE_TEST_SUITE_P(
    Counts, ShadowChainTest,
    ::testing::Values(ChainCase{"none", 0, {512}, false}, ChainCase{"two", 2, {512, 256, 128}, false},
                      ChainCase{"below the range", -1, {512}, true},
                      ChainCase{"above the range", 12, {512, 256, 128, 64, 32, 16, 8, 4, 2, 1}, true}),
    NamedCase{});

// The mode is a plain int and not the enum, so a case can pass a value the enum does not expect,
// such as 7.
struct ShaderCase {
    const char* name;
    bool debugDevice;
    int mode;
    const char* data;
    const char* shader;
    const char* error;
};

class ShadowShaderTest : public LightingTest, public ::testing::WithParamInterface<ShaderCase> {};

TEST_P(ShadowShaderTest, TheShaderComesFromTheDebugSettingsOnDebugDevicesOnly)
{
    LogCapture log;
    const ShaderCase& c = GetParam();
    const Game::ShadowsFloorInfo info{static_cast<Game::ShadowsFloorInfo::ShaderMode>(c.mode), c.data};
    EXPECT_EQ(ShadowsFloorCamera::ChooseShader(c.debugDevice, info), c.shader);
    // A case that names an error must find it in the log; a case without one demands that no error
    // at all was logged, so a new stray error fails it too.
    if (*c.error)
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, c.error));
    else
        EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
}

constexpr const char* DefaultShader = "Tarnwick/ShadowsFloorCamera";

// The first two cases carry a usable shader name that must be ignored: once because the device is
// no debug device, once because mode 0 asks for the default. Mode 1 takes the data as a name.
// Modes 2 and 7 both log an error and fall back to the default shader.
INSTANTIATE_TEST_SUITE_P(Modes, ShadowShaderTest,
                         ::testing::Values(ShaderCase{"not a debug device", false, 1, "Unlit/Color", DefaultShader, ""},
                                           ShaderCase{"default", true, 0, "Unlit/Color", DefaultShader, ""},
                                           ShaderCase{"by name", true, 1, "Unlit/Color", "Unlit/Color", ""},
                                           ShaderCase{"unknown name", true, 1, "Nope/Nothing", "", ""},
                                           ShaderCase{"code is never compiled", true, 2, "Shader \"X\" {}",
                                                      DefaultShader, "shader's code was refused"},
                                           ShaderCase{"unexpected mode", true, 7, "", DefaultShader,
                                                      "Unexpected shaderMode=7, try use default..."}),
                         NamedCase{});

// Two halvings give widths 512, 256 and 128. The copies run 512 to 256 to 128 and back through 256
// to 512, where the 512 texture appears under its own name instead of its size.
TEST_F(LightingTest, TwoHalvingsCopyDownUpAndThenTheImage)
{
    shadows->Init(2);
    const std::vector<std::string> expected{"Orig RenderTexture (ShadowsFloor) -> ShadowsFloor 256",
                                            "ShadowsFloor 256 -> ShadowsFloor 128",
                                            "ShadowsFloor 128 -> ShadowsFloor 256",
                                            "ShadowsFloor 256 -> Orig RenderTexture (ShadowsFloor)", "image -> target"};
    EXPECT_EQ(Copies(), expected);
}

// Before Init even the closing image copy is left out, so the pass records nothing whatever.
TEST_F(LightingTest, NothingIsCopiedBeforeInit)
{
    EXPECT_TRUE(Copies().empty());
}

TEST_F(LightingTest, ANewInitReleasesTheOldTextures)
{
    shadows->Init(1);
    const auto old = shadows->RenderTexture();
    // Created by hand, so that the later false from IsCreated proves a release and not merely a
    // texture that had never been created.
    old->Create();
    shadows->Init(1);
    EXPECT_FALSE(old->IsCreated());
    EXPECT_NE(shadows->RenderTexture(), old);
}

TEST_F(LightingTest, TheShadowSystemShowsItsTextureAndFollowsThePivotOnTheFloor)
{
    Engine::GameObject* object = Engine::GameObject::Create("ShadowsFloor");
    // The object stays inactive while the camera, the image and the count are filled in, so the
    // system does not start with half of its fields set. Activating it and running a frame then
    // builds the chain: one halving gives two textures, 512 and 256.
    object->SetActive(false);
    auto* system = object->AddComponent<Game::Rooms::ShadowsFloorSystem>();
    system->camera = shadows;
    system->rawImage = Engine::GameObject::Create("Image", object->GetTransform())->AddComponent<Engine::RawImage>();
    system->samplesCount = 1;
    object->SetActive(true);
    Frame();
    EXPECT_EQ(shadows->RenderTextures().size(), 2u);
    EXPECT_EQ(system->rawImage->Texture(), "Orig RenderTexture (ShadowsFloor)");

    Engine::Transform& pivot = Engine::GameObject::Create("Pivot")->GetTransform();
    pivot.SetPosition({20, 3, -5});
    system->RefreshPosition(&pivot);
    // The pivot's x and z are taken over, while its height of 3 is dropped and the shadows stay at
    // 0.
    EXPECT_EQ(object->GetTransform().Position(), (Engine::Vector3{20, 0, -5}));
}

TEST_F(LightingTest, EachRoomEntryMovesTheShadowsUnderTheRigsPivotWhileEnabled)
{
    Engine::Transform& pivot = Engine::GameObject::Create("Pivot")->GetTransform();
    Engine::GameObject* rig = Engine::GameObject::Create("Rig");
    // The rig is kept inactive until Configure has handed it the states, the pivot and the camera.
    rig->SetActive(false);
    auto* controller = rig->AddComponent<Game::Camera::CameraController>();
    rig->AddComponent<Game::Camera::CameraControllerSingleton>();
    Game::Camera::CameraController::Settings settings;
    const auto state = std::make_shared<Game::Camera::CameraStateData>(
        60.0f, Game::Camera::TransformBaseData({0, 10, -10}, {30, 0, 0}, {1, 1, 1}),
        Game::Camera::TransformBaseData({}, {}, {1, 1, 1}));
    settings.stateDataBank = std::make_shared<Game::Camera::CameraStateDataBank>(state, state, state);
    settings.cameraPivot = &pivot;
    settings.cameraMain = shadows->GetGameObject().GetComponent<Engine::Camera>();
    controller->Configure(settings);
    rig->SetActive(true);
    (void)Game::Camera::CameraControllerSingleton::Component();

    auto* system = Engine::GameObject::Create("ShadowsFloor")->AddComponent<Game::Rooms::ShadowsFloorSystem>();
    Engine::Subject<bool> entries;
    system->FollowRoomEntries(entries.AsObservable());
    pivot.SetPosition({20, 3, -5});
    entries.OnNext(true);
    EXPECT_EQ(system->GetTransform().Position(), (Engine::Vector3{20, 0, -5}));

    // An entry that arrives while the system is disabled must leave the shadows at the old place.
    // After enabling, the next entry moves them to {1, 0, 1}. That entry carries false and still
    // counts, so the entry itself matters and not its value.
    system->SetEnabled(false);
    pivot.SetPosition({1, 1, 1});
    entries.OnNext(false);
    EXPECT_EQ(system->GetTransform().Position(), (Engine::Vector3{20, 0, -5}));
    system->SetEnabled(true);
    entries.OnNext(false);
    EXPECT_EQ(system->GetTransform().Position(), (Engine::Vector3{1, 0, 1}));
}

// A linear fog with fixed values. The density is filled in as well, which lets a test notice
// whether the whole state was applied again.
class FogState final : public Game::IFogStateData {
public:
    Engine::Color32 Color() const override { return {255, 0, 0, 255}; }
    Engine::FogMode Mode() const override { return Engine::FogMode::Linear; }
    float LinearStart() const override { return 5; }
    float LinearEnd() const override { return 40; }
    float Density() const override { return 0.3f; }
};

TEST_F(LightingTest, TheFogComesBackWithItsLastStateAndStaysOffWithoutOne)
{
    FogStateController& fog = FogStateController::Singleton();
    fog.SetFogState(std::make_shared<FogState>());
    EXPECT_TRUE(Engine::RenderSettings::Fog());
    EXPECT_EQ(Engine::RenderSettings::GetFogMode(), Engine::FogMode::Linear);
    EXPECT_FLOAT_EQ(Engine::RenderSettings::FogColor().r, 1.0f);
    EXPECT_FLOAT_EQ(Engine::RenderSettings::FogEndDistance(), 40.0f);

    fog.SetFogActive(false);
    EXPECT_FALSE(Engine::RenderSettings::Fog());
    // The density is spoiled while the fog is off. Finding 0.3 again afterwards shows that
    // switching on reapplies the stored state and does not just flip the fog flag.
    Engine::RenderSettings::SetFogDensity(0.9f);
    fog.SetFogActive(true);
    EXPECT_TRUE(Engine::RenderSettings::Fog());
    EXPECT_FLOAT_EQ(Engine::RenderSettings::FogDensity(), 0.3f);

    // A null state forgets the stored one, so the following request to switch on has nothing to
    // show and the fog stays off.
    fog.SetFogState(nullptr);
    fog.SetFogActive(true);
    EXPECT_FALSE(Engine::RenderSettings::Fog());
}

TEST_F(LightingTest, ANamedFogStateIsAppliedAndAMissingOneSwitchesTheFogOff)
{
    FogStateController& fog = FogStateController::Singleton();
    fog.ApplyFogState("city1");
    ASSERT_NE(fog.CurrentFogState(), nullptr);
    EXPECT_TRUE(Engine::RenderSettings::Fog());
    EXPECT_EQ(Engine::RenderSettings::GetFogMode(), Engine::FogMode::Linear);
    EXPECT_FLOAT_EQ(Engine::RenderSettings::FogEndDistance(), 60.0f);

    LogCapture log;
    // A missing name does not keep the fog of city1: the error gives the path that was tried, the
    // current state becomes null and the fog goes off.
    fog.ApplyFogState("nowhere");
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Not found fog state FogStates/nowhere"));
    EXPECT_FALSE(Engine::RenderSettings::Fog());
    EXPECT_EQ(fog.CurrentFogState(), nullptr);
}

TEST_F(LightingTest, TheDirectionalLightSwitchesItsObject)
{
    auto* controller = Engine::GameObject::Create("Lights")->AddComponent<Game::Rooms::DirectionLightController>();
    // Called before a light is assigned, which the controller has to tolerate.
    controller->SetActive(false);
    Engine::GameObject* light = Engine::GameObject::Create("Directional Light");
    controller->directionLight = light;
    controller->SetActive(false);
    EXPECT_FALSE(light->ActiveSelf());
    controller->SetActive(true);
    EXPECT_TRUE(light->ActiveSelf());
}

} // namespace
} // namespace TestSupport
