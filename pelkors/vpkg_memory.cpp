// Package VPKG: the memory checks. The invalid-address report, the overlap of the bit ranges
// that two ports address, the write and read collision report, and the dual-port collision
// report with the simulation time and the addresses in hexadecimal.
#include <algorithm>
#include <cstring>

#include "pelkors/vpkg.h"
#include "pelkors/vpkg_internal.h"

namespace {

using vpkg::kRight;
using vpkg::kX;
using vpkg::Text;
using vpkg::write;

// Every element of the indices high down to low that lies in the vector set to 'X'.
void setX(unsigned char* data, const ZelkConstraints* bounds, int64_t high, int64_t low) {
  // A vector without elements has no index that could pass the check below, so it is left before
  // the loop.
  if (bounds->length() == 0) return;
  // The counter is 64 bits wide, so it can step below the smallest INTEGER and the loop still
  // ends. When high is less than low, nothing is written.
  for (int64_t i = high; i >= low; --i) {
    ZelkBaseArrayType::checkRangeOfIndexOp(bounds->left(), bounds->right(), bounds->direction(), int32_t(i));
    // offsetOf turns the index into a position from the left, so the same loop serves ascending
    // and descending vectors.
    data[bounds->offsetOf(int32_t(i))] = kX;
  }
}

// The characters equal those of a literal.
bool equals(const char* s, const ZelkConstraints* b, const char* literal) {
  // The length of s comes from its bounds, while the literal is measured up to its terminator,
  // which is not compared.
  return ZelkBaseArrayType::Equal(s, b->length(), literal, int32_t(std::strlen(literal)));
}

// The number of hexadecimal digits of an address of `length` bits.
int32_t hexDigits(int32_t length) {
  // Rounds up to whole digits: 8 bits give 2, and 10 bits give 10 / 4 + 1 = 3, the third digit
  // holding the two leftmost bits. This matches how G1Ly splits a vector into nibbles.
  const int32_t rest = ZelkType::Mod(length, 4);
  return rest == 0 ? length / 4 : length / 4 + 1;
}

}  // namespace

// The address is written in binary by G1Lq, so the elements that are neither '0' nor '1' stay
// visible in the message as 'U' or 'X'. Address is only read; the fill covers the full index range
// of Memory.
void Pelkor_vpkg::G1LF(Zelk__s7*, const unsigned char* Address, const ZelkConstraints* AddressBounds,
                       unsigned char* Memory, const ZelkConstraints* MemoryBounds) {
  static const Text kHead("Invalid ADDRESS: "), kTail(". Memory contents will be set to 'X'.");
  ZelkConstraints ab, mb;
  // This call must come before the concatenation, because it fills ab, the bounds that conCat
  // needs to read the address text.
  const char* address = G1Lq(&ab, Address, AddressBounds);
  // Each 'a' introduces an array operand, given as characters and bounds, and 'e' closes the list.
  // The bounds of the joined text arrive in mb.
  const void* message = ZelkBaseArrayType::conCat(nullptr, &mb, ZelkStandardPkg::String, 'a', kHead.chars,
                                                  &kHead.bounds, 'a', address, &ab, 'a', kTail.chars, &kTail.bounds,
                                                  'e');
  globalKernel.report(static_cast<const char*>(message), mb.length(), 1);
  setX(Memory, MemoryBounds, MemoryBounds->high(), MemoryBounds->low());
}

// Each port's word is treated as an inclusive bit range in one common numbering. For example,
// address 5 with width 4 covers bits 20 to 23, and address 1 with width 16 covers 16 to 31. The
// overlap is 20 to 23, which is bits 0 to 3 of A's word and 4 to 7 of B's.
void Pelkor_vpkg::G1M5(Zelk__s7*, int32_t AddressA, int32_t AddressB, int32_t WidthA, int32_t WidthB, bool& Overlap,
                       int32_t& Lsb, int32_t& Msb, int32_t& LsbA, int32_t& MsbA, int32_t& LsbB, int32_t& MsbB) {
  // 32-bit INTEGER arithmetic that wraps, done on unsigned values.
  auto mul = [](int32_t a, int32_t b) { return int32_t(uint32_t(a) * uint32_t(b)); };
  auto add = [](int32_t a, int32_t b) { return int32_t(uint32_t(a) + uint32_t(b)); };
  auto sub = [](int32_t a, int32_t b) { return int32_t(uint32_t(a) - uint32_t(b)); };
  const int32_t a_lsb = mul(AddressA, WidthA);
  const int32_t a_msb = sub(add(WidthA, a_lsb), 1);
  const int32_t b_lsb = mul(AddressB, WidthB);
  const int32_t b_msb = sub(add(WidthB, b_lsb), 1);
  // Both ends are inclusive, so neighbouring ranges such as 0 to 7 and 8 to 15 do not overlap. The
  // caller's six bit numbers keep their old values on this path.
  if (a_msb < b_lsb || b_msb < a_lsb) {
    Overlap = false;
    return;
  }
  Overlap = true;
  // The overlap starts at the higher of the two first bits. The port that starts there gets offset
  // 0, the other the distance between the starts.
  if (a_lsb < b_lsb) {
    Lsb = b_lsb;
    LsbA = sub(b_lsb, a_lsb);
    LsbB = 0;
  } else {
    Lsb = a_lsb;
    LsbA = 0;
    LsbB = sub(a_lsb, b_lsb);
  }
  // The overlap ends at the lower of the two last bits. The port whose word reaches further loses
  // the excess: in the example above, MsbB = 16 - (31 - 23) - 1 = 7.
  if (a_msb < b_msb) {
    Msb = a_msb;
    MsbA = sub(WidthA, 1);
    MsbB = sub(sub(WidthB, sub(b_msb, a_msb)), 1);
  } else {
    // Equal last bits also come here; the difference is then 0 and each port gets its width minus
    // 1.
    Msb = b_msb;
    MsbA = sub(sub(WidthA, sub(a_msb, b_msb)), 1);
    MsbB = sub(WidthB, 1);
  }
}

// Kind selects the branch by its text, and a text other than "write" or "read" has no effect at
// all. Lowest and Highest are indices of Data and matter only for a write.
void Pelkor_vpkg::G1Mr(Zelk__s7*, const unsigned char* Address, const ZelkConstraints* AddressBounds, int32_t Lowest,
                       int32_t Highest, const char* Kind, const ZelkConstraints* KindBounds, const char* WritePort,
                       const ZelkConstraints* WritePortBounds, const char* ReadPort,
                       const ZelkConstraints* ReadPortBounds, const char* Instance,
                       const ZelkConstraints* InstanceBounds, unsigned char* Data,
                       const ZelkConstraints* DataBounds) {
  static const Text kInstance(" in instance ");
  ZelkConstraints ab, mb;
  if (equals(Kind, KindBounds, "write")) {
    static const Text kHead("WRITE COLLISION detected at "), kContents(". Contents of address "),
        kTail(" will be wholly or partially set to 'X'.");
    const char* address = G1Lq(&ab, Address, AddressBounds);
    const void* message = ZelkBaseArrayType::conCat(
        nullptr, &mb, ZelkStandardPkg::String, 'a', kHead.chars, &kHead.bounds, 'a', WritePort, WritePortBounds, 'a',
        kInstance.chars, &kInstance.bounds, 'a', Instance, InstanceBounds, 'a', kContents.chars, &kContents.bounds,
        'a', address, &ab, 'a', kTail.chars, &kTail.bounds, 'e');
    globalKernel.report(static_cast<const char*>(message), mb.length(), 1);
    // Data(Highest downto Lowest) := 'X', the range kept within the data word.
    if (DataBounds->length() == 0) return;
    // Clamping keeps setX's index check from meeting an index outside Data. With Data(7 downto 0),
    // Highest 11 and Lowest 4, elements 7 down to 4 become 'X'; a range wholly outside leaves an
    // empty loop.
    setX(Data, DataBounds, std::min<int64_t>(Highest, DataBounds->high()),
         std::max<int64_t>(Lowest, DataBounds->low()));
  } else if (equals(Kind, KindBounds, "read")) {
    static const Text kHead("Attempting to read some or all of contents of address "), kFrom(" from "),
        kWhile(" while writing from ");
    // A read collision only reports: Data stays as it is.
    const char* address = G1Lq(&ab, Address, AddressBounds);
    const void* message = ZelkBaseArrayType::conCat(
        nullptr, &mb, ZelkStandardPkg::String, 'a', kHead.chars, &kHead.bounds, 'a', address, &ab, 'a', kFrom.chars,
        &kFrom.bounds, 'a', ReadPort, ReadPortBounds, 'a', kWhile.chars, &kWhile.bounds, 'a', WritePort,
        WritePortBounds, 'a', kInstance.chars, &kInstance.bounds, 'a', Instance, InstanceBounds, 'e');
    globalKernel.report(static_cast<const char*>(message), mb.length(), 1);
  }
}

// Builds the whole report piece by piece in one LINE and issues it once at the end, so a collision
// gives a single message of two text lines. The severity is the caller's choice here, unlike the
// fixed level of the other checks.
void Pelkor_vpkg::G1Qm(Zelk__s7* process, const char* Text1, const ZelkConstraints* Text1Bounds, const char* Text2,
                       const ZelkConstraints* Text2Bounds, const char* Text3, const ZelkConstraints* Text3Bounds,
                       unsigned char Kind, const unsigned char* AddressA, const ZelkConstraints* AddressABounds,
                       const unsigned char* AddressB, const ZelkConstraints* AddressBBounds, unsigned char Severity) {
  const int64_t current_time = *globalKernel.getSimCurrentTime();
  // The digit count becomes the string length in G1Ly, which drops digits that do not fit and
  // leaves surplus positions as NUL characters, so it has to match the address width.
  const int32_t string_length_a = hexDigits(AddressABounds->length());
  const int32_t string_length_b = hexDigits(AddressBBounds->length());
  ZelkAccessVar message("message", &StdTextio->Line);

  static const Text kColon(": "), kAtTime(" at simulation time "), kPeriod("."), kReadOn(" A read was performed on address "),
      kHex(" (hex) "),
      kPortA("of port A while a write was requested to the same address on Port B "),
      kPortB("of port B while a write was requested to the same address on Port A "),
      kCycleA(" The write will be successful however the read value is unknown until the next CLKA cycle  "),
      kCycleB(" The write will be successful however the read value is unknown until the next CLKB cycle  "),
      kBoth(" A write was requested to the same address simultaneously at both Port A and Port B of the RAM."),
      kContents(" The contents written to the RAM at address location "), kOfPortA("of Port A and address location "),
      kUnknown("of Port B are unknown. ");
  write(process, message, Text1, Text1Bounds);
  write(process, message, Text2, Text2Bounds);
  write(process, message, kColon);
  write(process, message, Text3, Text3Bounds);
  write(process, message, kAtTime);
  // The time is counted in femtoseconds, and the last argument is the unit it is written in: a
  // current_time of 2500000 stands for 2.5 ns.
  StdTextio->Write8(process, message, current_time, kRight, 0, 1000000);  // in ns
  write(process, message, kPeriod);
  StdTextio->Write4(process, message, 10, kRight, 0);  // line feed

  // hex(A) or hex(B), then " (hex) ".
  ZelkConstraints hb;
  // hb is shared and overwritten by each call, so the digits are appended to the message before
  // another address is converted.
  auto hex = [&](const unsigned char* address, const ZelkConstraints* bounds, int32_t digits) {
    const char* h = G1Ly(&hb, address, bounds, digits);
    write(process, message, h, &hb);
    write(process, message, kHex);
  };
  // The case labels are the positions of memory_collision_type; the two read cases name only the
  // reading port's address.
  switch (Kind) {
    case read_a_write_b:
      write(process, message, kReadOn);
      hex(AddressA, AddressABounds, string_length_a);
      write(process, message, kPortA);
      write(process, message, kCycleA);
      break;
    case read_b_write_a:
      write(process, message, kReadOn);
      hex(AddressB, AddressBBounds, string_length_b);
      write(process, message, kPortB);
      write(process, message, kCycleB);
      break;
    // Any Kind other than the two read cases ends up here. Both addresses are written, each with
    // its own digit count, since the ports may differ in address width.
    default:  // write_a_write_b
      write(process, message, kBoth);
      write(process, message, kContents);
      hex(AddressA, AddressABounds, string_length_a);
      write(process, message, kOfPortA);
      hex(AddressB, AddressBBounds, string_length_b);
      write(process, message, kUnknown);
      break;
  }
  // This must stay the last use of message, as the LINE is released once its characters are
  // reported.
  vpkg::reportAndDeallocate(message, Severity);
}
