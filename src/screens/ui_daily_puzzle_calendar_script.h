#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "progress/daily_puzzle_progress.h"

// The calendar face on the daily puzzle button: today's day and month, the
// markers of the seasonal and butterfly events running unclaimed, and once
// today's puzzle was played a cover over the month with the countdown to
// tomorrow instead. Twice a second it reads the store again.
class UIDailyPuzzleCalendarScript : public engine::Component {
  public:
    engine::Text* day = nullptr;
    engine::Text* month = nullptr;
    engine::GameObject* checkmark = nullptr;
    engine::GameObject* counter = nullptr;
    engine::Text* counterText = nullptr;
    engine::GameObject* monthDeactivated = nullptr;
    engine::GameObject* seasonalEventStamp = nullptr;
    engine::GameObject* butterflyEventSymbol = nullptr;

    int frame = 0;
    // The current month's record, none when the clock went back.
    const progress_records::DailyPuzzleProgress* dailyPuzzleProgress = nullptr;

    const progress_records::DailyPuzzleProgress* GetDailyPuzzleProgress() const { return dailyPuzzleProgress; }
    void UpdateCalendar();
    // Reads the store and shows what it says; the frame step does this twice a second.
    void Refresh();

    static bool IsPlayedToday(const progress_records::DailyPuzzleProgress& record);

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    bool started_ = false;
};
