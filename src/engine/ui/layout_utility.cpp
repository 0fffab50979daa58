/*
 * Answers size queries by running over an object's layout sources and reducing their statements to
 * one number. The sources come from the gathered nodes when a rebuild holds the object, otherwise
 * from a fresh component lookup.
 */
#include "engine/ui/layout_utility.h"

#include <algorithm>
#include <climits>

#include "engine/core/game_object.h"
#include "engine/ui/layout_nodes.h"
#include "engine/ui/layout_source.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

template <class Visit>
void ForEachSource(const RectTransform& rect, Visit visit) {
    // Gathered sources were filtered when collected, so they need no enabled check here.
    if (const LayoutNode* node = LayoutNodes::Find(rect.transform())) {
        for (const LayoutSource* source : node->sources) visit(*source);
        return;
    }
    for (Component* component : rect.gameObject()->GetComponents<Component>()) {
        const auto* source = ComponentCast<const LayoutSource>(component);
        if (source != nullptr && component->isActiveAndEnabled()) visit(*source);
    }
}

template <class Property>
float Resolve(const RectTransform& rect, Property property) {
    // Stays 0 when no source states a value.
    float value = 0;
    int best = INT_MIN;
    ForEachSource(rect, [&](const LayoutSource& source) {
        const int priority = source.layoutPriority();
        const float stated = property(source);
        // A negative statement leaves best alone, so a high-priority source that states nothing
        // does not hide lower ones. With (priority 0, 50), (1, -1), (1, 30), (1, 40) the value
        // goes 50, 50, 30, 40.
        if (priority < best || stated < 0) return;
        value = priority > best ? stated : std::max(value, stated);
        best = priority;
    });
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, Axis axis) {
    return Resolve(rect, [axis](const LayoutSource& s) { return s.minSize(axis); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, Axis axis) {
    return std::max(GetMinSize(rect, axis),
                    Resolve(rect, [axis](const LayoutSource& s) { return s.preferredSize(axis); }));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, Axis axis) {
    return Resolve(rect, [axis](const LayoutSource& s) { return s.flexibleSize(axis); });
}

}  // namespace engine
