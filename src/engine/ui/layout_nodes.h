#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

class LayoutController;
class LayoutSource;
class RectTransform;
class Transform;

// What a layout rebuild gathers once about each active object with a
// rectangle, so that the many size queries of one rebuild do not look the
// components up again.
struct LayoutNode {
    RectTransform* rect = nullptr;
    std::vector<LayoutSource*> sources;          // enabled
    std::vector<LayoutController*> controllers;  // enabled, own-size controllers first
    bool ignoreLayout = false;
    std::vector<RectTransform*> layoutChildren;  // active children that take part in a layout
};

// The nodes of one subtree, parents before children.
class LayoutNodes {
public:
    explicit LayoutNodes(Transform& root);
    // Lends the nodes to queries made while it lives.
    ~LayoutNodes();
    LayoutNodes(const LayoutNodes&) = delete;
    LayoutNodes& operator=(const LayoutNodes&) = delete;

    std::vector<LayoutNode>& nodes() { return nodes_; }

    // The node of an object while some rebuild is gathering or running; null otherwise.
    static const LayoutNode* Find(const Transform* transform);

private:
    void Collect(Transform& transform);

    std::vector<LayoutNode> nodes_;
    std::unordered_map<const Transform*, std::size_t> index_;
    LayoutNodes* outer_;
};

}  // namespace engine
