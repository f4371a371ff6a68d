// VITAL_Primitives frames: the wait on the inputs and the reports of a frame misused.
#include "ieee/vital_primitives_frames.h"

#include <string>

namespace vital_frames {

int32_t suspend(int32_t& resumeState, int32_t point, unsigned char& waitBound,
                std::initializer_list<WaitRange> inputs) {
  Zelk__s7* current = globalKernel.getCurrentProcess();
  ZelkWaitInfo* record = nullptr;
  for (const WaitRange& in : inputs) {
    if (in.high < in.low || !in.signal) continue;  // a null array: nothing to wait on
    if (!record) {
      record = in.signal->findWaitInfo(in.low, in.high, current);
      if (waitBound) break;
    } else {
      in.signal->__f4(record, in.low, in.high);
    }
  }
  waitBound = 1;
  if (record) record->setStatus(true);
  resumeState = point;
  return 1;
}

int32_t notBound(const char* procedure) {
  const std::string text = std::string(procedure) + ": the procedure is executed before its parameters are bound";
  globalKernel.report(text.c_str(), int32_t(text.size()), 2);
  return 0;
}

void refuse(const char* procedure, const char* reason) {
  const std::string text = std::string(procedure) + ": " + reason;
  globalKernel.report(text.c_str(), int32_t(text.size()), 2);
}

}  // namespace vital_frames
