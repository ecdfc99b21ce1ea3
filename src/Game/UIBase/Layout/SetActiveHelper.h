#pragma once

#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"

namespace Game {

// Switches target objects on or off after an owner object (the same state, or the opposite), so that a screen
// keeps related objects in step without code in every dialog.
class SetActiveHelper final : public Engine::Component {
public:
    enum class SetActiveMode { Unset = 0, AsScriptOwner = 1, InvertAsScriptOwner = 2 };

    class Item {
    public:
        Item() = default;
        Item(Engine::Ref<Engine::GameObject> target, SetActiveMode mode,
             Engine::Ref<Engine::GameObject> customOwner = {})
            : target(std::move(target)), setActiveMode(mode), isCustomScriptOwner(customOwner.Get() != nullptr),
              customScriptOwner(std::move(customOwner))
        {
        }
        Engine::GameObject* Target() const { return target.Get(); }
        SetActiveMode GetSetActiveMode() const { return setActiveMode; }
        bool IsCustomScriptOwner() const { return isCustomScriptOwner; }
        Engine::GameObject* CustomScriptOwner() const { return customScriptOwner.Get(); }

    private:
        friend class SetActiveHelper;
        Engine::Ref<Engine::GameObject> target;
        SetActiveMode setActiveMode = SetActiveMode::Unset;
        bool isCustomScriptOwner = false;
        Engine::Ref<Engine::GameObject> customScriptOwner;
    };

    bool AutoRefresh() const { return autoRefresh; }
    void SetAutoRefresh(bool value) { autoRefresh = value; }
    const std::vector<Item>& Items() const { return items; }
    void SetItems(std::vector<Item> value) { items = std::move(value); }

    // Applies every item in list order. An item without a mode stops the refresh there with a
    // KeyNotFoundException naming its index (the items before it are applied).
    void Refresh();

protected:
    void OnEnable() override { RefreshIfAuto(); }
    void OnDisable() override { RefreshIfAuto(); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    // Editor tools outside play mode see the result at once, whatever the setting.
    void RefreshIfAuto();

    bool autoRefresh = false;
    std::vector<Item> items;
};

} // namespace Game
