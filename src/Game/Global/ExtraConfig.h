#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Reactive/IObservable.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Reactive/Unit.h"
#include "Engine/Tasks/Task.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"

namespace Game {

// One device of the remote list of debug devices.
struct DeviceInfo {
    std::string UniqueId;
    std::string Comment;
};

// How the floor-shadow camera draws the floor's shadows.
struct ShadowsFloorInfo {
    enum class ShaderMode : std::int32_t { Default = 0, CustomName = 1, CustomCode = 2 };

    ShaderMode shaderMode = ShaderMode::Default;
    // A shader name or shader code, by the mode. Text only: nothing here compiles or runs it.
    std::string ShaderData;
};

// The remote document "ExtraConfig.json": {"DebugDevices": [{"UniqueId", "Comment"}...], "DebugShadowsFloorInfo":
// {"shaderMode", "ShaderData"}}.
struct ExtraConfigData {
    std::vector<DeviceInfo> DebugDevices;
    ShadowsFloorInfo DebugShadowsFloorInfo;

    // Both members are required: a document without one (or not JSON, or of the wrong shape) fails with
    // ArgumentException naming what is wrong.
    static ExtraConfigData Parse(std::string_view json);
};

// A small remote document on the static content server with a further list of debug devices and the
// floor-shadow settings. `InitData` reads it once per instance; until then (and when it cannot be read) the data
// is an empty list and the default shadows.
//
// The list comes unchecked from a static server, so in production builds it never makes a device a debug
// device. A document that cannot be read (no answer, an error status, a broken body) is logged and handled as a
// failure of the network: the data is kept and the waiters are still told, so nobody hangs on it.
class ExtraConfig final : public ObjectSingleton<ExtraConfig> {
public:
    ExtraConfig() = default;
    ~ExtraConfig() override { *alive = false; }

    // GET the document, store it, mark the instance inited, tell the debug settings whether this device is
    // listed, then call `callback` (when given) and announce it on `InitedObservable`.
    Engine::Task<> InitData(std::function<void()> callback = {});

    bool IsInited() const { return isInited; }
    // One event after each `InitData`; made on first request.
    const Engine::IObservable<Engine::Unit>& InitedObservable();
    // Some listed device's id equals this device's identifier exactly.
    bool IsDeviceInDebugList() const;
    const ShadowsFloorInfo& DebugShadowsFloorInfo() const { return data.DebugShadowsFloorInfo; }
    const ExtraConfigData& Data() const { return data; }

    // The document's address: the one set here (a test's loopback server), else GameConfig.ExtraConfigUrl.
    std::string Url() const;
    void SetUrl(std::string value) { url = std::move(value); }

    // "[ExtraConfig: IsInited=True, DebugDevices=2]"
    std::string ToString() const;

private:
    ExtraConfigData data;
    bool isInited = false;
    std::string url;
    std::unique_ptr<Engine::Subject<Engine::Unit>> initedSubject;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace Game
