// The imaging library's portable core.
#pragma once

#include <cstdint>

int32_t Img_Core_Version();
