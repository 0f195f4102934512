#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A parsed JSON value. Neither reading nor writing depends on the C locale.
struct Json {
  using Array = std::vector<Json>;
  using Object = std::vector<std::pair<std::string, Json>>;

  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value;

  static std::optional<Json> Parse(std::string_view text);

  template <class T>
  const T* As() const {
    return std::get_if<T>(&value);
  }
  bool IsNull() const { return value.index() == 0; }
  std::optional<double> Number() const;
  const Json& operator[](std::string_view key) const;  // Null when there is no such member.
};

// Writes JSON, on one line or indented by two spaces a level.
class JsonWriter {
 public:
  enum Layout { kCompact, kIndented };

  explicit JsonWriter(Layout layout = kCompact);
  ~JsonWriter();

  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  JsonWriter& Key(std::string_view key);
  JsonWriter& Null();
  JsonWriter& Value(bool value);
  JsonWriter& Value(int value) { return Value(int64_t{value}); }
  JsonWriter& Value(int64_t value);
  JsonWriter& Value(double value);  // What JSON cannot hold becomes the nearest that it can.
  JsonWriter& Value(std::string_view value);
  JsonWriter& Value(const char* value) { return Value(std::string_view(value)); }

  // An array, or an array of arrays.
  template <class Range>
  JsonWriter& Value(const Range& items) requires(requires { items.begin(); } &&
                                                 !std::is_convertible_v<Range, std::string_view>) {
    BeginArray();
    for (const auto& item : items) Value(item);
    return EndArray();
  }

  std::string_view Text() const;
  void Clear();  // Keeps its memory.

 private:
  struct Output;
  std::unique_ptr<Output> output_;
};
