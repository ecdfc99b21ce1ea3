#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"

namespace TestSupport {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

// Sets or clears an environment variable for its lifetime.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value);
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv();

private:
    std::string name;
    std::optional<std::string> previous;
};

std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, const std::string& content);

using Journal = std::vector<std::string>;

// Writes every callback it gets to a journal as "<tag>.<Callback>".
class Recorder : public Engine::Component {
public:
    Recorder(Journal& journal, std::string tag) : journal(&journal), tag(std::move(tag)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }

    const std::string& Tag() const { return tag; }

private:
    void Note(const char* callback) { journal->push_back(tag + "." + callback); }

    Journal* journal;
    std::string tag;
};

// One runtime per test, with its own data folder and the headless backend stepped by hand.
class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override { MakeRuntime(); }
    void TearDown() override { runtime.reset(); }

    // A new runtime in place of the one there (its objects are destroyed first).
    void MakeRuntime(Engine::RuntimeSettings settings = {})
    {
        runtime.reset();
        if (settings.dataPath.empty()) settings.dataPath = folder.Path() / "data";
        runtime = std::make_unique<Engine::Runtime>(std::move(settings));
    }

    Engine::HeadlessBackend& Frames() { return static_cast<Engine::HeadlessBackend&>(runtime->GetBackend()); }
    void Frame(float delta = 0.02f) { Frames().Step(delta); }

    Recorder* AddRecorder(Engine::GameObject& object, std::string tag)
    {
        return object.AddComponent<Recorder>(journal, std::move(tag));
    }
    // The journal since the last call.
    Journal TakeJournal() { return std::exchange(journal, {}); }

    TempFolder folder;
    std::unique_ptr<Engine::Runtime> runtime;
    Journal journal;
};

} // namespace TestSupport
