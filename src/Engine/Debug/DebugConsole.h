#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Debug/LogObservers.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"

namespace Engine {

class Scene;
class Text;

// The newest records of the log, kept for a console on the screen. While enabled it observes the log (records of
// its own thread); disabled, it holds no subscription and collects nothing. Holds at most `Capacity` records and
// drops the oldest first.
class DebugConsoleRecords {
public:
    static constexpr std::size_t Capacity = 200;

    struct Record {
        LogType type = LogType::Log;
        std::string message;
    };

    DebugConsoleRecords() = default;
    DebugConsoleRecords(const DebugConsoleRecords&) = delete;
    DebugConsoleRecords& operator=(const DebugConsoleRecords&) = delete;

    bool IsEnabled() const { return !subscription.IsEmpty(); }
    // Enabling keeps the records held; disabling keeps them too, shown as they were.
    void SetEnabled(bool value);
    void Add(LogType type, std::string_view message);
    void Clear();

    std::size_t Count() const { return count; }
    // 0 is the oldest record held.
    const Record& At(std::size_t index) const;
    // Grows with every change, so a display knows when to write its text again.
    std::uint64_t Version() const { return version; }

    // Every record on its own line, oldest first, coloured by its type; the messages escaped so that no markup
    // in them is read.
    std::string Text() const;
    static std::string_view ColorOf(LogType type);

private:
    std::array<Record, Capacity> records;
    std::size_t first = 0;
    std::size_t count = 0;
    std::uint64_t version = 0;
    Subscription subscription;
};

// The console on the screen: the records in a label drawn over everything else. The records are collected
// whether the console is shown or not, as long as they are enabled.
class DebugConsole final : public Component {
public:
    // An inactive console object of its own overlay canvas (sorted above every other canvas), collecting.
    static DebugConsole& Build(Scene& scene);

    DebugConsoleRecords& Records() { return records; }
    bool IsEnabled() const { return records.IsEnabled(); }
    void SetEnabled(bool value) { records.SetEnabled(value); }
    void Show();
    void Hide();
    bool IsShown() const;

    void Bind(Ref<Engine::Text> label) { this->label = std::move(label); }

protected:
    void LateUpdate() override;
    void OnDestroy() override { records.SetEnabled(false); }

private:
    DebugConsoleRecords records;
    Ref<Engine::Text> label;
    std::uint64_t shownVersion = ~std::uint64_t{0};
};

} // namespace Engine
