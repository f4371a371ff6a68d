// The design's resume hints (ZelkWaitInfo::resumesOnlyIf) repeat each process's own condition
// for acting on an event; a hint that drifted from its process's body would silently skip the
// process. A run with every hint ignored must show exactly what the program's run shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "top/run_exe.h"

namespace {

// The dump without its $date block, the one part that differs from run to run.
std::string withoutDate(const std::string& vcd) {
  const std::size_t from = vcd.find("$date");
  const std::size_t end = from == std::string::npos ? from : vcd.find("$end", from);
  if (end == std::string::npos) return vcd;
  return vcd.substr(0, from) + vcd.substr(end + 4);
}

class ResumeHints : public ExeTest {};

// One millisecond on the sample stimulus: the same output and the same dump, hints or none.
TEST_F(ResumeHints, TheDesignRunsTheSameWithEveryHintIgnored) {
  const std::string hintsOff = (std::filesystem::path(m_exe).parent_path() / "tavrin_hints_off").string();
  const ExeResult with = run({"-run", "1ms", "-vcd", "with.vcd"});
  const ExeResult without = runProgram(hintsOff, {"-run", "1ms", "-vcd", "without.vcd"});
  EXPECT_EQ(with.code, 0) << with.err;
  EXPECT_EQ(without.code, 0) << without.err;
  EXPECT_EQ(with.out, without.out);
  EXPECT_EQ(with.err, without.err);
  const std::string dump = withoutDate(readFile(path("with.vcd")));
  ASSERT_GT(dump.size(), 100000u);  // a millisecond of every signal
  EXPECT_TRUE(dump == withoutDate(readFile(path("without.vcd")))) << "the dumps differ";
}

}  // namespace
