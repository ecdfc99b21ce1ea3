#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Game {

// Numeric character ids, one per call from `firstId` upward, each remembered with the kind it was given
// for. Safe for concurrent callers.
class CharacterIdRegistry {
public:
    explicit CharacterIdRegistry(std::int32_t firstId = 1) : nextId(firstId) {}
    CharacterIdRegistry(const CharacterIdRegistry&) = delete;
    CharacterIdRegistry& operator=(const CharacterIdRegistry&) = delete;

    // Fails with InvalidOperationException once the largest 32-bit id is taken: ids never wrap.
    std::int32_t GetID(std::string_view kind);
    // KeyNotFoundException for an id never handed out.
    std::string KindById(std::int32_t id) const;

private:
    mutable std::mutex mutex;
    // Past the largest id once every id is taken.
    std::int64_t nextId;
    std::unordered_map<std::int32_t, std::string> idsDebugInfo;
};

// The ids of the process's characters, from 1 upward. The soft restart does not reset them, so ids stay
// unique for the whole process. The balance simulator makes characters on its worker thread too.
class CharacterIDSProvider {
public:
    // The next id, recorded for `kind`; the same kind asked twice gets two ids.
    static std::int32_t GetID(std::string_view kind) { return Ids().GetID(kind); }
    // The kind recorded for `id`; KeyNotFoundException for an id never handed out.
    static std::string KindById(std::int32_t id) { return Ids().KindById(id); }

private:
    static CharacterIdRegistry& Ids();
};

} // namespace Game
