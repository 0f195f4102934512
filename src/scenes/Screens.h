/*
 * Declares the entry points that build the start screen and the popups, panels and tutorials
 * around the main screen. Each takes the scene and returns nothing, so builders that share widgets
 * do so through components found with The<...>. A builder that looks up such a component while it
 * builds can therefore run only after the one that adds it.
 */
#pragma once

class Scene;

// The builders of the two scenes, each in the file of its screen. Game.cpp lists them in the order in which they run.
void BuildStartScreen(Scene& scene);

void BuildSettings(Scene& scene);
void BuildOffline(Scene& scene);
void BuildSaveNotice(Scene& scene);
void BuildElevatorPanel(Scene& scene);
void BuildBankPanel(Scene& scene);
void BuildCaveInfo(Scene& scene);

void BuildSummon(Scene& scene);
void BuildCaveHeroes(Scene& scene);
void BuildHeroUpgrade(Scene& scene);
void BuildAlbum(Scene& scene);
void BuildTraining(Scene& scene);
void BuildMap(Scene& scene);

void BuildCaveSkills(Scene& scene);
void BuildManagerScreens(Scene& scene);
void BuildOverview(Scene& scene);

void BuildBoosts(Scene& scene);
void BuildItems(Scene& scene);
void BuildVideoBoost(Scene& scene);
void BuildX100Boost(Scene& scene);
void BuildRandomBonus(Scene& scene);
void BuildVideo(Scene& scene);

void BuildCards(Scene& scene);
void BuildChestOpening(Scene& scene);
void BuildChestInfo(Scene& scene);
void BuildOfferDialog(Scene& scene);
void BuildShops(Scene& scene);

void BuildLibrary(Scene& scene);
void BuildResetTower(Scene& scene);
void BuildCastle(Scene& scene);

// BuildEvent adds the EventTimer that BuildEventRewards looks up at once, so it has to run first.
void BuildEvent(Scene& scene);
void BuildEventRewards(Scene& scene);
void BuildExitEvent(Scene& scene);
void BuildWheel(Scene& scene);
void BuildLockRewards(Scene& scene);
void BuildRating(Scene& scene);

void BuildQuestPanel(Scene& scene);
void BuildDailyReward(Scene& scene);
void BuildAchievements(Scene& scene);

void BuildTutorials(Scene& scene);
