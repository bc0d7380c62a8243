// The folder of a fuzz target's seeds, for the replay driver (Wiederholer.cpp),
// which compiles once for all targets: each target compiles this line with its own.
extern "C" char const kVerdilFuzzKorpus[] = VERDIL_FUZZ_KORPUS;
