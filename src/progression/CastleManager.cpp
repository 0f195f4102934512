#include "progression/CastleManager.h"

void CastleManager::isCastleRoomReadyForUpgrade(std::string_view) {}
