/*
 * Writes the running and best scores as rich text with a tinted label; either text may be absent.
 */
#include "ui/ui_level_scores_script.h"

#include <string>

#include "frame/helper.h"

void UILevelScoresScript::SetScores(std::int64_t score, std::int64_t best) {
    // 99,999,999 still reads "High Score"; 100,000,000 reads "Best".
    const std::string bestLabel = best < kShortBestLabelFrom ? "High Score" : "Best";
    if (scoreText != nullptr)
        scoreText->SetText("<color=#FFFCA1>Score</color> " + Helper::GetFormattedScoreString(score));
    if (bestText != nullptr)
        bestText->SetText("<color=#FFFCA1>" + bestLabel + "</color> " + Helper::GetFormattedScoreString(best));
}
