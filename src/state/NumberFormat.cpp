/*
 * Cuts an amount down to at most two decimals with a suffix for its thousands, so that 1234567
 * reads 1.23M where the separator is a point.
 */
#include <charconv>

#include "platform/Platform.h"
#include "platform/services/Device.h"
#include "state/Formulas.h"

namespace {

std::string Suffix(int thousands) {
  constexpr const char* kNamed[] = {"", "k", "M", "B", "T"};
  if (thousands < 5) return kNamed[thousands];
  // From 5 on, two letters count in base 26: 5 gives aa, 31 gives ba and 83 gives da.
  return {static_cast<char>('a' + (thousands - 5) / 26), static_cast<char>('a' + (thousands - 5) % 26)};
}

template <class Number>
std::string Format(Number number, int significantDigits) {
  // The limit also ends the loop for infinity, which no division brings below 1000.
  constexpr int kLastSuffix = 83;
  int thousands = 0;
  for (; number >= 1000 && thousands < kLastSuffix; number /= 1000) ++thousands;
  const Number cut = std::floor(number * 100) / 100 + 0;  // Adding 0 turns -0 into 0.

  char digits[32];
  std::string text(digits,
                   std::to_chars(digits, std::end(digits), cut, std::chars_format::general, significantDigits).ptr);
  std::ranges::replace(text, 'e', 'E');
  std::ranges::replace(text, '.', Host().device->decimalSeparator);
  return text + Suffix(thousands);
}

}  // namespace

std::string Formulas::FormatNumbers(double number) { return Format(number, 15); }

std::string Formulas::FormatFloatNumbers(float number) { return Format(number, 7); }
