/*
 * Gathers what the game knows of its machine: an identifier, the language, descriptions of
 * hardware and system, and the decimal sign. The Device constructor reads all of it once from
 * files, environment variables and system calls, and most sources have a fallback. SystemLanguage
 * and SiteUrl also stand on their own, the latter building on the options of the running host.
 */
#include "platform/services/Device.h"

#include <openssl/sha.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <locale>
#include <random>

#include "platform/Platform.h"

namespace {

std::string FirstLine(const std::filesystem::path& file) {
  std::string line;
  std::getline(std::ifstream(file), line);
  return line;
}

// Each byte gives two digits, high half first, so 0xa3 becomes "a3" and the result has 64
// characters.
std::string Sha256(const std::string& text) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
  std::string hex;
  for (unsigned char byte : digest) hex += {"0123456789abcdef"[byte >> 4], "0123456789abcdef"[byte & 15]};
  return hex;
}

// A machine without an id gets a random one in the data folder, as anything else about it could be guessed.
std::string MachineId(const std::filesystem::path& data) {
  const std::filesystem::path own = data / "machine-id";
  // The game's own file comes first, so an id once made there stays in use even if the system
  // gains one later. A missing file reads as an empty line and, like anything under 16 characters,
  // is passed over.
  for (const std::filesystem::path& file : {own, {"/etc/machine-id"}, {"/var/lib/dbus/machine-id"}}) {
    if (std::string id = FirstLine(file); id.size() >= 16) return id;
  }
  std::random_device entropy;
  std::string id;
  for (int word = 0; word < 6; ++word) id += std::to_string(entropy());
  std::ofstream(own) << id << '\n';
  return id;
}

std::string LocaleName(const char* category) {
  // The first variable that is set and not empty wins, so LC_ALL overrides the category and LANG
  // is the last resort.
  for (const char* variable : {"LC_ALL", category, "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return "C";
}

std::string Model() {
  const std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
  return product.empty() ? "Unknown" : product;
}

// As "Debian GNU/Linux 12 (bookworm), Linux 6.1.0-18-amd64".
std::string OperatingSystem() {
  std::string name;
  std::ifstream release("/etc/os-release");
  for (std::string line; name.empty() && std::getline(release, line);) {
    if (line.starts_with("PRETTY_NAME=")) name = line.substr(12);
  }
  std::erase(name, '"');
  utsname kernel{};
  if (uname(&kernel) != 0) return name;
  return (name.empty() ? "" : name + ", ") + kernel.sysname + " " + kernel.release;
}

char DecimalSeparator() {
  try {
    return std::use_facet<std::numpunct<char>>(std::locale(LocaleName("LC_NUMERIC"))).decimal_point();
  } catch (const std::runtime_error&) {  // The locale is not installed.
    return '.';
  }
}

}  // namespace

// The user's number is hashed along with the machine's id, so two users of one machine get
// different accounts. Changing any part of the hashed text would cut players off from their
// existing accounts.
Device::Device(const Options& options)
    : uniqueIdentifier(options.deviceId.empty()
                           ? Sha256(MachineId(options.data) + ':' + std::to_string(getuid()) + ":Underhoard")
                           : options.deviceId),
      language(SystemLanguage()),
      model(Model()),
      operatingSystem(OperatingSystem()),
      decimalSeparator(DecimalSeparator()) {}

std::string SystemLanguage() { return LocaleName("LC_MESSAGES").substr(0, 2); }

std::string SiteUrl(std::string_view path) {
  const std::string& site = Host().options.site;
  return (site.empty() ? "file://" + (Platform::AssetFolder() / "site").string() : site) + std::string(path);
}
