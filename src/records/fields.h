// The field types that records are made of. A field owns its bytes and needs no alignment, so a
// record is a plain struct without padding that can be laid over a caller's buffer. Every field
// starts as spaces, and every byte pattern is safe to read.
#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "records/decimal.h"

namespace zolk {

constexpr std::string_view WithoutTrailingSpaces(std::string_view text) {
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

// N characters, padded with spaces. Texts compare as unsigned bytes.
template <std::size_t N>
class Text {
 public:
  constexpr Text() { bytes_.fill(' '); }

  template <std::size_t M>
  constexpr Text(const char (&literal)[M]) : Text(std::string_view(literal, M - 1)) {
    static_assert(M - 1 <= N, "the literal is longer than the field");
  }

  // Takes the first N characters of a longer text.
  constexpr explicit Text(std::string_view text) : Text() { Put(0, text); }

  static constexpr Text Filled(char c) {
    Text text;
    text.bytes_.fill(c);
    return text;
  }

  static constexpr std::size_t size() { return N; }
  constexpr char* data() { return bytes_.data(); }
  constexpr char* begin() { return bytes_.data(); }
  constexpr char* end() { return bytes_.data() + N; }
  constexpr char& operator[](std::size_t index) { return bytes_[index]; }
  constexpr char operator[](std::size_t index) const { return bytes_[index]; }

  constexpr std::string_view view() const { return {bytes_.data(), N}; }
  constexpr std::string_view Trimmed() const { return WithoutTrailingSpaces(view()); }
  constexpr bool IsBlank() const { return Trimmed().empty(); }

  // The M characters from `kStart` on.
  template <std::size_t M, std::size_t kStart = 0>
  constexpr Text<M> Slice() const {
    static_assert(kStart + M <= N);
    return Text<M>(std::string_view(bytes_.data() + kStart, M));
  }

  // Writes as much of `text` as fits from `start` on, and returns the index after it.
  constexpr std::size_t Put(std::size_t start, std::string_view text) {
    const std::size_t count = std::min(text.size(), N - start);
    std::copy_n(text.data(), count, bytes_.data() + start);
    return start + count;
  }

  friend constexpr bool operator==(const Text& a, const Text& b) { return a.view() == b.view(); }
  friend constexpr auto operator<=>(const Text& a, const Text& b) { return a.view() <=> b.view(); }

 private:
  std::array<char, N> bytes_{};
};

// The given texts, one after the other.
template <std::size_t... N>
constexpr Text<(N + ...)> Join(const Text<N>&... parts) {
  Text<(N + ...)> joined;
  std::size_t next = 0;
  ((next = joined.Put(next, parts.view())), ...);
  return joined;
}

template <std::size_t M>
Text(const char (&)[M]) -> Text<M - 1>;

// Bytes that the module carries along without reading them.
template <std::size_t N>
using Filler = Text<N>;

enum class Sign { kUnsigned, kSigned };

// N display digits. A signed field shows a negative value by "p" to "y" in place of its last digit;
// an unsigned one stores the absolute value. Whatever is not a digit reads as 0.
template <std::size_t N, Sign kSign>
class Display : public Text<N> {
 public:
  using Text<N>::Text;
  constexpr Display() = default;
  constexpr explicit Display(const Text<N>& text) : Text<N>(text) {}

  constexpr Display(std::int64_t value) {
    const std::int64_t kept = LowDigits<N>(value);
    std::int64_t rest = Magnitude(kept);
    for (std::size_t i = N; i-- > 0; rest /= 10) {
      const bool shows_sign = kSign == Sign::kSigned && kept < 0 && i == N - 1;
      (*this)[i] = static_cast<char>((shows_sign ? 'p' : '0') + rest % 10);
    }
  }

  constexpr std::int64_t value() const {
    std::int64_t number = 0;
    for (const char c : this->view()) number = number * 10 + (IsDigit(c) ? c - '0' : 0);
    return IsNegative() ? -(number + (this->view().back() - 'p')) : number;
  }

  // Whether the field holds nothing but digits, spaces and, if it is signed, its sign.
  constexpr bool IsWellFormed() const {
    const std::string_view digits = this->view().substr(0, IsNegative() ? N - 1 : N);
    return std::ranges::all_of(digits, [](char c) { return IsDigit(c) || c == ' '; });
  }

  // Stricter than a value of zero: spaces do not count.
  constexpr bool IsAllZeros() const { return *this == Text<N>::Filled('0'); }

 private:
  constexpr bool IsNegative() const {
    const char last = this->view().back();
    return kSign == Sign::kSigned && last >= 'p' && last <= 'y';
  }
};

template <std::size_t N>
using Digits = Display<N, Sign::kUnsigned>;
template <std::size_t N>
using SignedDigits = Display<N, Sign::kSigned>;

// Packed decimal of N digits, two to a byte, with the sign in the last half-byte: F if the field is
// unsigned, else C or D. An unsigned field stores and reads the absolute value. A half-byte that is
// not a digit reads as 0, and so does a field of spaces, which no writer of numbers can produce.
template <std::size_t N, Sign kSign>
class Packed {
 public:
  static constexpr std::size_t kBytes = N / 2 + 1;

  constexpr Packed() = default;

  constexpr Packed(std::int64_t value) {
    const std::int64_t kept = LowDigits<N>(value);
    std::int64_t rest = Magnitude(kept);
    std::int64_t low = kSign == Sign::kUnsigned ? 0xF : (kept < 0 ? kNegative : 0xC);
    for (std::size_t i = kBytes; i-- > 0; rest /= 100) {
      bytes_[i] = static_cast<char>(rest % 10 * 16 + low);
      low = rest / 10 % 10;
    }
  }

  // The last digits of a longer field, with its sign half-byte just as it stands.
  template <std::size_t M, Sign kOtherSign>
  static constexpr Packed TailOf(const Packed<M, kOtherSign>& longer) {
    static_assert(N % 2 == 1, "the tail must begin at a whole byte");
    Packed tail;
    tail.bytes_.Put(0, longer.bytes().substr(longer.bytes().size() - kBytes));
    return tail;
  }

  constexpr std::int64_t value() const {
    if (bytes_.IsBlank()) return 0;
    std::int64_t number = 0;
    for (std::size_t i = kSignIndex - N; i < kSignIndex; ++i) {
      number = number * 10 + (HalfByte(i) <= 9 ? HalfByte(i) : 0);
    }
    return kSign == Sign::kSigned && HalfByte(kSignIndex) == kNegative ? -number : number;
  }

  constexpr std::string_view bytes() const { return bytes_.view(); }

 private:
  static constexpr std::size_t kSignIndex = 2 * kBytes - 1;
  static constexpr int kNegative = 0xD;

  constexpr int HalfByte(std::size_t index) const {
    const int byte = static_cast<unsigned char>(bytes_[index / 2]);
    return index % 2 == 0 ? byte / 16 : byte % 16;
  }

  Text<kBytes> bytes_;
};

template <std::size_t N>
using UnsignedPacked = Packed<N, Sign::kUnsigned>;
template <std::size_t N>
using SignedPacked = Packed<N, Sign::kSigned>;

// A little-endian binary integer as wide as `Integer`.
template <typename Integer>
class Binary {
 public:
  constexpr Binary() = default;

  constexpr Binary(std::int64_t value) {
    for (std::size_t i = 0; i < sizeof(Integer); ++i) bytes_[i] = static_cast<char>(value >> 8 * i);
  }

  constexpr Integer value() const {
    std::int64_t number = 0;
    for (std::size_t i = sizeof(Integer); i-- > 0;) {
      number = number * 256 + static_cast<unsigned char>(bytes_[i]);
    }
    return static_cast<Integer>(number);
  }

 private:
  Text<sizeof(Integer)> bytes_;
};

using Binary16 = Binary<std::uint16_t>;
using SignedBinary16 = Binary<std::int16_t>;
using Binary32 = Binary<std::uint32_t>;

// YYYYMMDD.
struct Date : Digits<8> {
  using Digits<8>::Display;
  constexpr Digits<4> year() const { return Digits<4>(Slice<4>()); }
  constexpr Digits<2> month() const { return Digits<2>(Slice<2, 4>()); }
  constexpr Digits<2> day() const { return Digits<2>(Slice<2, 6>()); }
};

// HHMMSSCC, the last two being hundredths of a second.
struct Time : Digits<8> {
  using Digits<8>::Display;
  constexpr Text<2> hour() const { return Slice<2>(); }
  constexpr Text<2> minute() const { return Slice<2, 2>(); }
  constexpr Text<2> second() const { return Slice<2, 4>(); }
  constexpr Text<2> hundredths() const { return Slice<2, 6>(); }
};

// A field, or a struct of fields.
template <typename T>
concept Layout = std::is_trivially_copyable_v<T> && std::is_standard_layout_v<T> && alignof(T) == 1;

// Lays a record over a parameter that was passed by reference.
template <Layout T>
T& As(void* parameter) {
  return *static_cast<T*>(parameter);
}

template <Layout T>
std::string_view BytesOf(const T& record) {
  return {reinterpret_cast<const char*>(&record), sizeof(T)};
}

}  // namespace zolk
