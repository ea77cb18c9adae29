/*
 * Compares the stored bytes of the record fields, the values read from given bytes and the test
 * for well-formedness with fixed tables. The decimal products are compared with 128-bit arithmetic
 * on random numbers.
 */
#include "records/fields.h"

#include <random>

#include "tests/support/installation.h"

namespace zolk::test {
namespace {

// Lays raw bytes over a field without using its constructors, so that contents no number would
// produce, such as all 0xFF, can be read too.
template <Layout Field>
Field From(std::string_view bytes) {
  Field field;
  EXPECT_EQ(bytes.size(), sizeof(field));
  std::memcpy(&field, bytes.data(), sizeof(field));
  return field;
}

// Numbers keep their low digits: 12345 becomes 345. A negative number in signed digits has a
// letter from p to y as its last digit, so -120 is 12p, but -1000 is cut to 000 and loses its
// sign.
TEST(Fields, StoreTheseBytes) {
  const std::pair<std::string, std::string> cases[] = {
      {std::string(BytesOf(Text<4>("ab"))), "ab  "},
      {std::string(BytesOf(Text<2>(std::string_view("abc")))), "ab"},
      {std::string(BytesOf(Digits<4>(-42))), "0042"},
      {std::string(BytesOf(Digits<3>(12345))), "345"},
      {std::string(BytesOf(SignedDigits<3>(-2))), "00r"},
      {std::string(BytesOf(SignedDigits<3>(-120))), "12p"},
      {std::string(BytesOf(SignedDigits<3>(-1000))), "000"},
      {std::string(BytesOf(UnsignedPacked<5>(-12345))), Hex("12345F")},
      {std::string(BytesOf(UnsignedPacked<8>(920261226))), Hex("020261226F")},
      {std::string(BytesOf(SignedPacked<5>(7))), Hex("00007C")},
      {std::string(BytesOf(SignedPacked<5>(-1234567))), Hex("34567D")},
      {std::string(BytesOf(SignedPacked<3>(-1000))), Hex("000C")},
      {std::string(BytesOf(Binary16(3006))), Hex("BE0B")},
      {std::string(BytesOf(SignedBinary16(-2))), Hex("FEFF")},
      {std::string(BytesOf(Binary32(0x01020384))), Hex("84030201")},
  };
  for (const auto& [stored, expected] : cases) EXPECT_EQ(stored, expected);
}

// Characters that are not digits count as zero, so a blank, 1, blank, 2 reads as 0102. A new
// Binary16 holds two spaces, hence 0x2020 = 8224.
TEST(Fields, ReadTheseValues) {
  const std::pair<std::int64_t, std::int64_t> cases[] = {
      {Digits<4>(" 1 2").value(), 102},
      {Digits<3>("1x\xFF").value(), 100},
      {Digits<3>("00r").value(), 0},
      {SignedDigits<3>("12y").value(), -129},
      {From<UnsignedPacked<5>>(Hex("12345D")).value(), 12345},
      {From<SignedPacked<5>>(Hex("12345D")).value(), -12345},
      {From<SignedPacked<5>>(Hex("12345F")).value(), 12345},
      {From<SignedPacked<5>>(Hex("20200C")).value(), 20200},
      {From<SignedPacked<17>>(std::string(9, '\xFF')).value(), 0},
      {UnsignedPacked<13>().value(), 0},
      {From<SignedBinary16>(Hex("FEFF")).value(), -2},
      {Binary16().value(), 8224},
  };
  for (const auto& [read, expected] : cases) EXPECT_EQ(read, expected);
}

// Spaces may stand for digits. A sign letter is accepted only in a signed field and only in the
// last place.
TEST(Fields, TellWhetherTheyAreWellFormed) {
  EXPECT_TRUE(Digits<3>(" 1 ").IsWellFormed());
  EXPECT_TRUE(SignedDigits<3>("01p").IsWellFormed());
  EXPECT_FALSE(Digits<3>("01p").IsWellFormed());
  EXPECT_FALSE(SignedDigits<3>("p10").IsWellFormed());
  EXPECT_FALSE(SignedDigits<3>("01z").IsWellFormed());
  EXPECT_FALSE(SignedDigits<3>("-12").IsWellFormed());
}

TEST(Decimal, ProductsAgreeWithWideArithmetic) {
  __extension__ using Wide = __int128;
  std::mt19937_64 random(1);
  const auto number = [&](std::size_t digits) {
    // The count of digits is drawn first, since a plain uniform draw would hardly ever give a
    // short number.
    const std::int64_t largest = PowerOfTen(1 + random() % digits) - 1;
    return random() % 8 == 0 ? largest : std::uniform_int_distribution(-largest, largest)(random);
  };
  for (int i = 0; i < 100'000; ++i) {
    const std::int64_t quantity = number(16);
    const std::int64_t price = number(15);
    const Wide product = Wide{quantity} * price;
    // The product can have 31 digits. Both functions keep the lowest 18, AmountOf after dividing
    // by 1000 because quantities are in thousandths.
    ASSERT_EQ(AmountOf(quantity, price),
              static_cast<std::int64_t>(product / 1000 % PowerOfTen(18)));
    ASSERT_EQ(Product(quantity, price), static_cast<std::int64_t>(product % PowerOfTen(18)));
  }
}

}  // namespace
}  // namespace zolk::test
