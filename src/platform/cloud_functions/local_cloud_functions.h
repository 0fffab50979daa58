#pragma once

#include "platform/cloud_functions/cloud_functions.h"

namespace platform {

// The cloud functions of this machine. "serverUnixTimestamp" answers
// {"unixTimestamp": the system clock's UTC seconds} on the next frame; any
// other name fails with NotFound. "services.json" in the data folder, read at
// every call, can shift or break a function for trying out the game:
//   {"cloudFunctions": {"serverUnixTimestamp": {"offsetSeconds": -3600,
//     "outcome": "Faulted", "errorCode": "Unavailable", "errorMessage": "offline"}}}
// "outcome" is "Completed" (the default), "Faulted" or "Canceled".
class LocalCloudFunctions final : public CloudFunctions {
  public:
    static constexpr const char* kServerTimeFunction = "serverUnixTimestamp";

    void Call(std::string_view functionName, CallDone done) override;
};

}  // namespace platform
