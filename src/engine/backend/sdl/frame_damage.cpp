/*
 * Collects damaged rectangles, merging each new one with those it reaches before storing it, so
 * that the stored ones do not touch each other.
 */
#include "engine/backend/sdl/frame_damage.h"

namespace engine::sdl {

bool Touching(const SDL_Rect& a, const SDL_Rect& b) {
    // The comparisons include equality, so a rectangle ending at x = 10 touches one starting
    // there.
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

void FrameDamage::Add(const SDL_Rect& rect) {
    if (rect.w <= 0 || rect.h <= 0) return;
    SDL_Rect joined = rect;
    // Joining can make the grown rectangle reach others: keep going until none touches.
    for (bool grew = true; grew;) {
        grew = false;
        for (auto it = rects_.begin(); it != rects_.end(); ++it) {
            if (!Touching(*it, joined)) continue;
            SDL_UnionRect(&*it, &joined, &joined);
            rects_.erase(it);
            grew = true;
            // The erase invalidated the iterator, so the scan starts over with the grown
            // rectangle.
            break;
        }
    }
    rects_.push_back(joined);
    if (static_cast<int>(rects_.size()) <= kMostRectangles) return;
    SDL_Rect all = rects_.front();
    for (const SDL_Rect& each : rects_) SDL_UnionRect(&all, &each, &all);
    rects_ = {all};
}

}  // namespace engine::sdl
