/*
 * Appends each event to a file as one line of JSON, first dropping older lines once the file would
 * reach kMostBytes.
 */
#include "platform/services/AttributionLog.h"

#include <fstream>

#include "platform/storage/Json.h"

void AttributionLog::Append(const std::string& name, const EventValues& values) const {
  JsonWriter line;
  line.BeginObject().Key("name").Value(name).Key("values").BeginObject();
  for (const auto& [key, value] : values) line.Key(key).Value(value);
  line.EndObject().EndObject();

  std::error_code missing;
  const size_t size = std::filesystem::file_size(file_, missing);
  if (!missing && size + line.Text().size() >= kMostBytes) DropOlderHalf();
  std::ofstream(file_, std::ios::app) << line.Text() << '\n';
}

void AttributionLog::DropOlderHalf() const {
  std::ifstream file(file_);
  file.seekg(-static_cast<std::streamoff>(kMostBytes / 2), std::ios::end);
  std::string cutLine, newer;
  // The seek may land inside a line, so what is left of that line is discarded and the kept text
  // starts with a whole one.
  std::getline(file, cutLine);
  std::getline(file, newer, '\0');
  std::ofstream(file_) << newer;
}
