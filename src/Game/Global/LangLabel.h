#pragma once

#include <string>
#include <utility>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/UI/Text.h"

namespace Game {

// Translates the label on its own object: before the first frame it keeps the label's text in `oldText`
// and writes the translation of its key; setting the key writes again. The case of the text is kept.
class LangLabel : public Engine::Component {
public:
    const std::string& LangKind() const { return langKind; }
    void SetLangKind(std::string key);

    const std::string& OldText() const { return oldText; }
    void SetOldText(std::string value) { oldText = std::move(value); }

    std::string langKind;
    std::string oldText;

protected:
    void Start() override;

private:
    // The label on this object, found on first use and kept; null (with an error) when there is none.
    Engine::Text* TextMesh();

    Engine::Ref<Engine::Text> textMesh;
};

} // namespace Game
