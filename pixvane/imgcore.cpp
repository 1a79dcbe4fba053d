// The imaging library's portable core.
#include "imgcore.h"

int32_t Img_Core_Version() { return 100; }
