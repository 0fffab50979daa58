// The queue of timed board changes: filing, the pass over the due buckets and
// the hand-over to the drop of hanging bubbles when it drains.

#include <utility>
#include <vector>

#include "board/board_feedback.h"
#include "board/board_records.h"
#include "board/bubble_component.h"
#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"

// Files a record under its due frame and halts the board until the queue has drained. Numbers
// within a bucket run from 1 without gaps, which handleDelayedEffects needs: it stops at the first
// missing number.
void PlayManager::delayEffect(int fc, const delayedEffectClass& record) {
    GS->halted = true;
    std::map<int, delayedEffectClass>& bucket = GS->delayedEffects[fc];
    bucket.emplace(static_cast<int>(bucket.size()) + 1, record);
}

void PlayManager::PerformDelayedEffect(float effectStartTimeSeconds, std::function<void()> Effect) {
    delayedEffectClass record;
    record.action = std::move(Effect);
    // Seconds become nominal frames at 60 per second before scaling, so 0.5 seconds enters as 30.
    delayEffect(GS->frameCounter + scaledFrameCount(effectStartTimeSeconds * 60), record);
}

void PlayManager::ReplaceWithBombWithDelay(float effectStartTimeSeconds, engine::GameObject* item, int bombCode,
                                           bool zoomAnimation) {
    auto* bubble = item->GetComponent<bubbleComponent>();
    if (bubble == nullptr) return;
    delayedEffectClass record;
    record.i = bubble->i;
    record.j = bubble->j;
    record.Object = item->handle();
    record.points = 0;
    record.replaceWithBomb = bombCode;
    record.useReplaceWithBombZoomAnimation = zoomAnimation;
    delayEffect(GS->frameCounter + scaledFrameCount(effectStartTimeSeconds * 60), record);
    // The bubble is marked at once although the swap comes later, so other code can already see
    // that it is due to be replaced.
    bubble->willDie = true;
    bubble->willBeReplaced = true;
}

// Returns how many buckets were waiting before the pass, not how many ran. With flush, buckets
// that are not yet due run as well.
int PlayManager::handleDelayedEffects(bool flush) {
    const int bucketsBefore = static_cast<int>(GS->delayedEffects.size());
    // Due frames in ascending order; buckets filed during the pass wait for the next one.
    std::vector<int> dueFrames;
    dueFrames.reserve(GS->delayedEffects.size());
    for (const auto& entry : GS->delayedEffects) dueFrames.push_back(entry.first);
    int lastPoints = 1;
    int pops = 0;
    bool offBoard = false;
    for (const int due : dueFrames) {
        if (!(due <= GS->frameCounter || flush)) continue;
        for (int index = 1;; ++index) {
            // The bucket is looked up again for each record, because running one may change the
            // map. A record added to this same bucket meanwhile still runs in this pass.
            const auto bucket = GS->delayedEffects.find(due);
            if (bucket == GS->delayedEffects.end()) break;
            const auto found = bucket->second.find(index);
            if (found == bucket->second.end()) break;
            // A copy, so that what the record files cannot move it under us.
            const delayedEffectClass record = found->second;
            runDelayedEffect(record, offBoard);
            // Only records with points count as pops, and a flush counts none, so it stays silent.
            // The last points seen go on to dropHangers, or 1 if there were none.
            if (record.points > 0) {
                if (!flush) pops += 1;
                lastPoints = record.points;
            }
        }
        GS->delayedEffects.erase(due);
    }
    const int bucketsAfter = static_cast<int>(GS->delayedEffects.size());
    // Hanging bubbles drop only in the pass that drains the queue, and not if a record has set
    // offBoard.
    if (bucketsAfter == 0 && bucketsBefore > 0 && !offBoard) dropHangers(lastPoints);
    if (bucketsAfter > 0) {
        GS->halted = true;
    } else if (bucketsBefore > 0) {
        GS->halted = false;
    }
    if (pops > 0) {
        BoardFeedback::Play("popEffectClip", static_cast<float>(pops));
        BoardFeedback::PopHaptic();
    }
    return bucketsBefore;
}
