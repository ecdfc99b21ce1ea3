/*
 * Writes a key's translation to a text label when the component is enabled, and again on each
 * Inited event until it is disabled.
 */
#include "Game/Global/TranslatedLabel.h"

#include "Game/Global/Translator.h"
#include "Game/Utils/Logger.h"

namespace Game {

void TranslatedLabel::OnEnable()
{
    // The callback captures `this`, so the subscription must not outlive the component; OnDisable
    // disposes it.
    initedSubscription = Translator::Singleton().Inited().Subscribe([this](Translator&) { Write(); });
    // Covers a language loaded before this subscription existed.
    Write();
}

void TranslatedLabel::OnDisable()
{
    initedSubscription.Dispose();
}

void TranslatedLabel::Refresh()
{
    Write();
}

std::string TranslatedLabel::GetTranslation(const Translator* overrideTranslator) const
{
    const Translator& translator = overrideTranslator ? *overrideTranslator : Translator::Singleton();
    return translator.Translate(translatorKey);
}

void TranslatedLabel::Write()
{
    Engine::Text* label = text.Get();
    if (!label) {
        Logger::Create<TranslatedLabel>().LogError("stop because no label to write key '" + translatorKey + "' to");
        return;
    }
    label->SetTextFixed(GetTranslation(), true);
}

} // namespace Game
