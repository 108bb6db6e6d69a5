#pragma once

#include <functional>
#include <map>
#include <vector>

namespace Cellblock {

/// A dictionary of the configuration, authored as a JSON object whose keys are texts or enumerator names, or as the two
/// lists `keyData` and `valueData`, which is how it is also written.
template <class Key, class Value>
class SerializedDictionary final : public std::map<Key, Value, std::less<>> {
public:
    std::vector<Key> keyData;
    std::vector<Value> valueData;

    /// Fills the dictionary from the two lists, pairing them by index. A key listed twice keeps its last value; a key
    /// without a value, or a value without a key, is left out.
    void OnAfterDeserialize() {
        this->clear();
        for (std::size_t index = 0; index < keyData.size() && index < valueData.size(); ++index)
            (*this)[keyData[index]] = valueData[index];
    }
    /// Fills the two lists from the dictionary, in its order.
    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : *this) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }

    /// The value under the key, or null.
    const Value* Find(const Key& i_Key) const {
        const auto entry = this->find(i_Key);
        return entry == this->end() ? nullptr : &entry->second;
    }

    /// The value under the key, else the one under the fallback key, which must be there.
    const Value& GetOr(const Key& i_Key, const Key& i_FallbackKey) const {
        const Value* value = Find(i_Key);
        return value ? *value : this->at(i_FallbackKey);
    }
};

} // namespace Cellblock
