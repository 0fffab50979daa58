#pragma once

#include <memory>

struct PopupDetails;

// The treasure quest's and star race's popups beside their status: the
// "How it works" explanations and the quest's way into the next level.
namespace TimedChallengeEventPopups {

// Opens "How it works" for the quest (or the race); closing it shows the
// status popup it came from again.
void ShowHowItWorks(bool treasureQuest, std::shared_ptr<PopupDetails> cameFrom);

// "Play" for the next level, only when that level lies in an available world.
void AddTreasureQuestPlay(PopupDetails& details);

}  // namespace TimedChallengeEventPopups
