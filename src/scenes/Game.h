#pragma once

class Platform;

// Begins a run of the game with its start scene.
void StartGame(Platform& platform);
