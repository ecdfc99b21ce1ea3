#include "Game/Global/LangLabel.h"

#include "Game/Global/Translator.h"
#include "Game/Utils/Logger.h"

namespace Game {

Engine::Text* LangLabel::TextMesh()
{
    if (!textMesh.IsAssigned()) textMesh = Engine::Ref<Engine::Text>(GetComponent<Engine::Text>());
    Engine::Text* label = textMesh.Get();
    if (!label) Logger::Create<LangLabel>().LogError("stop because no label on the object for key '" + langKind + "'");
    return label;
}

void LangLabel::Start()
{
    if (Engine::Text* label = TextMesh()) oldText = label->GetText();
    SetLangKind(langKind);
}

void LangLabel::SetLangKind(std::string key)
{
    langKind = std::move(key);
    if (Engine::Text* label = TextMesh()) label->SetText(Translator::Singleton().Translate(langKind));
}

} // namespace Game
