/*
 * Walks a subtree once, depth first, and records each active object that has a rectangle together
 * with its enabled layout components. A second pass then links every node to the children that
 * take part in its layout. From the end of construction until destruction the instance is
 * reachable through a file-wide pointer, and Find answers from it. Instances may nest: each
 * remembers the one active before it, so they must be destroyed in the reverse order of their
 * construction.
 */
#include "engine/ui/layout_nodes.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_source.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

LayoutNodes* active = nullptr;

}  // namespace

LayoutNodes::LayoutNodes(Transform& root) : outer_(active) {
    if (root.gameObject()->activeInHierarchy()) Collect(root);
    for (LayoutNode& node : nodes_) {
        for (const Transform* child : node.rect->transform()->children()) {
            const auto found = index_.find(child);
            // A child has no entry when it is inactive or carries no rectangle.
            if (found == index_.end()) continue;
            const LayoutNode& childNode = nodes_[found->second];
            if (!childNode.ignoreLayout) node.layoutChildren.push_back(childNode.rect);
        }
    }
    // Set last, so a Find made during gathering still sees the outer instance, not half-filled
    // nodes.
    active = this;
}

LayoutNodes::~LayoutNodes() { active = outer_; }

// Below the root, activeSelf suffices: an inactive parent is never entered.
void LayoutNodes::Collect(Transform& transform) {
    LayoutNode node;
    transform.gameObject()->ForEachComponent<Component>([&node](Component* component) {
        if (auto* rect = ComponentCast<RectTransform>(component)) {
            node.rect = rect;
            return;
        }
        // The rectangle is taken before this test, so its own enabled flag does not matter.
        if (!component->enabled()) return;
        if (auto* element = ComponentCast<LayoutElement>(component); element != nullptr && element->ignoreLayout()) {
            node.ignoreLayout = true;
        }
        if (auto* source = ComponentCast<LayoutSource>(component)) node.sources.push_back(source);
        if (auto* controller = ComponentCast<LayoutController>(component)) node.controllers.push_back(controller);
    });
    // The stable form keeps component order within both groups.
    std::stable_partition(node.controllers.begin(), node.controllers.end(),
                          [](const LayoutController* c) { return c->controlsOwnSize(); });
    if (node.rect != nullptr) {
        // The size before the push is the new node's position; positions stay valid when the
        // vector grows, pointers would not.
        index_.emplace(&transform, nodes_.size());
        nodes_.push_back(std::move(node));
    }
    for (Transform* child : transform.children()) {
        if (child->gameObject()->activeSelf()) Collect(*child);
    }
}

const LayoutNode* LayoutNodes::Find(const Transform* transform) {
    if (active == nullptr) return nullptr;
    const auto found = active->index_.find(transform);
    return found == active->index_.end() ? nullptr : &active->nodes_[found->second];
}

}  // namespace engine
