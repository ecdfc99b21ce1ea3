#pragma once

#include <map>
#include <utility>

#include <google/protobuf/map.h>
#include <google/protobuf/repeated_field.h>
#include <google/protobuf/repeated_ptr_field.h>

namespace Game {

// Replacing the content of a record's list or map field in place (such fields cannot be assigned whole).
// The new content is copied first, so the source may be the field itself or overlap it.
class ProtoUtils {
public:
    template <class T, class Range>
    static void RefillList(google::protobuf::RepeatedPtrField<T>& source, const Range& newValue)
    {
        google::protobuf::RepeatedPtrField<T> copy;
        for (const auto& item : newValue) *copy.Add() = item;
        source.Swap(&copy);
    }

    template <class T, class Range>
    static void RefillList(google::protobuf::RepeatedField<T>& source, const Range& newValue)
    {
        google::protobuf::RepeatedField<T> copy;
        for (const auto& item : newValue) copy.Add(item);
        source.Swap(&copy);
    }

    template <class K, class V, class Dictionary>
    static void Refill(google::protobuf::Map<K, V>& source, const Dictionary& newValue)
    {
        google::protobuf::Map<K, V> copy;
        for (const auto& [key, value] : newValue) copy[key] = value;
        source.swap(copy);
    }
};

} // namespace Game
