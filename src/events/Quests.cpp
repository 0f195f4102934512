/*
 * Defines what quests measure and the two constant chains built from those goals. A Goal points at
 * a live number in the game state or at a quest counter, and a Quest joins a goal with a target
 * and a reward. Quests refer to shared goals, so changing one goal changes every quest that uses
 * it. Goals without a flag read running totals, which claims don't reset, so their targets climb
 * along the chain; flagged goals read counters that start again from zero after a claim.
 * ProgressQuestManager finds a quest by its number and asks the goal for its value.
 */
#include "events/Quests.h"

#include "events/ProgressQuestManager.h"
#include "platform/Platform.h"
#include "shop/MapTutorial.h"
#include "state/Formulas.h"
#include "state/GameState.h"

namespace {

using State = GameState;
using Manager = ProgressQuestManager;

// Takes the counter's address without reading it, which lets the goals be constants while the
// number behind them changes.
constexpr const int* Counter(QuestCounter counter) { return &Manager::gvProgressQuests[counter]; }
// The enum's type picks the overload, so the two Skills counters lead to different tables although
// they share a name.
constexpr const int* Counter(EventQuestCounter counter) { return &Manager::gvEventProgressQuests[counter]; }

// Areas count from 1 but the array from 0: CavesOf(3) reads element 2. The area is kept in the
// goal as well, to fill {1} in the description.
constexpr Goal CavesOf(int area) {
  return {.key = "questCaves", .source = &State::gvFarmNumberArray[area - 1], .area = area};
}

// No flag is needed for a level that is simply read. A player who is already at level 60 when the
// quest for 50 comes up can claim it at once.
constexpr Goal kHeroLevel{"questHeroLevel", &State::gvHeroLevelCount};
// Targets run from 3000 to 100e27, far beyond an int, which is why Quest::target is a double. The
// gold is read as it stands, so if it falls below the target before the claim, the quest is
// unfinished again.
constexpr Goal kGold{"questGold", &State::gvGoldCount};
// Element 0 alone is measured, so levels in the array's other elements don't help with the targets
// 10 and 50.
constexpr Goal kElevator{"questFirstElevator", &State::gvElevatorLevelArray[0]};
// Like the elevator, this looks at the first element only, with targets 10 and 50.
constexpr Goal kBank{"questFirstBank", &State::gvBankLevelArray[0]};
// One goal per area, since source and area are fixed in the constant. Within an area the targets
// must rise along the chain, as in 3, 5, 8 for area 1, or a quest would be done on arrival.
constexpr Goal kCaves1 = CavesOf(1), kCaves2 = CavesOf(2), kCaves3 = CavesOf(3), kCaves4 = CavesOf(4),
               kCaves5 = CavesOf(5);
// The total is read, so a reset made before quest 34 comes up already meets its target of 1.
constexpr Goal kResets{"questReset", &State::gvNumberOfResets};
// A bool measures as 0 or 1, so 1 is the only useful target; a higher one could never be reached.
constexpr Goal kLibrary{"questLibrary", &MapTutorial::gvIsLibraryTutorialDone};
// Has a plural text because some of its quests ask for 2. The flag is shared with the event
// chain's goal, but the counter is not.
constexpr Goal kMidSummons{"questMidSummon", Counter(QuestCounter::MidSummons), &Manager::isBuyHeroQuest3to6StarActive,
                           "questMidSummons"};
// Each quest with this goal asks for 1, so the singular text is enough.
constexpr Goal kTopSummons{"questTopSummon", Counter(QuestCounter::TopSummons), &Manager::isBuyHeroQuest5to6StarActive};
// Activate raises this flag as soon as a chest quest is current, so it means that chests are asked
// for, not that one was opened.
constexpr Goal kChests{"questChest", Counter(QuestCounter::Chests), &Manager::isChestOpened};
// Zeroed only when this quest itself is claimed. With 3 points already counted, the quest is done
// on arrival, and the claim drops the surplus 2.
constexpr Goal kResearchPoints{"questResearchPoint", Counter(QuestCounter::ResearchPoints),
                               &Manager::isBuyResearchPointQuestActive};
// Kept across other quests as well, then zeroed by its own claim, so quest 41 needs a training
// made after the claim of quest 31.
constexpr Goal kTrainings{"questTraining", Counter(QuestCounter::Trainings), &Manager::isTrainHeroQuestActive};
// Quests 13 and 23 ask for 2 and use the plural text; 6 and 38 ask for 1 and use the singular.
constexpr Goal kBoostItems{"questBoostItem", Counter(QuestCounter::BoostItems), &Manager::isBoostItemQuestActive,
                           "questBoostItems"};
// Its counter is zeroed at every step of the main chain, so nothing counted under an earlier quest
// carries over.
constexpr Goal kInstantItems{"questInstantItem", Counter(QuestCounter::InstantItems),
                             &Manager::isInstantItemQuestActive};
// SetEventQuest leaves this flag alone, so a castle quest of the main chain stays active while the
// event chain is on the panel.
constexpr Goal kCastleBuilds{"questCastle", Counter(QuestCounter::CastleBuilds), &Manager::isCastleQuestActive};
// Counted afresh for each quest, unlike hero levels: 5 for quest 12 and 10 for quest 22 make 15 in
// all. That's why the target 50 can appear several times in a row of skill quests.
constexpr Goal kSkills{"questSkills", Counter(QuestCounter::Skills), &Manager::isSkillQuestActive};
// As with trainings, the counter survives the claims of other quests and is cleared by the claim
// of its own.
constexpr Goal kResearches{"questResearch", Counter(QuestCounter::Researches), &Manager::isResearchQuestActive};

// The event's own cash, so main gold has no effect on these quests. It is read as it stands, and
// can fall below the target again before the claim.
constexpr Goal kEventGold{"questEventGold", &State::gvEventCash};
// Shares its text with the main goal but reads the event table. AdvanceEventChain doesn't zero
// this counter, so the targets climb from 5 to 400.
constexpr Goal kEventHeroLevel{"questHeroLevel", Counter(EventQuestCounter::HeroLevel)};
// No area is set, so {1} would be filled with 0; the goal has a text key of its own instead of the
// one for numbered areas.
constexpr Goal kEventCaves{"questEventCaves", Counter(EventQuestCounter::Caves)};
// A level that claims leave alone, so after the quest for 10 the next one, for 25, needs 15 more.
constexpr Goal kEventElevator{"questElevator", Counter(EventQuestCounter::ElevatorLevel)};
// Behaves like the elevator level: a running value without a flag, with targets rising from 10 to
// 270.
constexpr Goal kEventBank{"questBank", Counter(EventQuestCounter::BankLevel)};
// No plural key, because the event chain never asks for more than 1. The shared flag is cleared
// and raised again for whichever chain is on the panel.
constexpr Goal kEventMidSummons{"questMidSummon", Counter(EventQuestCounter::MidSummons),
                                &Manager::isBuyHeroQuest3to6StarActive};
// The counter is zeroed only by the claim of a quest with this goal, so a summon counted earlier
// is not lost at other steps.
constexpr Goal kEventTopSummons{"questTopSummon", Counter(EventQuestCounter::TopSummons),
                                &Manager::isBuyHeroQuest5to6StarActive};
// The one flag that SetProgressQuest doesn't clear, as no main quest uses it; SetEventQuest alone
// manages it.
constexpr Goal kEventSpins{"questSpin", Counter(EventQuestCounter::Spins), &Manager::isWheelOfFortuneQuestActive};
// Zeroed at each step of the event chain, so the targets 5 and then 7 mean 12 skills together.
constexpr Goal kEventSkills{"questSkills", Counter(EventQuestCounter::Skills), &Manager::isSkillQuestActive};

// clang-format off
constexpr Quest kMainQuests[] = {
    {kHeroLevel, 5, Reward::Gems(10)},      {kCaves1, 3, Reward::Item(7)},          // 0
    {kGold, 3000, Reward::Gems(10)},        {kElevator, 10, Reward::Gems(10)},      // 2
    {kBank, 10, Reward::Item(12)},          {kMidSummons, 1, Reward::Keys(10)},     // 4
    {kBoostItems, 1, Reward::Gems(10)},     {kGold, 300000, Reward::Item(0)},       // 6
    {kHeroLevel, 50, Reward::Chest(2)},     {kCaves1, 5, Reward::Chest(1)},         // 8
    {kChests, 1, Reward::Gems(10)},         {kInstantItems, 1, Reward::Gems(10)},   // 10
    {kSkills, 5, Reward::Gems(10)},         {kBoostItems, 2, Reward::Gems(10)},     // 12
    {kCaves1, 8, Reward::Keys(10)},         {kTopSummons, 1, Reward::Gems(10)},     // 14
    {kGold, 300e6, Reward::Item(13)},       {kCastleBuilds, 1, Reward::Gems(10)},   // 16
    {kElevator, 50, Reward::Gems(10)},      {kBank, 50, Reward::Item(16)},          // 18
    {kHeroLevel, 100, Reward::Item(1)},     {kCaves1, 10, Reward::Keys(20)},        // 20
    {kSkills, 10, Reward::Gems(10)},        {kBoostItems, 2, Reward::Gems(10)},     // 22
    {kChests, 1, Reward::Gems(10)},         {kGold, 1e15, Reward::Item(14)},        // 24
    {kHeroLevel, 200, Reward::Item(22)},    {kLibrary, 1, Reward::Chest(1)},        // 26
    {kInstantItems, 1, Reward::Gems(10)},   {kResearchPoints, 1, Reward::Keys(10)}, // 28
    {kMidSummons, 1, Reward::Chest(2)},     {kTrainings, 1, Reward::Item(25)},      // 30
    {kCastleBuilds, 1, Reward::Gems(10)},   {kSkills, 15, Reward::Gems(10)},        // 32
    {kResets, 1, Reward::Item(0)},          {kCaves2, 1, Reward::Item(18)},         // 34
    {kTopSummons, 1, Reward::Gems(10)},     {kCaves1, 15, Reward::Keys(20)},        // 36
    {kBoostItems, 1, Reward::Gems(10)},     {kCaves2, 3, Reward::Item(18)},         // 38
    {kMidSummons, 2, Reward::Chest(2)},     {kTrainings, 1, Reward::Item(25)},      // 40
    {kCastleBuilds, 1, Reward::Gems(10)},   {kSkills, 20, Reward::Gems(10)},        // 42
    {kResearches, 1, Reward::Keys(10)},     {kCaves2, 5, Reward::Item(18)},         // 44
    {kTopSummons, 1, Reward::Gems(10)},     {kInstantItems, 1, Reward::Gems(10)},   // 46
    {kSkills, 25, Reward::Gems(10)},        {kHeroLevel, 300, Reward::Gems(10)},    // 48
    {kTrainings, 1, Reward::Gems(10)},      {kResearches, 1, Reward::Keys(10)},     // 50
    {kCaves1, 20, Reward::Gems(10)},        {kMidSummons, 2, Reward::Chest(2)},     // 52
    {kChests, 1, Reward::Gems(10)},         {kCastleBuilds, 1, Reward::Gems(10)},   // 54
    {kGold, 100e24, Reward::Item(14)},      {kCaves2, 10, Reward::Gems(10)},        // 56
    {kSkills, 30, Reward::Gems(10)},        {kHeroLevel, 350, Reward::Gems(10)},    // 58
    {kTrainings, 1, Reward::Gems(10)},      {kResearches, 1, Reward::Keys(10)},     // 60
    {kCaves1, 24, Reward::Gems(10)},        {kTopSummons, 1, Reward::Chest(2)},     // 62
    {kChests, 1, Reward::Gems(10)},         {kCastleBuilds, 1, Reward::Gems(10)},   // 64
    {kGold, 100e27, Reward::Item(14)},      {kCaves2, 13, Reward::Gems(10)},        // 66
    {kSkills, 35, Reward::Gems(10)},        {kHeroLevel, 400, Reward::Gems(10)},    // 68
    {kTrainings, 1, Reward::Gems(10)},      {kResearches, 1, Reward::Keys(10)},     // 70
    {kCaves3, 1, Reward::Gems(10)},         {kTopSummons, 1, Reward::Chest(2)},     // 72
    {kChests, 1, Reward::Gems(10)},         {kCastleBuilds, 1, Reward::Gems(10)},   // 74
    {kHeroLevel, 500, Reward::Gems(10)},    {kCaves3, 3, Reward::Gems(10)},         // 76
    {kSkills, 35, Reward::Gems(10)},        {kHeroLevel, 550, Reward::Gems(10)},    // 78
    {kMidSummons, 2, Reward::Chest(2)},     {kResearches, 1, Reward::Keys(10)},     // 80
    {kCaves3, 5, Reward::Gems(10)},         {kTopSummons, 1, Reward::Chest(2)},     // 82
    {kChests, 1, Reward::Gems(10)},         {kCastleBuilds, 1, Reward::Gems(10)},   // 84
    {kHeroLevel, 600, Reward::Gems(10)},    {kCaves2, 15, Reward::Gems(10)},        // 86
    {kSkills, 40, Reward::Gems(10)},        {kMidSummons, 2, Reward::Chest(2)},     // 88
    {kTrainings, 1, Reward::Gems(10)},      {kResearches, 1, Reward::Keys(10)},     // 90
    {kCaves3, 7, Reward::Gems(10)},         {kTopSummons, 1, Reward::Chest(2)},     // 92
    {kChests, 1, Reward::Gems(10)},         {kCastleBuilds, 1, Reward::Gems(10)},   // 94
    {kHeroLevel, 650, Reward::Gems(10)},    {kCaves1, 30, Reward::Gems(10)},        // 96
    {kSkills, 50, Reward::Gems(10)},        {kCaves2, 18, Reward::Item(18)},        // 98
    {kCaves3, 10, Reward::Gems(10)},        {kHeroLevel, 700, Reward::Chest(2)},    // 100
    {kSkills, 50, Reward::Gems(10)},        {kCaves2, 20, Reward::Gems(10)},        // 102
    {kCaves3, 14, Reward::Item(18)},        {kHeroLevel, 750, Reward::Gems(10)},    // 104
    {kSkills, 50, Reward::Gems(10)},        {kCaves4, 1, Reward::Gems(10)},         // 106
    {kCaves3, 15, Reward::Item(18)},        {kHeroLevel, 800, Reward::Gems(10)},    // 108
    {kSkills, 60, Reward::Gems(10)},        {kCaves4, 3, Reward::Gems(10)},         // 110
    {kCaves2, 25, Reward::Item(18)},        {kHeroLevel, 850, Reward::Gems(10)},    // 112
    {kSkills, 60, Reward::Gems(10)},        {kCaves3, 18, Reward::Gems(10)},        // 114
    {kCaves4, 5, Reward::Item(18)},         {kHeroLevel, 900, Reward::Gems(10)},    // 116
    {kSkills, 60, Reward::Gems(10)},        {kCaves3, 20, Reward::Gems(10)},        // 118
    {kCaves4, 7, Reward::Item(18)},         {kHeroLevel, 950, Reward::Gems(10)},    // 120
    {kSkills, 60, Reward::Gems(10)},        {kCaves2, 30, Reward::Gems(10)},        // 122
    {kCaves4, 10, Reward::Item(18)},        {kHeroLevel, 1000, Reward::Gems(10)},   // 124
    {kSkills, 60, Reward::Gems(10)},        {kCaves5, 1, Reward::Gems(10)},         // 126
    {kCaves5, 5, Reward::Gems(10)},         {kCaves5, 9, Reward::Gems(10)},         // 128
    {kCaves5, 12, Reward::Gems(10)},        {kCaves5, 15, Reward::Gems(10)},        // 130
    {kCaves5, 20, Reward::Gems(10)},        {kCaves5, 30, Reward::Gems(10)},        // 132
};

// A player's place is just an index into this table, and the number at a row's end is the index of
// its first quest: 8 is hero level 25, 9 the elevator at 25. Inserting or removing a quest in the
// middle would therefore move players to a different quest; adding at the end is harmless to the
// numbers in use. Levels and caves must keep rising, while skills, summons and spins may repeat a
// target.
constexpr Quest kEventQuests[] = {
    {kEventHeroLevel, 5, Reward::Gems(10)},           {kEventCaves, 3, Reward::Gems(10)},               // 0
    {kEventGold, 3000, Reward::EventTickets(10)},     {kEventElevator, 10, Reward::Gems(10)},           // 2
    {kEventBank, 10, Reward::Gems(10)},               {kEventMidSummons, 1, Reward::EventTickets(10)},  // 4
    {kEventSkills, 5, Reward::Gems(10)},              {kEventSpins, 1, Reward::Gems(10)},               // 6
    {kEventHeroLevel, 25, Reward::EventTickets(10)},  {kEventElevator, 25, Reward::Gems(10)},           // 8
    {kEventBank, 25, Reward::Gems(10)},               {kEventGold, 300000, Reward::EventTickets(10)},   // 10
    {kEventCaves, 5, Reward::Gems(10)},               {kEventSkills, 7, Reward::Gems(10)},              // 12
    {kEventHeroLevel, 50, Reward::EventTickets(10)},  {kEventElevator, 50, Reward::Gems(10)},           // 14
    {kEventBank, 50, Reward::Gems(10)},               {kEventCaves, 8, Reward::EventTickets(10)},       // 16
    {kEventGold, 300e6, Reward::Gems(10)},            {kEventHeroLevel, 75, Reward::Gems(10)},          // 18
    {kEventSkills, 10, Reward::EventTickets(10)},     {kEventElevator, 80, Reward::Gems(10)},           // 20
    {kEventBank, 80, Reward::Gems(10)},               {kEventHeroLevel, 100, Reward::EventTickets(10)}, // 22
    {kEventCaves, 10, Reward::Gems(10)},              {kEventSpins, 1, Reward::Gems(10)},               // 24
    {kEventTopSummons, 1, Reward::EventTickets(10)},  {kEventSkills, 15, Reward::Gems(10)},             // 26
    {kEventHeroLevel, 120, Reward::Gems(10)},         {kEventElevator, 100, Reward::EventTickets(10)},  // 28
    {kEventBank, 100, Reward::Gems(10)},              {kEventCaves, 12, Reward::Gems(10)},              // 30
    {kEventMidSummons, 1, Reward::EventTickets(10)},  {kEventSkills, 20, Reward::Gems(10)},             // 32
    {kEventHeroLevel, 150, Reward::Gems(10)},         {kEventSpins, 1, Reward::EventTickets(10)},       // 34
    {kEventElevator, 130, Reward::Gems(10)},          {kEventBank, 130, Reward::Gems(10)},              // 36
    {kEventSkills, 20, Reward::EventTickets(10)},     {kEventHeroLevel, 180, Reward::Gems(10)},         // 38
    {kEventMidSummons, 1, Reward::Gems(10)},          {kEventElevator, 150, Reward::EventTickets(10)},  // 40
    {kEventBank, 150, Reward::Gems(10)},              {kEventSkills, 25, Reward::Gems(10)},             // 42
    {kEventSpins, 1, Reward::EventTickets(10)},       {kEventHeroLevel, 200, Reward::Gems(10)},         // 44
    {kEventCaves, 14, Reward::Gems(10)},              {kEventMidSummons, 1, Reward::EventTickets(10)},  // 46
    {kEventSkills, 25, Reward::Gems(10)},             {kEventElevator, 180, Reward::Gems(10)},          // 48
    {kEventBank, 180, Reward::EventTickets(10)},      {kEventCaves, 15, Reward::Gems(10)},              // 50
    {kEventTopSummons, 1, Reward::Gems(10)},          {kEventSpins, 1, Reward::EventTickets(10)},       // 52
    {kEventHeroLevel, 220, Reward::Gems(10)},         {kEventSkills, 30, Reward::Gems(10)},             // 54
    {kEventElevator, 200, Reward::EventTickets(10)},  {kEventBank, 200, Reward::Gems(10)},              // 56
    {kEventCaves, 17, Reward::Gems(10)},              {kEventMidSummons, 1, Reward::EventTickets(10)},  // 58
    {kEventHeroLevel, 230, Reward::Gems(10)},         {kEventSkills, 30, Reward::Gems(10)},             // 60
    {kEventSpins, 1, Reward::EventTickets(10)},       {kEventMidSummons, 1, Reward::Gems(10)},          // 62
    {kEventHeroLevel, 240, Reward::Gems(10)},         {kEventSkills, 35, Reward::EventTickets(10)},     // 64
    {kEventMidSummons, 1, Reward::Gems(10)},          {kEventHeroLevel, 250, Reward::Gems(10)},         // 66
    {kEventElevator, 220, Reward::EventTickets(10)},  {kEventBank, 220, Reward::Gems(10)},              // 68
    {kEventHeroLevel, 260, Reward::Gems(10)},         {kEventSkills, 35, Reward::Gems(10)},             // 70
    {kEventSpins, 1, Reward::EventTickets(10)},       {kEventMidSummons, 1, Reward::Gems(10)},          // 72
    {kEventHeroLevel, 270, Reward::Gems(10)},         {kEventSkills, 35, Reward::EventTickets(10)},     // 74
    {kEventHeroLevel, 280, Reward::Gems(10)},         {kEventMidSummons, 1, Reward::Gems(10)},          // 76
    {kEventHeroLevel, 290, Reward::EventTickets(10)}, {kEventSkills, 40, Reward::Gems(10)},             // 78
    {kEventSpins, 1, Reward::Gems(10)},               {kEventHeroLevel, 300, Reward::EventTickets(10)}, // 80
    {kEventCaves, 18, Reward::Gems(10)},              {kEventMidSummons, 1, Reward::EventTickets(10)},  // 82
    {kEventSkills, 40, Reward::Gems(10)},             {kEventElevator, 250, Reward::Gems(10)},          // 84
    {kEventBank, 230, Reward::EventTickets(10)},      {kEventHeroLevel, 310, Reward::Gems(10)},         // 86
    {kEventCaves, 19, Reward::Gems(10)},              {kEventSkills, 40, Reward::EventTickets(10)},     // 88
    {kEventSpins, 1, Reward::Gems(10)},               {kEventMidSummons, 1, Reward::Gems(10)},          // 90
    {kEventHeroLevel, 320, Reward::EventTickets(10)}, {kEventSkills, 45, Reward::Gems(10)},             // 92
    {kEventHeroLevel, 330, Reward::Gems(10)},         {kEventElevator, 270, Reward::EventTickets(10)},  // 94
    {kEventSkills, 45, Reward::Gems(10)},             {kEventSpins, 1, Reward::Gems(10)},               // 96
    {kEventHeroLevel, 340, Reward::Gems(10)},         {kEventMidSummons, 1, Reward::EventTickets(10)},  // 98
    {kEventBank, 250, Reward::Gems(10)},              {kEventSkills, 45, Reward::Gems(10)},             // 100
    {kEventHeroLevel, 350, Reward::EventTickets(10)}, {kEventSkills, 50, Reward::Gems(10)},             // 102
    {kEventMidSummons, 1, Reward::Gems(10)},          {kEventSpins, 1, Reward::EventTickets(10)},       // 104
    {kEventHeroLevel, 360, Reward::Gems(10)},         {kEventSkills, 50, Reward::Gems(10)},             // 106
    {kEventElevator, 290, Reward::EventTickets(10)},  {kEventCaves, 20, Reward::EventTickets(20)},      // 108
    {kEventTopSummons, 1, Reward::Gems(10)},          {kEventSkills, 50, Reward::EventTickets(10)},     // 110
    {kEventHeroLevel, 380, Reward::Gems(10)},         {kEventSpins, 1, Reward::Gems(10)},               // 112
    {kEventElevator, 300, Reward::EventTickets(10)},  {kEventBank, 270, Reward::Gems(10)},              // 114
    {kEventSkills, 50, Reward::Gems(10)},             {kEventHeroLevel, 400, Reward::EventTickets(10)}, // 116
    {kEventCaves, 22, Reward::EventTickets(20)},      {kEventCaves, 23, Reward::EventTickets(20)},      // 118
    {kEventCaves, 24, Reward::EventTickets(20)},      {kEventCaves, 25, Reward::EventTickets(50)},      // 120
    {kEventCaves, 26, Reward::EventTickets(50)},      {kEventCaves, 27, Reward::EventTickets(50)},      // 122
    {kEventCaves, 28, Reward::EventTickets(50)},      {kEventCaves, 30, Reward::EventTickets(100)},     // 124
};
// clang-format on

}  // namespace

// The last of the 134 quests is number 133, so 134 gives null and the panel shows the end. The
// counter then rests there, since ClaimReward needs a finished quest, and quests appended later
// would be picked up from that number. A negative counter turns into a huge size_t and gives null
// as well.
const Quest* MainQuest(size_t number) { return number < std::size(kMainQuests) ? &kMainQuests[number] : nullptr; }

// Same rule for the event chain, whose 126 quests end at number 125.
const Quest* EventQuest(size_t number) { return number < std::size(kEventQuests) ? &kEventQuests[number] : nullptr; }

// Reads through the pointer at every call, so the result follows the game state without any copy
// to refresh.
double Goal::Value() const {
  // The generic lambda serves all three pointer types; true becomes 1 and false 0, which lets one
  // comparison with the target cover every goal.
  return std::visit([](const auto* value) { return static_cast<double>(*value); }, source);
}

// Formats the number it is given, not the goal's own value, so progress and target come out in the
// same style on the bar.
std::string Goal::Format(double value) const {
  // The source's type decides, not the size of the number: doubles go through FormatNumbers, the
  // rest lose the decimals, so 50.0 becomes "50". Targets of int goals therefore have to fit an
  // int.
  return std::holds_alternative<const double*>(source) ? Formulas::FormatNumbers(value)
                                                       : std::to_string(static_cast<int>(value));
}

// Both arguments are passed even if the text uses just one. Quest 39, with 3 caves in area 2,
// fills {0} with "3" and {1} with "2".
std::string Quest::Description() const {
  // Falls back to the singular key when a goal has no plural one, so skill quests use
  // "questSkills" for any target.
  return Tr(target > 1 && goal.pluralKey ? goal.pluralKey : goal.key, {goal.Format(target), std::to_string(goal.area)});
}
