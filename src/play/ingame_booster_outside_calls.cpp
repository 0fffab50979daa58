#include "play/ingame_booster_outside_calls.h"

#include "frame/debug_console.h"

namespace {

const char* YesNo(bool value) {
    return value ? "yes" : "no";
}

}  // namespace

void IngameBoosterOutsideCalls::ShowShopScreen(bool includeSpins, bool includeLasers, bool showCounters) {
    DebugConsole::Log(std::string("Shop screen would open (spins: ") + YesNo(includeSpins) +
                      ", lasers: " + YesNo(includeLasers) + ", counters: " + YesNo(showCounters) + ")");
}

std::string IngameBoosterOutsideCalls::GetLocalizedProductPriceString(const std::string& /*productId*/) {
    return "N/A";
}
