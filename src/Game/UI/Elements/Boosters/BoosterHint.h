#pragma once

#include <string>

#include "Engine/Objects/Ref.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Framework/Hints/AbstractItemHint.h"
#include "Game/UI/Framework/Hints/ItemHintsContainer.h"

class PBoosterInfo;

namespace Game::Elements {

struct BoosterHintCustomArgs {
    std::string Kind;
};

// The item hint of a booster kind: its name, how many cards and keys it holds, and its card kinds with their
// chances, likeliest first.
class BoosterHint final : public AbstractItemHint<BoosterHintCustomArgs>, public IKindItemHint {
public:
    using CustomArgs = BoosterHintCustomArgs;

    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Text> cardsCountText;
    Engine::Ref<Engine::Text> cardsText;

    void DisplayKind(const Engine::RectTransform& rt, std::string_view kind, bool flipX, bool flipY, float widthFactor,
                     float heightFactor) override
    {
        Display(rt, CustomArgs{std::string(kind)}, flipX, flipY, widthFactor, heightFactor);
    }

    // The header and one line per item with its chance in whole percent (truncated).
    static std::string GetInfoStr(const PBoosterInfo& boosterInfo);

    // Builds the hint beside the simple one in `container` and hands it over.
    static BoosterHint& Build(ItemHintsContainer& container);

protected:
    void RefreshCustom(const CustomArgs& customArgs) override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;
};

} // namespace Game::Elements
