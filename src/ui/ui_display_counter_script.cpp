/*
 * Works out the text of a counter each frame and writes it to whichever text components are set. A
 * running countdown wins over the counter value, and display offsets are added only to what is
 * shown.
 */
#include "ui/ui_display_counter_script.h"

#include <charconv>

#include "engine/core/log.h"
#include "frame/helper.h"

void UIDisplayCounterScript::IncreaseTemporarily(int delta, float delay) {
    displayValueBuffer += delta;
    const engine::Handle<UIDisplayCounterScript> self = engine::HandleOf(this);
    Helper::PerformWithDelay(delay, [self, delta] {
        // Takes back just its own delta, so overlapping calls add up: 5 and 3 show as 8 until each
        // delay ends.
        if (UIDisplayCounterScript* counter = self.Get()) counter->displayValueBuffer -= delta;
    });
}

bool UIDisplayCounterScript::IsDisplayingSecondsRemaining() const {
    return SecondsRemainingWithOffset && SecondsRemainingWithOffset(secondsRemainingDisplayValueBuffer) > 0;
}

std::string UIDisplayCounterScript::CounterDisplayValue() const {
    if (!Counter) return "-";
    std::string text = Counter();
    // With no offset the text passes through unparsed and need not be a number.
    if (displayValueBuffer == 0) return text;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to parse: "1,200" stops at the comma and counts as not a number.
    if (error != std::errc() || end != text.data() + text.size()) {
        if (!reportedNotANumber_) {
            engine::Log::Error("A counter's text \"" + text + "\" is not a number; it shows as -");
            reportedNotANumber_ = true;
        }
        return "-";
    }
    return std::to_string(value + displayValueBuffer);
}

void UIDisplayCounterScript::LateUpdate() {
    std::string shown;
    const int seconds =
        SecondsRemainingWithOffset ? SecondsRemainingWithOffset(secondsRemainingDisplayValueBuffer) : 0;
    if (seconds > 0) {
        shown = Helper::GetFormattedTimeRemaining(seconds, "Finished", true);
    } else {
        shown = CounterDisplayValue();
    }
    // Written only on a change, so a steady value does not set the text every frame.
    if (counterText != nullptr && counterText->text() != shown) counterText->SetText(shown);
    if (counterTMP_Text != nullptr && counterTMP_Text->text() != shown) counterTMP_Text->SetText(shown);
}
