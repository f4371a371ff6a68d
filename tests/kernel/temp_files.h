// A fixture for tests that work on named files: file names of the test in the temporary
// directory, removed when the test ends, and raw reads and writes of their bytes.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace zelk_test {

class TempFileTest : public testing::Test {
 protected:
  // File names start with `prefix`, then the process id (test programs may run side by side).
  explicit TempFileTest(std::string prefix) : m_prefix(std::move(prefix)) {}

  // The file `name` of this test in the temporary directory, removed at the end of the test.
  std::string path(const char* name) {
    std::string p = testing::TempDir() + m_prefix + std::to_string(getpid()) + "_" + name;
    m_paths.push_back(p);
    return p;
  }
  static void writeRaw(const std::string& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
  }
  static std::string readRaw(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void TearDown() override {
    for (const std::string& p : m_paths) std::remove(p.c_str());
  }

 private:
  std::string m_prefix;
  std::vector<std::string> m_paths;
};

}  // namespace zelk_test
