#pragma once

#include <memory>

struct PopupDetails;

// Closes the scene's popup only while it still shows this record, and answers
// whether it did: an answer that arrives late (a purchase delivered after its
// screen was replaced, closed or gone with its scene) never closes a dialog
// opened since.
bool ClosePopupIfShowing(const std::weak_ptr<PopupDetails>& shown);
