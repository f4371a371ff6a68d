// STRING objects (the characters a LINE designates) and the number and case utilities that
// TEXTIO reads with.
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "kernel/files.h"
#include "kernel/variables.h"

namespace {

// The white space of a line: blank, HT, LF, VT, FF, CR and the no-break space of Latin-1.
inline bool isLineSpace(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == 0xA0;
}

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

inline unsigned char toLower(unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c; }

// Copies the digits of `text` from `pos` on into `out`, dropping underscores that stand
// between two digits. Returns the position after the digits and the count of digits taken;
// an underscore that does not stand between two digits ends the run.
std::size_t scanDigits(const char* text, std::size_t pos, std::string& out, int& count) {
  count = 0;
  while (true) {
    if (isDigit(text[pos])) {
      out += text[pos++];
      ++count;
    } else if (text[pos] == '_' && count > 0 && isDigit(text[pos + 1])) {
      ++pos;
    } else {
      return pos;
    }
  }
}

// Decimal order of magnitude of a cleaned REAL text (digits, an optional point and an optional
// exponent): positive for numbers of 1 or more, 0 or less for smaller ones.
long decimalMagnitude(const std::string& clean) {
  std::size_t i = clean[0] == '-' ? 1 : 0;
  long order = 0;
  bool significant = false;
  for (; i < clean.size() && isDigit(clean[i]); ++i) {
    if (clean[i] != '0') significant = true;
    if (significant) ++order;
  }
  if (!significant && i < clean.size() && clean[i] == '.') {
    for (++i; i < clean.size() && clean[i] == '0'; ++i) --order;
  }
  std::size_t e = clean.find('e');
  if (e != std::string::npos) {
    long exponent = 0;
    std::size_t j = e + 1;
    bool negative = clean[j] == '-';
    if (clean[j] == '+' || clean[j] == '-') ++j;
    for (; j < clean.size(); ++j) {
      if (exponent < 100000) exponent = exponent * 10 + (clean[j] - '0');
    }
    order += negative ? -exponent : exponent;
  }
  return order;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// ZelkStringVar

namespace {
// Bounds 1 to n of a STRING object, with its value resized to n characters.
void setStringLength(std::vector<ZelkConstraints>& bounds, std::vector<unsigned char>& value, int32_t n) {
  if (bounds.empty()) bounds.emplace_back();
  bounds[0].setConstraints(1, n, Zelk::Ascending);
  value.resize(std::size_t(n));
}
}  // namespace

int32_t ZelkStringVar::copyRawData(char* dst, int32_t from, int32_t count) const {
  int32_t n = length();
  if (from < 0 || from >= n || count <= 0) return 0;
  if (count > n - from) count = n - from;
  std::memcpy(dst, value() + from, std::size_t(count));
  return count;
}

void ZelkStringVar::removeHead(int32_t count) {
  int32_t n = length();
  if (count <= 0) return;
  if (count > n) count = n;
  m_value.erase(m_value.begin(), m_value.begin() + count);
  setStringLength(m_bounds, m_value, n - count);
}

void ZelkStringVar::removeLeadingSpace() {
  int32_t n = length();
  int32_t i = 0;
  while (i < n && isLineSpace(m_value[std::size_t(i)])) ++i;
  removeHead(i);
}

bool ZelkStringVar::getToken(char* buffer, int32_t size) {
  int32_t n = length();
  int32_t start = 0;
  while (start < n && isLineSpace(m_value[std::size_t(start)])) ++start;
  int32_t end = start;
  while (end < n && !isLineSpace(m_value[std::size_t(end)])) ++end;
  if (size > 0) {
    int32_t kept = end - start;
    if (kept > size - 1) kept = size - 1;
    if (kept > 0) std::memcpy(buffer, value() + start, std::size_t(kept));
    buffer[kept] = '\0';
  }
  if (end == start) {
    removeHead(start);
    return false;
  }
  removeHead(end);
  return true;
}

void ZelkStringVar::expandIfNeededAndAssign(const char* text, int32_t count) {
  if (count < 0) count = 0;
  const unsigned char* src = reinterpret_cast<const unsigned char*>(text);
  const unsigned char* begin = m_value.data();
  if (count > 0 && begin && src >= begin && src < begin + m_value.size()) {
    // Text taken from this string itself: it lies within the present characters.
    std::size_t from = std::size_t(src - begin);
    if (std::size_t(count) > m_value.size() - from) count = int32_t(m_value.size() - from);
    std::memmove(m_value.data(), src, std::size_t(count));
    setStringLength(m_bounds, m_value, count);
    return;
  }
  setStringLength(m_bounds, m_value, count);
  if (count > 0) std::memcpy(m_value.data(), src, std::size_t(count));
}

void ZelkStringVar::expandIfNeededAndAssign(const char* text) {
  expandIfNeededAndAssign(text, text ? int32_t(std::strlen(text)) : 0);
}

void ZelkStringVar::append(const char* text, int32_t count) {
  if (count <= 0 || !text) return;
  const unsigned char* src = reinterpret_cast<const unsigned char*>(text);
  const unsigned char* begin = m_value.data();
  std::size_t old = m_value.size();
  if (begin && src >= begin && src < begin + old) {
    // Appending a part of this string to itself: the storage may move when it grows.
    std::size_t from = std::size_t(src - begin);
    if (std::size_t(count) > old - from) count = int32_t(old - from);
    setStringLength(m_bounds, m_value, int32_t(old) + count);
    std::memmove(m_value.data() + old, m_value.data() + from, std::size_t(count));
    return;
  }
  setStringLength(m_bounds, m_value, int32_t(old) + count);
  std::memcpy(m_value.data() + old, src, std::size_t(count));
}

void ZelkStringVar::append(const char* text) {
  if (text) append(text, int32_t(std::strlen(text)));
}

ZelkString ZelkStringVar::toString() const {
  return ZelkString(std::string(reinterpret_cast<const char*>(value()), m_value.size()));
}

// ---------------------------------------------------------------------------------------
// ZelkUtils

bool ZelkUtils::getInt(const char* text, int32_t& out) {
  out = 0;
  if (!text) return false;
  std::size_t pos = 0;
  bool negative = false;
  if (text[pos] == '+' || text[pos] == '-') negative = text[pos++] == '-';
  std::string digits;
  int count = 0;
  pos = scanDigits(text, pos, digits, count);
  if (count == 0 || text[pos] != '\0') return false;
  // Accumulate with a bound well above INTEGER's range, so no overflow can happen.
  int64_t magnitude = 0;
  bool tooLarge = false;
  for (char c : digits) {
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > int64_t(INT32_MAX) + 1) {
      tooLarge = true;
      break;
    }
  }
  int64_t v = negative ? -magnitude : magnitude;
  if (tooLarge || v > INT32_MAX || v < INT32_MIN) {
    // A number, but not an INTEGER: report it as out of range through a non-zero result.
    out = negative ? INT32_MIN : INT32_MAX;
    return false;
  }
  out = int32_t(v);
  return true;
}

bool ZelkUtils::getReal(const char* text, double& out) {
  out = 0.0;
  if (!text) return false;
  std::size_t pos = 0;
  std::string clean;
  if (text[pos] == '+' || text[pos] == '-') {
    if (text[pos] == '-') clean += '-';
    ++pos;
  }
  int whole = 0, fraction = 0;
  pos = scanDigits(text, pos, clean, whole);
  if (text[pos] == '.') {
    clean += '.';
    pos = scanDigits(text, pos + 1, clean, fraction);
  }
  if (whole + fraction == 0) return false;
  if (text[pos] == 'e' || text[pos] == 'E') {
    clean += 'e';
    ++pos;
    if (text[pos] == '+' || text[pos] == '-') clean += text[pos++];
    int exponent = 0;
    pos = scanDigits(text, pos, clean, exponent);
    if (exponent == 0) return false;
  }
  if (text[pos] != '\0') return false;
  double v = 0.0;
  const char* first = clean.data();
  const char* last = clean.data() + clean.size();
  auto [end, ec] = std::from_chars(first, last, v);
  if (ec == std::errc::result_out_of_range) {
    // Too small reads as zero; too large is no REAL. The decimal magnitude tells them apart.
    if (decimalMagnitude(clean) > 0) return false;
    v = clean[0] == '-' ? -0.0 : 0.0;
  } else if (ec != std::errc() || end != last || !std::isfinite(v)) {
    return false;
  }
  out = v;
  return true;
}

int ZelkUtils::strcasecmp(const char* a, const char* b) {
  const auto* x = reinterpret_cast<const unsigned char*>(a);
  const auto* y = reinterpret_cast<const unsigned char*>(b);
  while (true) {
    int d = int(toLower(*x)) - int(toLower(*y));
    if (d != 0 || *x == '\0') return d;
    ++x;
    ++y;
  }
}

int ZelkUtils::strncasecmp(const char* a, const char* b, std::size_t n) {
  const auto* x = reinterpret_cast<const unsigned char*>(a);
  const auto* y = reinterpret_cast<const unsigned char*>(b);
  for (std::size_t i = 0; i < n; ++i) {
    int d = int(toLower(x[i])) - int(toLower(y[i]));
    if (d != 0 || x[i] == '\0') return d;
  }
  return 0;
}
