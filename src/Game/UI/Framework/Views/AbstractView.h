#pragma once

#include <functional>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "Game/UI/Framework/Views/AbstractViewBase.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

// A view of one model. The model is a fixed value handed in, or a getter asked again at every refresh (the
// view's own default model when none is given). A value-type model is copied in and handed out as copies; a
// model held by `std::shared_ptr` is shared, so a refresh shows that object's current state.
template <class TModel>
class AbstractView : public AbstractViewBase, public virtual IAbstractModelView<TModel> {
public:
    using AbstractViewBase::Display;
    using AbstractViewBase::Hide;

    class ModelContainer {
    public:
        explicit ModelContainer(TModel model) : model(std::move(model)) {}
        explicit ModelContainer(std::function<TModel()> customModelGetter)
            : model(), customModelGetter(std::move(customModelGetter))
        {
            if (!this->customModelGetter) throw ArgumentNullException("customModelGetter");
        }

        const TModel& ActualModel()
        {
            if (customModelGetter) model = customModelGetter();
            return model;
        }

    private:
        TModel model;
        std::function<TModel()> customModelGetter;
    };

    void Display(TModel model) override
    {
        modelContainer.emplace(std::move(model));
        Display(true);
    }

    void Refresh(TModel model) override
    {
        modelContainer.emplace(std::move(model));
        Refresh();
    }

    void Refresh() override
    {
        TryCallInitialization(false);
        if (!modelContainer) {
            if (!IsDefaultModelSupported()) {
                ViewLogger().LogError(fmt::format(
                    "Cannot Refresh, stop, because no model and default model not supported, \n this:{0}", ToString()));
                return;
            }
            // Made once and kept, so later refreshes allocate nothing here.
            if (!defaultModelGetter) defaultModelGetter.emplace([this] { return DefaultModel(); });
            modelContainer.emplace(*defaultModelGetter);
        }
        currentModel = modelContainer->ActualModel();
        InternalRefresh();
        CountRefresh();
    }

    void UnsetModel() override { modelContainer.reset(); }
    bool ModelContainerHasValue() const { return modelContainer.has_value(); }
    const TModel& CurrentModel() const override { return currentModel; }

protected:
    virtual bool IsDefaultModelSupported() const = 0;
    // Asked for only when `IsDefaultModelSupported()` says so: a view that needs a model given has nothing to write.
    virtual TModel DefaultModel() const
    {
        throw NotSupportedException(fmt::format("{0} has no default model", ToString()));
    }

    std::optional<ModelContainer> modelContainer;

private:
    TModel currentModel{};
    std::optional<std::function<TModel()>> defaultModelGetter;
};

} // namespace Game
