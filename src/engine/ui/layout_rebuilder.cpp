#include "engine/ui/layout_rebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/layout_source.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

struct Node {
    RectTransform* rect = nullptr;
    std::vector<LayoutSource*> sources;
    std::vector<LayoutController*> controllers;  // own-size controllers first
};

void Collect(Transform& transform, std::vector<Node>& nodes) {
    GameObject* object = transform.gameObject();
    if (!object->activeInHierarchy()) return;
    Node node;
    for (Component* component : object->GetComponents<Component>()) {
        if (auto* rect = dynamic_cast<RectTransform*>(component)) node.rect = rect;
        if (!component->enabled()) continue;
        if (auto* source = dynamic_cast<LayoutSource*>(component)) node.sources.push_back(source);
        if (auto* controller = dynamic_cast<LayoutController*>(component)) node.controllers.push_back(controller);
    }
    std::stable_partition(node.controllers.begin(), node.controllers.end(),
                          [](const LayoutController* c) { return c->controlsOwnSize(); });
    if (node.rect != nullptr) nodes.push_back(std::move(node));
    for (Transform* child : transform.children()) Collect(*child, nodes);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (root == nullptr) return;
    std::vector<Node> nodes;
    Collect(*root->transform(), nodes);
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
            for (LayoutSource* source : node->sources) source->CalculateLayoutInput(axis);
        }
        for (Node& node : nodes) {
            for (LayoutController* controller : node.controllers) controller->SetLayout(axis);
        }
    }
    for (const Node& node : nodes) node.rect->SyncTransform();
}

}  // namespace engine
