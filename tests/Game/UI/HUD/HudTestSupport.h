#pragma once

#include <memory>
#include <string>

#include "Engine/Reactive/ReactiveProperty.h"
#include "Game/Global/Translator.h"
#include "Game/UI/HUD/HudTypes.h"
#include "../Elements/ElementsTestSupport.h"

namespace TestSupport {

// The elements' harness that also knows the HUD's views.
template <class Base>
class HudHarness : public ElementsHarness<Base> {
protected:
    void SetUp() override
    {
        ElementsHarness<Base>::SetUp();
        Game::HUD::HudTypes::Register(this->runtime->Types());
        // The texts come from the HUD's own small table; the sprites stay the elements' fixture.
        const ScopedResourcesRoot texts(std::filesystem::path(HM_TEST_FIXTURES_DIR) / "hud");
        Game::Translator::Singleton().Init("EN");
    }

    static std::shared_ptr<Engine::ReactiveProperty<bool>> Flag(bool value)
    {
        return std::make_shared<Engine::ReactiveProperty<bool>>(value);
    }
    static bool Active(Engine::Component& owner, const char* path) { return Part(owner, path).ActiveSelf(); }
    using ElementsHarness<Base>::Part;
};

using HudTest = HudHarness<::testing::Test>;
using ModelHudTest = HudHarness<ModelTest>;

} // namespace TestSupport
