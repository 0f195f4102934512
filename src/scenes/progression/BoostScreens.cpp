/*
 * Adds the components for items and random boosts to a hidden node, and links the inventory to the
 * items button, whose child "icon" must carry a NaviIconBounce. MainScreen and PlayerStats must
 * already hold what is read here.
 */
#include "progression/InventoryItems.h"
#include "progression/ItemBonus.h"
#include "progression/RandomBoostTimer.h"
#include "scenes/MainScreen.h"
#include "scenes/Screens.h"
#include "shop/effects/Bounce.h"
#include "state/PlayerStats.h"

void BuildBoostScreens(Scene& scene) {
  Node& later = scene.canvas().AddChild("later").Hide();
  later.AddThe<ItemBonus>();
  InventoryItems& items = later.AddThe<InventoryItems>();
  items.ItemInventoryBtn = The<MainScreen>()->items;
  items.itemsBtnIconGrey = The<PlayerStats>()->DisabledItemsImg;
  items.naviIconBounce = items.ItemInventoryBtn->node().Child("icon").Get<NaviIconBounce>();
  later.AddThe<RandomBoostTimer>();
}
