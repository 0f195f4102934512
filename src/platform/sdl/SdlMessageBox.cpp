/*
 * Shows an error box through SDL; a failure goes to the log and is not reported to the caller.
 */
#include "platform/sdl/SdlMessageBox.h"

#include "platform/engine/Fault.h"
#include "platform/sdl/Sdl.h"

namespace {

class SdlMessageBox final : public MessageBox {
 public:
  void Show(const std::string& title, const std::string& text) override {
    // Blocks its thread until the box is closed; with a null parent, no window need exist yet.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0) {
      Log(std::string("No box could be shown: ") + SDL_GetError());
    }
  }
};

}  // namespace

std::unique_ptr<MessageBox> SystemMessageBox() { return std::make_unique<SdlMessageBox>(); }
