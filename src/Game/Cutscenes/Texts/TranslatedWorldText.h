#pragma once

#include <string>

#include "Engine/Objects/Component.h"
#include "Engine/Reactive/Subscription.h"

namespace Game::Cutscenes {

// Gives the world text on its object the language table's text of `key` when it wakes, and again whenever a
// language is loaded, so authored content names a key instead of carrying words of one language.
class TranslatedWorldText final : public Engine::Component {
public:
    const std::string& Key() const { return key; }
    void SetKey(std::string value);

protected:
    void Awake() override;
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    void Apply() const;

    std::string key;
    Engine::Subscription languageLoaded;
};

} // namespace Game::Cutscenes
