// Pictures in and out of files (Windows only): import of BMP, enhanced
// metafile, placeable Windows metafile and, through the imaging library,
// every other format it reads; export of a source's pictures by the file
// name's extension, and to the clipboard.
//
// Import tries each reader in turn; a reader that refuses leaves the
// picture as it was. Export reports the first write error and deletes the
// partial file; the library's errors are answered as they come.
#pragma once

#include <windows.h>

#include "grphconv.h"
#include "pict.h"

class FontMap;

// Asks for a picture file with the Open dialog (file kind 6) and imports
// it under the wait cursor: false when cancelled, when the file cannot be
// opened or when no reader takes it (the picture is then unchanged).
bool Pict_Import_File(cPict *aPict);
bool Pict_Import_Path(cPict *aPict, const UniChar *aPath);
bool Pict_Import_BMP(cPict *aPict, HANDLE aFile);
bool Pict_Import_EMF(cPict *aPict, HANDLE aFile);
bool Pict_Import_Placeable_WMF(cPict *aPict, HANDLE aFile);
bool Pict_Import_Library(cPict *aPict, HANDLE aFile);
// A packed DIB taken as the picture: kind 3, bounds (0, 0, width + 1,
// height + 1); a block that does not hold its rows is refused.
bool Pict_Set_DIB(cPict *aPict, const uint8_t *aDib, int32_t aSize);

// Recording: drawing on the current port between the two goes into the
// picture. The begin sets the kind (-1 keeps it and only clears the
// picture) and the bounds, and opens a Windows metafile (1), an enhanced
// metafile (2, referring to the current port) or an offscreen bitmap (3)
// port of the bounds; false only when the bitmap could not be made, the
// picture then being empty. The end releases the port and keeps what was
// drawn as the picture's bits.
bool Pict_Begin_Record(cPict *aPict, const Rect &aRect, FontMap *aMap, int32_t aKind);
bool Pict_End_Record(cPict *aPict);

// The clipboard (the caller opens and empties it for putting): a picture
// goes as the format of its kind; foreign bits cannot be put. Getting tries
// the enhanced metafile, the metafile picture and the DIB, in that order,
// of the kind asked (-1 any), then any kind when aFallback is set; a DIB
// that does not hold its rows is refused.
bool Pict_Put_Scrap(cPict *aPict);
bool Pict_Get_Scrap(cPict *aPict, bool aFallback, int32_t aKind);
bool Pict_Scrap_Has_Kind(int32_t aKind);

int16_t GrphConv_Export_To_Path(cGrphConvSource *aSource, int16_t aContent, const UniChar *aPath, bool aDebugMode);
bool GrphConv_Export_To_Scrap(cGrphConvSource *aSource, int16_t aContent);
