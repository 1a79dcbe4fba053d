// The base resource library: it holds resources and two small exports that
// the developer debug menu traces. It keeps no state and does no work of
// its own at load or unload.
#include <windows.h>

#include <cstdint>
#include <cstring>

namespace {
const char kDescription[] = "Tovel Resources";
}

extern "C" {

// The version of the library's resource layout.
__declspec(dllexport) uint32_t __cdecl ResDLL_Version() { return 0x100; }

// Copies the description and its 0 into the caller's buffer, which holds at
// least that many bytes; answers the bytes copied.
__declspec(dllexport) uint32_t __cdecl ResDLL_Description(char *aBuffer) {
  memcpy(aBuffer, kDescription, sizeof kDescription);
  return sizeof kDescription;
}

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
}
