#include "progression/BuyResearchPoints.h"

void BuyResearchPoints::SetBuyButtonsInteractable() {}
