/*
 * Supplies the views, dialogs and runtime fixture with which tests observe the view protocol.
 * JournalingView wraps a view base, calls through to it and writes the hooks and events into a
 * journal as "tag.what", so a test can compare the order of calls across several views. The
 * concrete views add a model policy on top, and the dialogs add settable stack properties and a
 * controllable back-key answer. DialogRuntimeTest creates such dialogs inactive under one
 * container and clears the singletons around the test.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <span>

#include "Engine/Reactive/Event.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "Game/UIBase/SimpleInfoWindow/SimpleInfoWindow.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Framework/Dialogs/AbstractDialog.h"
#include "Game/UI/Framework/Views/AbstractView.h"
#include "Support/EngineTestSupport.h"

namespace TestSupport {

using Game::AbstractViewBase;
using Game::IAbstractView;
using Game::ViewEvent;

// A small record copied by value.
struct Score {
    int value = 0;
};

// Writes every hook and event of the protocol into a journal, subscribes to `source` at each refresh.
template <class Base>
class JournalingView : public Base {
public:
    // Subscribes during construction, so events raised later in the view's life reach the journal.
    // The parameter `tag` is moved from here, and Note reads the member of the same name. The
    // journal is held by pointer and must outlive the view.
    JournalingView(Journal& journal, std::string tag) : journal(&journal), tag(std::move(tag))
    {
        Watch(this->Started(), "Started");
        Watch(this->Enabled(), "Enabled");
        Watch(this->Disabled(), "Disabled");
        Watch(this->Destroyed(), "Destroyed");
        Watch(this->Displaying(), "Displaying");
        Watch(this->Displayed(), "Displayed");
        Watch(this->Hiding(), "Hiding");
        Watch(this->Hided(), "Hided");
    }

    // Optional event to listen to while displayed; null means that a refresh subscribes to
    // nothing.
    Engine::Event<>* source = nullptr;
    int stops = 0;
    int sourceCalls = 0;
    std::vector<IAbstractView*> children;
    // Returned as it is by GetInvalidDisplayError; empty means the display is valid.
    std::optional<AbstractViewBase::InvalidDisplayError> invalidDisplayError;

    using Base::CurDisplayRefreshCount;
    using Base::IsCurDisplayFirstRefresh;

protected:
    void Note(const std::string& what) { journal->push_back(tag + "." + what); }

    std::span<IAbstractView* const> NearestChilds() const override
    {
        // An empty list falls back to the children the base finds. Otherwise the span points into
        // the vector, so changing `children` while the span is in use would leave it dangling.
        return children.empty() ? Base::NearestChilds() : std::span<IAbstractView* const>(children);
    }
    void StopExecutableInternal() override
    {
        Base::StopExecutableInternal();
        // Counted rather than journaled, so stops do not show up in the expected order of calls.
        ++stops;
    }
    void StartInternal() override
    {
        Base::StartInternal();
        Note("StartInternal");
    }
    void OnEnableInternal() override
    {
        Base::OnEnableInternal();
        Note("OnEnableInternal");
    }
    void OnDisableInternal() override
    {
        Base::OnDisableInternal();
        Note("OnDisableInternal");
    }
    void OnDestroyInternal() override
    {
        // Noted before the base runs, unlike most hooks here, so whatever the base raises while
        // destroying comes after this entry. OnInitialization does the same.
        Note("OnDestroyInternal");
        Base::OnDestroyInternal();
    }
    void OnInitialization(bool fromCreation) override
    {
        Note(fromCreation ? "OnInitialization(true)" : "OnInitialization(false)");
        Base::OnInitialization(fromCreation);
    }
    std::optional<AbstractViewBase::InvalidDisplayError> GetInvalidDisplayError() const override
    {
        return invalidDisplayError;
    }
    void InternalRefresh() override
    {
        Base::InternalRefresh();
        Note(IsCurDisplayFirstRefresh() ? "InternalRefresh(first)" : "InternalRefresh");
        if (source)
            this->currentDisplayDisposables.Add(source->Subscribe([this] {
                ++sourceCalls;
                Note("source");
            }));
    }
    void PreDisplay() override
    {
        Base::PreDisplay();
        Note("PreDisplay");
    }
    void PostDisplay(bool refresh) override
    {
        Base::PostDisplay(refresh);
        Note(refresh ? "PostDisplay(true)" : "PostDisplay(false)");
    }
    void PreHide() override
    {
        Base::PreHide();
        Note("PreHide");
    }
    void PostHide() override
    {
        Base::PostHide();
        Note("PostHide");
    }

private:
    void Watch(ViewEvent& event, std::string name)
    {
        // The handler captures this view and reads its tag when the event fires, so the view must
        // stay at its address while subscribed.
        subscriptions.push_back(event.Subscribe([this, name](IAbstractView&) { Note(name); }));
    }

    Journal* journal;
    std::string tag;
    std::vector<Engine::Subscription> subscriptions;
};

// A view of a shared model with a default model of its own when `defaultModel` is set.
class SharedModelView final : public JournalingView<Game::AbstractView<std::shared_ptr<Score>>> {
public:
    using JournalingView::JournalingView;
    std::shared_ptr<Score> defaultModel;
    int defaultReads = 0;

protected:
    // Setting or clearing `defaultModel` switches the support on or off, even between two
    // displays.
    bool IsDefaultModelSupported() const override { return defaultModel != nullptr; }
    std::shared_ptr<Score> DefaultModel() const override
    {
        // The hook is const, so the counter is reached through a cast; this is defined only while
        // the view object itself is not const.
        ++const_cast<SharedModelView*>(this)->defaultReads;
        return defaultModel;
    }
};

class ValueModelView final : public JournalingView<Game::AbstractView<Score>> {
public:
    using JournalingView::JournalingView;

protected:
    bool IsDefaultModelSupported() const override { return false; }
    // Throws so that a base which reads the default although support is denied gets noticed.
    Score DefaultModel() const override { throw Game::NotSupportedException("DefaultModel"); }
};

// A message box that stays on screen until its close is pressed.
class InfoWindow final : public Game::SimpleInfoWindow::IBackend {
public:
    void Show(std::shared_ptr<const Game::SimpleInfoWindow::Model> model) override
    {
        // Only records the model; `shown` is left alone and stays under the test's control until a
        // close clears it.
        models.push_back(std::move(model));
    }
    bool IsShown() const override { return shown; }
    void CloseButton_Clicked() override
    {
        ++closes;
        shown = false;
    }
    std::vector<std::shared_ptr<const Game::SimpleInfoWindow::Model>> models;
    bool shown = false;
    int closes = 0;
};

// A dialog over a model of its own whose back-key hook answers at once, or waits for `answer` when set.
template <class Base>
class AnsweringDialog : public JournalingView<Base> {
public:
    using JournalingView<Base>::JournalingView;
    bool overlayable = false;
    std::shared_ptr<Engine::TaskCompletionSource<bool>> answer;

    bool IsOverlayable() const override { return overlayable; }
    Engine::Task<bool> HandleClickOnCommonBackButton() override
    {
        // Without a source the task is already completed with true. With one, the caller waits
        // until the test completes it, which lets a test act while the back key is pending.
        if (!answer) return Engine::Task<bool>::FromResult(true);
        return answer->GetTask();
    }

protected:
    bool IsDefaultModelSupported() const override { return true; }
    std::shared_ptr<Score> DefaultModel() const override { return model; }

private:
    // One instance for the dialog's whole life, so repeated reads of the default model give the
    // same pointer.
    std::shared_ptr<Score> model = std::make_shared<Score>();
};

// A dialog whose stack properties a test sets.
class TestDialog final : public AnsweringDialog<Game::AbstractDialog<std::shared_ptr<Score>>> {
public:
    using AnsweringDialog::AnsweringDialog;
    bool hideAnim = false;
    bool ignoreMinimize = false;
    bool disableWorld = false;

    bool HasShowAnim() const override { return false; }
    bool HasHideAnim() const override { return hideAnim; }
    bool IsIgnoreMinimize() const override { return ignoreMinimize; }
    bool IsDisableWorldRenderers() const override { return disableWorld; }
};

// A runtime with a container of dialogs; every singleton is cleared before and after.
class DialogRuntimeTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        // Cleared before the container is made, so nothing left by an earlier test is picked up.
        Game::ObjectSingletonsContainer::ClearAll();
        container = Engine::GameObject::Create("Dialogs");
    }
    void TearDown() override
    {
        // Runs before the base tears the runtime down, so the singletons go while the runtime
        // still exists.
        Game::ObjectSingletonsContainer::ClearAll();
        RuntimeTest::TearDown();
    }

    TestDialog& MakeDialog(const std::string& tag)
    {
        auto* object = Engine::GameObject::Create(tag, container->GetTransform());
        // Switched off before the component is added, so the dialog begins on an inactive object.
        // The tag names both the object and its journal entries.
        object->SetActive(false);
        return *object->AddComponent<TestDialog>(journal, tag);
    }

    Engine::GameObject* container = nullptr;
};

} // namespace TestSupport
