#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"

namespace Game::QuestViews {

// The views a refresh shows under one parent, kept from the last refresh where they fit their place: a refresh
// that made them all anew made thousands of objects each time. Views that fit no place leave the parent at once,
// so whatever counts its children sees only the ones shown; views made are put in their place.
template <class TView>
class ReusedChildren {
public:
    using Fits = std::function<bool(const TView& view, std::size_t index)>;
    using Make = std::function<TView*(Engine::Transform& parent, std::size_t index)>;

    // The views for places 0 .. count - 1, in sibling order; a place `make` left empty holds none.
    static std::vector<TView*> Take(Engine::Transform& parent, std::size_t count, const Fits& fits, const Make& make)
    {
        std::vector<TView*> kept;
        for (std::size_t i = 0; i < parent.ChildCount(); ++i)
            if (auto* view = parent.GetChild(i)->GetGameObject().template GetComponent<TView>()) kept.push_back(view);
        std::vector<bool> used(kept.size(), false);
        std::vector<TView*> views;
        views.reserve(count);
        for (std::size_t index = 0; index < count; ++index) {
            TView* view = nullptr;
            for (std::size_t k = 0; k < kept.size() && !view; ++k)
                if (!used[k] && (!fits || fits(*kept[k], index))) {
                    used[k] = true;
                    view = kept[k];
                }
            if (!view && make) view = make(parent, index);
            views.push_back(view);
        }
        for (std::size_t k = 0; k < kept.size(); ++k)
            if (!used[k]) Release(kept[k]->GetGameObject());
        std::size_t sibling = 0;
        for (TView* view : views)
            if (view) view->GetGameObject().GetTransform().SetSiblingIndex(sibling++);
        return views;
    }

private:
    static void Release(Engine::GameObject& object)
    {
        object.GetTransform().SetParent(nullptr, false);
        Engine::Object::Destroy(&object);
    }
};

} // namespace Game::QuestViews
