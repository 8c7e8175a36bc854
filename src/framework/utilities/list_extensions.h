/*
 * Picks, removes and shuffles vector elements at random, and finds the element with the lowest or
 * highest key. The random operations share one index helper; a pick with exclusions first copies
 * the allowed elements and then draws from that copy. Both key searches run through one loop and
 * differ only in the comparison they hand it.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <functional>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/math/random.h"

/// Every operation that needs an element throws for a list that has none.
namespace OvridGame::Utilities::Extensions {
inline namespace ListExtensions {

namespace Detail {

template <class T>
int RandomIndex(const std::vector<T>& list, int first = 0) {
    return Platform::Random::Range(first, static_cast<int>(list.size()));
}

/// A total order: not-a-number lies below every number.
template <class Key>
bool IsBelow(const Key& a, const Key& b) {
    if constexpr (std::floating_point<Key>) {
        // Plain `<` is false both ways for not-a-number, so one in first place could never be
        // beaten; two of them count as equal.
        if (std::isnan(a)) return !std::isnan(b);
    }
    return a < b;
}

template <class Sequence, class GetKey, class Beats>
std::ranges::range_value_t<Sequence> Best(const Sequence& sequence, GetKey& getKey, Beats beats) {
    // Holds an iterator, so that only the winning element is copied, on return.
    auto best = std::ranges::begin(sequence);
    if (best == std::ranges::end(sequence)) throw std::logic_error("The sequence has no elements");
    auto bestKey = std::invoke(getKey, *best);
    for (auto at = std::next(best); at != std::ranges::end(sequence); ++at) {
        auto key = std::invoke(getKey, *at);
        if (!beats(key, bestKey)) continue;
        best = at;
        bestKey = std::move(key);
    }
    return *best;
}

}  // namespace Detail

/// The elements that are not excluded, in their order.
template <class T>
std::vector<T> CollectAllowedElements(const std::vector<T>& list, const std::vector<T>& excludedElements) {
    if (list.empty()) throw std::out_of_range("Cannot collect from an empty list");
    std::vector<T> allowed;
    for (const T& element : list) {
        if (std::ranges::count(excludedElements, element) == 0) allowed.push_back(element);
    }
    // Empty when everything is excluded; a random pick from it then throws.
    return allowed;
}

template <class T>
T RandomElement(const std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("Cannot get a random element from an empty list");
    return list[Detail::RandomIndex(list)];
}

template <class T>
T RandomElement(const std::vector<T>& list, const std::vector<T>& excludedElements) {
    // An empty list skips the collecting, so that the error speaks of the random pick.
    return RandomElement(list.empty() ? list : CollectAllowedElements(list, excludedElements));
}

template <class T, std::convertible_to<T>... Excluded>
requires(sizeof...(Excluded) > 0) T
    RandomElement(const std::vector<T>& list, const Excluded&... excludeElements) {
    // Converts each value explicitly, because the braces alone would refuse a narrowing one, such
    // as an int variable among floats.
    return RandomElement(list, std::vector<T>{T(excludeElements)...});
}

template <class T>
T RemoveRandomElement(std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("Cannot remove a random element from an empty list");
    const auto at = list.begin() + Detail::RandomIndex(list);
    // Moved out before the erase destroys its slot; the others keep their order.
    T element = std::move(*at);
    list.erase(at);
    return element;
}

template <class T>
void Shuffle(std::vector<T>& list) {
    // Each position swaps with itself or a later one, so of three elements only indexes 0 and 1
    // take a turn.
    for (int i = 0; i + 1 < std::ssize(list); ++i) {
        std::iter_swap(list.begin() + i, list.begin() + Detail::RandomIndex(list, i));
    }
}

/// `key` is asked once for each element; of equal keys the earliest wins.
template <std::ranges::forward_range Sequence, class GetKey>
auto MinElement(const Sequence& sequence, GetKey key) {
    return Detail::Best(sequence, key, [](const auto& a, const auto& b) { return Detail::IsBelow(a, b); });
}

template <std::ranges::forward_range Sequence, class GetKey>
auto MaxElement(const Sequence& sequence, GetKey key) {
    // Swapping the arguments, rather than negating the result, leaves ties with the earliest
    // element.
    return Detail::Best(sequence, key, [](const auto& a, const auto& b) { return Detail::IsBelow(b, a); });
}

}  // namespace ListExtensions
}  // namespace OvridGame::Utilities::Extensions
