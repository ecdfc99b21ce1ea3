#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Objects/Ref.h"

namespace Engine {

class RectTransform;

// The values of a RectTransform that a layout component sets itself, so that nobody else should.
enum class DrivenProperty : std::uint32_t {
    None = 0,
    AnchoredPositionX = 1u << 0,
    AnchoredPositionY = 1u << 1,
    AnchorMinX = 1u << 2,
    AnchorMinY = 1u << 3,
    AnchorMaxX = 1u << 4,
    AnchorMaxY = 1u << 5,
    SizeDeltaX = 1u << 6,
    SizeDeltaY = 1u << 7,
    PivotX = 1u << 8,
    PivotY = 1u << 9,
};
constexpr DrivenProperty operator|(DrivenProperty a, DrivenProperty b)
{
    return static_cast<DrivenProperty>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr DrivenProperty operator&(DrivenProperty a, DrivenProperty b)
{
    return static_cast<DrivenProperty>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr bool Any(DrivenProperty p)
{
    return p != DrivenProperty::None;
}

// The record one driver keeps of what it drives: each entry marks the properties on the rectangle, `Clear`
// takes every mark of this record off again (when the driver is disabled, or before it drives anew).
class DrivenProperties {
public:
    DrivenProperties() = default;
    DrivenProperties(const DrivenProperties&) = delete;
    DrivenProperties& operator=(const DrivenProperties&) = delete;
    ~DrivenProperties() { Clear(); }

    void Add(RectTransform& rect, DrivenProperty properties);
    void Clear();
    bool Empty() const { return entries.empty(); }

private:
    std::vector<Ref<RectTransform>> entries;
};

} // namespace Engine
