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
        Engine::Detail::FramePool::Deallocate(block, block->bytes);
        block = previous;
    }
}

void* RecordArena::AllocateInNewBlock(std::size_t size)
{
    // An object larger than a block (a record with a long text holds it outside) gets a block of its own size.
    const std::size_t header = Rounded(sizeof(Block));
    const std::size_t bytes = std::max(BlockSize, header + size);
    auto* block = ::new (Engine::Detail::FramePool::Allocate(bytes)) Block{blocks, bytes};
    blocks = block;
    char* start = reinterpret_cast<char*>(block);
    next = start + header + size;
    end = start + bytes;
    used += size;
    return start + header;
}

} // namespace Game::BattleLogic::Debug::BattleLogs
