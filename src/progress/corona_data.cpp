/*
 * Fills a CoronaData from the parsed JSON of the older progress file, reading the named fields
 * first, then a pair of values for each level, then the Infinity values.
 */
#include "progress/corona_data.h"

#include <string>

namespace progress_records {

void from_json(const engine::Json& json, CoronaData& data) {
    using engine::json_detail::ReadField;
    // Comes first because each read below looks up a key, which only an object has.
    engine::json_detail::RequireObject(json);
    ReadField(json, "boosterclassificationoutcome", data.boosterclassificationoutcome);
    ReadField(json, "freeSuperSpinUsed", data.freeSuperSpinUsed);
    ReadField(json, "previoustime", data.previoustime);
    ReadField(json, "boostersused", data.boostersused);
    ReadField(json, "installtimestamp", data.installtimestamp);
    ReadField(json, "gems", data.gems);
    ReadField(json, "spins", data.spins);
    ReadField(json, "noads", data.noads);
    ReadField(json, "reviewAsked", data.reviewAsked);
    ReadField(json, "reviewAskTime", data.reviewAskTime);
    ReadField(json, "previousFail", data.previousFail);
    ReadField(json, "consentGiven", data.consentGiven);
    ReadField(json, "consentAsked", data.consentAsked);
    ReadField(json, "removeadsalreadypurchased", data.removeadsalreadypurchased);
    ReadField(json, "lastPressCPButtonTime", data.lastPressCPButtonTime);
    ReadField(json, "isMuted", data.isMuted);
    // Keys count from 1 and the arrays from 0: i = 0 reads "_1" and "_1_hiscore", i = 472 reads
    // "_473". A higher level in the file has no slot and is not read.
    for (std::size_t i = 0; i < CoronaData::kLevelCount; ++i) {
        const std::string key = "_" + std::to_string(i + 1);
        ReadField(json, key.c_str(), data.stars[i]);
        // The joined string is a temporary that lives until the call ends, so its c_str() must not
        // be kept.
        ReadField(json, (key + "_hiscore").c_str(), data.hiscores[i]);
    }
    ReadField(json, "Infinity", data.Infinity);
    ReadField(json, "Infinity_hiscore", data.Infinity_hiscore);
    ReadField(json, "Infinity2", data.Infinity2);
    ReadField(json, "Infinity2_hiscore", data.Infinity2_hiscore);
}

}  // namespace progress_records
