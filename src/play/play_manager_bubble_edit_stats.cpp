// What the level-testing menu shows of the running level.

#include <optional>
#include <string>

#include "board/game_state.h"
#include "board/play_manager.h"
#include "frame/helper.h"
#include "frame/text_form.h"

std::optional<std::string> PlayManager::GetLevelStatsForBubbleEdit() const {
    if (!Helper::GetIsBubbleEditMode() || GS == nullptr) return std::nullopt;
    // Frames are counted at the play rate; fpsFactor turns them into nominal 60-fps frames.
    const int playSeconds = static_cast<int>(fpsFactor() * static_cast<float>(GS->frameCounter) / 60.0f);
    return "<smallcaps>Play Time: " + Helper::GetFormattedTimeRemaining(playSeconds, "Finished", true) +
           "</smallcaps>\n<smallcaps>Spins Used: " + TextForm(GS->spinsused) + "</smallcaps>";
}
