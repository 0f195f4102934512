#include "events/EventTimer.h"

void EventTimer::OpenGameRatingPopup() {}
