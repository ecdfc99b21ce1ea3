#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Resources/Asset.h"
#include "Game/Camera/States/CameraStateData.h"

namespace Engine {
class Runtime;
}

namespace Game::Camera {

// A camera state shipped on its own, as the conversations' lines name them: a typed asset "cameraState" whose
// members are those of `CameraStateData::FromJson`.
class CameraStateAsset final : public Engine::Asset {
public:
    static constexpr std::string_view kind = "cameraState";

    explicit CameraStateAsset(std::shared_ptr<const CameraStateData> state) : state(std::move(state)) {}

    std::string_view Kind() const override { return kind; }
    const std::shared_ptr<const CameraStateData>& State() const { return state; }

    static void Register(Engine::Runtime& runtime);

private:
    std::shared_ptr<const CameraStateData> state;
};

} // namespace Game::Camera
