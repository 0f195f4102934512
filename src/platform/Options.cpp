/*
 * Turns the command line into the settings of one run. Most options are written straight into
 * their fields as the parser meets them, while the folder and the screen size wait in local
 * strings and are converted afterwards. Options that are not given keep their defaults, and a
 * wrong one leaves as an exception for the caller to handle.
 */
#include "platform/Options.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <cstdio>

namespace {

template <class Choice>
void AddChoice(CLI::App& app, const char* name, Choice& choice, std::map<std::string, Choice> choices,
               const char* help) {
  // The map is captured by copy because this runs during the parse, after AddChoice has returned;
  // the choice itself is a reference and must live that long. The membership check comes first, so
  // at() finds its word.
  const auto choose = [&choice, choices](const std::string& word) { choice = choices.at(word); };
  app.add_option_function<std::string>(name, choose, help)->check(CLI::IsMember(choices));
}

}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv, std::initializer_list<ExtraOption> extras) {
  Options options;
  std::string data, screen = "900x1600";
  CLI::App app("Underhoard, an idle dungeon game");
  app.add_option("--data", data, "The folder that holds all that the game stores");
  app.add_option("--screen", screen, "The screen's size in pixels, as 900x1600");
  AddChoice(app, "--platform", options.platform,
            {{"desktop", PlatformKind::Desktop}, {"android", PlatformKind::Android}, {"ios", PlatformKind::Ios}},
            "Whose login and back key to use");
  app.add_option("--backend", options.backend, "Where the cloud copy is kept: embedded, off, or a server's address");
  app.add_option("--device-id", options.deviceId, "Log in as this device");
  AddChoice(app, "--videos", options.videos,
            {{"ready", VideoSupply::Ready}, {"none", VideoSupply::None}, {"fail", VideoSupply::Fail}},
            "How the rewarded videos behave");
  app.add_option("--video-key", options.videoKey, "The application key for the video service");
  app.add_option("--site", options.site, "The web site with the terms of use and the privacy policy");
  for (const ExtraOption& extra : extras) app.add_option(extra.name, extra.value, extra.help);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::fputs(app.help().c_str(), stdout);
    return {};
  }
  options.data = data;
  char rest;
  // The extra %c catches anything after the height: "900x1600" fills two values and passes,
  // "900x1600p" fills three and is refused. A fifth digit fails in the same way. The lower limit
  // also keeps zero out of the divisions in Platform::CanvasSize.
  if (std::sscanf(screen.c_str(), "%4dx%4d%c", &options.screenWidth, &options.screenHeight, &rest) != 2 ||
      options.screenWidth < 100 || options.screenHeight < 100) {
    throw std::runtime_error("--screen takes a size such as 900x1600");
  }
  // The default is tested too, so a new one must keep this form.
  if (options.videoKey.size() != 9 || options.videoKey.find_first_not_of("0123456789abcdef") != std::string::npos) {
    throw std::runtime_error("--video-key takes nine lower-case hexadecimal digits");
  }
  return options;
}
