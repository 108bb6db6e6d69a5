/*
 * Looks up gesture records by type or by pattern, searching one list from the front. The queries
 * for several types build on the single lookup, so a repeated type yields its record and patterns
 * again. Returned record pointers point into `Gestures` and dangle once that vector reallocates.
 */
#include "framework/config/GesturesData.h"

#include "framework/util/FindFirst.h"

namespace Cellblock {

bool GesturesData::GestureData::IsHavePattern(const StrokePattern& i_Pattern) const {
    // Only ids are compared, not the strokes themselves.
    return FindFirst(Patterns, &StrokePattern::Id, i_Pattern.Id) != nullptr;
}

const GesturesData::GestureData* GesturesData::GetGesture(eGestureType i_Type) const {
    return FindFirst(Gestures, &GestureData::Type, i_Type);
}

const GesturesData::GestureData* GesturesData::GetGesture(const StrokePattern& i_Pattern) const {
    return FindFirst(Gestures, [&](const GestureData& i_Gesture) { return i_Gesture.IsHavePattern(i_Pattern); });
}

std::vector<const GesturesData::GestureData*>
GesturesData::GetGestures(const std::vector<eGestureType>& i_Types) const {
    std::vector<const GestureData*> gestures;
    for (const eGestureType type : i_Types)
        if (const GestureData* gesture = GetGesture(type)) gestures.push_back(gesture);
    return gestures;
}

std::vector<StrokePattern> GesturesData::GetPatterns(const std::vector<eGestureType>& i_Types) const {
    // If two records share a type, only the first one contributes patterns.
    std::vector<StrokePattern> patterns;
    for (const GestureData* gesture : GetGestures(i_Types))
        patterns.insert(patterns.end(), gesture->Patterns.begin(), gesture->Patterns.end());
    return patterns;
}

} // namespace Cellblock
