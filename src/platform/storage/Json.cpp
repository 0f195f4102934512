/*
 * Turns JSON text into a tree of Json values and writes JSON text, both through RapidJSON. In
 * parsing, the reader reports what it meets to a Builder, which keeps a stack of the containers
 * still open. In writing, each call goes to one of two RapidJSON writers over a shared buffer, so
 * calls must come in the order of the text: a key before its value, an End for each Begin.
 */
#include "platform/storage/Json.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>

namespace {

// Turns the reader's events into a Json. Numbers arrive as text, so that from_chars reads them exactly.
struct Builder : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
  // Counts the bottom array too, so 30 nested containers pass and the 31st, which makes the stack
  // 32 high, stops the parse.
  static constexpr size_t kDeepest = 32;

  // The innermost container is last. The array at the bottom receives the top-level value, so Add
  // always has a container to put it in.
  std::vector<Json> open{Json{Json::Array{}}};

  bool Add(Json json) {
    if (auto* array = std::get_if<Json::Array>(&open.back().value)) {
      array->push_back(std::move(json));
    } else {
      // Key has already appended the member with a null value, which is filled in here.
      std::get<Json::Object>(open.back().value).back().second = std::move(json);
    }
    return true;
  }
  bool Open(Json json) {
    open.push_back(std::move(json));
    return open.size() < kDeepest;
  }
  // A container joins its parent only once it is complete, and is moved out first because pop_back
  // destroys it.
  bool Close() {
    Json json = std::move(open.back());
    open.pop_back();
    return Add(std::move(json));
  }

  bool Null() { return Add({}); }
  bool Bool(bool value) { return Add({value}); }
  // "12" becomes an int64_t. "1.5" and "1e3" leave text unread and 9223372036854775808 overflows,
  // so these become doubles. "1e999" fits neither, and the false fails the whole parse.
  bool RawNumber(const char* text, unsigned length, bool) {
    int64_t whole;
    const auto [end, error] = std::from_chars(text, text + length, whole);
    if (error == std::errc{} && end == text + length) return Add({whole});
    double number;
    return std::from_chars(text, text + length, number).ec == std::errc{} && Add({number});
  }
  bool String(const char* text, unsigned length, bool) { return Add({std::string(text, length)}); }
  bool Key(const char* text, unsigned length, bool) {
    std::get<Json::Object>(open.back().value).emplace_back(std::string(text, length), Json{});
    return true;
  }
  bool StartObject() { return Open({Json::Object{}}); }
  bool EndObject(unsigned) { return Close(); }
  bool StartArray() { return Open({Json::Array{}}); }
  bool EndArray(unsigned) { return Close(); }
};

}  // namespace

std::optional<Json> Json::Parse(std::string_view text) {
  Builder builder;
  rapidjson::MemoryStream stream(text.data(), text.size());
  if (!rapidjson::Reader().Parse<rapidjson::kParseNumbersAsStringsFlag>(stream, builder)) return {};
  return std::move(std::get<Array>(builder.open.front().value).front());
}

std::optional<double> Json::Number() const {
  if (const auto* whole = As<int64_t>()) return static_cast<double>(*whole);
  if (const auto* number = As<double>()) return *number;
  return {};
}

// The first of duplicate members wins. A missing key, or a value that is no object, gives the
// shared null, so lookups can be chained.
const Json& Json::operator[](std::string_view key) const {
  static const Json none;
  if (const auto* members = As<Object>()) {
    for (const auto& [name, member] : *members) {
      if (name == key) return member;
    }
  }
  return none;
}

struct JsonWriter::Output {
  Layout layout;
  rapidjson::StringBuffer buffer{};
  rapidjson::Writer<rapidjson::StringBuffer> compact{buffer};
  rapidjson::PrettyWriter<rapidjson::StringBuffer> indented{buffer};

  // RapidJSON's writers have no virtual methods, so the generic callable is compiled once for each
  // type.
  void Write(auto write) { layout == kIndented ? write(indented) : write(compact); }
};

JsonWriter::JsonWriter(Layout layout) : output_(new Output{layout}) { output_->indented.SetIndent(' ', 2); }

JsonWriter::~JsonWriter() = default;

// Expands to two statements, the last a return, so it must be the whole body of a method.
#define WRITE(call)                                   \
  output_->Write([&](auto& writer) { writer.call; }); \
  return *this

JsonWriter& JsonWriter::BeginObject() { WRITE(StartObject()); }
JsonWriter& JsonWriter::EndObject() { WRITE(EndObject()); }
JsonWriter& JsonWriter::BeginArray() { WRITE(StartArray()); }
JsonWriter& JsonWriter::EndArray() { WRITE(EndArray()); }
// RapidJSON tells a member's name from its value by position, so a plain string will do.
JsonWriter& JsonWriter::Key(std::string_view key) { return Value(key); }
JsonWriter& JsonWriter::Null() { WRITE(Null()); }
JsonWriter& JsonWriter::Value(bool value) { WRITE(Bool(value)); }
JsonWriter& JsonWriter::Value(int64_t value) { WRITE(Int64(value)); }
JsonWriter& JsonWriter::Value(double value) {
  WRITE(Double(std::isnan(value) ? 0 : std::clamp(value, -DBL_MAX, DBL_MAX)));
}
// An empty view may hold a null pointer, which RapidJSON does not accept.
JsonWriter& JsonWriter::Value(std::string_view value) {
  WRITE(String(value.empty() ? "" : value.data(), static_cast<unsigned>(value.size())));
}

std::string_view JsonWriter::Text() const { return {output_->buffer.GetString(), output_->buffer.GetSize()}; }

// The writers remember their nesting and that a root was written, so emptying the buffer alone
// would not allow a new document.
void JsonWriter::Clear() {
  output_->buffer.Clear();
  output_->Write([this](auto& writer) { writer.Reset(output_->buffer); });
}
