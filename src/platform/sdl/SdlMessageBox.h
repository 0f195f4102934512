#pragma once

#include <memory>

#include "platform/MessageBox.h"

// The system's own box, through SDL. Where none can be shown, as on a machine without a display, it shows nothing.
std::unique_ptr<MessageBox> SystemMessageBox();
