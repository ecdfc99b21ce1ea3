#include "Game/Cutscenes/Texts/TranslatedWorldText.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/World/WorldText.h"
#include "Game/Global/Translator.h"

namespace Game::Cutscenes {

void TranslatedWorldText::SetKey(std::string value)
{
    key = std::move(value);
    if (IsActiveAndEnabled()) Apply();
}

void TranslatedWorldText::Awake()
{
    Apply();
    languageLoaded = Translator::Singleton().Inited().Subscribe([this](Translator&) { Apply(); });
}

void TranslatedWorldText::OnDestroy()
{
    languageLoaded.Dispose();
}

void TranslatedWorldText::Apply() const
{
    // Before a language is loaded there is nothing to show: the load applies the text (an object built earlier,
    // as the asset catalogue's check builds every template, is no error). The translator shows a missing key as
    // a visible placeholder, which is what an authoring slip should look like.
    const Translator& texts = Translator::Singleton();
    if (texts.Lang().empty()) return;
    if (auto* text = GetComponent<Engine::WorldText>()) text->SetText(texts.Translate(key));
}

Engine::Component* TranslatedWorldText::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<TranslatedWorldText>();
    copy->key = key;
    return copy;
}

} // namespace Game::Cutscenes
