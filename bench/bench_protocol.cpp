// Costs of the protocol messages at the sizes the game handles: a well-advanced player record and a full
// design dictionary, serialized and parsed, against a plain copy of the same bytes as the floor.
// Also the generic walks (equality, hash, JSON text) on the player record.

#include <cstring>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Game/Protocol/MessageEqual.h"
#include "Game/Protocol/MessageHash.h"
#include "Game/Protocol/MessageText.h"
#include "game_proto.pb.h"

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// Fills every field of a message with plausible non-default values, sub-messages to a fixed depth,
// lists and maps with a few elements: the contents of real records without writing each type by hand.
class SampleFiller {
public:
    // `listSize` is the number of elements put in each list or map, `depth` the deepest level
    // whose messages still get sub-messages. Values come from a counter that starts at 0, so the
    // same calls always produce the same contents.
    SampleFiller(int listSize, int depth) : listSize(listSize), depth(depth) {}

    void Fill(Message& message) { Fill(message, 0); }

private:
    // Walks the fields through the descriptor and sets them by reflection. The root is level 0;
    // with depth 3, sub-messages at levels 1 to 3 are filled, and those at level 3 keep only their
    // plain fields. This limit is also what ends the recursion for a type that contains itself.
    void Fill(Message& message, int level)
    {
        const auto* type = message.GetDescriptor();
        const auto* reflection = message.GetReflection();
        for (int i = 0; i < type->field_count(); ++i) {
            const FieldDescriptor* field = type->field(i);
            // One case per oneof: the first.
            if (field->real_containing_oneof() != nullptr && field->index_in_oneof() != 0) continue;
            // Map fields count as message fields here, because protobuf models a map as a list of
            // entry messages, so they are left empty at the limit too.
            if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE && level >= depth) continue;
            // Must be tested before is_repeated, which is also true for a map.
            if (field->is_map()) {
                for (int n = 0; n < listSize; ++n) {
                    Message* entry = reflection->AddMessage(&message, field);
                    // Key and value are ordinary single fields of the entry message. A message
                    // value ends up two levels below the map's owner: one step is added here and
                    // one in FillValue.
                    FillValue(*entry, entry->GetDescriptor()->map_key(), level + 1);
                    FillValue(*entry, entry->GetDescriptor()->map_value(), level + 1);
                }
            } else if (field->is_repeated()) {
                for (int n = 0; n < listSize; ++n) AddValue(message, field, level);
            } else {
                FillValue(message, field, level);
            }
        }
    }

    // Sets one single field. AddValue is its twin for lists, because reflection has separate calls
    // for the two and treats the wrong one as a fatal error. A change to the values made here
    // belongs there as well.
    void FillValue(Message& message, const FieldDescriptor* field, int level)
    {
        const auto* reflection = message.GetReflection();
        // Taken before the switch, so a message field uses up a number too, although its case does
        // not read it.
        const int v = Next();
        switch (field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            reflection->SetInt32(&message, field, v);
            break;
        case FieldDescriptor::CPPTYPE_INT64:
            // The factor makes longer varints than the int32 case: v = 2 gives 2000006, three
            // bytes, and the largest, 997, gives 997002991, five bytes. The LL makes the product
            // 64 bits wide.
            reflection->SetInt64(&message, field, v * 1000003LL);
            break;
        case FieldDescriptor::CPPTYPE_UINT32:
            reflection->SetUInt32(&message, field, static_cast<uint32_t>(v));
            break;
        case FieldDescriptor::CPPTYPE_UINT64:
            reflection->SetUInt64(&message, field, static_cast<uint64_t>(v));
            break;
        case FieldDescriptor::CPPTYPE_FLOAT:
            reflection->SetFloat(&message, field, static_cast<float>(v) * 0.25f);
            break;
        case FieldDescriptor::CPPTYPE_DOUBLE:
            reflection->SetDouble(&message, field, 1.7e9 + v);
            break;
        case FieldDescriptor::CPPTYPE_BOOL:
            reflection->SetBool(&message, field, true);
            break;
        case FieldDescriptor::CPPTYPE_ENUM: {
            const auto* values = field->enum_type();
            // Picks by position and then takes the number, since enum numbers may have gaps.
            // Position 0 can come up, for example v = 8 with 4 values, and that is the enum's
            // default.
            reflection->SetEnumValue(&message, field, values->value(v % values->value_count())->number());
            break;
        }
        case FieldDescriptor::CPPTYPE_STRING:
            reflection->SetString(&message, field, Text(v));
            break;
        case FieldDescriptor::CPPTYPE_MESSAGE:
            // MutableMessage creates the sub-message if it is unset and leaves it owned by its
            // parent.
            Fill(*reflection->MutableMessage(&message, field), level + 1);
            break;
        }
    }

    // Appends one element to a list; the caller's loop makes the `listSize` elements, each with a
    // fresh number.
    void AddValue(Message& message, const FieldDescriptor* field, int level)
    {
        const auto* reflection = message.GetReflection();
        const int v = Next();
        switch (field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            reflection->AddInt32(&message, field, v);
            break;
        case FieldDescriptor::CPPTYPE_INT64:
            reflection->AddInt64(&message, field, v * 1000003LL);
            break;
        case FieldDescriptor::CPPTYPE_UINT32:
            reflection->AddUInt32(&message, field, static_cast<uint32_t>(v));
            break;
        case FieldDescriptor::CPPTYPE_UINT64:
            reflection->AddUInt64(&message, field, static_cast<uint64_t>(v));
            break;
        case FieldDescriptor::CPPTYPE_FLOAT:
            reflection->AddFloat(&message, field, static_cast<float>(v) * 0.25f);
            break;
        case FieldDescriptor::CPPTYPE_DOUBLE:
            reflection->AddDouble(&message, field, 1.7e9 + v);
            break;
        case FieldDescriptor::CPPTYPE_BOOL:
            reflection->AddBool(&message, field, true);
            break;
        case FieldDescriptor::CPPTYPE_ENUM: {
            const auto* values = field->enum_type();
            reflection->AddEnumValue(&message, field, values->value(v % values->value_count())->number());
            break;
        }
        case FieldDescriptor::CPPTYPE_STRING:
            reflection->AddString(&message, field, Text(v));
            break;
        case FieldDescriptor::CPPTYPE_MESSAGE:
            Fill(*reflection->AddMessage(&message, field), level + 1);
            break;
        }
    }

    // Runs through 1 to 997 and starts over: the first call gives 2, the 996th 997, the 997th 1.
    // Zero never occurs, so numeric fields do not hold the default that proto3 leaves out of the
    // serialized bytes.
    int Next() { return ++counter % 997 + 1; }
    static std::string Text(int v) { return "kind_" + std::to_string(v); }

    int listSize;
    int depth;
    int counter = 0;
};

// A player well into the game: 100 pets with every slot card, 50 quests in progress.
PUser LargeUser()
{
    PUser user;
    // The general fill also puts two elements in each list, so pets and quests are cleared before
    // their own loops; otherwise there would be 102 pets.
    SampleFiller(2, 3).Fill(user);
    user.clear_pets();
    user.clear_quests();
    SampleFiller petFiller(6, 3);
    // One filler serves all pets, so its counter runs on and they differ from each other. Each pet
    // is filled as a root, which gives it the full depth below itself.
    for (int i = 0; i < 100; ++i) petFiller.Fill(*user.add_pets());
    SampleFiller questFiller(3, 4);
    for (int i = 0; i < 50; ++i) questFiller.Fill(*user.add_quests());
    return user;
}

// The design data: 500 monsters and 200 abilities next to a few of every other table.
PGameDictionary LargeDictionary()
{
    PGameDictionary dictionary;
    SampleFiller(2, 3).Fill(dictionary);
    dictionary.clear_monsters();
    dictionary.clear_fighterabilityconfigitems();
    // Shared by both tables, so the abilities continue the number sequence where the monsters
    // stopped.
    SampleFiller itemFiller(3, 3);
    for (int i = 0; i < 500; ++i) itemFiller.Fill(*dictionary.add_monsters());
    for (int i = 0; i < 200; ++i) itemFiller.Fill(*dictionary.add_fighterabilityconfigitems());
    return dictionary;
}

// Has no general definition: a benchmark for another message type needs its own specialisation.
template <class T>
const T& Sample();

template <>
const PUser& Sample<PUser>()
{
    // Built on the first call and then shared by all benchmarks of this type. They call Sample
    // before their timed loop, so the building is not measured.
    static const PUser user = LargeUser();
    return user;
}

template <>
const PGameDictionary& Sample<PGameDictionary>()
{
    static const PGameDictionary dictionary = LargeDictionary();
    return dictionary;
}

// Call it after the timed loop, when the iteration count is final. `bytes` is the size for one
// iteration: 1000 iterations of 50000 bytes are reported as 50000000.
void Count(benchmark::State& state, std::size_t bytes)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    state.counters["bytes"] = static_cast<double>(bytes);
}

template <class T>
void BM_Serialize(benchmark::State& state)
{
    const T& message = Sample<T>();
    std::string bytes;
    for (auto _ : state) {
        // Clearing keeps the string's capacity, so rounds after the first reuse the buffer. After
        // the loop it still holds the last output, whose size is reported.
        bytes.clear();
        message.SerializeToString(&bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    Count(state, bytes.size());
}

template <class T>
void BM_Parse(benchmark::State& state)
{
    const std::string bytes = Sample<T>().SerializeAsString();
    // One message is reused for all rounds. ParseFromString clears it first, so lists do not grow
    // from round to round, and memory it kept can be used again.
    T message;
    for (auto _ : state) {
        const bool ok = message.ParseFromString(bytes);
        benchmark::DoNotOptimize(ok);
    }
    Count(state, bytes.size());
}

template <class T>
void BM_Memcpy(benchmark::State& state)
{
    const std::string bytes = Sample<T>().SerializeAsString();
    std::vector<char> target(bytes.size());
    for (auto _ : state) {
        std::memcpy(target.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(target.data());
        // Makes the compiler assume the copied bytes are read, so it cannot drop the memcpy.
        benchmark::ClobberMemory();
    }
    Count(state, bytes.size());
}

void BM_EqualsUser(benchmark::State& state)
{
    // Two separate copies with equal contents: the comparison finds no early difference to stop at
    // and does not get the same object twice.
    const PUser left = Sample<PUser>();
    const PUser right = Sample<PUser>();
    for (auto _ : state) benchmark::DoNotOptimize(Game::Protocol::Equals(left, right));
    // This is the serialized size, not the size in memory, which puts the rate on the same scale
    // as BM_Serialize and BM_Parse.
    Count(state, left.ByteSizeLong());
}

void BM_HashUser(benchmark::State& state)
{
    const PUser& user = Sample<PUser>();
    for (auto _ : state) benchmark::DoNotOptimize(Game::Protocol::Hash(user));
    Count(state, user.ByteSizeLong());
}

void BM_ToStringUser(benchmark::State& state)
{
    const PUser& user = Sample<PUser>();
    // The text is a temporary, so freeing it is timed along with making it.
    for (auto _ : state) benchmark::DoNotOptimize(Game::Protocol::ToString(user));
    Count(state, user.ByteSizeLong());
}

// The opposite extreme to BM_EqualsUser: both messages are empty. With no bytes to relate the time
// to, only items are reported and Count is not used.
void BM_EqualsEmptyResponse(benchmark::State& state)
{
    const PResponse empty;
    PResponse answer;
    for (auto _ : state) benchmark::DoNotOptimize(Game::Protocol::Equals(answer, empty));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

// The memcpy floor is registered next to the two operations on the same message type, so the three
// rows can be read together.
BENCHMARK_TEMPLATE(BM_Serialize, PUser);
BENCHMARK_TEMPLATE(BM_Parse, PUser);
BENCHMARK_TEMPLATE(BM_Memcpy, PUser);
BENCHMARK_TEMPLATE(BM_Serialize, PGameDictionary);
BENCHMARK_TEMPLATE(BM_Parse, PGameDictionary);
BENCHMARK_TEMPLATE(BM_Memcpy, PGameDictionary);
BENCHMARK(BM_EqualsUser);
BENCHMARK(BM_HashUser);
BENCHMARK(BM_ToStringUser);
BENCHMARK(BM_EqualsEmptyResponse);

} // namespace

BENCHMARK_MAIN();
