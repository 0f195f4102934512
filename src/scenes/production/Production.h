#pragma once

struct MainScreen;

// The two halves of the main screen's scrolling world.
void BuildShaft(MainScreen& main);
void BuildSurface(MainScreen& main);
