# Runs the test bench for 200 us and prints one line per end of sequence: the time of EOS, the
# VCCAUX status register read back on the DRP data bus (DO, in hex), the test bench's vccaux
# (DO(15 downto 6)) and alarm (ALM(2)). Used by scripts/run.sh:
#   tavrin_test -vcd waves.vcd -tclbatch scripts/watch.tcl
# EOS is high for one 20 ns clock period, so the script steps 10 ns at a time. The top level
# reads the register back a few clock periods after EOS: the line is printed as soon as DO
# changes, or 1 us after EOS when the value read back is the same as before.

set eosPath   /tavrin_test/UUT/eos
set doPath    /tavrin_test/UUT/dobus
set codePath  /tavrin_test/vccaux
set alarmPath /tavrin_test/alarm

set step    {10 ns}
set steps   20000     ;# 200 us
set settle  100       ;# steps to wait for the read-back (1 us)

# A bit string as hex digits (four bits each), or the string itself while it holds U, X, ...
proc hex {bits} {
    if {![regexp {^[01]+$} $bits]} { return $bits }
    return [format %0*X [expr {([string length $bits] + 3) / 4}] [expr "0b$bits"]]
}

proc report {eosTime} {
    global doPath codePath alarmPath
    set do [value $doPath]
    puts [format "%-12s VCCAUX DO=%s  vccaux=%s  alarm=%s" \
              $eosTime [hex $do] [value $codePath] [value $alarmPath]]
}

puts "end of sequence, VCCAUX status register read back (vccaux = DO(15 downto 6)), alarm"
set lastEos [value $eosPath]
set pending 0
for {set i 0} {$i < $steps} {incr i} {
    run $step
    set eos [value $eosPath]
    if {$eos eq "1" && $lastEos ne "1"} {
        if {$pending} { report $eosTime }
        set pending  $settle
        set eosTime  [now]
        set doAtEos  [value $doPath]
    } elseif {$pending} {
        incr pending -1
        if {$pending == 0 || [value $doPath] ne $doAtEos} {
            report $eosTime
            set pending 0
        }
    }
    set lastEos $eos
}
if {$pending} { report $eosTime }
puts "[now]: done"
