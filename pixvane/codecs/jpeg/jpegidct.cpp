// Inverse and forward DCT by rows and columns with the even/odd split, all
// in fixed point; colour terms of the conversion. The inverse transform's
// shortcuts (shared products, columns of DC alone, rows alike) give exactly
// the sums of the table's products.
#include "jpegidct.h"

#include <cstring>

#include "imgcodec.h"

namespace {

// kC[u][y] = c(u)/2 * cos((2y+1)u pi/16) * 2^11 rounded, for y = 0..3 (the
// tests hold it to the formula). Constants, so that the transforms
// multiply by immediates and share the products of equal multipliers.
constexpr int kC[8][4] = {{724, 724, 724, 724},   {1004, 851, 569, 200},  {946, 392, -392, -946},
                          {851, -200, -1004, -569}, {724, -724, -724, 724}, {569, -1004, 200, 851},
                          {392, -946, 946, -392},  {200, -569, 851, -1004}};

// One 8-point inverse transform, results via aPut(y, value). With aHalf the
// inputs 4..7 are known to be zero, which halves the products. The even
// half shares its products: kC[0] and kC[4] are one multiplier up to sign,
// kC[2] and kC[6] the same two multipliers crosswise, so that its four sums
// come from four products (two with aHalf), exactly the sums of the table.
template <class Put>
inline void Jpg_Idct_1d(const int *in, Put aPut, bool aHalf) {
  static_assert(kC[0][0] == kC[4][0] && kC[4][1] == -kC[0][0] && kC[2][1] == kC[6][0] && kC[6][1] == -kC[2][0],
                "the even half's shared products");
  int e[4];
  if (aHalf) {
    int a = kC[0][0] * in[0], p = kC[2][0] * in[2], q = kC[2][1] * in[2];
    e[0] = a + p;
    e[1] = a + q;
    e[2] = a - q;
    e[3] = a - p;
    for (int y = 0; y < 4; y++) {
      int odd = kC[1][y] * in[1] + kC[3][y] * in[3];
      aPut(y, e[y] + odd);
      aPut(7 - y, e[y] - odd);
    }
    return;
  }
  int s = kC[0][0] * (in[0] + in[4]), d = kC[0][0] * (in[0] - in[4]);
  int p = kC[2][0] * in[2] + kC[6][0] * in[6], q = kC[2][1] * in[2] + kC[6][1] * in[6];
  e[0] = s + p;
  e[1] = d + q;
  e[2] = d - q;
  e[3] = s - p;
  for (int y = 0; y < 4; y++) {
    int odd = kC[1][y] * in[1] + kC[3][y] * in[3] + kC[5][y] * in[5] + kC[7][y] * in[7];
    aPut(y, e[y] + odd);
    aPut(7 - y, e[y] - odd);
  }
}

}  // namespace

void img_jpeg_idct(const int16_t *aBlk, uint8_t *aOut, size_t aStride) {
  int tmp[64];
  // columns: outputs keep 3 fractional bits and are bounded so the rows cannot overflow
  bool flat = true;   // every column of DC alone: the rows come out alike
  for (int x = 0; x < 8; x++) {
    const int16_t *c = aBlk + x;
    if (!(c[8] | c[16] | c[24] | c[32] | c[40] | c[48] | c[56])) {
      int v = Img_Clamp((c[0] * kC[0][0] + 128) >> 8, -(1 << 17), 1 << 17);
      for (int y = 0; y < 8; y++) tmp[y * 8 + x] = v;
      continue;
    }
    flat = false;
    int in[8];
    for (int u = 0; u < 8; u++) in[u] = c[u * 8];
    Jpg_Idct_1d(in, [&](int y, int s) { tmp[y * 8 + x] = Img_Clamp((s + 128) >> 8, -(1 << 17), 1 << 17); },
            !(c[32] | c[40] | c[48] | c[56]));
  }
  for (int y = 0; y < 8; y++) {
    const int *r = tmp + y * 8;
    uint8_t *o = aOut + y * aStride;
    if (flat && y) {
      memcpy(o, aOut, 8);
      continue;
    }
    if (!(r[1] | r[2] | r[3] | r[4] | r[5] | r[6] | r[7])) {
      int v = Img_Clamp((r[0] * kC[0][0] + (1 << 13)) >> 14, -127, 127) + 128;
      for (int x = 0; x < 8; x++) o[x] = uint8_t(v);
      continue;
    }
    Jpg_Idct_1d(r, [&](int x, int s) { o[x] = uint8_t(Img_Clamp((s + (1 << 13)) >> 14, -127, 127) + 128); },
            !(r[4] | r[5] | r[6] | r[7]));
  }
}

// Results are 8 x the transform.
void img_jpeg_fdct(const int16_t *aIn, size_t aStride, int32_t *aOut) {
  int tmp[64];
  for (int y = 0; y < 8; y++) {
    const int16_t *r = aIn + y * aStride;
    int s[4], d[4];
    for (int x = 0; x < 4; x++) {
      s[x] = r[x] + r[7 - x];
      d[x] = r[x] - r[7 - x];
    }
    for (int u = 0; u < 8; u += 2)
      tmp[u * 8 + y] = (kC[u][0] * s[0] + kC[u][1] * s[1] + kC[u][2] * s[2] + kC[u][3] * s[3] + 128) >> 8;
    for (int u = 1; u < 8; u += 2)
      tmp[u * 8 + y] = (kC[u][0] * d[0] + kC[u][1] * d[1] + kC[u][2] * d[2] + kC[u][3] * d[3] + 128) >> 8;
  }
  for (int u = 0; u < 8; u++) {   // tmp row u holds column data of frequency u
    const int *r = tmp + u * 8;
    int s[4], d[4];
    for (int x = 0; x < 4; x++) {
      s[x] = r[x] + r[7 - x];
      d[x] = r[x] - r[7 - x];
    }
    for (int v = 0; v < 8; v += 2)
      aOut[v * 8 + u] = (kC[v][0] * s[0] + kC[v][1] * s[1] + kC[v][2] * s[2] + kC[v][3] * s[3] + 1024) >> 11;
    for (int v = 1; v < 8; v += 2)
      aOut[v * 8 + u] = (kC[v][0] * d[0] + kC[v][1] * d[1] + kC[v][2] * d[2] + kC[v][3] * d[3] + 1024) >> 11;
  }
}

const JpgDctTable &Jpg_Dct_Table() { return kC; }

void JpgColour::Init() {
  for (int k = 0; k < 1024; k++) mRange[k] = uint8_t(k < 384 ? 0 : k > 384 + 255 ? 255 : k - 384);
  for (int c = 0; c < 256; c++) {
    int s = int8_t(uint8_t(c ^ 0x80));   // the sample as a signed chroma value
    mR[c] = int(1.402 * s);
    mGb[c] = int(0.34414 * s);
    mGr[c] = int(0.71414 * s);
    mB[c] = int(1.772 * s);
  }
}
