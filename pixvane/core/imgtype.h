// File types, detection and codec dispatch: the hinge between the handle
// exports and the format codecs.
//
// The decode protocol. A reader is called as reader(start, row callback,
// context, header callback, descriptor). start is the image's file offset
// (the descriptor is already there), or for page p > 0 the value p with bit
// 31 set. The reader calls the header callback once, before any row, with a
// 40-byte DIB header followed by its colour table (the reader owns that
// memory until it returns), then the row callback for each row with the
// row's pixels, its number counted from the top and its byte count. Any
// negative answer stops the reader, which frees its buffers and returns it.
//
// The encode protocol. A writer is called as writer(descriptor, header, row
// source, context) and pulls each row it needs from the row source (rows
// counted from the top); it answers 0 or more, -21 for a depth it does not
// take, -9 on a short write, or the source's negative answer.
//
// A codec plugs in with one line in the format table of imgtype.cpp: its
// detection name, type, detector and reader (or, for a format that table
// already lists, one line in the reader table), and one line per written
// type in the writer table.
#pragma once

#include <cstdint>

#include "imgcodec.h"   // the row callback and row source types
#include "imgio.h"

typedef int32_t (*ImgDibHdrFn)(const uint8_t *aHdr, void *aCtx);
typedef int32_t (*ImgReaderFn)(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd);
typedef int32_t (*ImgWriterFn)(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);
// Detectors see the first 10 bytes (zero-filled past the end); the few that
// read further get the descriptor too.
typedef bool (*ImgDetectFn)(const uint8_t *aFirst, ImgFd aFd, int64_t aBase);

constexpr int32_t Img_Page_Flag = int32_t(0x80000000u);
constexpr int Img_Detect_Bytes = 10;
constexpr int Img_Type_Switches = 60;

int32_t IMGLOW_decompress_bitmap(ImgFd aFd, int32_t aOffset, int32_t aPage, ImgRowFn aRow, void *aCtx,
                                 ImgDibHdrFn aHdr);
// Decodes from the memory stream opened on (address, size).
int32_t IMGLOW_decompress_bitmap_mem(const void *aAddr, size_t aSize, int32_t aPage, ImgRowFn aRow,
                                     void *aCtx, ImgDibHdrFn aHdr);
int32_t IMGLOW_save_bitmap(ImgFd aFd, const uint8_t *aHdr, int32_t aType, ImgSrcFn aSrc, void *aCtx);
// Bytes written into (address, size), or a negative code.
int32_t IMGLOW_save_bitmap_mem(void *aAddr, size_t aSize, const uint8_t *aHdr, int32_t aType, ImgSrcFn aSrc,
                               void *aCtx);

int32_t IMGLOW_get_filetype(const char *aPath);
int32_t IMGLOW_get_filetype_fd(ImgFd aFd);
int32_t IMGLOW_get_filetype_mem(const void *aAddr, size_t aSize);
int32_t IMGLOW_get_pages(const char *aPath);
int32_t IMGLOW_set_auto_detect(int32_t aType);
int32_t IMGLOW_unset_auto_detect(int32_t aType);
int32_t IMGLOW_get_auto_detect(int32_t aType);
int32_t IMGLOW_set_bitmap_name(const char *aArtist, const char *aDate);
int32_t IMGLOW_get_bitmap_name(char *aArtist, char *aDate);
constexpr int Img_Artist_Size = 200;
constexpr int Img_Date_Size = 40;

// Formats whose readers live above the portable core (plain text is drawn
// with a Windows font) are installed when the library loads: the reader of
// a detection name of the format table and its page count for
// IMGLOW_get_pages (either may be null).
typedef int32_t (*ImgPagesFn)(ImgFd aFd);
void Img_Install_Reader(const char *aName, ImgReaderFn aRead, ImgPagesFn aPages);

// Detection from the descriptor's position: the 3-letter name, or "" when
// nothing matched. The descriptor is left at aBase.
void img_detect_type(ImgFd aFd, char aName[4]);
int32_t img_detect_slot(int32_t aType);
// The type of a detection name; -7 for none.
int32_t Img_Type_Of_Name(const char *aName);
// The type a file-name ending selects for saving; -1 for none.
int32_t Img_Type_Of_Path(const char *aPath);
ImgReaderFn Img_Reader_For_Type(int32_t aType);
ImgWriterFn Img_Writer_For_Type(int32_t aType);
// True for the types whose writers add a page to an existing file.
bool Img_Type_Appends(int32_t aType);

// Safe limits on what a decode may claim, checked by every reader before it
// allocates: pixels of the image and bytes of one row or of the whole
// bitmap. 0 restores a default (2^28 pixels, 1 GiB).
void Img_Set_Decode_Limits(uint64_t aMaxPixels, uint64_t aMaxBytes);
// The same limits in the codecs' form.
void Img_Get_Decode_Limits(ImgLimits *aOut);
// 0 when an image of this size may be decoded, else -1 (memory) or -3.
int32_t Img_Check_Decode_Size(int64_t aWidth, int64_t aHeight, int32_t aBits);
