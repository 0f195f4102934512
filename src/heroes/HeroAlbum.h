#pragma once

#include "platform/engine/Component.h"

class Button;
class HeroPortrait;
class Image;
class Slider;
class Text;

// All forty kinds of hero, those once owned in colour. While the training screen is open it is that screen's picker.
class HeroAlbum : public Component {
 public:
  struct Entry {
    Ref<Button> button;
    Ref<Image> portrait, stageFill;
    Ref<Slider> stageBar;
    Ref<Text> copies, stage;
  };

  std::vector<Entry> entries;
  REF(Text, HeroAlbumHeaderTxt);
  REF(HeroPortrait, HeroView);
  REF(Node, pager);

  void GetHeroViewId(int heroViewId);
  void OpenNewHeroCloseUp(int heroID);
  void ShowNextHeroView();
  void ShowPreviousHeroView();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ShowInView(int heroID);

  int actualHeroViewId = 1;
  bool isPicked = false;  // Its pages are turned away, but it stays the barrack's picker.
};
