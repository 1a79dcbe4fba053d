// The code tables of CCITT coding (ITU-T T.4 and T.6), shared by the
// decoders and the coders: run-length codes of each colour, the mode codes
// of two-dimensional coding and EOL.
#pragma once

#include <cstdint>

struct CcittCode {
  uint16_t mBits;   // the code, right-aligned
  uint8_t mLen;     // its length in bits; 0 when there is none
};

constexpr int32_t Ccitt_Max_Makeup = 2560;
constexpr int32_t Ccitt_White = 0, Ccitt_Black = 1;
constexpr uint16_t Ccitt_Eol_Run = 4095;   // the value EOL decodes to

// The code of a terminating run (0..63) or a make-up run (a multiple of 64
// up to 2560) of a colour.
CcittCode Ccitt_Run_Code(int32_t aColour, int32_t aRun);

// Lookup of the decoders: indexed by the next 13 bits of the stream, an
// entry holds (length << 12) | run, run 4095 for EOL, length 0 for no code.
const uint16_t *Ccitt_Run_Table(int32_t aColour);
constexpr int Ccitt_Run_Peek = 13;

// Modes of two-dimensional coding, and their lookup by the next 7 bits:
// (length << 4) | mode, length 0 for none.
enum CcittMode : uint8_t {
  Ccitt_V0 = 0, Ccitt_VR1, Ccitt_VR2, Ccitt_VR3, Ccitt_VL1, Ccitt_VL2, Ccitt_VL3, Ccitt_Pass, Ccitt_Horiz
};
const uint8_t *Ccitt_Mode_Table();
constexpr int Ccitt_Mode_Peek = 7;
CcittCode Ccitt_Mode_Code(CcittMode aMode);
