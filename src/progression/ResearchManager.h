#pragma once

#include "platform/engine/Component.h"

class Button;
class Image;
class Text;

// The library's twenty books, four for each area. A book opens once the one before it has a level.
class ResearchManager : public Component {
 public:
  static constexpr int kBooks = 20, kHighestLevel = 5;
  static inline bool gvIsLibraryUnlocked = false;

  // By book - 1.
  REFS(Button, btnCollectBook, kBooks);
  REFS(Text, txtResearchPointsBook, kBooks);
  REFS(Text, txtResearchLvlBook, kBooks);
  REFS(Text, txtResearchStatBook, kBooks);
  REFS(Text, txtNextResearchStatBook, kBooks);
  REFS(Node, AchievedImgBook, kBooks);
  REFS(Node, TxtLockedBook, kBooks);
  REFS(Image, cover, kBooks);

  static int CalculateResearchCosts(int researchFactor) { return researchFactor == 0 ? 10 : 2 * researchFactor; }
  void Research(int book);
  void ProveResearchBooks();

 private:
  void OnEnable() override { ProveResearchBooks(); }
  void SetResearchBook(int book);
};
