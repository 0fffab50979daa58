#pragma once

// One crossing of a drifting decoration from x = -2w to x = +2w, w being
// half the width of the main camera's view.
struct AmbientDrift {
    float startX = 0;
    float duration = 0;

    // The main camera's half view width (orthographic size x aspect); 0 without a camera.
    static float HalfViewWidth();
    // A crossing that takes fullSeconds from edge to edge. The first one of a
    // decoration starts anywhere on the way (an engine draw) and keeps the
    // same speed over the shorter path.
    static AmbientDrift Plan(float halfViewWidth, float fullSeconds, bool isFirstTime);
};
