#pragma once

class FarmHeroDisplay;
class Node;

// The template of a hero in a cave: her rig and her projectile, wired to each other and to the cave.
void BuildHeroFigure(Node& figure, int heroID, FarmHeroDisplay& cave);
