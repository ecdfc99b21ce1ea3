/*
 * Builds the band and its text as two nested objects from the settings, both left out of raycasts,
 * and hands back the text so the caller can fill it.
 */
#include "Engine/UI/CaptionBand.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace Engine {

Text& BuildCaptionBand(Transform& canvas, const CaptionBandSettings& settings)
{
    GameObject* band = GameObject::Create("StatusPanel", canvas);
    auto* bandRect = band->AddComponent<RectTransform>();
    bandRect->SetAnchorMin(settings.anchorMin);
    bandRect->SetAnchorMax(settings.anchorMax);
    // With no size of its own, the band covers exactly the span between its anchors.
    bandRect->SetSizeDelta({0.0f, 0.0f});
    auto* shade = band->AddComponent<Image>();
    shade->SetColor({0.0f, 0.0f, 0.0f, 0.55f});
    shade->SetRaycastTarget(false);

    GameObject* line = GameObject::Create("Status", band->GetTransform());
    auto* lineRect = line->AddComponent<RectTransform>();
    lineRect->SetAnchorMin({0.0f, 0.0f});
    lineRect->SetAnchorMax({1.0f, 1.0f});
    lineRect->SetOffsetMin(settings.padding);
    // Negated because the upper offset runs inward from the top right: padding {20, 10} gives
    // offsets {20, 10} and {-20, -10}.
    lineRect->SetOffsetMax({-settings.padding.x, -settings.padding.y});
    auto* text = line->AddComponent<Text>();
    text->SetFontSize(settings.fontSize);
    text->SetHorizontalAlignment(HorizontalTextAlignment::Center);
    text->SetVerticalAlignment(VerticalTextAlignment::Middle);
    text->SetWordWrapping(settings.wrap);
    text->SetRaycastTarget(false);
    return *text;
}

} // namespace Engine
