#include "kernel/trace.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <unordered_map>

#include "kernel/base.h"
#include "kernel/files.h"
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

// The VCD character of a std_ulogic position: 'U' 'X' '0' '1' 'Z' 'W' 'L' 'H' '-'.
inline char logicChar(unsigned char position) {
  static constexpr char kChars[9] = {'u', 'x', '0', '1', 'z', 'w', 'l', 'h', '-'};
  return position < 9 ? kChars[position] : 'x';
}

// A binary image without leading zeros, or with every bit when the value is negative (a VCD
// value is extended on the left with zeros).
void appendBinary(std::string& out, uint64_t value, int32_t bits) {
  int32_t top = bits - 1;
  if (!((value >> top) & 1u))
    while (top > 0 && !((value >> top) & 1u)) --top;
  for (int32_t b = top; b >= 0; --b) out += ((value >> b) & 1u) ? '1' : '0';
}

std::string enumComment(const std::string& name, const ZelkEnumType* type) {
  const ZelkEnumType* base = type->baseType();
  std::string text = name + ":";
  for (int32_t i = 0; i < base->literalCount(); ++i) text += " " + std::to_string(i) + "=" + base->literal(i);
  return text;
}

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
    std::fclose(m_file);
    m_file = nullptr;
  }
}

bool ZelkVcdTrace::open(const std::string& path, std::string& error) {
  if (m_file) {
    error = "a trace is already open (" + m_path + ")";
    return false;
  }
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) {
    error = "cannot open \"" + path + "\" for writing: " + std::strerror(errno);
    return false;
  }
  m_file = f;
  m_path = path;
  m_failure.clear();
  m_started = false;
  m_items.clear();
  m_itemKeys.clear();
  m_scopes.clear();
  m_vars.clear();
  m_decls.clear();
  m_nets.clear();
  m_netIndexById.clear();
  m_dirty.clear();
  m_codeCounter = 0;
  m_lastTime = -1;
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
  std::string key = std::to_string(reinterpret_cast<std::uintptr_t>(part.signal)) + " " + part.name + " " +
                    std::to_string(part.offset);
  for (const ZelkConstraints& b : part.bounds)
    key += " " + std::to_string(b.left()) + ":" + std::to_string(b.right());
  if (!m_itemKeys.insert(key).second) return false;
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
  std::vector<Part> parts;
  for (const ZelkConsole::SignalPart& item : m_items) {
    Zelk__s1* s = item.signal;
    parts.clear();
    cutIntoParts(item.type, item.boundsPointer(), item.offset, reference(item.name), parts);
    ZelkNet* net = s->net();
    int32_t size = net ? net->size() : s->size();
    // Parts that would lie outside the value are left out (a value smaller than its type).
    std::size_t kept = 0;
    for (const Part& p : parts) {
      int32_t unit = p.encoding == Encoding::Integer ? 4 : (p.encoding == Encoding::Real || p.encoding == Encoding::Time) ? 8 : 1;
      if (p.offset >= 0 && int64_t(p.offset) + int64_t(unit) * p.elements <= size) parts[kept++] = p;
    }
    parts.resize(kept);
    if (parts.empty()) continue;

    const void* key = net ? static_cast<const void*>(net) : static_cast<const void*>(s);
    auto it = byKey.find(key);
    bool fresh = it == byKey.end();
    std::size_t ni = fresh ? m_nets.size() : it->second;
    if (fresh) {
      m_nets.push_back({net, s, {}, false});
      byKey.emplace(key, ni);
    }
    std::string scope = s->region() ? s->region()->path() : std::string();
    if (scope.empty()) scope = "/" + std::string(s->region() ? s->region()->declName() : "_top");
    for (std::size_t k = 0; k < parts.size(); ++k) {
      const Part& p = parts[k];
      // A signal collapsed into a net already traced, or a part of a signal already traced,
      // shares the identifier code of the same bytes.
      std::size_t vi = SIZE_MAX;
      if (!fresh)
        for (std::size_t known : m_nets[ni].vars) {
          const Var& v = m_vars[known];
          if (v.encoding == p.encoding && v.offset == p.offset && v.elements == p.elements) vi = known;
        }
      if (vi == SIZE_MAX) {
        vi = m_vars.size();
        m_vars.push_back({nextCode(), p.encoding, p.offset, p.elements, std::string()});
        m_nets[ni].vars.push_back(vi);
      }
      Decl d{scope, p.range.empty() ? p.name : p.name + " " + p.range, p.comment, vi, 1, "wire"};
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
  for (std::size_t ni = 0; ni < m_nets.size(); ++ni) {
    ZelkNet* net = m_nets[ni].net;
    if (!net || net->id < 0) continue;
    if (std::size_t(net->id) >= m_netIndexById.size()) m_netIndexById.resize(std::size_t(net->id) + 1, -1);
    m_netIndexById[std::size_t(net->id)] = int32_t(ni);
    net->traced = true;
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
  auto nodeOf = [&](const std::string& path) {
    std::size_t at = 0;
    std::size_t pos = 0;
    while (pos < path.size()) {
      std::size_t slash = path.find('/', pos);
      if (slash == std::string::npos) slash = path.size();
      std::string part = path.substr(pos, slash - pos);
      pos = slash + 1;
      if (part.empty()) continue;
      std::size_t found = SIZE_MAX;
      for (std::size_t c : nodes[at].children)
        if (nodes[c].name == part) found = c;
      if (found == SIZE_MAX) {
        found = nodes.size();
        nodes.push_back({part, {}, {}});
        nodes[at].children.push_back(found);
      }
      at = found;
    }
    return at;
  };
  for (const std::string& path : m_scopes) nodeOf(path);
  for (std::size_t i = 0; i < m_decls.size(); ++i) nodes[nodeOf(m_decls[i].scope)].decls.push_back(i);
  auto emit = [&](auto& self, std::size_t n) -> void {
    for (std::size_t i : nodes[n].decls) {
      const Decl& d = m_decls[i];
      if (!d.comment.empty()) text += "$comment " + d.comment + " $end\n";
      text += std::string("$var ") + d.kind + " " + std::to_string(d.bits) + " " + m_vars[d.var].code + " " + d.name +
              " $end\n";
    }
    for (std::size_t c : nodes[n].children) {
      text += "$scope module " + reference(nodes[c].name) + " $end\n";
      self(self, c);
      text += "$upscope $end\n";
    }
  };
  emit(emit, 0);
  text += "$enddefinitions $end\n#" + std::to_string(time) + "\n$dumpvars\n";
  put(text);
  m_lastTime = time;
  for (NetVars& nv : m_nets) writeChanges(nv, true, time);
  put("$end\n");
}

void ZelkVcdTrace::encode(const Var& v, const unsigned char* value, std::string& out) const {
  out.clear();
  const unsigned char* p = value + v.offset;
  switch (v.encoding) {
    case Encoding::Logic:
      out += logicChar(*p);
      out += v.code;
      return;
    case Encoding::Bit:
      out += *p ? '1' : '0';
      out += v.code;
      return;
    case Encoding::LogicVector:
      out += 'b';
      for (int32_t i = 0; i < v.elements; ++i) out += logicChar(p[i]);
      break;
    case Encoding::BitVector:
      out += 'b';
      for (int32_t i = 0; i < v.elements; ++i) out += p[i] ? '1' : '0';
      break;
    case Encoding::Integer:
      out += 'b';
      appendBinary(out, uint32_t(zelkLoad<int32_t>(p)), 32);
      break;
    case Encoding::Enum:
      out += 'b';
      appendBinary(out, *p, 32);
      break;
    case Encoding::Time:
      out += 'b';
      appendBinary(out, uint64_t(zelkLoad<int64_t>(p)), 64);
      break;
    case Encoding::Real:
      out += 'r';
      out += ZelkString::dtoa(zelkLoad<double>(p)).str();
      break;
  }
  out += ' ';
  out += v.code;
}

void ZelkVcdTrace::writeChanges(NetVars& nv, bool all, int64_t time) {
  const unsigned char* value = nv.net ? nv.net->value.data() : nv.signal->value();
  for (std::size_t vi : nv.vars) {
    Var& v = m_vars[vi];
    encode(v, value, m_line);
    if (!all && m_line == v.written) continue;
    if (time != m_lastTime) {
      put("#" + std::to_string(time) + "\n");
      m_lastTime = time;
    }
    m_line += '\n';
    put(m_line);
    m_line.pop_back();
    v.written.swap(m_line);
  }
}

void ZelkVcdTrace::netChanged(ZelkNet* net) {
  if (!net || net->id < 0 || std::size_t(net->id) >= m_netIndexById.size()) return;
  int32_t ni = m_netIndexById[std::size_t(net->id)];
  if (ni < 0) return;
  NetVars& nv = m_nets[std::size_t(ni)];
  if (nv.dirty) return;
  nv.dirty = true;
  m_dirty.push_back(std::size_t(ni));
}

void ZelkVcdTrace::timeStepDone(int64_t time) {
  if (m_dirty.empty() || !m_file) return;
  for (std::size_t ni : m_dirty) {
    m_nets[ni].dirty = false;
    writeChanges(m_nets[ni], false, time);
  }
  m_dirty.clear();
}

void ZelkVcdTrace::put(const std::string& text) {
  if (!m_file) return;
  if (std::fwrite(text.data(), 1, text.size(), m_file) != text.size()) fail(errno ? errno : EIO);
}

void ZelkVcdTrace::fail(int error) {
  if (m_failure.empty()) m_failure = "cannot write the trace \"" + m_path + "\": " + std::strerror(error);
  if (m_file) std::fclose(m_file);
  m_file = nullptr;
  // The writes in progress find no file and write nothing; open() forgets the rest.
  stopObserving();
}

void ZelkVcdTrace::stopObserving() {
  ZelkSimulator& sim = ZelkSimulator::instance();
  if (sim.observer() == this) sim.setObserver(nullptr);
  for (NetVars& nv : m_nets)
    if (nv.net) nv.net->traced = false;
  m_started = false;
}

void ZelkVcdTrace::flush() {
  if (m_file && std::fflush(m_file) != 0) fail(errno ? errno : EIO);
}

void ZelkVcdTrace::close() {
  if (!m_file) return;
  if (!m_started) start();
  ZelkSimulator& sim = ZelkSimulator::instance();
  timeStepDone(sim.now());
  // The last time, so that the dump covers the whole run.
  if (sim.now() > m_lastTime) put("#" + std::to_string(sim.now()) + "\n");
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
  m_nets.clear();
  m_netIndexById.clear();
  m_dirty.clear();
  if (std::fclose(file) != 0) fail(errno ? errno : EIO);
}
