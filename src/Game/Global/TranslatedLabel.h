#pragma once

#include <string>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/UI/Text.h"

namespace Game {

class Translator;

// Keeps a label showing the translation of its key, first character upper case, and rewrites it whenever
// the translator loads another language while the component is enabled.
class TranslatedLabel : public Engine::Component {
public:
    // The label written to.
    Engine::Ref<Engine::Text> text;
    std::string translatorKey;

    void Refresh();
    // The key's translation by `overrideTranslator`, or by the translator singleton when none is given.
    std::string GetTranslation(const Translator* overrideTranslator = nullptr) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Write();

    Engine::Subscription initedSubscription;
};

} // namespace Game
