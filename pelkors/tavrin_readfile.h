// The TAVRIN model's analog stimulus file reader (":READFILE_P"): opens the file named by the
// generic SIM_MONITOR_FILE at time 0, reads its header line (TIME and one channel name per
// column), then replays its data lines in simulated time, driving the analog values of all 32
// channels at the time each line gives.
#pragma once

#include <cstdint>

#include "kernel/zelk.h"
#include "pelkors/tavrin_proc.h"
#include "pelkors/tavrin_v.h"

class Pelkor_tavrin_tavrin_v_readfile_p : public Zelk__s7 {
 public:
  Pelkor_tavrin_tavrin_v_readfile_p(const char* label, Pelkor_tavrin_tavrin_v* architecture);
  ~Pelkor_tavrin_tavrin_v_readfile_p() override;
  void execute() override;
  void reset() override;

  // Columns that can be mapped, TIME included (int_a is 0 to 41, column c at index c).
  static constexpr int32_t kMaxColumns = 41;

 private:
  // Opens the file and reads the header; false when the file could not be opened (the
  // process has then ended).
  bool start();
  // The items of the header line held in in_buf.
  void headerItems();
  // Reads and applies data lines until one lies in the future (a timed wait is armed) or the
  // file ends (the process ends).
  void dataPhase();
  // READLINE(in_file, in_buf), cutting off blanks, tabs and carriage returns at the end of
  // the line; they are reported by reportTrailingSpace once the line turns out to be a header
  // or data line.
  void readLine();
  void reportTrailingSpace();
  // The character of in_buf at `index`.
  char lineAt(int32_t index) const;
  // Drives vals and valsn onto the analog value signals.
  void driveValues();

  Pelkor_tavrin_tavrin_v* arch;
  Zelk__s2* D0 = nullptr;  // sim_file_flag
  Zelk__s2* D1 = nullptr;  // chan_val_tmp, element by element
  Zelk__s2* D2 = nullptr;  // chan_valn_tmp, element by element
  Zelk__s2* D3 = nullptr;  // analog_in_diff, element by element
  Zelk__s2* D4 = nullptr;  // analog_in_uni, element by element

  // type int_a is array (0 to 41) of INTEGER
  ZelkArrayType int_aBase;
  ZelkArrayType int_a;
  // type channm_array is array (0 to 31) of STRING(1 to 12)
  ZelkStringType channm_name;  // STRING(1 to 12)
  ZelkArrayType channm_arrayBase;
  ZelkArrayType channm_array;

  ZelkFileVar in_file;  // TEXT
  tavrin_proc::ScalarVar<unsigned char> open_status;  // FILE_OPEN_STATUS
  ZelkAccessVar in_buf;                                // LINE
  ZelkStringVar str_token_in;                          // STRING(1 to 12)
  ZelkStringVar str_token_tmp;                         // STRING(1 to 12)
  ZelkStringVar str_token;                             // STRING(1 to 12)
  tavrin_proc::ScalarVar<int32_t> token_len;
  tavrin_proc::ScalarVar<int32_t> headercount;
  tavrin_proc::ScalarVar<unsigned char> headerfound;  // BOOLEAN
  tavrin_proc::ScalarVar<unsigned char> commentline;  // BOOLEAN
  tavrin_proc::ScalarVar<int32_t> low;
  tavrin_proc::ScalarVar<int32_t> low2;
  tavrin_proc::ScalarVar<int32_t> inchannel;
  Zelk__s4 index_to_channel;  // int_a
  tavrin_proc::ScalarVar<int32_t> time_val;
  tavrin_proc::ScalarVar<int64_t> next_time;  // TIME
  tavrin_proc::ScalarVar<double> a1;
  tavrin_proc::ScalarVar<unsigned char> read_ok;  // BOOLEAN
  Zelk__s4 vals;                                   // ANALOG_DATA
  Zelk__s4 valsn;                                  // ANALOG_DATA
  tavrin_proc::ScalarVar<unsigned char> sim_file_flag1;  // std_ulogic
  Zelk__s4 chanlist_p;  // channm_array
  Zelk__s4 chanlist_n;  // channm_array

  // Lines read so far, and whether the last one ended in blanks, tabs or carriage returns.
  int32_t line_number = 0;
  bool trailing_space = false;
};
