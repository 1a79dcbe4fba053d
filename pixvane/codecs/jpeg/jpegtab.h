// Constant tables shared by the JPEG decoder and encoder: the zigzag order,
// the example quantization tables and the example Huffman tables of the
// JPEG standard (counts of codes per length 1..16, then the symbols).
#pragma once

#include <cstdint>

extern const uint8_t kJpgZigzag[64 + 16];   // zigzag position -> natural position; 16 spare 63s
extern const uint8_t kJpgLumQuant[64];      // natural order
extern const uint8_t kJpgChromQuant[64];    // natural order, row 0 as the writer starts with it

struct JpgHuffSpec {
  uint8_t mBits[16];
  uint8_t mVals[162];
  int mCount;
};
extern const JpgHuffSpec kJpgDcLum, kJpgDcChrom, kJpgAcLum, kJpgAcChrom;
