#pragma once

#include <string>
#include <string_view>

#include "Engine/Resources/Asset.h"

namespace Engine {

// A text among the resources loaded by address (a configuration document, a quest file).
class TextAsset final : public Asset {
public:
    static constexpr std::string_view kind = "text";

    explicit TextAsset(std::string text) : text(std::move(text)) {}

    std::string_view Kind() const override { return kind; }
    const std::string& Text() const { return text; }

private:
    std::string text;
};

} // namespace Engine
