#include "events/ProgressQuestManager.h"

void ProgressQuestManager::GetQuestStatus() {}
