// The JPEG reader's work stays in proportion to its input: small streams
// that make the decoder walk the image again and again (a restart interval
// whose markers are missing, scans repeated up to the scan limit) end in
// seconds. Each decode runs in a child process under an alarm, so a reader
// that loops for hours fails the test instead of hanging it.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "jpegdec.h"

namespace {

typedef std::vector<uint8_t> Work_Bytes;

void Work_Put16(Work_Bytes &f, int v) {
  f.push_back(uint8_t(v >> 8));
  f.push_back(uint8_t(v));
}

// SOI, one quantization table of ones, a grey frame of aW x aH (aMarker C0
// or C2), DC table 0 whose only code (one bit, 0) is category 0, AC table 0
// whose only code (one bit, 0) is aAcSym, and a DRI segment when aRestart
// is not 0. All-zero entropy data then decode as the same symbol again and
// again.
Work_Bytes Work_Header(uint8_t aMarker, int aW, int aH, uint8_t aAcSym, int aRestart) {
  Work_Bytes f = {0xFF, 0xD8, 0xFF, 0xDB, 0, 67, 0};
  f.insert(f.end(), 64, 1);
  f.insert(f.end(), {0xFF, aMarker, 0, 11, 8});
  Work_Put16(f, aH);
  Work_Put16(f, aW);
  f.insert(f.end(), {1, 1, 0x11, 0});
  for (uint8_t cls : {uint8_t(0x00), uint8_t(0x10)}) {
    f.insert(f.end(), {0xFF, 0xC4, 0, 20, cls, 1});
    f.insert(f.end(), 15, 0);
    f.push_back(cls ? aAcSym : 0);
  }
  if (aRestart) {
    f.insert(f.end(), {0xFF, 0xDD, 0, 4});
    Work_Put16(f, aRestart);
  }
  return f;
}

void Work_Scan(Work_Bytes &f, int aSs, int aSe, int aAhAl, size_t aZeros) {
  f.insert(f.end(), {0xFF, 0xDA, 0, 8, 1, 1, 0x00, uint8_t(aSs), uint8_t(aSe), uint8_t(aAhAl)});
  f.insert(f.end(), aZeros, 0);
}

int32_t Work_Hdr(const ImgHeader *, void *) { return 0; }
int32_t Work_Row(const uint8_t *, void *, int32_t, int32_t) { return 0; }

// The reader's result for aFile, decoded in a child process that is
// stopped after aSeconds; 1 when it was stopped (or died otherwise).
int32_t Work_Decode_Within(const Work_Bytes &aFile, unsigned aSeconds) {
  pid_t kid = fork();
  if (kid == 0) {
    alarm(aSeconds);
    int32_t rc = Jpg_Read_Mem(aFile.data(), aFile.size(), Work_Row, nullptr, Work_Hdr, nullptr);
    _exit(uint8_t(-rc));
  }
  int st = 0;
  if (kid < 0 || waitpid(kid, &st, 0) != kid || !WIFEXITED(st)) return 1;
  return -int32_t(WEXITSTATUS(st));
}

// 64M pixels, a restart after every MCU, and no RSTn marker anywhere: each
// restart looks for its marker near where decoding stands, and must find
// that place without walking the data from the start of the segment.
TEST(JpegWork, RestartIntervalWithoutMarkersDecodesInLinearTime) {
  Work_Bytes f = Work_Header(0xC0, 8192, 8192, 0x00, 1);
  Work_Scan(f, 0, 63, 0, (size_t(1) << 20) / 4 + 4096);   // two bits a block
  f.insert(f.end(), {0xFF, 0xD9});
  EXPECT_EQ(0, Work_Decode_Within(f, 60));
}

// A band refined again and again: every scan walks all coefficients of
// 16M pixels for a few bytes of end-of-band runs. A real stream refines
// each coefficient at most once per bit, so such a stream is refused.
TEST(JpegWork, RepeatedProgressiveScansAreRefusedNotWalked) {
  Work_Bytes f = Work_Header(0xC2, 4096, 4096, 0xE0, 0);
  Work_Scan(f, 0, 0, 0x00, (size_t(1) << 18) / 8 + 64);   // the DC scan, a bit a block
  for (int s = 0; s < 999; s++) Work_Scan(f, 1, 63, 0x10, 64);   // runs of 16384 blocks
  f.insert(f.end(), {0xFF, 0xD9});
  EXPECT_EQ(ImgErr_Invalid, Work_Decode_Within(f, 60));
}

}  // namespace
