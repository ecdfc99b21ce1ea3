#include "Game/Global/LangText.h"

#include "Game/Global/Translator.h"

namespace Game {

void LangText::Start()
{
    SetText(Translator::Singleton().Translate(langKind));
}

void LangText::SetLangKind(std::string key)
{
    langKind = std::move(key);
    SetText(Translator::Singleton().Translate(langKind));
}

Engine::Component* LangText::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<LangText>();
    CopyTextTo(*copy);
    copy->langKind = langKind;
    copy->oldText = oldText;
    return copy;
}

} // namespace Game
