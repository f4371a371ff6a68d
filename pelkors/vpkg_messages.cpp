// Package VPKG: the attribute messages, which report that an attribute of an instance is set to
// a value (of one of five kinds) with a second line the caller words, and the check of the
// simulator's time resolution.
#include "pelkors/vpkg.h"
#include "pelkors/vpkg_internal.h"

namespace {

using vpkg::kRight;
using vpkg::Text;

// A STRING argument: its characters and bounds.
struct Str {
  // Neither pointer is copied or checked for null here. The bounds give the length of the
  // characters, so the two must come from the same string and stay valid until the message has
  // been reported.
  const char* chars;
  const ZelkConstraints* bounds;
};

// The fifteen WRITE operations of an attribute message and its report; `value` and `second`
// write the two values with the WRITE of their types.
template <typename WriteValue, typename WriteSecond>
void attributeMessage(Zelk__s7* process, Str header, Str attribute, Str element, Str instance, WriteValue&& value,
                      Str suffix, Str line2, WriteSecond&& second, Str closing, unsigned char severity) {
  // These fixed pieces are built once, at the first call, and shared by later calls. They carry
  // their own blanks, so an attribute "A" on element "B", instance "C", with value 5 gives " The
  // attribute A on B instance C is set to  5" after the header.
  static const Text kAttribute(" The attribute "), kOn(" on "), kInstance(" instance "), kSetTo(" is set to  ");
  // StdTextio starts as null and is dereferenced here without a test, so the TEXTIO package object
  // must exist before any message is written.
  Std_textio& io = *StdTextio;
  ZelkAccessVar message("message", &io.Line);
  // Binds the process and the line, so that each piece below needs only its characters and bounds.
  // Pieces are appended in call order, which makes the order of the statements the layout of the
  // text.
  auto write = [&](const char* s, const ZelkConstraints* b) { vpkg::write(process, message, s, b); };
  write(header.chars, header.bounds);
  write(kAttribute.chars, &kAttribute.bounds);
  write(attribute.chars, attribute.bounds);
  write(kOn.chars, &kOn.bounds);
  write(element.chars, element.bounds);
  write(kInstance.chars, &kInstance.bounds);
  write(instance.chars, instance.bounds);
  write(kSetTo.chars, &kSetTo.bounds);
  // The callback must append to the line it is given, at this point, or the value would be missing
  // after "is set to".
  value(io, message);
  // The same suffix follows both values, here and again after the second one, so a unit passed
  // once appears on both lines. No blank is put before it.
  write(suffix.chars, suffix.bounds);
  // '.' & LF
  ZelkConstraints eb;
  // The arguments are tagged: 'c' announces a character and 'e' ends the list. The call also fills
  // in eb, the bounds of the two-character result, so it has to finish before the write below
  // reads them.
  const void* end = ZelkBaseArrayType::conCat(nullptr, &eb, ZelkStandardPkg::String, 'c', int('.'), 'c', 10, 'e');
  write(static_cast<const char*>(end), &eb);
  // Comes directly after the line feed and so starts the second line. Nothing is added between
  // this text, the second value, the suffix and the closing, so the caller supplies any blanks.
  write(line2.chars, line2.bounds);
  second(io, message);
  write(suffix.chars, suffix.bounds);
  write(closing.chars, closing.bounds);
  // Runs last, once all fifteen pieces are in the line. The line is given up here and must not be
  // used afterwards.
  vpkg::reportAndDeallocate(message, severity);
}

}  // namespace

// The form for a string value with a string second value. Both keep their own bounds, which Write7
// needs to know their lengths.
void Pelkor_vpkg::G1MY(Zelk__s7* process, const char* Header, const ZelkConstraints* HeaderBounds,
                       const char* Attribute, const ZelkConstraints* AttributeBounds, const char* Element,
                       const ZelkConstraints* ElementBounds, const char* Instance,
                       const ZelkConstraints* InstanceBounds, const char* Value, const ZelkConstraints* ValueBounds,
                       const char* Suffix, const ZelkConstraints* SuffixBounds, const char* Line2,
                       const ZelkConstraints* Line2Bounds, const char* Second, const ZelkConstraints* SecondBounds,
                       const char* Closing, const ZelkConstraints* ClosingBounds, unsigned char Severity) {
  // The callbacks capture by reference, which holds because attributeMessage calls them before it
  // returns. FIELD 0 means no padding, since a field is never narrower than its image. The braced
  // pairs all have one type, so the compiler would not notice two of them swapped.
  attributeMessage(
      process, {Header, HeaderBounds}, {Attribute, AttributeBounds}, {Element, ElementBounds},
      {Instance, InstanceBounds},
      [&](Std_textio& io, ZelkAccessVar& m) { io.Write7(process, m, Value, ValueBounds, kRight, 0); },
      {Suffix, SuffixBounds}, {Line2, Line2Bounds},
      [&](Std_textio& io, ZelkAccessVar& m) { io.Write7(process, m, Second, SecondBounds, kRight, 0); },
      {Closing, ClosingBounds}, Severity);
}

// The integer form, and the only one of the five whose second value is not a string: both numbers
// go through Write5 and need no bounds.
void Pelkor_vpkg::G1Nt(Zelk__s7* process, const char* Header, const ZelkConstraints* HeaderBounds,
                       const char* Attribute, const ZelkConstraints* AttributeBounds, const char* Element,
                       const ZelkConstraints* ElementBounds, const char* Instance,
                       const ZelkConstraints* InstanceBounds, int32_t Value, const char* Suffix,
                       const ZelkConstraints* SuffixBounds, const char* Line2, const ZelkConstraints* Line2Bounds,
                       int32_t Second, const char* Closing, const ZelkConstraints* ClosingBounds,
                       unsigned char Severity) {
  attributeMessage(
      process, {Header, HeaderBounds}, {Attribute, AttributeBounds}, {Element, ElementBounds},
      {Instance, InstanceBounds}, [&](Std_textio& io, ZelkAccessVar& m) { io.Write5(process, m, Value, kRight, 0); },
      {Suffix, SuffixBounds}, {Line2, Line2Bounds},
      [&](Std_textio& io, ZelkAccessVar& m) { io.Write5(process, m, Second, kRight, 0); }, {Closing, ClosingBounds},
      Severity);
}

void Pelkor_vpkg::G1NY(Zelk__s7* process, const char* Header, const ZelkConstraints* HeaderBounds,
                       const char* Attribute, const ZelkConstraints* AttributeBounds, const char* Element,
                       const ZelkConstraints* ElementBounds, const char* Instance,
                       const ZelkConstraints* InstanceBounds, unsigned char Value, const char* Suffix,
                       const ZelkConstraints* SuffixBounds, const char* Line2, const ZelkConstraints* Line2Bounds,
                       const char* Second, const ZelkConstraints* SecondBounds, const char* Closing,
                       const ZelkConstraints* ClosingBounds, unsigned char Severity) {
  // Write1, Write3 and Write4 take the same parameter types, so only the chosen name decides how
  // this byte is printed. A wrong number here would still compile.
  attributeMessage(
      process, {Header, HeaderBounds}, {Attribute, AttributeBounds}, {Element, ElementBounds},
      {Instance, InstanceBounds}, [&](Std_textio& io, ZelkAccessVar& m) { io.Write3(process, m, Value, kRight, 0); },
      {Suffix, SuffixBounds}, {Line2, Line2Bounds},
      [&](Std_textio& io, ZelkAccessVar& m) { io.Write7(process, m, Second, SecondBounds, kRight, 0); },
      {Closing, ClosingBounds}, Severity);
}

// Differs from G1Nt only in the second value, which is a string with bounds here and so goes
// through Write7 instead of Write5.
void Pelkor_vpkg::G1Pu(Zelk__s7* process, const char* Header, const ZelkConstraints* HeaderBounds,
                       const char* Attribute, const ZelkConstraints* AttributeBounds, const char* Element,
                       const ZelkConstraints* ElementBounds, const char* Instance,
                       const ZelkConstraints* InstanceBounds, int32_t Value, const char* Suffix,
                       const ZelkConstraints* SuffixBounds, const char* Line2, const ZelkConstraints* Line2Bounds,
                       const char* Second, const ZelkConstraints* SecondBounds, const char* Closing,
                       const ZelkConstraints* ClosingBounds, unsigned char Severity) {
  attributeMessage(
      process, {Header, HeaderBounds}, {Attribute, AttributeBounds}, {Element, ElementBounds},
      {Instance, InstanceBounds}, [&](Std_textio& io, ZelkAccessVar& m) { io.Write5(process, m, Value, kRight, 0); },
      {Suffix, SuffixBounds}, {Line2, Line2Bounds},
      [&](Std_textio& io, ZelkAccessVar& m) { io.Write7(process, m, Second, SecondBounds, kRight, 0); },
      {Closing, ClosingBounds}, Severity);
}

void Pelkor_vpkg::G1Q0(Zelk__s7* process, const char* Header, const ZelkConstraints* HeaderBounds,
                       const char* Attribute, const ZelkConstraints* AttributeBounds, const char* Element,
                       const ZelkConstraints* ElementBounds, const char* Instance,
                       const ZelkConstraints* InstanceBounds, double Value, const char* Suffix,
                       const ZelkConstraints* SuffixBounds, const char* Line2, const ZelkConstraints* Line2Bounds,
                       const char* Second, const ZelkConstraints* SecondBounds, const char* Closing,
                       const ZelkConstraints* ClosingBounds, unsigned char Severity) {
  // Of the two zeros passed to Write6, the first is FIELD and the second DIGITS. DIGITS 0 asks for
  // the shortest image of the real, while a positive count would switch to fixed-point notation.
  attributeMessage(
      process, {Header, HeaderBounds}, {Attribute, AttributeBounds}, {Element, ElementBounds},
      {Instance, InstanceBounds},
      [&](Std_textio& io, ZelkAccessVar& m) { io.Write6(process, m, Value, kRight, 0, 0); },  // DIGITS 0
      {Suffix, SuffixBounds}, {Line2, Line2Bounds},
      [&](Std_textio& io, ZelkAccessVar& m) { io.Write7(process, m, Second, SecondBounds, kRight, 0); },
      {Closing, ClosingBounds}, Severity);
}

void Pelkor_vpkg::G1Qs(Zelk__s7*, const char*, const ZelkConstraints*) {
  // test_value := 1 ps; the check reports a resolution coarser than that, where 1 ps would
  // read as 0 fs. TIME counts femtoseconds here, so 1 ps is 1000 fs and the check always holds.
  const int64_t test_value = 1000;
  // Tested while compiling, since test_value is a constant: a zero would stop the build, and a
  // call does no work at run time.
  static_assert(test_value != 0);
}
