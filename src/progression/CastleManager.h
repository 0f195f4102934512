#pragma once

#include "platform/engine/Component.h"

class Button;
class Image;
class Text;
struct CastleRoom;

// The castle's thirteen rooms, and the panel in which keys start the build of a room's next level.
class CastleManager : public Component {
 public:
  struct Slot {
    Ref<Image> picture;
    Ref<Node> highlight, scaffold;
    Ref<Text> level, txtTimer;
  };

  static inline bool gvIsCastleUnlocked = false;
  static inline bool gvCastleUpgrade = false;  // The keys cover some room's next level.

  std::vector<Slot> slots;  // By row.
  REF(Text, txtCastleKeysAmount);

  REF(Node, roomPanel);
  REF(Text, roomHeader);
  REF(Image, currentRoomImg);
  REF(Text, txtRoomDetails);
  REF(Text, txtNextRoomDetails);
  REF(Text, txtRoomCosts);
  REF(Text, txtBuildTime);
  REF(Button, btnUpgradeRoom);
  REF(Node, currentRoomTimerObj);
  REF(Text, txtCastleRoomTimer);

  void ProveCastleRoom(int row);  // Opens the panel.
  void ShowNextCastleRoom(bool next);
  void SelectRoomToUpgrade();
  void WatchCastleRoomAd();
  void CastleEnabled();  // Redraws whatever of the castle is open.

 private:
  void OnEnable() override { CastleEnabled(); }
  void ProveLockedRoomState(const CastleRoom& room);
  void SetCastleRoom(const CastleRoom& room);

  int currentRow = 0;  // Only the player's choice changes it.
};
