/*
 * Derives each deadline from the previous one, or from now after a stall.
 */
#include "engine/app/frame_pacer.h"

namespace engine {

FramePacer::Clock::time_point FramePacer::Next(Clock::time_point now, Clock::duration interval) {
    if (!due_ || *due_ + interval < now) due_ = now;
    *due_ += interval;
    return *due_;
}

}  // namespace engine
