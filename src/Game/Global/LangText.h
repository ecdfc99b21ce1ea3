#pragma once

#include <string>
#include <utility>

#include "Engine/UI/Text.h"

namespace Game {

// A label that shows the translation of its key: once before its first frame, and again each time the key
// is set. It does not follow later changes of language.
class LangText : public Engine::Text {
public:
    const std::string& LangKind() const { return langKind; }
    void SetLangKind(std::string key);

    const std::string& OldText() const { return oldText; }
    void SetOldText(std::string value) { oldText = std::move(value); }

    // The key as a scene description gives it, before the component starts.
    std::string langKind;
    std::string oldText;

protected:
    void Start() override;
    // A copy shows the same text as a label, with the same key (views clone their labels).
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
};

} // namespace Game
