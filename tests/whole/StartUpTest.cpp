// What keeps the game from starting is said in a box, as no window of the game is open yet.

#include <gmock/gmock.h>

#include <fstream>

#include "platform/MessageBox.h"
#include "platform/storage/Localization.h"
#include "support/Faults.h"
#include "support/Game.h"

namespace {

namespace fs = std::filesystem;

// Keeps what was said last instead of opening a window, so that the test can compare it.
struct ShownBox : MessageBox {
  void Show(const std::string& shownTitle, const std::string& shownText) override {
    title = shownTitle;
    text = shownText;
  }
  std::string title, text;
};

TEST(CannotStart, SaysWhatFailedAndWhereInABox) {
  const struct {
    const char* name;
    std::function<fs::path(Game& first, Options& second)> spoil;  // Returns the place that the box names.
    const char* words;
    const char* language;
  } cases[] = {
      {"a second copy on the same data folder",
       [](Game& first, Options&) {
         first.Start();
         return first.options.data;
       },
       "anotherCopy", "de"},
      {"a data folder that cannot be made",
       [](Game& first, Options& second) {
         // A plain file stands where a folder is needed, so nothing can be made below it. The
         // assignment's value is also what the lambda returns.
         std::ofstream(first.options.data / "a-file") << "x";
         return second.data = first.options.data / "a-file" / "underhoard";
       },
       "folderNotWritable", "fr"},
      {"a full device",
       [](Game& first, Options& second) {
         SmallDevice(first.options.data, 1 << 20, 2).Fill();
         return second.data = first.options.data / "underhoard";
       },
       "folderNoRoom", "it"},
      {"a save that may not be read",
       [](Game& first, Options&) {
         first.Start(Save());
         first.Close();
         // Done after the first copy has started and closed, as the file has to exist by then. The
         // second copy meets it through its own copy of the same options.
         fs::permissions(first.options.data / "preferences.db", fs::perms::none);
         KeepToTheFilesModes();
         return first.options.data / "preferences.db";
       },
       "saveUnreadable", "en"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const auto start = [&row] {
      Game first;
      Options second = first.options;
      const fs::path where = row.spoil(first, second);
      setenv("LC_ALL", row.language, true);
      ShownBox box;
      // Stays 0 if the player starts after all, which fails the check for 1 below.
      int status = 0;
      try {
        Player player(second, 0, 1);
      } catch (const std::exception& error) {
        status = TellWhyItStopped(error, box);
      }
      const Localization::Table texts =
          Localization::Read(Platform::AssetFolder() / "lang" / (std::string(row.language) + ".txt"));
      const std::string told = FillSlots(texts.at(row.words), std::vector{where.string()});
      std::cerr << "box: " << box.title << ": " << box.text << "\n";
      // Ends the child process without destructors or exit handlers and hands the verdict over as
      // an exit code: 0 only if status, title and text all match.
      _exit(status == 1 && box.title == texts.at("cannotStartTitle") && box.text == told ? 0 : 1);
    };
    // The call runs in a child process, so the language that it sets does not reach the next row.
    // The last argument has to be found in the child's error output, where the box is printed too.
    EXPECT_EXIT(start(), testing::ExitedWithCode(0), "underhoard: ");
  }
}

}  // namespace
