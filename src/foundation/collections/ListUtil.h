#pragma once
#include <algorithm>
#include <any>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "foundation/collections/DictionaryAccess.h"
#include "foundation/collections/EnumUtility.h"
#include "foundation/maths/MathUtil.h"
#include "foundation/collections/OrderedDict.h"
#include "foundation/formatting/StringConvert.h"
#include "platform/Random.h"

// List and dictionary utilities with the shared weighted random pick. A "dictionary" is any
// container of (key, value) pairs enumerated in its own order: App::OrderedDict (insertion
// order), a vector of pairs, or a standard map. The weighted picks give each entry its slice
// of the running total in that order. Draws come from the global generator.
class ListUtil {
public:
    template <class D> using KeyOf = DictionaryAccess::KeyOf<D>;
    template <class D> using ValueOf = DictionaryAccess::ValueOf<D>;

    // A key chosen in proportion to its weight: d in 0..sum (a caller's random value mapped by
    // RandomFromRange, else the draw over [0, sum + 1)), then the first key whose running total
    // reaches d. The first entry also wins d = 0; the default key for an empty dictionary.
    template <class D>
    static KeyOf<D> GetKeyFromDictionaryWithWeights(const D& weightedDict,
                                                    std::optional<std::uint32_t> randomValue = std::nullopt) {
        std::uint32_t sum = 0; // 32-bit signed arithmetic, wrapping as it would
        for (const auto& entry : weightedDict)
            sum += static_cast<std::uint32_t>(static_cast<std::int32_t>(entry.second));
        auto total = static_cast<std::int32_t>(sum);
        int d = randomValue ? MathUtil::RandomFromRange(0, total, *randomValue)
                            : platform::Random::Global().Range(0, static_cast<std::int32_t>(sum + 1u));
        std::uint32_t running = 0;
        for (const auto& entry : weightedDict) {
            running += static_cast<std::uint32_t>(static_cast<std::int32_t>(entry.second));
            if (static_cast<std::int32_t>(running) >= d) return entry.first;
        }
        return KeyOf<D>{};
    }

    // An element picked by its own GetWeight, in list order (elements or pointers to them).
    // An element present twice is the caller's error: logged, and the default comes back.
    template <class L> static std::ranges::range_value_t<L> GetRandomValueFromListWithWeights(const L& list) {
        using T = std::ranges::range_value_t<L>;
        std::vector<std::pair<T, std::int32_t>> weights;
        for (const T& e : list) {
            if constexpr (std::equality_comparable<T>) {
                for (const auto& w : weights)
                    if (w.first == e) {
                        engine::Log::Error("ListUtil.GetRandomValueFromListWithWeights: an element is listed twice");
                        return T{};
                    }
            }
            weights.emplace_back(e, WeightOf(e));
        }
        return GetKeyFromDictionaryWithWeights(weights);
    }

    // A key chosen by probabilities that sum to 1 (within 0.005): logs "Probabilies don't sum
    // up to 1." and gives the default key otherwise.
    template <class D> static KeyOf<D> GetKeyFromDictionaryWithProbability(const D& probabilityDict) {
        float sum = 0;
        for (const auto& entry : probabilityDict) sum += static_cast<float>(entry.second);
        if (std::nearbyint(static_cast<double>(sum * 100.0f)) / 100.0 != 1.0) {
            engine::Log::Error("Probabilies don't sum up to 1.");
            return KeyOf<D>{};
        }
        float r = platform::Random::Global().Range(0.0f, 1.0f);
        float running = 0;
        for (const auto& entry : probabilityDict) {
            running += static_cast<float>(entry.second);
            if (r <= running) return entry.first;
        }
        return KeyOf<D>{};
    }

    template <class L> static std::ranges::range_value_t<L> GetRandomValueFromList(const L& list) {
        if (std::ranges::empty(list)) return {};
        return list[static_cast<std::size_t>(
            platform::Random::Global().Range(0, static_cast<int>(std::ranges::size(list))))];
    }
    template <class L>
    static std::ranges::range_value_t<L> GetRandomValueFromList(const L& list, std::uint32_t randomValue) {
        if (std::ranges::empty(list)) return {};
        return list[static_cast<std::size_t>(
            MathUtil::RandomFromRange(0, static_cast<int>(std::ranges::size(list)) - 1, randomValue))];
    }
    // The array must not be empty: an empty one is logged and gives the default.
    template <class A> static std::ranges::range_value_t<A> GetRandomValueFromArray(const A& array) {
        if (std::ranges::empty(array)) {
            engine::Log::Error("ListUtil.GetRandomValueFromArray: the array is empty");
            return {};
        }
        return GetRandomValueFromList(array);
    }
    template <DescribedEnum T> static T GetRandomValueFromEnum() {
        std::vector<T> values = EnumUtility::Values<T>();
        if (values.empty()) return T{};
        return values[static_cast<std::size_t>(platform::Random::Global().Range(0, static_cast<int>(values.size())))];
    }
    template <class D> static KeyOf<D> GetRandomKeyFromDict(const D& dict) {
        auto it = RandomEntry(dict);
        return it == std::end(dict) ? KeyOf<D>{} : KeyOf<D>((*it).first);
    }
    template <class D> static ValueOf<D> GetRandomValueFromDict(const D& dict) {
        auto it = RandomEntry(dict);
        return it == std::end(dict) ? ValueOf<D>{} : ValueOf<D>((*it).second);
    }

    // In place: for i from the count down to 2, exchange position i - 1 with a draw over [0, i).
    template <class L> static L& Shuffle(L& list) {
        for (int i = static_cast<int>(std::ranges::size(list)); i >= 2; --i) {
            int j = platform::Random::Global().Range(0, i);
            using std::swap;
            swap(list[static_cast<std::size_t>(j)], list[static_cast<std::size_t>(i - 1)]);
        }
        return list;
    }

    // The earliest of equal maxima; the default key when empty or every value is the smallest int.
    template <class D> static KeyOf<D> GetKeyWithHighestIntValueFromDictionary(const D& dict) {
        return KeyWithHighest(dict, std::numeric_limits<std::int32_t>::min());
    }
    // The same from minus the largest double; a NaN value never wins.
    template <class D> static KeyOf<D> GetKeyWithHighestDoubleValueFromDictionary(const D& dict) {
        return KeyWithHighest(dict, -std::numeric_limits<double>::max());
    }
    template <class D> static KeyOf<D> GetFirstKeyFromDict(const D& dict) {
        auto it = std::begin(dict);
        return it == std::end(dict) ? KeyOf<D>{} : KeyOf<D>((*it).first);
    }
    template <class D> static ValueOf<D> GetFirstValueFromDict(const D& dict) {
        auto it = std::begin(dict);
        return it == std::end(dict) ? ValueOf<D>{} : ValueOf<D>((*it).second);
    }
    template <class D, class K> static int TryGetIntValueFromDictionary(const D& dict, const K& key) {
        const auto* v = DictionaryAccess::Find(dict, key);
        return v ? static_cast<int>(*v) : 0;
    }
    template <class D, class K> static float TryGetFloatValueFromDictionary(const D& dict, const K& key) {
        const auto* v = DictionaryAccess::Find(dict, key);
        return v ? static_cast<float>(*v) : 0.0f;
    }

    template <class D, class K, class V>
    static void AddOrUpdateDictionaryEntry(D& dictionary, const K& key, V&& value) {
        DictionaryAccess::Set(dictionary, key, std::forward<V>(value));
    }
    // Adds slave's entries to master in slave's order. Without skipDuplicates a key master
    // already has is the caller's error: logged, the combining stops there and false comes back.
    template <class D1, class D2> static bool CombineDictionaries(D1& master, const D2& slave, bool skipDuplicates) {
        for (const auto& entry : slave) {
            if (DictionaryAccess::Find(master, entry.first)) {
                if (skipDuplicates) continue;
                engine::Log::Error("ListUtil.CombineDictionaries: an item with the same key has already been added");
                return false;
            }
            DictionaryAccess::TryAdd(master, entry.first, entry.second);
        }
        return true;
    }
    template <class K> static std::vector<K> MergeArrays(const std::vector<std::vector<K>>& arrays) {
        std::vector<K> out;
        for (const auto& a : arrays) out.insert(out.end(), a.begin(), a.end());
        return out;
    }
    template <class S> static std::vector<std::ranges::range_value_t<S>> HashSetToList(const S& hashSet) {
        return std::vector<std::ranges::range_value_t<S>>(std::begin(hashSet), std::end(hashSet));
    }
    // Every (key, value) of an untyped table as K and V; nothing (and a log line) when one is
    // of another type.
    template <class K, class V, class Table>
    static std::optional<App::OrderedDict<K, V>> HashtableToDictionary(const Table& table) {
        App::OrderedDict<K, V> out;
        for (const auto& [k, v] : table) {
            const K* key = std::any_cast<K>(&k);
            const V* value = std::any_cast<V>(&v);
            if (!key || !value) {
                engine::Log::Error("ListUtil.HashtableToDictionary: an entry is not of the requested types");
                return std::nullopt;
            }
            out.add(*key, *value);
        }
        return out;
    }
    // Same count and every element of listA found in listB (multiplicity not compared).
    template <class A, class B> static bool ListContentEqualsIgnoreOrder(const A& listA, const B& listB) {
        if (std::ranges::size(listA) != std::ranges::size(listB)) return false;
        for (const auto& e : listA)
            if (std::find(std::begin(listB), std::end(listB), e) == std::end(listB)) return false;
        return true;
    }
    template <class T> static void Swap(T& lhs, T& rhs) {
        using std::swap;
        swap(lhs, rhs);
    }

    template <DescribedEnum T> static std::vector<T> GetEnumValues() { return EnumUtility::Values<T>(); }
    template <DescribedEnum T> static std::vector<T> GetEnumValuesWithException(T except) {
        std::vector<T> values = EnumUtility::Values<T>();
        std::erase(values, except);
        return values;
    }
    template <DescribedEnum T> static T GetNextCycledValueFromEnum(T currentValue) {
        std::vector<T> values = EnumUtility::Values<T>();
        if (values.empty()) return currentValue;
        auto it = std::find(values.begin(), values.end(), currentValue);
        if (it == values.end() || it + 1 == values.end()) return values.front();
        return *(it + 1);
    }
    template <DescribedEnum T> static T GetPreviousCycledValueFromEnum(T currentValue) {
        std::vector<T> values = EnumUtility::Values<T>();
        if (values.empty()) return currentValue;
        auto it = std::find(values.begin(), values.end(), currentValue);
        if (it == values.end() || it == values.begin()) return values.back();
        return *(it - 1);
    }
    template <DescribedEnum T> static T TryParseEnum(std::string_view value, T default_value) {
        return EnumUtility::TryParse<T>(value).value_or(default_value);
    }
    template <DescribedEnum T> static T TryParseEnum(const char* value, T default_value) {
        return value ? TryParseEnum(std::string_view(value), default_value) : default_value;
    }

    // The sum of the text's UTF-16 code units, in 32-bit arithmetic.
    static std::int32_t GetCharSum(std::string_view str);
    // The first character upper-cased; the whole text when it has fewer than 2 characters.
    static std::string FirstLetterToUpper(std::string_view str);

    // "key : value" then "\n" (or ", ") for every entry, the last one included.
    template <class D> static std::string DictionaryContentToString(const D& dict, bool newlineSeparator) {
        std::string out;
        for (const auto& entry : dict) {
            out += StringConvert::ToText(entry.first);
            out += " : ";
            out += StringConvert::ToText(entry.second);
            out += newlineSeparator ? "\n" : ", ";
        }
        return out;
    }
    // One debug line: "key:weight  " for every entry.
    template <class D> static void PrintDictionaryWithWeights(const D& weightedDict) {
        std::string line;
        for (const auto& entry : weightedDict)
            line += StringConvert::ToText(entry.first) + ":" + StringConvert::ToText(entry.second) + "  ";
        engine::Log::Info(line);
    }

private:
    // The entry at the draw over [0, count) in enumeration order; the end for an empty dictionary.
    template <class D> static auto RandomEntry(const D& dict) {
        auto it = std::begin(dict);
        if (std::size_t count = DictionaryAccess::Count(dict))
            std::advance(it, platform::Random::Global().Range(0, static_cast<int>(count)));
        return it;
    }
    // Walking in order, a value strictly above the best so far takes its key.
    template <class D, class V> static KeyOf<D> KeyWithHighest(const D& dict, V best) {
        KeyOf<D> key{};
        for (const auto& entry : dict)
            if (static_cast<V>(entry.second) > best) {
                best = static_cast<V>(entry.second);
                key = entry.first;
            }
        return key;
    }
    template <class T> static std::int32_t WeightOf(const T& e) {
        if constexpr (requires { e.GetWeight(); })
            return e.GetWeight();
        else
            return e->GetWeight();
    }
};
