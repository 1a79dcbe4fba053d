// AVX2 kernels of the JPEG coder (jpegsimd.h). Every function here carries
// the AVX2 target attribute, so this unit adds no AVX2 code that the rest of
// the library could reach on a processor without it; the switch calls these
// only after asking the processor.
#include "jpegsimd.h"

#if defined(__x86_64__) || defined(_M_X64)
const JpgKernels kJpgAvx2Kernels = {};
#else
const JpgKernels kJpgAvx2Kernels = {};
#endif
