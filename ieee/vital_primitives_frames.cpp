// VITAL_Primitives frames: the wait on the inputs and the reports of a frame misused.
#include "ieee/vital_primitives_frames.h"

#include <string>

namespace vital_frames {

// The first usable range finds the wait record of the current process, and the further ones are
// added to it. The caller's resumeState is set to the point at which it continues.
int32_t suspend(int32_t& resumeState, int32_t point, unsigned char& waitBound, const WaitRange* first,
                const WaitRange* last) {
  Zelk__s7* current = globalKernel.getCurrentProcess();
  ZelkWaitInfo* record = nullptr;
  for (const WaitRange* i = first; i != last; ++i) {
    const WaitRange& in = *i;
    if (in.high < in.low || !in.signal) continue;  // a null array: nothing to wait on
    if (!record) {
      record = in.signal->findWaitInfo(in.low, in.high, current);
      // Once the wait is bound, the record already carries the other ranges from the first pass,
      // so finding it is enough.
      if (waitBound) break;
    } else {
      in.signal->__f4(record, in.low, in.high);
    }
  }
  waitBound = 1;
  // With all ranges null there is no record to arm, yet the wait still counts as bound.
  if (record) record->setStatus(true);
  resumeState = point;
  return 1;
}

// Returns 0 where suspend returns 1.
int32_t notBound(const char* procedure) {
  const std::string text = std::string(procedure) + ": the procedure is executed before its parameters are bound";
  globalKernel.report(text.c_str(), int32_t(text.size()), 2);
  return 0;
}

namespace {

std::string image(const ZelkConstraints& b) {
  return std::to_string(b.left()) + (b.direction() == Zelk::Descending ? " downto " : " to ") +
         std::to_string(b.right());
}

}  // namespace

// Compares lengths only, a null pointer counting as 0 elements. Spare delays are accepted: 4 for 2
// inputs pass, 2 for 4 are refused.
bool delaysCover(const char* procedure, const char* delay, const ZelkConstraints* delayBounds, const char* input,
                 const ZelkConstraints* inputBounds) {
  const int32_t have = delayBounds ? delayBounds->length() : 0, need = inputBounds ? inputBounds->length() : 0;
  if (have >= need) return true;
  refuse(procedure, (std::string(delay) + " has " + std::to_string(have) + " elements for the " + std::to_string(need) +
                     " elements of " + input + "; the call is not bound")
                        .c_str());
  return false;
}

// Stricter than delaysCover: 3 downto 0 and 0 to 3 have equal lengths but differ here. Both
// pointers must be non-null.
bool sameBoundsAsFirst(const char* procedure, const char* input, const ZelkConstraints* first,
                       const ZelkConstraints* bounds) {
  if (first->left() == bounds->left() && first->right() == bounds->right() && first->direction() == bounds->direction())
    return true;
  refuse(procedure, (std::string(input) + " has the range " + image(*bounds) + ", not the range " + image(*first) +
                     " of the first call; the call is not bound")
                        .c_str());
  return false;
}

// Only reports; the callers themselves return false.
void refuse(const char* procedure, const char* reason) {
  const std::string text = std::string(procedure) + ": " + reason;
  globalKernel.report(text.c_str(), int32_t(text.size()), 2);
}

}  // namespace vital_frames
