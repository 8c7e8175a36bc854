#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/prelude.h"
#include "platform/core/fields.h"

namespace OvridGame::Utilities::CustomSerializable {

/// A dictionary that is saved as a list of pairs, `{"list":[{"key":"a","value":1}]}`. A loaded list may
/// hold keys that are repeated or null (an empty optional or asset reference): those entries are kept
/// for someone to mend, but answer no query.
template <class TKey, class TValue>
class GenericDictionary {
public:
    struct KeyValuePair {
        TKey key{};
        TValue value{};

        bool operator==(const KeyValuePair&) const = default;

        friend constexpr auto FieldsOf(const KeyValuePair&) {
            return std::tuple(Field{"key", &KeyValuePair::key}, Field{"value", &KeyValuePair::value});
        }
    };

    /// What is saved, in order of insertion. Call `OnAfterDeserialize` after changing it directly.
    std::vector<KeyValuePair> list;
    bool keyCollision = false;  ///< The last load met a repeated or null key.

    /// Throws for a missing key.
    const TValue& operator[](const TKey& key) const { return _dict.at(key); }

    /// Replaces the key's entry in place, or adds one.
    void Set(const TKey& key, const TValue& value) {
        if (!ContainsKey(key)) return Add(key, value);
        _dict[key] = value;
        list[_indexByKey[key]] = {key, value};
    }

    /// Throws for a key that is null or present.
    void Add(const TKey& key, const TValue& value) {
        if (!Enter(key, value, list.size()))
            throw std::invalid_argument("The key is null or already present");
        list.push_back({key, value});
    }
    void Add(const KeyValuePair& pair) { Add(pair.key, pair.value); }

    /// Takes the key's repeated entries out of the list too, or the next load would bring one back.
    bool Remove(TKey key) {
        if (_dict.erase(key) == 0) return false;
        _indexByKey.erase(key);
        for (std::size_t index = list.size(); index-- > 0;) {
            if (!SameKey(list[index].key, key)) continue;
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
            UpdateIndexes(index);
        }
        return true;
    }
    bool Remove(const KeyValuePair& pair) { return Contains(pair) && Remove(pair.key); }

    void Clear() {
        _dict.clear();
        list.clear();
        _indexByKey.clear();
    }

    bool ContainsKey(const TKey& key) const { return _dict.contains(key); }
    bool Contains(const KeyValuePair& pair) const { return TryGetValue(pair.key) == pair.value; }

    std::optional<TValue> TryGetValue(const TKey& key) const {
        const auto found = _dict.find(key);
        return found == _dict.end() ? std::nullopt : std::optional(found->second);
    }

    int Count() const { return static_cast<int>(_dict.size()); }

    // All in the order of the keys, not of the list.
    auto Keys() const { return Collect<TKey>(&Entry::first); }
    auto Values() const { return Collect<TValue>(&Entry::second); }
    auto begin() const { return _dict.begin(); }
    auto end() const { return _dict.end(); }

    void CopyTo(std::span<KeyValuePair> array, int arrayIndex) const {
        if (!array.data()) throw std::invalid_argument("The array cannot be null.");
        if (arrayIndex < 0)
            throw ArgumentOutOfRangeError("arrayIndex", "The starting array index cannot be negative.");
        if (std::ssize(array) - arrayIndex < Count()) {
            throw std::invalid_argument("The destination array has fewer elements than the collection.");
        }
        for (const auto& [key, value] : _dict) array[arrayIndex++] = {key, value};
    }

    /// Only a mark for the holder: the dictionary does not enforce it.
    bool IsReadOnly() const { return _isReadOnly; }
    void SetIsReadOnly(bool isReadOnly) { _isReadOnly = isReadOnly; }

    /// Every change reaches the list at once, so there is nothing to prepare.
    void OnBeforeSerialize() const {}

    /// Rebuilds the lookups from the list. The first entry of a key wins.
    void OnAfterDeserialize() {
        _dict.clear();
        _indexByKey.clear();
        keyCollision = false;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!Enter(list[i].key, list[i].value, i)) keyCollision = true;
        }
    }

    friend constexpr auto FieldsOf(const GenericDictionary&) {
        return std::tuple(Field{"list", &GenericDictionary::list});
    }

private:
    /// An asset is a key of its own, even beside another asset with the same path; keys still come in
    /// the order of their paths.
    struct ByIdentity {
        bool operator()(Ref<Asset> a, Ref<Asset> b) const {
            const Asset* first = a.Get();
            const Asset* second = b.Get();
            if (!first || !second) return !first && second;
            if (first->Path() != second->Path()) return first->Path() < second->Path();
            return std::less<const Asset*>()(first, second);
        }
    };

    using Entry = std::pair<const TKey, TValue>;
    using Order = std::conditional_t<std::is_convertible_v<TKey, Ref<Asset>>, ByIdentity, std::less<>>;

    static bool SameKey(const TKey& a, const TKey& b) { return !Order()(a, b) && !Order()(b, a); }

    bool Enter(const TKey& key, const TValue& value, std::size_t index) {
        if constexpr (requires { *key; }) {
            if (!key) return false;
        }
        return _dict.emplace(key, value).second && _indexByKey.emplace(key, index).second;
    }

    /// Goes by the index and not by the list, whose colliding entries have no index of their own.
    void UpdateIndexes(std::size_t removedIndex) {
        for (auto& [key, index] : _indexByKey) {
            if (index > removedIndex) --index;
        }
    }

    template <class T>
    std::vector<T> Collect(auto member) const {
        std::vector<T> parts;
        parts.reserve(_dict.size());
        for (const Entry& entry : _dict) parts.push_back(entry.*member);
        return parts;
    }

    std::map<TKey, std::size_t, Order> _indexByKey;
    std::map<TKey, TValue, Order> _dict;
    bool _isReadOnly = false;
};

}  // namespace OvridGame::Utilities::CustomSerializable
