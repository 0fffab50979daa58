/*
 * Notes the function name, then leaves the outcome to the reply script.
 */
#include "platform/cloud_functions/fake_cloud_functions.h"

#include <utility>

namespace platform {

void FakeCloudFunctions::Call(std::string_view functionName, CallDone done) {
    calls.emplace_back(functionName);
    replies.Answer(std::move(done));
}

}  // namespace platform
