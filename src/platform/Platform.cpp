/*
 * Builds the services of one run from its options and makes them reachable everywhere through
 * Host. The constructor registers the platform once all its members exist, and the free functions
 * for time, texts and sound work only from then until the destructor. The stage starts out empty
 * and must be set before the first Frame.
 */
#include "platform/Platform.h"

#include <climits>

#include "platform/engine/Fault.h"
#include "platform/engine/Stage.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/Device.h"
#include "platform/services/EmbeddedBackend.h"
#include "platform/services/RemoteBackend.h"
#include "platform/services/VideoService.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Localization.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Font.h"
#include "platform/ui/Pictures.h"

namespace {

Platform* current = nullptr;

std::unique_ptr<Backend> MakeBackend(const Options& options) {
  if (options.backend == "embedded") return MakeEmbeddedBackend(options.data / "backend.db");
  if (options.backend == "off") return MakeOfflineBackend();
  // Any other word is taken for an address, a misspelt "embedded" included.
  return MakeRemoteBackend(options.backend);
}

}  // namespace

// Members are built in the order of their declaration in the class, which matters here: the
// options come first because later members read them, and the localization needs the preferences
// and the device. None of them may call Host while being built.
Platform::Platform(Options chosen, const Clock& clock, uint64_t seed)
    : options(std::move(chosen)),
      clock(clock),
      random(seed),
      dataFolder(std::make_unique<DataFolder>(options.data)),
      device(std::make_unique<Device>(options)),
      preferences(std::make_unique<Preferences>(options.data / "preferences.db")),
      localization(std::make_unique<Localization>(AssetFolder() / "lang", *preferences, device->language)),
      pictures(std::make_unique<Pictures>(AssetFolder() / "art")),
      font(OpenFont(AssetFolder() / "font.ttf")),
      backend(MakeBackend(options)),
      videos(MakeHouseVideos(options.videos)),
      adNetwork(std::make_unique<AdNetwork>()),
      attribution(options.data / "attribution.jsonl") {
  current = this;
}

Platform::~Platform() {
  // The stage goes first, while Host still answers and the services its objects may use are still
  // alive.
  stage.reset();
  current = nullptr;
}

std::filesystem::path Platform::AssetFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

Vec2 Platform::CanvasSize() const {
  // This is a division of whole numbers: 1600 / 900 gives 1 and the fixed canvas, while 2400 /
  // 1080 gives 2 and a height of 1778.
  if (options.screenHeight / options.screenWidth <= 1) return {800, 1423};
  return {800, std::round(800.f * options.screenHeight / options.screenWidth)};
}

void Platform::Frame() {
  backend->Poll();
  videos->Poll();
  stage->Frame();
}

void Platform::SetPaused(bool isPaused) { videos->SetPaused(isPaused); }

void Platform::SendEvent(const std::string& name, const EventValues& values) {
  attribution.Append(name, values);
  const UserData byKey(values.begin(), values.end());
  backend->RecordEvent(name, byKey);
  reportEvent(name, byKey);
}

Platform& Host() {
  if (!current) Fail("no run of the game is under way");
  return *current;
}

// Clamped so that a clock set before 1970 gives 0 and one beyond the range of int stays at its
// maximum instead of wrapping to a negative time.
int Now() { return static_cast<int>(std::clamp<int64_t>(Host().clock.Now(), 0, INT_MAX)); }

const std::string& Tr(std::string_view key) {
  if (const std::string* text = Host().localization->Find(key)) return *text;
  // Static, because the caller gets a reference that must outlast this call.
  static const std::string none;
  Host().reportMissing(key);
  return none;
}

std::string Tr(std::string_view key, std::initializer_list<std::string> values) {
  return FillSlots(Tr(key), std::span(values.begin(), values.size()));
}

void AudioSource::Play() const { Host().speaker->Play(clip, volume); }
