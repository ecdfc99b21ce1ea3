#pragma once

#include <memory>
#include <vector>

#include "Engine/Resources/ScriptableObject.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/Subsystems/Tickable/TickableManager.h"

namespace Game {

// How every caller reaches the scheduler: the component of this holder, added on demand.
class TickableManagerSingleton final : public ComponentMonoSingleton<TickableManagerSingleton, TickableManager> {
public:
    bool IsAddComponentSupported() const override { return true; }
};

// A settings asset with its own list of group run modes.
// kept-empty: TickableManagerConfig is read by nothing: the scene's entries rule the run modes.
class TickableManagerConfig final : public Engine::ScriptableObject {
public:
    enum class GroupRunMode : int { Update = 0, FixedUpdate = 1, Manual = 2 };
    struct GroupConfig {
        int groupId = 0;
        GroupRunMode runMode = GroupRunMode::Update;
    };

    std::vector<GroupConfig> groups;

    void Deserialize(const nlohmann::json& json) override
    {
        groups.clear();
        for (const auto& entry : json.value("groups", nlohmann::json::array()))
            groups.push_back(
                {entry.at("groupId").get<int>(), static_cast<GroupRunMode>(entry.at("runMode").get<int>())});
    }
};

} // namespace Game
