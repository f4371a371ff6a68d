/*
 * Plays a text file of analog values into the model. start opens the file and finds the header,
 * whose items headerItems turns into a map from column to channel; dataPhase then reads a line at
 * a time, stores its values by that map and, when the line's time lies ahead, suspends the process
 * until then. On resuming, execute drives the stored values before more lines are read. Because a
 * suspended process returns from execute, what must outlast a wait is kept in members, among them
 * resumeState, the map, the two value arrays and the open file.
 */
#include "pelkors/tavrin_readfile.h"

#include <cstring>
#include <string>

#include "std/textio.h"

using namespace tavrin_proc;

namespace {

constexpr int32_t kName = 12;  // STRING(1 to 12)
constexpr int32_t kChannels = 32;
constexpr int32_t WARNING = 1, ERROR = 2, FAILURE = 3;
constexpr char kNUL = 0;

// The channel names, indexed by channel number; each is padded with NUL to 12 characters.
// "" stands for twelve NUL characters. Upper-cased items never equal the lower-case x entries,
// so channels 6, 7 and 10 to 15 cannot be named.
constexpr const char* kChanlistP[kChannels] = {
    "TEMP",         "VCCINT",       "VCCAUX",       "VP",           "",             "",
    "xxxxxxxxxxxx", "xxxxxxxxxxxx", "",             "",             "xxxxxxxxxxxx", "xxxxxxxxxxxx",
    "xxxxxxxxxxxx", "xxxxxxxxxxxx", "xxxxxxxxxxxx", "xxxxxxxxxxxx", "VAUXP[0]",     "VAUXP[1]",
    "VAUXP[2]",     "VAUXP[3]",     "VAUXP[4]",     "VAUXP[5]",     "VAUXP[6]",     "VAUXP[7]",
    "VAUXP[8]",     "VAUXP[9]",     "VAUXP[10]",    "VAUXP[11]",    "VAUXP[12]",    "VAUXP[13]",
    "VAUXP[14]",    "VAUXP[15]",
};
// An entry shares its index with the P-side name of the same channel: VN is at 3 like VP, and
// VAUXN[1] at 17 like VAUXP[1]. TEMP, VCCINT and VCCAUX have no N-side name that an item can
// match.
constexpr const char* kChanlistN[kChannels] = {
    "xxxxxxxxxxxx", "xxxxxxxxxxxx", "xxxxxxxxxxxx", "VN",           "",             "",
    "xxxxxxxxxxxx", "xxxxxxxxxxxx", "",             "",             "xxxxxxxxxxxx", "xxxxxxxxxxxx",
    "xxxxxxxxxxxx", "xxxxxxxxxxxx", "xxxxxxxxxxxx", "xxxxxxxxxxxx", "VAUXN[0]",     "VAUXN[1]",
    "VAUXN[2]",     "VAUXN[3]",     "VAUXN[4]",     "VAUXN[5]",     "VAUXN[6]",     "VAUXN[7]",
    "VAUXN[8]",     "VAUXN[9]",     "VAUXN[10]",    "VAUXN[11]",    "VAUXN[12]",    "VAUXN[13]",
    "VAUXN[14]",    "VAUXN[15]",
};

constexpr char kNotFound[] =
    "*** Warning: The analog data file for TAVRIN was not found. Use the SIM_MONITOR_FILE generic to specify the "
    "input analog data file name or use default name: design.txt. ";
constexpr char kNoTime[] = " Analog Data File Error : No TIME label is found in the input file for TAVRIN.";
constexpr char kNoChannel[] =
    "Analog Data File Error : No valid channel name in the input file for TAVRIN. Valid names: TEMP VCCINT VCCAUX "
    "VP VN VAUXP[1] VAUXN[1] .....";
constexpr char kBadTime[] =
    " Analog Data File Error : The time value should be integer in ns scale and the last time value needs bigger "
    "than simulation time.";
constexpr char kBadReal[] = "*** Analog Data File Error: The data type should be REAL, e.g. 3.0  0.0  -0.5 ";

// "TEMP" followed by eight NUL characters.
constexpr char kTempName[kName] = {'T', 'E', 'M', 'P'};

void report(const char* text, int32_t length, int32_t severity) { globalKernel.report(text, length, severity); }
template <std::size_t N>
void report(const char (&text)[N], int32_t severity) {
  report(text, int32_t(N - 1), severity);
}
void report(const std::string& text, int32_t severity) { report(text.c_str(), int32_t(text.size()), severity); }

// The 32 twelve-character names of a table.
void fillNames(unsigned char* table, const char* const (&names)[kChannels]) {
  std::memset(table, kNUL, std::size_t(kChannels * kName));
  for (int32_t i = 0; i < kChannels; ++i) std::memcpy(table + i * kName, names[i], std::strlen(names[i]));
}

// The carriage return is included for files with CR LF line ends, where it could otherwise stay on
// the last item.
bool isTrailingSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string textOf(const ZelkStringVar& s, int32_t length) {
  return std::string(reinterpret_cast<const char*>(s.value()), std::size_t(length));
}

}  // namespace

Pelkor_tavrin_tavrin_v_readfile_p::Pelkor_tavrin_tavrin_v_readfile_p(const char* label,
                                                                     Pelkor_tavrin_tavrin_v* architecture)
    : Zelk__s7(Pelkor_tavrin_tavrin_v::filename, label, architecture),
      arch(architecture),
      int_aBase("int_aBase", "", ZelkStandardPkg::Integer, ZelkStandardPkg::Integer),
      int_a("int_a", "", &int_aBase, 0, kMaxColumns, Zelk::Ascending),
      channm_name("", "", ZelkStandardPkg::String, 1, kName, Zelk::Ascending),
      channm_arrayBase("channm_arrayBase", "", &channm_name, ZelkStandardPkg::Integer),
      channm_array("channm_array", "", &channm_arrayBase, 0, kChannels - 1, Zelk::Ascending),
      in_file("in_file", &StdTextio->Text, nullptr, Zelk::FileClosed),
      open_status("open_status", ZelkStandardPkg::File_open_status),
      in_buf("in_buf", &StdTextio->Line),
      str_token_in("str_token_in", ZelkStandardPkg::String, MKConstr(1, kName, Zelk::Ascending), nullptr, false),
      str_token_tmp("str_token_tmp", ZelkStandardPkg::String, MKConstr(1, kName, Zelk::Ascending), nullptr, false),
      str_token("str_token", ZelkStandardPkg::String, MKConstr(1, kName, Zelk::Ascending), nullptr, false),
      token_len("token_len", ZelkStandardPkg::Integer),
      headercount("headercount", ZelkStandardPkg::Integer, 0),
      headerfound("headerfound", ZelkStandardPkg::Boolean, 0),
      commentline("commentline", ZelkStandardPkg::Boolean, 0),
      low("low", ZelkStandardPkg::Integer, -1),
      low2("low2", ZelkStandardPkg::Integer, -1),
      inchannel("inchannel", ZelkStandardPkg::Integer, 0),
      index_to_channel("index_to_channel", &int_a, nullptr, false),
      time_val("time_val", ZelkStandardPkg::Integer, 0),
      next_time("next_time", ZelkStandardPkg::Time, 0),
      a1("a1", ZelkStandardPkg::Real),
      read_ok("read_ok", ZelkStandardPkg::Boolean, 0),
      vals("vals", &arch->ANALOG_DATA, nullptr, false),
      valsn("valsn", &arch->ANALOG_DATA, nullptr, false),
      sim_file_flag1("sim_file_flag1", ZelkStdLogic::Std_ulogic, k0),
      chanlist_p("chanlist_p", &channm_array, nullptr, false),
      chanlist_n("chanlist_n", &channm_array, nullptr, false) {
  // (others => -1), (others => 0.0) and the two name tables.
  for (int32_t c = 0; c <= kMaxColumns; ++c) zelkStore<int32_t>(index_to_channel.value() + 4 * c, -1);
  for (int32_t i = 0; i < kChannels; ++i) {
    zelkStore<double>(vals.value() + 8 * i, 0.0);
    zelkStore<double>(valsn.value() + 8 * i, 0.0);
  }
  fillNames(chanlist_p.value(), kChanlistP);
  fillNames(chanlist_n.value(), kChanlistN);
  for (Zelk__s4* v : std::initializer_list<Zelk__s4*>{
           &open_status, &str_token_in, &str_token_tmp, &str_token, &token_len, &headercount, &headerfound,
           &commentline, &low, &low2, &inchannel, &index_to_channel, &time_val, &next_time, &a1, &read_ok, &vals,
           &valsn, &sim_file_flag1, &chanlist_p, &chanlist_n})
    addVariable(v);

  D0 = newDriver(this, arch->sim_file_flag);
  D1 = newDriver(this, arch->chan_val_tmp);
  D1->markAsBitDriven();
  D2 = newDriver(this, arch->chan_valn_tmp);
  D2->markAsBitDriven();
  D3 = newDriver(this, arch->analog_in_diff);
  D3->markAsBitDriven();
  D4 = newDriver(this, arch->analog_in_uni);
  D4->markAsBitDriven();
}

Pelkor_tavrin_tavrin_v_readfile_p::~Pelkor_tavrin_tavrin_v_readfile_p() = default;

void Pelkor_tavrin_tavrin_v_readfile_p::reset() {
  renewLine(in_buf, "in_buf");
}

// Each call continues where the last one left off. Any resumeState other than 1 or 2 means that
// the file has not been opened yet; start leaves 2 behind when the open fails, and dataPhase sets
// 1 for a wait or 2 at the end of the file.
void Pelkor_tavrin_tavrin_v_readfile_p::execute() {
  switch (resumeState) {
    case 2:  // ended
      return;
    case 1:  // the time of the line read last has come
      // The waiting line's values must go out first, since dataPhase overwrites vals and valsn
      // with those of the next line.
      driveValues();
      break;
    default:
      if (!start()) return;
      break;
  }
  dataPhase();
}

// Returns false only when the file cannot be opened. A file with no header line still gives true:
// the search stops at its end, and dataPhase then closes it and ends the process.
bool Pelkor_tavrin_tavrin_v_readfile_p::start() {
  const std::string name(reinterpret_cast<const char*>(arch->SIM_MONITOR_FILE.value()),
                         std::size_t(arch->SIM_MONITOR_FILE.size()));
  open_status.set(static_cast<unsigned char>(in_file.File_open(name.c_str(), Zelk::FileRead)));
  if (open_status.get() != Zelk::OpenOk) {
    report(kNotFound, WARNING);
    sim_file_flag1.set(k1);
    assignBit(D0, k1);
    resumeState = 2;
    return false;
  }

  // The header search: the first line that is neither skipped nor a comment.
  while (!in_file.Endfile() && !headerfound.get()) {
    commentline.set(0);
    readLine();
    if (in_buf.all()->length() == 0) continue;
    arch->F69(this, in_buf);
    const ZelkConstraints* b = in_buf.all()->constraints();
    low.set(b->low());
    low2.set(low.get() + 2);
    if (low2.get() > b->high()) continue;  // fewer than 3 characters
    const char c0 = lineAt(low.get()), c1 = lineAt(low.get() + 1);
    if ((c0 == '/' && c1 == '/') || (c0 == '-' && c1 == '-')) commentline.set(1);
    if (commentline.get()) continue;
    reportTrailingSpace();
    headerItems();
  }
  return true;
}

// Takes the header line apart item by item and fills index_to_channel. The loop relies on
// arch->F4Y taking each item off in_buf, since nothing else here shortens the line. Column 1 must
// be TIME; later columns are looked up in the two name tables, and one that matches neither keeps
// its -1.
void Pelkor_tavrin_tavrin_v_readfile_p::headerItems() {
  Pelkor_tavrin_tavrin_v& a = *arch;
  while (in_buf.all()->length() > 0 && !commentline.get()) {
    // Set before the items are judged, so the first usable line counts as the header even if its
    // names are wrong.
    headerfound.set(1);
    int32_t length = 0;
    a.F4Y(this, in_buf, str_token_in.getRawData(), str_token_in.constraints(), length);
    token_len.set(length);
    ZelkConstraints upperBounds;
    const char* upper = a.F46(&upperBounds, str_token_in.getRawData(), str_token_in.constraints());
    ZELKMEMARRAYCPY(str_token_tmp.value(), kName, upper, upperBounds.length());
    // Any item that begins with TEMP names the temperature channel.
    if (ZelkBaseArrayType::Equal(str_token_tmp.value(), 4, "TEMP", 4))
      ZELKMEMARRAYCPY(str_token.value(), kName, kTempName, kName);
    else
      ZELKMEMARRAYCPY(str_token.value(), kName, str_token_tmp.value(), kName);

    // Blanks or tabs at the end of the header are cut off when it is read, so every item
    // holds at least one character; an empty one would not be a column.
    if (token_len.get() > 0) {
      headercount.set(headercount.get() + 1);
      const int32_t column = headercount.get();
      if (column == 1) {
        ZelkBaseArrayType::checkRangeOfSliceOp(1, kName, Zelk::Ascending, 1, token_len.get(), Zelk::Ascending);
        // Only the item's own characters are compared, and TIME must match in full: TIMES has five
        // characters and fails. Lower-case time passes, the item having been upper-cased.
        if (!ZelkBaseArrayType::Equal(str_token.value(), token_len.get(), "TIME", 4)) {
          a.F6Q(this);
          report(kNoTime, FAILURE);
        }
      } else {
        // Tested for equality, so that the error appears once, at the first surplus column.
        if (column == kMaxColumns + 1)
          report("Analog Data File Error : The header of the input file for TAVRIN has more than " +
                     std::to_string(kMaxColumns) + " columns (TIME included); column " +
                     std::to_string(kMaxColumns + 1) + " (" + textOf(str_token_tmp, token_len.get()) +
                     ") and the columns after it are not used.",
                 ERROR);
        // index_to_channel(headercount) := channel, when the column is one that can be mapped.
        auto mapColumn = [&](int32_t channel) {
          if (ZelkBaseArrayType::isIndexInRange(0, kMaxColumns, Zelk::Ascending, column))
            zelkStore<int32_t>(index_to_channel.value() + 4 * column, channel);
          else
            ZelkBaseArrayType::printErrorForIndexCheck(0, kMaxColumns, Zelk::Ascending, column);
        };
        inchannel.set(-1);
        for (int32_t i = 0; i < kChannels; ++i) {
          if (ZelkBaseArrayType::Equal(chanlist_p.value() + i * kName, kName, str_token.value(), kName)) {
            inchannel.set(i);
            mapColumn(i);
          }
        }
        if (inchannel.get() == -1) {
          for (int32_t i = 0; i < kChannels; ++i) {
            if (ZelkBaseArrayType::Equal(chanlist_n.value() + i * kName, kName, str_token.value(), kName)) {
              inchannel.set(i);
              // Adding 32 records the side along with the channel: VAUXN[1] is at 17 and is stored
              // as 49, which dataPhase splits again into the N side and 17.
              mapColumn(i + 32);
            }
          }
        }
        if (inchannel.get() == -1) {
          a.F6Q(this);
          // If the run goes on after this FAILURE, the column's map entry is still -1, so
          // dataPhase reads its values and drops them.
          report(kNoChannel, FAILURE);
          report("Analog Data File Warning : Column " + std::to_string(column) + " (" +
                     textOf(str_token_tmp, token_len.get()) +
                     ") of the input file for TAVRIN names no channel; its values are not used.",
                 WARNING);
        }
      }
    }
    // Clears the whole token so that a short item after a longer one, such as VP after VAUXP[10],
    // has only NULs behind it; the table comparison covers all twelve characters.
    std::memset(str_token_in.value(), kNUL, std::size_t(kName));
  }
}

// Reads and stores lines until one lies in the future or the file ends. Empty lines, single
// characters and comments are skipped. A line whose time has already come is driven at once and
// reading goes on, so one call can take in many lines.
void Pelkor_tavrin_tavrin_v_readfile_p::dataPhase() {
  Std_textio& io = *StdTextio;
  for (;;) {
    if (in_file.Endfile()) {
      in_file.File_close();
      resumeState = 2;
      return;
    }
    commentline.set(0);
    readLine();
    if (in_buf.all()->length() == 0) continue;
    arch->F69(this, in_buf);
    if (in_buf.all()->length() < 2) continue;
    const int32_t first = in_buf.all()->constraints()->low();
    const char c0 = lineAt(first), c1 = lineAt(first + 1);
    if ((c0 == '/' && c1 == '/') || (c0 == '-' && c1 == '-')) continue;
    reportTrailingSpace();

    for (int32_t c = 1; c <= headercount.get(); ++c) {
      unsigned char ok = 0;
      if (c == 1) {
        int32_t t = time_val.get();
        io.Read9(this, in_buf, t, ok);
        read_ok.set(ok);
        time_val.set(t);
        if (!read_ok.get()) {
          arch->F6Q(this);
          report(kBadTime, FAILURE);
        }
        // Nanoseconds become femtoseconds, multiplied in 64 bits: 5000 ns gives 5000000000, too
        // large for 32 bits.
        next_time.set(int64_t(time_val.get()) * 1000000);
      } else {
        double v = a1.get();
        // The value is read before the column's mapping is looked up, so that an unused column is
        // still passed over and the next one reads its own number.
        io.Read11(this, in_buf, v, ok);
        read_ok.set(ok);
        a1.set(v);
        if (!read_ok.get()) report(kBadReal, FAILURE);
        // inchannel := index_to_channel(c); a column beyond the map is not used.
        if (!ZelkBaseArrayType::isIndexInRange(0, kMaxColumns, Zelk::Ascending, c)) {
          ZelkBaseArrayType::printErrorForIndexCheck(0, kMaxColumns, Zelk::Ascending, c);
          continue;
        }
        inchannel.set(zelkLoad<int32_t>(index_to_channel.value() + 4 * c));
        // vals(inchannel) := a1 or valsn(inchannel - 32) := a1; a column that names no
        // channel (-1) is not used.
        const bool pSide = inchannel.get() <= 31;
        // A mapping of 35 gives the N side and 3, which is VN. An unmapped -1 counts as P side and
        // stays -1, so the range check below rejects it.
        const int32_t i = pSide ? inchannel.get() : inchannel.get() - 32;
        if (!ZelkBaseArrayType::isIndexInRange(0, kChannels - 1, Zelk::Ascending, i)) {
          ZelkBaseArrayType::printErrorForIndexCheck(0, kChannels - 1, Zelk::Ascending, i);
          continue;
        }
        zelkStore<double>((pSide ? vals : valsn).value() + 8 * i, a1.get());
      }
    }

    const int64_t now = *globalKernel.getSimCurrentTime();
    // Both times are in the same unit: at 2000000 with next_time 5000000 the wait is 3000000, and
    // an equal time does not wait. The return hands control back to the kernel, and state 1 makes
    // the next call drive this line first.
    if (now < next_time.get()) {
      globalKernel.processWait(this, next_time.get() - now);
      resumeState = 1;
      return;
    }
    driveValues();
  }
}

// Reads the next line into in_buf and cuts its trailing blanks. Skipped lines are counted too, so
// that a warning can name the line's place in the file. "TIME TEMP" plus a carriage return has
// length 10 and is cut to 9; a line of blanks is cut to 0, which both callers skip.
void Pelkor_tavrin_tavrin_v_readfile_p::readLine() {
  StdTextio->Readline(this, in_file, in_buf);
  ++line_number;
  trailing_space = false;
  ZelkStringVar& line = *in_buf.all();
  const char* text = line.getRawData();
  int32_t keep = line.length();
  while (keep > 0 && isTrailingSpace(text[keep - 1])) --keep;
  if (keep == line.length()) return;
  // A line of nothing but blanks is an empty line, not a fault.
  trailing_space = keep > 0;
  line.expandIfNeededAndAssign(text, keep);
}

void Pelkor_tavrin_tavrin_v_readfile_p::reportTrailingSpace() {
  if (!trailing_space) return;
  report("Analog Data File Warning : Line " + std::to_string(line_number) +
             " of the input file for TAVRIN ends in blanks, tabs or a carriage return; they are ignored.",
         WARNING);
}

// The index counts in the line's own bounds, not from zero, so callers start from the low bound of
// its constraints.
char Pelkor_tavrin_tavrin_v_readfile_p::lineAt(int32_t index) const {
  const ZelkStringVar& line = *in_buf.all();
  const ZelkConstraints* b = line.constraints();
  ZelkBaseArrayType::checkRangeOfIndexOp(b->left(), b->right(), b->direction(), index);
  return static_cast<char>(line.value()[b->offsetOf(index)]);
}

// Drives all 32 channels from the stored arrays, changed or not, so a channel without a column is
// driven as 0.0. With p = 0.75 and n = 0.25, D3 gets the difference 0.5 and D4 gets p alone, 0.75.
void Pelkor_tavrin_tavrin_v_readfile_p::driveValues() {
  for (int32_t i = 0; i < kChannels; ++i) {
    const double p = zelkLoad<double>(vals.value() + 8 * i);
    const double n = zelkLoad<double>(valsn.value() + 8 * i);
    assignElement<double>(D1, i, p);
    assignElement<double>(D2, i, n);
    assignElement<double>(D3, i, p - n);
    assignElement<double>(D4, i, p);
  }
}
