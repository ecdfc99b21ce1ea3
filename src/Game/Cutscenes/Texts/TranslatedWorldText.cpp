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
    // The translator shows a missing key as a visible placeholder, which is what an authoring slip should look like.
    if (auto* text = GetComponent<Engine::WorldText>()) text->SetText(Translator::Singleton().Translate(key));
}

Engine::Component* TranslatedWorldText::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<TranslatedWorldText>();
    copy->key = key;
    return copy;
}

} // namespace Game::Cutscenes
