// A source manager for tests, installed as TWAIN_32.DLL in the Windows
// folder of the test's prefix. It knows one data source, pvsource.ds in its
// own folder, loads it when it is opened and passes it every call meant for
// it. The environment variable PIXVANE_TEST_SCAN can make it refuse to open
// ("dsm=fail") or open without assigning an identity ("dsm=noid").
#include <windows.h>

#include <cstring>

#include "imgtwain.h"

namespace {

typedef TW_UINT16(__stdcall *DSENTRYPROC)(TW_IDENTITY *, TW_UINT32, TW_UINT16, TW_UINT16, TW_MEMREF);

HMODULE wSelf, wSource;
DSENTRYPROC wDsEntry;

bool Dsm_Script_Has(const char *aWord) {
  char s[512] = {};
  GetEnvironmentVariableA("PIXVANE_TEST_SCAN", s, sizeof s - 1);
  return strstr(s, aWord) != nullptr;
}

void Dsm_Source_Identity(TW_IDENTITY *aId) {
  memset(aId, 0, sizeof *aId);
  aId->Id = 2;
  aId->Version.MajorNum = 1;
  aId->ProtocolMajor = 1;
  aId->ProtocolMinor = 8;
  aId->SupportedGroups = DG_CONTROL | DG_IMAGE;
  strcpy(aId->Manufacturer, "Varnel tests");
  strcpy(aId->ProductFamily, "Generated pages");
  strcpy(aId->ProductName, "Varnel Test Source");
}

TW_UINT16 Dsm_Open_Source(TW_IDENTITY *aOrigin, TW_IDENTITY *aId) {
  char path[MAX_PATH + 16];
  DWORD n = GetModuleFileNameA(wSelf, path, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return TWRC_FAILURE;
  char *slash = strrchr(path, '\\');
  strcpy(slash ? slash + 1 : path, "pvsource.ds");
  wSource = LoadLibraryA(path);
  wDsEntry = wSource ? reinterpret_cast<DSENTRYPROC>(reinterpret_cast<void *>(GetProcAddress(wSource, "DS_Entry")))
                     : nullptr;
  if (!wDsEntry) return TWRC_FAILURE;
  Dsm_Source_Identity(aId);
  TW_UINT16 rc = wDsEntry(aOrigin, DG_CONTROL, DAT_IDENTITY, MSG_OPENDS, aId);
  if (rc != TWRC_SUCCESS) {
    FreeLibrary(wSource);
    wSource = nullptr;
    wDsEntry = nullptr;
  }
  return rc;
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE aInst, DWORD aReason, LPVOID) {
  if (aReason == DLL_PROCESS_ATTACH) wSelf = aInst;
  return TRUE;
}

extern "C" __declspec(dllexport) TW_UINT16 __stdcall DSM_Entry(TW_IDENTITY *aOrigin, TW_IDENTITY *aDest,
                                                               TW_UINT32 aDg, TW_UINT16 aDat, TW_UINT16 aMsg,
                                                               TW_MEMREF aData) {
  if (aDest) return wDsEntry ? wDsEntry(aOrigin, aDg, aDat, aMsg, aData) : TWRC_FAILURE;
  if (aDg != DG_CONTROL) return TWRC_FAILURE;
  if (aDat == DAT_PARENT && aMsg == MSG_OPENDSM) {
    if (Dsm_Script_Has("dsm=fail")) return TWRC_FAILURE;
    if (!Dsm_Script_Has("dsm=noid")) aOrigin->Id = 1;
    return TWRC_SUCCESS;
  }
  if (aDat == DAT_PARENT && aMsg == MSG_CLOSEDSM) return TWRC_SUCCESS;
  if (aDat != DAT_IDENTITY || !aData) return TWRC_FAILURE;
  TW_IDENTITY *id = static_cast<TW_IDENTITY *>(aData);
  switch (aMsg) {
    case MSG_GETDEFAULT: Dsm_Source_Identity(id); return TWRC_SUCCESS;
    case MSG_USERSELECT:
      if (Dsm_Script_Has("select=cancel")) return TWRC_CANCEL;
      Dsm_Source_Identity(id);
      return TWRC_SUCCESS;
    case MSG_OPENDS: return wDsEntry ? TWRC_FAILURE : Dsm_Open_Source(aOrigin, id);
    case MSG_CLOSEDS: {
      TW_UINT16 rc = wDsEntry ? wDsEntry(aOrigin, DG_CONTROL, DAT_IDENTITY, MSG_CLOSEDS, aData) : TWRC_FAILURE;
      if (wSource) FreeLibrary(wSource);
      wSource = nullptr;
      wDsEntry = nullptr;
      return rc;
    }
    default: return TWRC_FAILURE;
  }
}
