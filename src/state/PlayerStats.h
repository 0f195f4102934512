#pragma once

#include <string_view>

#include "platform/engine/Node.h"
#include "state/GameState.h"

class AchievmentManager;
class BackendAuthentication;
class BankAttributes;
class Button;
class ElevatorAttributes;
class ElevatorController;
class FarmList;
class FarmLockRewards;
class HeroAttributes;
class Image;
class NaviIconBounce;
class ProgressQuestManager;
class ScrollView;
class Slider;
class Text;

// The hub of the game scene: it loads and saves the state, builds the area on screen, and keeps the main screen in
// step with the wallets. Each group of operations has its own source file, named above the group.
class PlayerStats : public Component, public GameState {
 public:
  // state/Persistence.cpp
  void ManageDataSave();
  // The last save, as the window closes: on the device only, so that nothing waits for the server. The cloud copy
  // goes at the next start.
  void SaveAtClosing();
  void QuitTheGame();

  REF(Text, saveFailed_text);  // Over every screen while the game cannot be saved.
  // Where a save that could not be read was kept as the game started, and whether the cloud copy took its place.
  std::string unreadSaveKeptAs;
  bool cloudCopyTaken = false;

  // state/AreaSetup.cpp
  void ChangeArea();
  void BeginFarmEvent();
  void ShowElevatorLevel();
  void ShowBankLevel();
  void SetElevatorActive();
  void AddTransporters();
  void NewTransporter();

  REF(Node, Tutorial);
  REF(Node, ProgressQuests);
  REF(Node, Elevator);
  REF(Node, Transporters);
  REF(Node, bankObject);
  REF(Text, elevator_level);
  REF(Text, bank_level);
  REF(ScrollView, farmScroll);

  // state/Currencies.cpp. A payment is a negative amount.
  void AddCash(double value);
  void AddSuperCash(double value, bool isShopActive = false);  // The shop's gems are the main ones in every area.
  void PayMainGold(double price);                              // Whatever the area.
  void AddCastleKeys(int value);
  void AddHeroTickets(int value);
  void AddEventpoints(int value);
  void AddChests(int chest);
  void UpdateCashUI();
  void GetCheatReward();

  static constexpr std::array kEventMilestoneTickets{250,  500,  800,  1100, 1400, 1700, 2000, 2400, 2800, 3200,
                                                     3600, 4000, 4400, 4800, 5200, 5600, 6000, 6500, 7000, 7500};

  REF(Text, title_cash_text);
  REF(Text, title_supercash_text);
  REF(Text, title_idlecash_text);
  REF(Text, cash_text);
  REF(Text, supercash_text);
  REF(Text, heropool_supercash_text);
  REF(Text, gems_text);
  REF(Text, herotickets_text);
  REF(Text, castlekeys_text);
  REF(Text, eventPoints_text);
  REF(Node, CastleActionSign);

  // state/IdleIncome.cpp
  void GetFarmIdleCash();
  void SetIdleCash();
  void ApplyNewBonuses();  // After a change to damage, rewards or loads: tells the heroes, and recounts the income.
  static int SetIdleCashMultiplier();
  void SetIdleCashText();
  void ManageOfflineCash();
  void GetOfflineCash();
  void GetOfflineCashX2();
  static double WithBankMultipliers(double gold);  // What gold is worth on reaching the wallet.

  static constexpr int kLongestOfflineSeconds = 18000;

  REF(Text, idlecash_text);
  REF(Text, offlinetime_text);
  REF(Text, offlinecash_text);
  REF(Text, x2Offlinecash_text);
  REF(Slider, offlineGold_slider);
  REF(Node, OfflineCashPopup);
  REF(Node, offlineCashDisplay);
  REF(Node, X2OfflineCashDisplay);

  // state/MainScreenStates.cpp
  void CheckDate();
  void CheckAchievmentStates();
  void SetDailyRewardState();
  void GetNumberOfDifferentHeroes();
  void UpdateBtnStateNewLowHero();
  void UpdateBtnStateNewMidHero();
  void UpdateBtnStateNewTopHero();
  void UpdateBtnStateNewLowHeroX9();
  void UpdateBtnStateNewMidHeroX9();
  void UpdateBtnStateNewTopHeroX9();
  void SetHeroBtnSighn();
  void UpdateBtnStateNewElvtrManager();
  void UpdateBtnStateNewBankManager();
  void CheckAllUpgrades();
  void CheckHeroUpgrades();
  void CheckElvtrUpgrade();
  void CheckBankUpgrade();
  void CheckChestAvailability();
  void CheckCastleRoomStates();
  void ProveHeroTrainingUnlocked();
  void SetCastleUnlocked();
  void ProveCastleUnlocked();
  void ProveLibraryUnlocked();
  void ProveResetTowerUnlocked();
  void SetLibraryUnlocked();
  void SetResetTowerUnlocked();
  void CheckCardButtonInteractable();
  void CheckItemButtonInteractable();

  REF(Node, dailyHeroBtn);
  REF(Node, dailyRewardBtn);
  REF(Node, dailyRewardShining);
  REF(Button, btnNewLowHero);
  REF(Button, btnNewMidHero);
  REF(Button, btnNewTopHero);
  REF(Button, btnNewLowHeroX9);
  REF(Button, btnNewMidHeroX9);
  REF(Button, btnNewTopHeroX9);
  REF(Text, lowHeroBtn_text);
  REF(Node, lowHeroCostIcon);
  REF(Node, NewHeroSign);
  REF(Node, LowHeroBtnAnimObj);
  REF(Button, btnNewElvtrManager);
  REF(Button, btnNewBankManager);
  REF(Node, ElvtrUpgradeSign);
  REF(Node, BankUpgradeSign);
  REF(NaviIconBounce, shopNaviIconBounce);
  REF(Node, LockedBarrack);
  REF(Node, LockedCastle);
  REF(Node, LockedLibrary);
  REF(Node, LockedResetTower);
  REF(Button, btnCardInventory);
  REF(Node, DisabledCardsImg);
  REF(Button, btnItemInventory);
  REF(Node, DisabledItemsImg);

  // production/AreaBuild.cpp
  void AddFarms();
  Node& Cave(int number) const { return Farms->Child(number - 1); }
  void ShowFarmStats(int cave);
  void ShowNextFarmStats();
  void ShowPreviousFarmStats();

  REF(Node, Farms);
  REF(Image, mainBG);
  REF(Image, mainPath);
  REF(Image, mainRock);
  REF(Image, mainElvtrBase);
  REFS(Node, permanentFarmLock, kLockGates);
  REF(Node, MainEventButton);
  REF(Node, LockedEventBtn);
  // Shown on one side only: the map button, the keys and tickets, the wheel, the exit and so on.
  std::vector<Ref<Node>> mainAreaObjects, eventAreaObjects;
  // Pictures of gold and gems, which get the look of the side: "icons/gold" or "icons/gold-event".
  std::vector<std::pair<Ref<Image>, std::string>> currencyImages;
  std::vector<Ref<Image>> returnAreaImages;  // Show the main area that an event's exit leads to.

  // production/CavePurchase.cpp
  void NewFarmWithCash();
  void NewFarmWithSuperCash();
  void DemolishFarmLock();
  void DemolishSuperCashFarmLock();
  void DemolishWatchAd();
  void UnlockFarmLock();
  void EndDemolition();
  void ShowNewFarmCosts();
  static int SetFarmLockNumber(bool isUnlocked);
  void UpdateBtnStateNewFarmCash();
  void UpdateBtnStateNewFarmSuperCash();
  void UpdateBtnStateDemolish();
  void UpdateBtnStateDemolishSuperCash();

  REF(Node, NewFarmCashBtn);
  REF(Node, NewFarmSuperCashBtn);
  REF(Node, DemolishBtn);
  REF(Node, DemolishVideoBtn);
  REF(Node, DemolishSuperCashBtn);
  REF(Node, UnlockFarmLockBtn);
  REF(Button, btnNewFarmWithCash);
  REF(Button, btnNewFarmWithSuperCash);
  REF(Button, btnDemolish);
  REF(Button, btnDemolishSuperCash);
  REF(Text, new_farm_costs);
  REF(Text, new_farm_costs_super_cash);
  REF(Text, demolish_costs);
  REF(Text, demolish_superCashCosts);
  REF(Node, FarmBtnArrowCash);
  REF(Node, FarmBtnArrowGems);

  // shop/AdRewards.cpp
  void WatchAd(int adNr);
  void GetAdReward(int adNr);
  void AdRewardReset();
  void SetNoAdsState();

  REF(Node, adLoadingScreen);
  REF(Node, AdBoostCheckboxes);
  REF(Button, GetAdRewardBtn);
  REF(Node, AdRewardTimerObj);
  REF(Component, AdBoostShining);     // Its pulse.
  std::vector<Ref<Node>> videoMarks;  // On every button that asks for a video; the ad-free state hides them.

  // shop/Attribution.cpp
  void RvFinishEvent(std::string_view ad_type);
  void TutorialFinishEvent(int sessionID);
  void StartedLteEvent(std::string_view eventName);
  void FinishedLteEvent(std::string_view eventName);
  void Cave5Dungeon1Event();
  void Cave10Dungeon1Event();
  void Cave5Dungeon2Event();

  // shop/ShopEntry.cpp
  void OpenShop();
  void SetTopShopButtonsActive();
  void SetEventStarterBundle();

  REF(Node, ShopBtnIdleCash);
  REF(Node, ShopBtnCash);
  REF(Node, ShopBtnSuperCash);
  REF(Node, EventStarterBundle);

  // shop/TutorialTriggers.cpp
  void ProveMapTutorial();
  void OnTutorialFinished();
  void StartEventTutorial();
  void ProveItemsTutorial();
  void ActivateCardTutorial();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnStep() override;

  void SaveGame();
  std::string_view SaveOnDevice();
  void ShowAreaLevelsAndPrices();
  void ShowAreaIncome();

  bool ManageOfflineTime();
  double GetCurrentOfflineCash() const;
  void ManageItemBonus();
  void CollectOfflineCash(int factor);

  void ShowAreaArt();
  void ShowAreaInterface();
  void ShowEventButton();
  void ShowShaftEnd();
  void OpenCave(int number);
  void BuyFarm();

  The<AchievmentManager> achievmentManager;
  The<BackendAuthentication> backendAuthentication;
  The<BankAttributes> bankAttributes;
  The<ElevatorAttributes> elevatorAttributes;
  The<ElevatorController> elevatorController;
  The<FarmList> farmList;
  The<FarmLockRewards> farmLockRewards;
  The<HeroAttributes> heroAttributes;
  The<ProgressQuestManager> progressQuestManager;

  Vec2 elvtrBasePosition;
  int64_t timeInSeconds = 0;  // That the area was left alone.
  double offlineCash = 0;
  bool itemBonusDifference = false, isX100BoostActive = false;
  double newCashFarmCosts = 0, newSuperCashFarmCosts = 0, demolishCosts = 0, demolishSuperCash = 0;
};
