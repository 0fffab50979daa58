#pragma once

#include <functional>

// The map's offer to load a higher cloud copy of the progress: one opening
// step of the map. The offer shows the cloud copy it was opened for; "Load"
// restarts into it, declining confirms starting over and completes the step.
namespace CloudPullPopups {

// When the offer is due (CloudSaveManager::ShouldWeAskCloudPull), logs and
// reports that it is shown, and answers true: the map then runs
// ShowCloudPullPopup as its step.
bool AnnounceIfDue();

void ShowCloudPullPopup(std::function<void()> OnComplete);
void ShowCloudPullAreYouSurePopup(std::function<void()> OnComplete);

}  // namespace CloudPullPopups
