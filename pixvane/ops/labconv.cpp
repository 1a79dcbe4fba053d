// CIELab to RGB.
#include "labconv.h"

#include <cmath>

namespace {

uint8_t Lab_Channel(double v) {
  v = v < 0 ? 0 : v > 1 ? 1 : v;
  return uint8_t(std::pow(v, 5.0 / 9.0) * 255);
}

}  // namespace

void img_lab_to_rgb(const uint8_t aLab[3], uint8_t aBgr[3]) {
  double l = aLab[0] * 100.0 / 255, a = int8_t(aLab[1]), b = int8_t(aLab[2]);
  double p = (l + 16) * 0.04;
  double fy = 0.215443469 * p, fx = fy + 0.002 * a, fz = fy - 0.005 * b;
  double x = 0.982 * fx * fx * fx, y = 0.01 * p * p * p, z = 1.183 * fz * fz * fz;
  aBgr[2] = Lab_Channel(1.910 * x - 0.532 * y - 0.288 * z);
  aBgr[1] = Lab_Channel(-0.985 * x + 2.0 * y - 0.028 * z);
  aBgr[0] = Lab_Channel(0.058 * x - 0.118 * y + 0.898 * z);
}
