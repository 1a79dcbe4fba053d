// The plug-in's one setting: the I/O routines and the TIFF row routine of
// its host, handed over once after the host binds the entries.
#include "lzwcode.h"

extern "C" int32_t set_callbacks(LzwReadFn aRead, LzwWriteFn aWrite, LzwSeekFn aSeek, LzwTiffRowFn aTiffRow) {
  wLzwIo.mRead = aRead;
  wLzwIo.mWrite = aWrite;
  wLzwIo.mSeek = aSeek;
  wLzwIo.mTiffRow = aTiffRow;
  return 0;
}
