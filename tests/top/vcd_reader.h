// A small reader of Value Change Dump files for the tests: the variables with their scopes, the
// header's comments, and every value change with its time, so that a test can ask for the value
// of a variable at a given time.
#pragma once

#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

struct VcdVar {
  std::string path;  // "/design/sub/CLK": the scopes and the reference (without a range)
  std::string type;  // wire, integer, real, time
  int bits = 0;
  std::string code;
  std::string range;  // "[3:0]" or empty
};

struct VcdFile {
  bool ok = false;
  std::string error;
  std::string timescale;
  std::vector<VcdVar> vars;
  std::vector<std::string> comments;
  std::vector<std::string> scopes;  // every scope path, in the order opened
  std::map<std::string, std::vector<std::pair<int64_t, std::string>>> changes;  // code -> (time, value)
  int64_t lastTime = -1;

  const VcdVar* find(const std::string& path) const {
    for (const VcdVar& v : vars)
      if (v.path == path) return &v;
    return nullptr;
  }
  // The value of the variable at `path` at `time` (the last change at or before it), "" if none.
  std::string valueAt(const std::string& path, int64_t time) const {
    const VcdVar* v = find(path);
    if (!v) return "<no variable " + path + ">";
    auto it = changes.find(v->code);
    if (it == changes.end()) return "";
    std::string value;
    for (const auto& [t, text] : it->second)
      if (t <= time) value = text;
    return value;
  }
  std::size_t changeCount(const std::string& path) const {
    const VcdVar* v = find(path);
    if (!v) return 0;
    auto it = changes.find(v->code);
    return it == changes.end() ? 0 : it->second.size();
  }
};

// A `b` value read as a two's complement number of `bits` bits (shorter values extend with 0).
inline int64_t vcdInteger(const std::string& bits, int width) {
  uint64_t v = 0;
  for (char c : bits) v = (v << 1) | (c == '1' ? 1u : 0u);
  if (width < 64 && width > 0 && int(bits.size()) >= width && bits[0] == '1') v |= ~uint64_t(0) << width;
  return int64_t(v);
}

inline VcdFile readVcd(const std::string& file) {
  VcdFile out;
  std::ifstream in(file);
  if (!in) {
    out.error = "cannot open " + file;
    return out;
  }
  std::vector<std::string> tokens;
  for (std::string t; in >> t;) tokens.push_back(t);
  std::size_t i = 0;
  auto fail = [&](const std::string& why) {
    out.error = why + " (token " + std::to_string(i) + ")";
    return out;
  };
  auto until_end = [&](std::string* text) {
    std::string joined;
    while (i < tokens.size() && tokens[i] != "$end") {
      if (!joined.empty()) joined += ' ';
      joined += tokens[i++];
    }
    if (i < tokens.size()) ++i;
    if (text) *text = joined;
  };
  std::vector<std::string> scope;
  auto scopePath = [&]() {
    std::string p;
    for (const std::string& s : scope) p += "/" + s;
    return p;
  };
  bool defined = false;
  while (i < tokens.size() && !defined) {
    const std::string& t = tokens[i++];
    if (t == "$scope") {
      if (i + 1 >= tokens.size()) return fail("truncated $scope");
      scope.push_back(tokens[i + 1]);
      out.scopes.push_back(scopePath());
      i += 2;
      until_end(nullptr);
    } else if (t == "$upscope") {
      if (scope.empty()) return fail("$upscope without $scope");
      scope.pop_back();
      until_end(nullptr);
    } else if (t == "$var") {
      if (i + 4 > tokens.size()) return fail("truncated $var");
      VcdVar v;
      v.type = tokens[i];
      v.bits = std::stoi(tokens[i + 1]);
      v.code = tokens[i + 2];
      v.path = scopePath() + "/" + tokens[i + 3];
      i += 4;
      if (i < tokens.size() && tokens[i] != "$end") v.range = tokens[i++];
      if (i >= tokens.size() || tokens[i] != "$end") return fail("$var without $end");
      ++i;
      out.vars.push_back(v);
    } else if (t == "$comment") {
      std::string text;
      until_end(&text);
      out.comments.push_back(text);
    } else if (t == "$timescale") {
      until_end(&out.timescale);
    } else if (t == "$date" || t == "$version") {
      until_end(nullptr);
    } else if (t == "$enddefinitions") {
      until_end(nullptr);
      defined = true;
    } else {
      return fail("unexpected " + t + " in the header");
    }
  }
  if (!defined) return fail("no $enddefinitions");
  if (!scope.empty()) return fail("unclosed $scope");
  std::map<std::string, bool> known;
  for (const VcdVar& v : out.vars) known[v.code] = true;
  int64_t time = 0;
  while (i < tokens.size()) {
    const std::string& t = tokens[i++];
    if (t == "$dumpvars" || t == "$end" || t == "$dumpall" || t == "$dumpon" || t == "$dumpoff") continue;
    if (t == "$comment") {
      until_end(nullptr);
      continue;
    }
    if (t[0] == '#') {
      int64_t next = std::stoll(t.substr(1));
      if (next < time) return fail("time goes back from " + std::to_string(time) + " to " + t);
      time = next;
      out.lastTime = time;
      continue;
    }
    std::string value, code;
    if (t[0] == 'b' || t[0] == 'B' || t[0] == 'r' || t[0] == 'R') {
      if (i >= tokens.size()) return fail("value without identifier");
      value = t.substr(1);
      code = tokens[i++];
    } else {
      value = t.substr(0, 1);
      code = t.substr(1);
      if (std::string("01xzuwlh-XZUWLH").find(value[0]) == std::string::npos) return fail("bad scalar value " + t);
    }
    if (!known.count(code)) return fail("unknown identifier " + code);
    out.changes[code].push_back({time, value});
  }
  out.ok = true;
  return out;
}
