#include "Game/Battle/BattleLogic/Debug/RecordArena.h"

#include <algorithm>

namespace Game::BattleLogic::Debug::BattleLogs {

RecordArena::~RecordArena()
{
    for (Header* header = last; header;) {
        Header* previous = header->previous;
        header->destroy(header);
        header = previous;
    }
    for (Block* block = blocks; block;) {
        Block* previous = block->previous;
        ::operator delete(static_cast<void*>(block));
        block = previous;
    }
}

void* RecordArena::AllocateInNewBlock(std::size_t size)
{
    // An object larger than a block (a record with a long text holds it outside) gets a block of its own size.
    const std::size_t header = Rounded(sizeof(Block));
    const std::size_t bytes = std::max(BlockSize, header + size);
    auto* block = ::new (::operator new(bytes)) Block{blocks};
    blocks = block;
    char* start = reinterpret_cast<char*>(block);
    next = start + header + size;
    end = start + bytes;
    used += size;
    return start + header;
}

} // namespace Game::BattleLogic::Debug::BattleLogs
