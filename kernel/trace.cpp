#include "kernel/trace.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <string_view>
#include <unordered_map>

#include "kernel/base.h"
#include "kernel/files.h"
#include "kernel/kernel.h"
#include "kernel/memory.h"
#include "kernel/net.h"
#include "kernel/region.h"
#include "kernel/signal.h"
#include "kernel/types.h"

namespace {

// How an enumeration is dumped: std_ulogic (and its subtypes) as its character, BIT and
// BOOLEAN as a one-bit wire, any other as its position.
enum class EnumClass { Logic, Bit, Other };

EnumClass classify(const ZelkEnumType* type) {
  const ZelkEnumType* base = type->baseType();
  if (base == ZelkStdLogic::Std_ulogic) return EnumClass::Logic;
  if (base == ZelkStandardPkg::Bit || base == ZelkStandardPkg::Boolean) return EnumClass::Bit;
  // A package may declare its own std_ulogic: recognise it by its literals.
  static const char* const kLogic[9] = {"'U'", "'X'", "'0'", "'1'", "'Z'", "'W'", "'L'", "'H'", "'-'"};
  int32_t n = base->literalCount();
  if (n == 9) {
    bool same = true;
    for (int32_t i = 0; i < 9 && same; ++i) same = base->literal(i) == kLogic[i];
    if (same) return EnumClass::Logic;
  }
  if (n == 2 && ((base->literal(0) == "'0'" && base->literal(1) == "'1'") ||
                 (ZelkUtils::strcasecmp(base->literal(0).c_str(), "FALSE") == 0 &&
                  ZelkUtils::strcasecmp(base->literal(1).c_str(), "TRUE") == 0)))
    return EnumClass::Bit;
  return EnumClass::Other;
}

// The VCD character of each value byte: of a std_ulogic position ('U' 'X' '0' '1' 'Z' 'W'
// 'L' 'H' '-', x for any other byte), and of a BIT or BOOLEAN position.
struct CharTable {
  char of[256];
};
constexpr CharTable logicTable() {
  CharTable t{};
  constexpr char kChars[9] = {'u', 'x', '0', '1', 'z', 'w', 'l', 'h', '-'};
  for (int i = 0; i < 256; ++i) t.of[i] = i < 9 ? kChars[i] : 'x';
  return t;
}
constexpr CharTable bitTable() {
  CharTable t{};
  for (int i = 0; i < 256; ++i) t.of[i] = i ? '1' : '0';
  return t;
}
constexpr CharTable kLogicChars = logicTable();
constexpr CharTable kBitChars = bitTable();

// 10^0 to 10^18.
constexpr uint64_t kPowersOfTen[19] = {1,
                                       10,
                                       100,
                                       1000,
                                       10000,
                                       100000,
                                       1000000,
                                       10000000,
                                       100000000,
                                       1000000000,
                                       10000000000,
                                       100000000000,
                                       1000000000000,
                                       10000000000000,
                                       100000000000000,
                                       1000000000000000,
                                       10000000000000000,
                                       100000000000000000,
                                       1000000000000000000};

std::string enumComment(const std::string& name, const ZelkEnumType* type) {
  const ZelkEnumType* base = type->baseType();
  std::string text = name + ":";
  for (int32_t i = 0; i < base->literalCount(); ++i) text += " " + std::to_string(i) + "=" + base->literal(i);
  return text;
}

// Every net marked traced by a trace, now or before, has an id below this bound, which every
// trace's table of nets by id covers from its start.
std::size_t gNetIdBound = 0;

// VCD references hold no white space.
std::string reference(const std::string& name) {
  std::string out = name;
  for (char& c : out)
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') c = '_';
  return out.empty() ? "_" : out;
}

}  // namespace

ZelkVcdTrace::~ZelkVcdTrace() {
  // At exit the engine may be gone already: only the file is finished here.
  if (m_file) {
    const std::size_t n = std::size_t(m_outAt - m_out.data());
    if (n > 0) std::fwrite(m_out.data(), 1, n, m_file);
    std::fclose(m_file);
    m_file = nullptr;
  }
}

void ZelkVcdTrace::writeOut() {
  char* const begin = m_out.data();
  const std::size_t n = std::size_t(m_outAt - begin);
  m_outAt = begin;
  if (n > 0 && m_file && std::fwrite(begin, 1, n, m_file) != n) fail(errno ? errno : EIO);
}

char* ZelkVcdTrace::roomAfterWriteOut(std::size_t n) {
  if (!m_file) return nullptr;
  writeOut();
  return std::size_t(m_outEnd - m_outAt) >= n ? m_outAt : nullptr;
}

void ZelkVcdTrace::put(const char* text, std::size_t n) {
  if (char* to = room(n)) {
    std::memcpy(to, text, n);
    m_outAt = to + n;
    return;
  }
  // Larger than the whole buffer, which room() has written out: the text goes straight to the
  // file.
  if (m_file && std::fwrite(text, 1, n, m_file) != n) fail(errno ? errno : EIO);
}

// A regular file is locked (flock, exclusive) before it is emptied, and stays locked while it
// is open: a second program tracing into the same file is refused, and the first one's trace
// stays whole. Other files (/dev/null, a pipe) are not locked, nor is a file on a file system
// without locks.
std::FILE* ZelkVcdTrace::openLocked(const std::string& path, std::string& error) {
  auto refuse = [&](const char* why) -> std::FILE* {
    error = "cannot open " + ZelkQuoted(path) + " for writing: " + why;
    return nullptr;
  };
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return refuse(std::strerror(errno));
  struct stat st {};
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    if (flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      ::close(fd);
      return refuse("another program is tracing into it");
    }
    if (ftruncate(fd, 0) != 0) {
      const int e = errno;
      ::close(fd);
      return refuse(std::strerror(e));
    }
  }
  std::FILE* f = fdopen(fd, "w");
  if (!f) {
    const int e = errno;
    ::close(fd);
    return refuse(std::strerror(e));
  }
  return f;
}

bool ZelkVcdTrace::open(const std::string& path, std::string& error) {
  if (m_file) {
    error = "a trace is already open (" + m_path + ")";
    return false;
  }
  std::FILE* f = openLocked(path, error);
  if (!f) return false;
  m_file = f;
  m_path = path;
  m_failure.clear();
  m_started = false;
  m_items.clear();
  m_itemKeys.clear();
  m_scopes.clear();
  m_vars.clear();
  m_decls.clear();
  m_declScopes.clear();
  m_nets.clear();
  m_netById.clear();
  m_dirty.clear();
  m_dirtyEnd = nullptr;
  m_codeCounter = 0;
  m_lastTime = -1;
  m_outAt = m_outEnd = m_out.data();  // no room until the header is written
  return true;
}

bool ZelkVcdTrace::add(Zelk__s1* signal) {
  if (!signal) return false;
  ZelkConsole::SignalPart whole;
  whole.signal = signal;
  whole.type = signal->type();
  whole.name = signal->declName();
  if (const ZelkConstraints* b = signal->constraints()) {
    const auto* a = dynamic_cast<const ZelkBaseArrayType*>(signal->type());
    int32_t dims = a && a->dimensions() > 0 ? a->dimensions() : 1;
    whole.bounds.assign(b, b + dims);
  }
  return add(whole);
}

bool ZelkVcdTrace::add(const ZelkConsole::SignalPart& part) {
  if (!part.signal) return false;
  // The bytes of the signal's address, the offset, the number of bounds and the bounds, then
  // the name: the same key exactly for the same part.
  std::string key;
  key.reserve(32 + 16 * part.bounds.size() + part.name.size());
  auto bytes = [&key](const auto& x) { key.append(reinterpret_cast<const char*>(&x), sizeof x); };
  bytes(part.signal);
  bytes(part.offset);
  bytes(part.bounds.size());
  for (const ZelkConstraints& b : part.bounds) {
    bytes(b.left());
    bytes(b.right());
  }
  key += part.name;
  if (!m_itemKeys.insert(std::move(key)).second) return false;
  m_items.push_back(part);
  return true;
}

void ZelkVcdTrace::addScope(const std::string& path) {
  for (const std::string& s : m_scopes)
    if (s == path) return;
  m_scopes.push_back(path);
}

std::string ZelkVcdTrace::nextCode() {
  // Printable ASCII from '!' to '~', in base 94.
  std::string code;
  uint64_t n = m_codeCounter++;
  do {
    code += char('!' + n % 94);
    n /= 94;
  } while (n > 0);
  return code;
}

void ZelkVcdTrace::cutIntoParts(const ZelkType* type, const ZelkConstraints* bounds, int32_t offset,
                                const std::string& name, std::vector<Part>& parts) {
  if (!type) return;
  switch (type->typeKind()) {
    case ZelkTypeKind::Enum: {
      const auto* e = dynamic_cast<const ZelkEnumType*>(type);
      if (!e) return;
      switch (classify(e)) {
        case EnumClass::Logic: parts.push_back({name, "", Encoding::Logic, offset, 1, ""}); break;
        case EnumClass::Bit: parts.push_back({name, "", Encoding::Bit, offset, 1, ""}); break;
        case EnumClass::Other: parts.push_back({name, "", Encoding::Enum, offset, 1, enumComment(name, e)}); break;
      }
      return;
    }
    case ZelkTypeKind::Integer: parts.push_back({name, "", Encoding::Integer, offset, 1, ""}); return;
    case ZelkTypeKind::Float: parts.push_back({name, "", Encoding::Real, offset, 1, ""}); return;
    case ZelkTypeKind::Physical: parts.push_back({name, "", Encoding::Time, offset, 1, ""}); return;
    case ZelkTypeKind::Array: {
      const auto* a = dynamic_cast<const ZelkBaseArrayType*>(type);
      if (!a || !a->elementType()) return;
      int32_t dims = a->dimensions() > 0 ? a->dimensions() : 1;
      std::vector<ZelkConstraints> b(static_cast<std::size_t>(dims));
      int64_t total = 1;
      for (int32_t d = 0; d < dims; ++d) {
        if (bounds) b[std::size_t(d)] = bounds[d];
        else if (const ZelkConstraints* own = a->constraints(d + 1)) b[std::size_t(d)] = *own;
        total *= b[std::size_t(d)].length();
      }
      if (total <= 0) return;
      const ZelkType* element = a->elementType();
      if (dims == 1 && element->typeKind() == ZelkTypeKind::Enum) {
        const auto* e = dynamic_cast<const ZelkEnumType*>(element);
        EnumClass c = e ? classify(e) : EnumClass::Other;
        if (c != EnumClass::Other) {
          std::string range = "[" + std::to_string(b[0].left()) + ":" + std::to_string(b[0].right()) + "]";
          parts.push_back({name, range, c == EnumClass::Logic ? Encoding::LogicVector : Encoding::BitVector, offset,
                           int32_t(total), ""});
          return;
        }
      }
      // Any other array: one part per element, "name(i)" or "name(i,j)".
      int32_t size = a->elementSize();
      std::vector<int32_t> at(std::size_t(dims), 0);
      for (int64_t k = 0; k < total; ++k) {
        std::string index = "(";
        for (int32_t d = 0; d < dims; ++d) {
          if (d) index += ",";
          index += std::to_string(b[std::size_t(d)].indexAt(at[std::size_t(d)]));
        }
        index += ")";
        cutIntoParts(element, nullptr, offset + int32_t(k) * size, name + index, parts);
        for (int32_t d = dims - 1; d >= 0; --d) {
          if (++at[std::size_t(d)] < b[std::size_t(d)].length()) break;
          at[std::size_t(d)] = 0;
        }
      }
      return;
    }
    case ZelkTypeKind::Record: {
      const auto* r = dynamic_cast<const ZelkRecordType*>(type);
      if (!r) return;
      for (const ZelkRecordType::Field& f : r->fields()) cutIntoParts(f.type, nullptr, offset + f.offset, name + "." + f.name, parts);
      return;
    }
    default: return;
  }
}

void ZelkVcdTrace::start() {
  if (!m_file || m_started) return;
  m_started = true;
  ZelkSimulator& sim = ZelkSimulator::instance();
  std::unordered_map<const void*, std::size_t> byKey;
  std::vector<std::vector<std::size_t>> netVars;  // per net, its variables in m_vars
  std::vector<Part> parts;
  // A part of a net already traced under the same name in the same scope (an element, then a
  // slice holding it) is declared once: each variable's first declaration, by its index in
  // m_vars, and the later ones by scope, variable and name.
  std::vector<std::size_t> firstDecl;
  std::unordered_set<std::string> laterDecls;
  const Zelk__s6* scopeRegion = nullptr;
  for (const ZelkConsole::SignalPart& item : m_items) {
    Zelk__s1* s = item.signal;
    parts.clear();
    cutIntoParts(item.type, item.boundsPointer(), item.offset, reference(item.name), parts);
    ZelkNet* net = s->net();
    int32_t size = net ? net->size() : s->size();
    // Parts that would lie outside the value are left out (a value smaller than its type).
    std::size_t kept = 0;
    for (Part& p : parts) {
      int32_t unit = p.encoding == Encoding::Integer ? 4 : (p.encoding == Encoding::Real || p.encoding == Encoding::Time) ? 8 : 1;
      if (p.offset >= 0 && int64_t(p.offset) + int64_t(unit) * p.elements <= size) {
        if (&parts[kept] != &p) parts[kept] = std::move(p);
        ++kept;
      }
    }
    parts.resize(kept);
    if (parts.empty()) continue;

    const void* key = net ? static_cast<const void*>(net) : static_cast<const void*>(s);
    auto it = byKey.find(key);
    bool fresh = it == byKey.end();
    std::size_t ni = fresh ? m_nets.size() : it->second;
    if (fresh) {
      m_nets.push_back({net, s});
      netVars.emplace_back();
      byKey.emplace(key, ni);
    }
    // Signals come region by region: a region's path is found once.
    if (m_declScopes.empty() || s->region() != scopeRegion) {
      scopeRegion = s->region();
      std::string scope = scopeRegion ? scopeRegion->path() : std::string();
      if (scope.empty()) scope = "/" + std::string(scopeRegion ? scopeRegion->declName() : "_top");
      if (m_declScopes.empty() || m_declScopes.back() != scope) m_declScopes.push_back(std::move(scope));
    }
    const std::size_t scope = m_declScopes.size() - 1;
    for (std::size_t k = 0; k < parts.size(); ++k) {
      Part& p = parts[k];
      // A signal collapsed into a net already traced, or a part of a signal already traced,
      // shares the identifier code of the same bytes.
      std::size_t vi = SIZE_MAX;
      if (!fresh)
        for (std::size_t known : netVars[ni]) {
          const Var& v = m_vars[known];
          if (v.encoding == p.encoding && v.offset == p.offset && v.elements == p.elements) vi = known;
        }
      const bool shared = vi != SIZE_MAX;
      if (!shared) {
        vi = m_vars.size();
        m_vars.push_back({nextCode(), p.encoding, p.offset, p.elements, std::string()});
        prepareForm(m_vars.back());
        netVars[ni].push_back(vi);
        firstDecl.push_back(m_decls.size());
      }
      if (!p.range.empty()) {
        p.name += ' ';
        p.name += p.range;
      }
      if (shared) {
        // A region met again after another one has a second entry in m_declScopes.
        const Decl& first = m_decls[firstDecl[vi]];
        const std::string& path = m_declScopes[scope];
        if (first.name == p.name && m_declScopes[first.scope] == path) continue;
        if (!laterDecls.insert(std::to_string(vi) + ' ' + path + ' ' + p.name).second) continue;
      }
      Decl d{scope, std::move(p.name), std::move(p.comment), vi, 1, "wire"};
      switch (p.encoding) {
        case Encoding::Logic:
        case Encoding::Bit: break;
        case Encoding::LogicVector:
        case Encoding::BitVector: d.bits = p.elements; break;
        case Encoding::Integer:
        case Encoding::Enum: d.bits = 32; d.kind = "integer"; break;
        case Encoding::Real: d.bits = 64; d.kind = "real"; break;
        case Encoding::Time: d.bits = 64; d.kind = "time"; break;
      }
      m_decls.push_back(std::move(d));
    }
  }
  // The variables regrouped by net, each net's in the order they came.
  std::vector<Var> grouped;
  grouped.reserve(m_vars.size());
  std::vector<std::size_t> movedTo(m_vars.size());
  for (std::size_t ni = 0; ni < m_nets.size(); ++ni)
    for (std::size_t vi : netVars[ni]) {
      movedTo[vi] = grouped.size();
      grouped.push_back(std::move(m_vars[vi]));
    }
  m_vars = std::move(grouped);
  for (Decl& d : m_decls) d.var = movedTo[d.var];
  Var* at = m_vars.data();
  for (std::size_t ni = 0; ni < m_nets.size(); ++ni) {
    m_nets[ni].first = at;
    at += netVars[ni].size();
    m_nets[ni].end = at;
  }
  m_dirty.assign(m_nets.size(), nullptr);
  m_dirtyEnd = m_dirty.data();
  m_untraced.dirty = true;
  for (NetVars& nv : m_nets) {
    nv.end[-1].lastOfNet = true;  // a net has one variable at least
    ZelkNet* net = nv.net;
    if (!net || net->id < 0) continue;
    if (std::size_t(net->id) >= m_netById.size()) m_netById.resize(std::size_t(net->id) + 1, &m_untraced);
    m_netById[std::size_t(net->id)] = nv.first;
    net->setTraced(true);
  }
  // The nets another trace marked traced may still be marked (it was closed while another
  // observed, or it is gone): their ids are below the bound of every table so far, which this
  // one covers too, so that netChanged needs no test of the id.
  if (m_netById.size() < gNetIdBound) m_netById.resize(gNetIdBound, &m_untraced);
  gNetIdBound = m_netById.size();
  for (NetVars& nv : m_nets) {
    // A net's value stays where it is, as does a signal's own.
    unsigned char* const value = nv.net ? nv.net->value.data() : nv.signal->value();
    for (Var* v = nv.first; v != nv.end; ++v) v->at = value + v->offset;
  }
  writeHeader(sim.now());
  if (m_file) sim.setObserver(this);  // unless writing the header failed
}

void ZelkVcdTrace::writeHeader(int64_t time) {
  char date[64] = "";
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  if (localtime_r(&t, &tm)) std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", &tm);
  std::string text = std::string("$date\n\t") + date +
                     "\n$end\n$version\n\ttavrin_test simulation kernel\n$end\n$timescale\n\t1 fs\n$end\n";

  // The scope tree, from the regions' paths in the order the signals came.
  struct Node {
    std::string name;
    std::vector<std::size_t> children;
    std::vector<std::size_t> decls;
  };
  std::vector<Node> nodes(1);
  auto nodeOf = [&](std::string_view path) {
    std::size_t at = 0;
    std::size_t pos = 0;
    while (pos < path.size()) {
      std::size_t slash = path.find('/', pos);
      if (slash == std::string_view::npos) slash = path.size();
      const std::string_view part = path.substr(pos, slash - pos);
      pos = slash + 1;
      if (part.empty()) continue;
      std::size_t found = SIZE_MAX;
      for (std::size_t c : nodes[at].children)
        if (nodes[c].name == part) found = c;
      if (found == SIZE_MAX) {
        found = nodes.size();
        nodes.push_back({std::string(part), {}, {}});
        nodes[at].children.push_back(found);
      }
      at = found;
    }
    return at;
  };
  for (const std::string& path : m_scopes) nodeOf(path);
  std::vector<std::size_t> scopeNodes;
  scopeNodes.reserve(m_declScopes.size());
  for (const std::string& path : m_declScopes) scopeNodes.push_back(nodeOf(path));
  for (std::size_t i = 0; i < m_decls.size(); ++i) nodes[scopeNodes[m_decls[i].scope]].decls.push_back(i);
  text.reserve(text.size() + 64 * m_decls.size() + 32 * nodes.size());
  auto emit = [&](auto& self, std::size_t n) -> void {
    for (std::size_t i : nodes[n].decls) {
      const Decl& d = m_decls[i];
      if (!d.comment.empty()) {
        text += "$comment ";
        text += d.comment;
        text += " $end\n";
      }
      char bits[16];
      text += "$var ";
      text += d.kind;
      text += ' ';
      text.append(bits, std::to_chars(bits, bits + sizeof bits, d.bits).ptr);
      text += ' ';
      text += m_vars[d.var].code;
      text += ' ';
      text += d.name;
      text += " $end\n";
    }
    for (std::size_t c : nodes[n].children) {
      text += "$scope module ";
      text += reference(nodes[c].name);
      text += " $end\n";
      self(self, c);
      text += "$upscope $end\n";
    }
  };
  emit(emit, 0);
  text += "$enddefinitions $end\n";
  m_out.assign(kOutChunk, '\0');
  m_outAt = m_out.data();
  m_outEnd = m_out.data() + m_out.size();
  put(text.data(), text.size());
  appendTime(time);
  put("$dumpvars\n", 10);
  for (NetVars& nv : m_nets) writeChanges(nv, true, time);
  put("$end\n", 5);
}

// In line: a time step writes its time once, before its loop over the later lines.
[[gnu::always_inline]] inline char* ZelkVcdTrace::writeTime(char* to, int64_t time) {
  if (time != m_nextStampTime || time < 0) return writeOtherTime(to, time);
  // The kept digits plus the step's digit at its place, with the carry.
  char* digit = m_stepAt;
  int sum = *digit + m_stepDigit;
  while (sum > '9') {
    *digit-- = char(sum - 10);
    sum = *digit + 1;
  }
  *digit = char(sum);
  char* const start = std::min(m_stampStart, digit);
  m_stampStart = start;
  m_stampTime = time;
  m_nextStampTime = int64_t(uint64_t(time) + m_step);  // negative past TIME'HIGH
  m_lastTime = time;
  to[0] = '#';
  std::memcpy(to + 1, start, 24);
  return to + 2 + (m_stamp + kStampEnd - start);
}

// Seldom called, and kept out of writeTime so that its registers stay few.
[[gnu::noinline]] char* ZelkVcdTrace::writeOtherTime(char* to, int64_t time) {
  const int64_t from = m_stampTime;
  if (from >= 0 && time > from && setStep(uint64_t(time) - uint64_t(from))) {
    m_nextStampTime = time;
    return writeTime(to, time);
  }
  return writeTimeAnew(to, time);
}

bool ZelkVcdTrace::setStep(uint64_t step) {
  int32_t place = 0;
  for (; step % 10 == 0; step /= 10) ++place;
  if (step > 9) return false;
  m_step = step * kPowersOfTen[place];
  m_stepAt = m_stamp + kStampEnd - 1 - place;
  m_stepDigit = int32_t(step);
  return true;
}

[[gnu::noinline]] char* ZelkVcdTrace::writeTimeAnew(char* to, int64_t time) {
  m_lastTime = time;
  if (time < 0) {  // not kept
    m_stampTime = -1;
    m_nextStampTime = -1;
    *to++ = '#';
    to = std::to_chars(to, to + 24, static_cast<long long>(time)).ptr;
    *to++ = '\n';
    return to;
  }
  std::memset(m_stamp, '0', kStampEnd);
  m_stamp[kStampEnd] = '\n';
  char* digit = m_stamp + kStampEnd;
  uint64_t rest = uint64_t(time);
  do {
    *--digit = char('0' + rest % 10);
    rest /= 10;
  } while (rest > 0);
  m_stampStart = digit;
  m_stampTime = time;
  // The kept step counts on from here too (a step of 0, none set yet, gives this time again).
  m_nextStampTime = int64_t(uint64_t(time) + m_step);
  to[0] = '#';
  std::memcpy(to + 1, digit, 24);
  return to + 2 + (m_stamp + kStampEnd - digit);
}

void ZelkVcdTrace::appendTime(int64_t time) {
  char* to = room(32);
  if (!to) {
    m_lastTime = time;
    return;
  }
  m_outAt = writeTime(to, time);
}


namespace {
// The eight binary digits of each byte value, byte after byte, and eight bytes more for the
// copy of a first byte's last digits.
struct ByteDigits {
  char of[256 * 8 + 8];
};
constexpr ByteDigits byteDigits() {
  ByteDigits t{};
  for (int v = 0; v < 256; ++v)
    for (int b = 0; b < 8; ++b) t.of[8 * v + b] = (v >> (7 - b)) & 1 ? '1' : '0';
  for (int b = 0; b < 8; ++b) t.of[256 * 8 + b] = '0';
  return t;
}
constexpr ByteDigits kByteDigits = byteDigits();

// A binary image without leading zeros (a VCD value is extended on the left with zeros), so
// with every bit of a negative value held in `value`'s low bits; returns the end of the text.
// Eight bytes are written at `out` even when the image is shorter.
char* putBinary(char* out, uint64_t value) {
  const int32_t bits = value ? int32_t(std::bit_width(value)) : 1;
  int32_t b = (bits - 1) & ~7;            // the bits below the first byte
  const int32_t lead = bits - b;          // the first byte's digits, 1 to 8
  // The first byte's last `lead` digits: its eight from the table, from digit 8 - lead (the
  // bytes past them are overwritten next, or lie past the text).
  std::memcpy(out, kByteDigits.of + 8 * ((value >> b) & 0xffu) + (8 - lead), 8);
  out += lead;
  for (; b > 0; b -= 8, out += 8) std::memcpy(out, kByteDigits.of + 8 * ((value >> (b - 8)) & 0xffu), 8);
  return out;
}
}  // namespace

std::size_t ZelkVcdTrace::textCapacity(const Var& v) {
  // A vector's characters or 64 binary digits, or a REAL's digits; the prefix, the space, the
  // code and a line break.
  return std::size_t(std::max(v.elements, 64)) + 8 + v.code.size();
}

std::size_t ZelkVcdTrace::encode(const Var& v, char* out) const {
  const unsigned char* p = v.at;
  char* at = out;
  bool scalar = false;
  switch (v.encoding) {
    case Encoding::Logic:
      *at++ = kLogicChars.of[*p];
      scalar = true;
      break;
    case Encoding::Bit:
      *at++ = kBitChars.of[*p];
      scalar = true;
      break;
    case Encoding::LogicVector:
      *at++ = 'b';
      for (int32_t i = 0; i < v.elements; ++i) *at++ = kLogicChars.of[p[i]];
      break;
    case Encoding::BitVector:
      *at++ = 'b';
      for (int32_t i = 0; i < v.elements; ++i) *at++ = kBitChars.of[p[i]];
      break;
    case Encoding::Integer:
      *at++ = 'b';
      at = putBinary(at, uint32_t(zelkLoad<int32_t>(p)));
      break;
    case Encoding::Enum:
      *at++ = 'b';
      at = putBinary(at, *p);
      break;
    case Encoding::Time:
      *at++ = 'b';
      at = putBinary(at, uint64_t(zelkLoad<int64_t>(p)));
      break;
    case Encoding::Real: {
      const std::string text = ZelkString::dtoa(zelkLoad<double>(p)).str();
      *at++ = 'r';
      at = std::copy_n(text.begin(), std::min<std::size_t>(text.size(), 64), at);
      break;
    }
  }
  if (!scalar) *at++ = ' ';
  // Identifier codes are a few characters.
  const char* code = v.code.data();
  for (std::size_t i = 0, n = v.code.size(); i < n; ++i) *at++ = code[i];
  return std::size_t(at - out);
}

void ZelkVcdTrace::prepareForm(Var& v) {
  const std::size_t n = v.code.size();
  v.form = Var::Form::General;
  switch (v.encoding) {
    case Encoding::Logic:
    case Encoding::Bit:
      if (n + 1 > sizeof v.line) return;
      v.form = Var::Form::Char;
      v.chars = v.encoding == Encoding::Logic ? kLogicChars.of : kBitChars.of;
      std::memcpy(v.line, v.code.data(), n);
      v.line[n] = '\n';
      v.tailLength = uint8_t(n + 1);
      return;
    case Encoding::Integer:
    case Encoding::Enum:
      if (n + 2 > sizeof v.line) return;
      v.form = v.encoding == Encoding::Integer ? Var::Form::Int32 : Var::Form::Byte;
      v.raw = UINT64_MAX;  // no 32-bit image: differs from the first value
      v.line[0] = ' ';
      std::memcpy(v.line + 1, v.code.data(), n);
      v.line[n + 1] = '\n';
      v.tailLength = uint8_t(n + 2);
      return;
    default: return;
  }
}

void ZelkVcdTrace::writeChange(Var& v, bool all, int64_t time) {
  // A scalar's text depends on its bytes alone: the same bytes, the same text.
  uint64_t raw = 0;
  const unsigned char* p = v.at;
  switch (v.encoding) {
    case Encoding::Integer: raw = uint32_t(zelkLoad<int32_t>(p)); break;
    case Encoding::Enum: raw = *p; break;
    case Encoding::Real:
    case Encoding::Time: raw = zelkLoad<uint64_t>(p); break;
    default: break;
  }
  const bool scalar = v.encoding == Encoding::Integer || v.encoding == Encoding::Enum ||
                      v.encoding == Encoding::Real || v.encoding == Encoding::Time;
  if (scalar && v.rawKnown && v.raw == raw && !all) return;
  const std::size_t capacity = textCapacity(v);
  const int64_t lastTime = m_lastTime;
  char* to = capacity + 32 <= kOutChunk ? room(capacity + 32) : nullptr;
  if (!to) {
    if (!m_file) return;
    // Larger than the buffer: built aside and written by put.
    m_line.resize(capacity);
    char* text = m_line.data();
    const std::size_t n = encode(v, text);
    v.raw = raw;
    v.rawKnown = scalar;
    if (n == v.written.size() && std::memcmp(v.written.data(), text, n) == 0 && !all) return;
    v.written.assign(text, n);
    if (time != m_lastTime) appendTime(time);
    text[n] = '\n';
    put(text, n + 1);
    return;
  }
  // The time goes first when it is not written yet, and is taken back with the text when the
  // text is the one written last.
  char* text = time != lastTime ? writeTime(to, time) : to;
  const std::size_t n = encode(v, text);
  v.raw = raw;
  v.rawKnown = scalar;
  if (n == v.written.size()) {
    if (std::memcmp(v.written.data(), text, n) == 0 && !all) {
      m_lastTime = lastTime;
      return;
    }
    std::memcpy(v.written.data(), text, n);
  } else {
    v.written.assign(text, n);
  }
  text[n] = '\n';
  m_outAt = text + n + 1;
}

void ZelkVcdTrace::writeChanges(NetVars& nv, bool all, int64_t time) {
  for (Var *v = nv.first, *end = nv.end; v != end; ++v) {
    if (v->form != Var::Form::Char) {
      writeChange(*v, all, time);
      continue;
    }
    const char c = v->chars[*v->at];
    if (c == v->last && !all) continue;
    v->last = c;
    if (time != m_lastTime) appendTime(time);
    char text[1 + sizeof v->line];
    text[0] = c;
    std::memcpy(text + 1, v->line, v->tailLength);
    put(text, 1 + std::size_t(v->tailLength));
  }
}

void ZelkVcdTrace::netChanged(ZelkNet* net) {
  // Called for nets marked traced: the nets of m_nets, or those another trace left marked.
  Var* first = m_netById[uint32_t(net->id)];  // a traced net's id, within the table
  if (first->dirty) return;  // so is m_untraced, always
  first->dirty = true;
  *m_dirtyEnd++ = first;  // each net once: m_dirty has room for all
}

void ZelkVcdTrace::timeStepDone(int64_t time) {
  Var** const dirtyEnd = m_dirtyEnd;
  if (dirtyEnd == m_dirty.data() || !m_file) return;
  m_dirtyEnd = m_dirty.data();
  // The usual variables, one-character values and 32-bit images, are written here through
  // `out` (m_outAt while the loop runs), with room for a time and a prepared line while it
  // is at roomEnd at most; the others by writeChange. The buffer, set up by the header, holds
  // far more than kRoom.
  constexpr std::size_t kRoom = 32 + 1 + 32 + sizeof(Var::line);  // `b`, 32 digits, the line
  char* out = m_outAt;
  char* roomEnd = m_outEnd - kRoom;
  Var** k = m_dirty.data();
  Var* v = *k;  // each net's variables, from its first to the one marked last
  v->dirty = false;
  // To the next variable; false after the last.
  auto next = [&]() {
    if (!(v++)->lastOfNet) return true;
    if (++k == dirtyEnd) return false;
    v = *k;
    v->dirty = false;
    return true;
  };
  // Makes room for a line, writing the buffer out when it is full, and writes the time first
  // when `timed`; false when the trace has stopped. (Forced inline: a call would keep `out` in
  // memory across the loop.)
  auto startLine = [&](bool timed) __attribute__((always_inline)) {
    if (out > roomEnd) [[unlikely]] {
      m_outAt = out;
      out = roomAfterWriteOut(kRoom);
      if (!out) return false;
      roomEnd = m_outEnd - kRoom;
    }
    if (timed) out = writeTime(out, time);
    return true;
  };
  // Writes the variable's line when its value changed, preceded by the time with kTimed;
  // returns whether it wrote, or -1 when the trace has stopped.
  auto visit = [&]<bool kTimed>() -> int {
    if (v->form == Var::Form::Char) [[likely]] {
      const char c = v->chars[*v->at];
      if (c == v->last) return 0;
      v->last = c;
      if (!startLine(kTimed)) return -1;
      out[0] = c;
      std::memcpy(out + 1, v->line, sizeof v->line);
      out += 1 + v->tailLength;
      return 1;
    }
    if (v->form == Var::Form::General) {  // it writes the time itself
      m_outAt = out;
      writeChange(*v, false, time);
      if (!m_file) return -1;
      out = m_outAt;
      roomEnd = m_outEnd - kRoom;
      return m_lastTime == time;
    }
    // An INTEGER or an enumeration: the same bytes, the same text; other bytes, another.
    const unsigned char* p = v->at;
    const uint64_t raw = v->form == Var::Form::Int32 ? uint32_t(zelkLoad<int32_t>(p)) : *p;
    if (raw == v->raw) return 0;
    v->raw = raw;
    if (!startLine(kTimed)) return -1;
    out[0] = 'b';
    out = putBinary(out + 1, raw);
    std::memcpy(out, v->line, sizeof v->line);
    out += v->tailLength;
    return 1;
  };
  if (time != m_lastTime) {  // up to the first line written, the time goes in front of it
    for (;;) {
      const int wrote = visit.template operator()<true>();
      if (wrote < 0) return;  // the trace has stopped
      if (!next()) {
        m_outAt = out;
        return;
      }
      if (wrote) break;
    }
  }
  do {
    if (visit.template operator()<false>() < 0) return;
  } while (next());
  m_outAt = out;
}


void ZelkVcdTrace::fail(int error) {
  if (m_failure.empty()) m_failure = "cannot write the trace \"" + m_path + "\": " + std::strerror(error);
  if (m_file) std::fclose(m_file);
  m_file = nullptr;
  m_outAt = m_outEnd = m_out.data();
  // The writes in progress find no room and no file and write nothing; open() forgets the rest.
  stopObserving();
}

void ZelkVcdTrace::stopObserving() {
  ZelkSimulator& sim = ZelkSimulator::instance();
  if (sim.observer() == this) sim.setObserver(nullptr);
  for (NetVars& nv : m_nets)
    if (nv.net) nv.net->setTraced(false);
  m_started = false;
}

void ZelkVcdTrace::flush() {
  writeOut();
  if (m_file && std::fflush(m_file) != 0) fail(errno ? errno : EIO);
}

void ZelkVcdTrace::close() {
  if (!m_file) return;
  if (!m_started) start();
  ZelkSimulator& sim = ZelkSimulator::instance();
  timeStepDone(sim.now());
  // The last time, so that the dump covers the whole run.
  if (sim.now() > m_lastTime) appendTime(sim.now());
  flush();
  if (!m_file) return;  // the flush failed and closed it
  std::FILE* file = m_file;
  m_file = nullptr;
  stopObserving();
  m_items.clear();
  m_itemKeys.clear();
  m_scopes.clear();
  m_vars.clear();
  m_decls.clear();
  m_declScopes.clear();
  m_nets.clear();
  m_netById.clear();
  m_dirty.clear();
  m_dirtyEnd = nullptr;
  if (std::fclose(file) != 0) fail(errno ? errno : EIO);
}
