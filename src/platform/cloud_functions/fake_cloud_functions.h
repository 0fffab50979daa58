#pragma once

#include <string>
#include <vector>

#include "platform/cloud_functions/cloud_functions.h"
#include "platform/reply_script.h"

namespace platform {

// Cloud functions for tests: records the names called and answers as
// scripted (by default: completed with no data, next frame). Install it with
// CloudFunctions::Install(&fake).
class FakeCloudFunctions final : public CloudFunctions {
  public:
    void Call(std::string_view functionName, CallDone done) override;

    std::vector<std::string> calls;
    ReplyScript<CallResult> replies{CallResult::Completed(std::nullopt)};
};

}  // namespace platform
