// The records and constants of the scanning interface as they are on
// Windows x86-64: structures packed to 2 bytes, handles and memory
// references pointer-sized, 32-bit integers as 32 bits. Shared by the
// library's scanning exports and the test source manager and data source.
#pragma once

#include <cstdint>

typedef uint16_t TW_UINT16;
typedef int16_t TW_INT16;
typedef uint32_t TW_UINT32;
typedef int32_t TW_INT32;
typedef uint16_t TW_BOOL;
typedef void *TW_HANDLE;
typedef void *TW_MEMREF;
typedef char TW_STR32[34];

#pragma pack(push, 2)
struct TW_VERSION {
  TW_UINT16 MajorNum, MinorNum, Language, Country;
  TW_STR32 Info;
};
struct TW_IDENTITY {
  TW_UINT32 Id;
  TW_VERSION Version;
  TW_UINT16 ProtocolMajor, ProtocolMinor;
  TW_UINT32 SupportedGroups;
  TW_STR32 Manufacturer, ProductFamily, ProductName;
};
struct TW_FIX32 {
  TW_INT16 Whole;
  TW_UINT16 Frac;
};
struct TW_FRAME {
  TW_FIX32 Left, Top, Right, Bottom;
};
struct TW_IMAGELAYOUT {
  TW_FRAME Frame;
  TW_UINT32 DocumentNumber, PageNumber, FrameNumber;
};
struct TW_IMAGEINFO {
  TW_FIX32 XResolution, YResolution;
  TW_INT32 ImageWidth, ImageLength;
  TW_INT16 SamplesPerPixel;
  TW_INT16 BitsPerSample[8];
  TW_INT16 BitsPerPixel;
  TW_BOOL Planar;
  TW_INT16 PixelType;
  TW_UINT16 Compression;
};
struct TW_USERINTERFACE {
  TW_BOOL ShowUI, ModalUI;
  TW_HANDLE hParent;
};
struct TW_EVENT {
  TW_MEMREF pEvent;
  TW_UINT16 TWMessage;
};
struct TW_CAPABILITY {
  TW_UINT16 Cap, ConType;
  TW_HANDLE hContainer;
};
struct TW_ONEVALUE {
  TW_UINT16 ItemType;
  TW_UINT32 Item;
};
struct TW_PENDINGXFERS {
  TW_UINT16 Count;
  TW_UINT32 EOJ;
};
struct TW_SETUPMEMXFER {
  TW_UINT32 MinBufSize, MaxBufSize, Preferred;
};
struct TW_MEMORY {
  TW_UINT32 Flags, Length;
  TW_MEMREF TheMem;
};
struct TW_IMAGEMEMXFER {
  TW_UINT16 Compression;
  TW_UINT32 BytesPerRow, Columns, Rows, XOffset, YOffset, BytesWritten;
  TW_MEMORY Memory;
};
#pragma pack(pop)

static_assert(sizeof(TW_IDENTITY) == 156, "identity record");

typedef TW_UINT16(__stdcall *DSMENTRYPROC)(TW_IDENTITY *, TW_IDENTITY *, TW_UINT32, TW_UINT16, TW_UINT16, TW_MEMREF);

enum : TW_UINT32 { DG_CONTROL = 1, DG_IMAGE = 2 };
enum : TW_UINT16 {
  DAT_CAPABILITY = 1, DAT_EVENT = 2, DAT_IDENTITY = 3, DAT_PARENT = 4, DAT_PENDINGXFERS = 5,
  DAT_SETUPMEMXFER = 6, DAT_USERINTERFACE = 9, DAT_IMAGEINFO = 0x0101, DAT_IMAGELAYOUT = 0x0102,
  DAT_IMAGEMEMXFER = 0x0103, DAT_IMAGENATIVEXFER = 0x0104,
};
enum : TW_UINT16 {
  MSG_NULL = 0, MSG_GET = 1, MSG_GETCURRENT = 2, MSG_GETDEFAULT = 3, MSG_SET = 6, MSG_RESET = 7,
  MSG_XFERREADY = 0x0101, MSG_CLOSEDSREQ = 0x0102, MSG_OPENDSM = 0x0301, MSG_CLOSEDSM = 0x0302,
  MSG_OPENDS = 0x0401, MSG_CLOSEDS = 0x0402, MSG_USERSELECT = 0x0403, MSG_DISABLEDS = 0x0501,
  MSG_ENABLEDS = 0x0502, MSG_PROCESSEVENT = 0x0601, MSG_ENDXFER = 0x0701,
};
constexpr TW_UINT16 TWRC_SUCCESS = 0, TWRC_FAILURE = 1, TWRC_CANCEL = 3, TWRC_DSEVENT = 4, TWRC_NOTDSEVENT = 5,
                    TWRC_XFERDONE = 6;
enum : TW_UINT16 { TWON_ONEVALUE = 5, TWTY_UINT16 = 4, TWTY_BOOL = 6 };
enum : TW_UINT16 {
  ICAP_COMPRESSION = 0x0100, ICAP_PIXELTYPE = 0x0101, ICAP_UNITS = 0x0102, ICAP_XRESOLUTION = 0x1118,
  ICAP_YRESOLUTION = 0x1119, ICAP_BITDEPTH = 0x112B, CAP_FEEDERENABLED = 0x1002, CAP_AUTOFEED = 0x1007,
  CAP_AUTOSCAN = 0x1010, CAP_DUPLEX = 0x1012, CAP_DUPLEXENABLED = 0x1013,
};
constexpr TW_UINT16 TWUN_INCHES = 0, TWUN_CENTIMETERS = 1, TWCP_GROUP4 = 5;
enum : TW_UINT32 { TWMF_APPOWNS = 1, TWMF_POINTER = 8 };
