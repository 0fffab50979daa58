/*
 * Collects the subtree's nodes, runs the source and controller passes for one axis after the
 * other, then syncs the Transforms.
 */
#include "engine/ui/layout_rebuilder.h"

#include "engine/core/transform.h"
#include "engine/ui/layout_nodes.h"
#include "engine/ui/layout_source.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (root == nullptr) return;
    // Must live through both passes, since size queries reach these nodes through
    // LayoutNodes::Find.
    LayoutNodes gathered(*root->transform());
    std::vector<LayoutNode>& nodes = gathered.nodes();
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        // Nodes are stored parents first, so walking backwards visits children before their
        // parents.
        for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
            for (LayoutSource* source : node->sources) source->CalculateLayoutInput(axis);
        }
        for (LayoutNode& node : nodes) {
            for (LayoutController* controller : node.controllers) controller->SetLayout(axis);
        }
    }
    for (const LayoutNode& node : nodes) node.rect->SyncTransform();
}

}  // namespace engine
