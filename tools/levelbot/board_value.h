// How good a board at rest is for the player: bubbles near the jewel ring
// stand between the next shot and the win and weigh most, and a board that
// has grown close to the edge of the play area is near its loss.
#pragma once

class PlayManager;

double BoardValue(const PlayManager& play);
