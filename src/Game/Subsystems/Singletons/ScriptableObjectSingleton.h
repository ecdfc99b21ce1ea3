#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "Engine/Resources/ScriptableObject.h"
#include "Game/Utils/Logger.h"
#include "Game/Utils/TypeName.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

template <class T>
class IScriptableObjectSingletonItem {
public:
    virtual ~IScriptableObjectSingletonItem() = default;
    virtual std::vector<std::shared_ptr<T>> GetSuitableObjects() = 0;
    virtual void OnInitialize() = 0;
};

// A settings asset reached through `Singleton`, found in the resources on first access. Not registered
// for the soft restart: settings assets survive it.
template <class T>
class ScriptableObjectSingleton : public Engine::ScriptableObject, public IScriptableObjectSingletonItem<T> {
public:
    static T& Singleton()
    {
        if (!_singleton) {
            T templateObject;
            auto found = templateObject.GetSuitableObjects();
            if (found.empty() || !found.front()) {
                Logger::Create("ScriptableObjectSingleton")
                    .LogError("Not found object for singleton, template:" + templateObject.ToString());
                throw KeyNotFoundException("Not found object for singleton " + SimpleTypeName<T>());
            }
            found.front()->OnInitialize();
            _singleton = std::move(found.front());
        }
        return *_singleton;
    }

    std::string ToString() const override { return Name() + " (" + SimpleTypeName<T>() + ")"; }

protected:
    // Every asset in the folder named by the simple type name twice ("GameConfig/GameConfig").
    std::vector<std::shared_ptr<T>> LoadFromResourcesByClassName()
    {
        const std::string name = SimpleTypeName<T>();
        return Engine::ScriptableObject::LoadAll<T>(name + "/" + name);
    }

private:
    static inline std::shared_ptr<T> _singleton;
};

} // namespace Game
