/*
 * Gives UI tests a running headless game and helpers that build a tree from the top down: a canvas
 * first, then rectangles and images parented to a component that already exists. The helpers
 * return raw pointers and never delete what they create.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/device/display.h"
#include "engine/render/camera.h"
#include "engine/testing/headless_game.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// A fresh headless run with helpers to build UI trees by hand.
class UITest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the game already exists when logging to stderr
    // is switched off.
    UITest() { Log::SetStderrEnabled(false); }

    // Camera canvases share one camera, created on first request, so their plane distances can be
    // compared with each other.
    Canvas* MakeCanvas(RenderMode mode = RenderMode::ScreenSpaceOverlay, float match = 0) {
        GameObject* object = GameObject::Create("Canvas");
        object->AddComponent<CanvasScaler>()->SetMatchWidthOrHeight(match);
        Canvas* canvas = object->AddComponent<Canvas>();
        if (mode == RenderMode::ScreenSpaceCamera) {
            if (camera_ == nullptr) {
                GameObject* eye = GameObject::Create("Main Camera");
                eye->transform()->SetPosition({0, 0, -10});
                camera_ = eye->AddComponent<Camera>();
            }
            canvas->SetWorldCamera(camera_);
            canvas->SetPlaneDistance(50);
        }
        // Set last, so a canvas that needs a camera already has one when its mode changes.
        canvas->SetRenderMode(mode);
        return canvas;
    }

    static RectTransform* MakeRect(const std::string& name, Component* parent, Vec2 anchorMin, Vec2 anchorMax,
                                   Vec2 pivot, Vec2 sizeDelta, Vec2 anchoredPosition = {}) {
        GameObject* object = GameObject::Create(name, parent->transform());
        RectTransform* rect = object->AddComponent<RectTransform>();
        rect->SetAnchorMin(anchorMin);
        rect->SetAnchorMax(anchorMax);
        rect->SetPivot(pivot);
        rect->SetSizeDelta(sizeDelta);
        rect->SetAnchoredPosition(anchoredPosition);
        return rect;
    }

    // A full-size image in a rectangle, hit by pointers.
    static Image* MakeImage(const std::string& name, Component* parent, Vec2 size, Vec2 position = {}) {
        // With both anchors at the parent's centre, the size delta is the full size and the
        // position is the offset from that centre.
        RectTransform* rect = MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
        return rect->gameObject()->AddComponent<Image>();
    }

    testing::HeadlessGame game;
    // Null until something needs a camera. A derived fixture may fill it first, and MakeCanvas
    // then uses that one.
    Camera* camera_ = nullptr;
};

}  // namespace engine
