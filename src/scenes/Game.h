#pragma once

class Platform;

// Begins a run of the game with its start scene.
void StartGame(Platform& platform);

// Ends the run as closing the window does: the game is saved on the device, and what was asked of the server is
// dropped unanswered.
void EndGame(Platform& platform);
