// How good a board at rest is for the player: the bubbles a shot would still
// have to dig through to reach the jewel ring count most, bubbles near the
// ring weigh more than those far out, and a board that has grown close to the
// edge of the play area is near its loss.
#pragma once

class PlayManager;

double BoardValue(const PlayManager& play);
