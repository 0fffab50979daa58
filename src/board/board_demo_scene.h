#pragma once

// A development scene of the board: every bubble kind of the builder, with
// its layers in each state and its decorations, on a turning grid with
// flying effects, cloud trails and lit edge glows; the colour-blind setting
// flips every few seconds so both colour sets show.
inline constexpr const char* kBoardDemoSceneName = "BoardDemo";

void RegisterBoardDemoScene();
