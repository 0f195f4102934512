#include "platform/MessageBox.h"

#include "platform/Platform.h"
#include "platform/engine/Fault.h"
#include "platform/services/Device.h"
#include "platform/storage/Localization.h"

int TellWhyItStopped(const std::exception& error, MessageBox& box) {
  Log(std::string("underhoard: ") + error.what());
  const std::filesystem::path languages = Platform::AssetFolder() / "lang";
  Localization::Table texts = Localization::Read(languages / (SystemLanguage() + ".txt"));
  if (texts.empty()) texts = Localization::Read(languages / "en.txt");
  const auto text = [&](const std::string& key, const std::vector<std::string>& values, const std::string& otherwise) {
    const auto found = texts.find(key);
    return found == texts.end() ? otherwise : FillSlots(found->second, values);
  };
  if (const auto* known = dynamic_cast<const CannotStart*>(&error)) {
    box.Show(text("cannotStartTitle", {}, "Underhoard cannot start"), text(known->key, known->values, error.what()));
  } else {  // A flaw of the game itself, as it starts or later on, which only the line for the log can describe.
    box.Show(text("stoppedTitle", {}, "Underhoard had to stop"), error.what());
  }
  return 1;
}
