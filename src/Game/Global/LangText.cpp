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

} // namespace Game
