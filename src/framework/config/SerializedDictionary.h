#pragma once

#include <functional>
#include <map>

namespace Cellblock {

/// A dictionary of the configuration, authored as a JSON object whose keys are texts or enumerator names.
template <class Key, class Value>
class SerializedDictionary final : public std::map<Key, Value, std::less<>> {
public:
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
