// Test helpers for file packages: documents holding a table of 4-byte lines,
// saved through the safe save and read back.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "filepkg.h"
#include "vlt.h"

// The documents of these tests hold a table.
inline const bool gFilePkgTestMakers = (VLT_Register_Makers(), true);

// A document: a table of 4-byte lines, large enough to take several
// 1024-byte chunks of the file buffer.
inline cVLT *Make_Doc(int32_t aLines, uint32_t aSeed) {
  cVLT *t = VLT_New(new cVLT, 4);
  for (int32_t i = 1; i <= aLines; ++i) t->VLT_Insert_Value(i, aSeed + static_cast<uint32_t>(i));
  return t;
}

inline std::vector<uint32_t> Lines_Of(cVLT *t) {
  std::vector<uint32_t> v;
  for (int32_t i = 1; i <= t->mNumLines; ++i) {
    uint32_t x = 0;
    t->VLT_Get_Line(i, &x);
    v.push_back(x);
  }
  return v;
}

inline StrmPkg *Pkg_For(const std::u16string &aPath, cObj *aRoot, bool aSaved, bool aKeepOpen = false) {
  StrmPkg *pkg = StrmPkg_New(new StrmPkg, StrmPkg_Buf_Size, aRoot);
  pkg->FilePkg_Set_Path(aPath.c_str());
  pkg->FilePkg_Set_Saved(aSaved, true);
  pkg->FilePkg_Set_Access(aKeepOpen, false);
  return pkg;
}

inline ErrCd Save_Doc(const std::u16string &aPath, int32_t aLines, uint32_t aSeed) {
  cVLT *doc = Make_Doc(aLines, aSeed);
  StrmPkg *pkg = Pkg_For(aPath, doc, true);
  ErrCd err = pkg->FilePkg_Save_To_Disk();
  Disp_Obj(pkg);
  Disp_Obj(doc);
  return err;
}

// The document's lines, or an empty list when it cannot be read.
inline std::vector<uint32_t> Read_Doc(const std::u16string &aPath, ErrCd *aErr = nullptr) {
  StrmPkg *pkg = Pkg_For(aPath, nullptr, false);
  ErrCd err = pkg->FilePkg_Open_From_Disk();
  if (aErr) *aErr = err;
  std::vector<uint32_t> lines;
  if (!err) {
    lines = Lines_Of(static_cast<cVLT *>(pkg->mRoot));
    Disp_Obj(pkg->mRoot);
  }
  Disp_Obj(pkg);
  return lines;
}

inline std::vector<uint32_t> Expected(int32_t aLines, uint32_t aSeed) {
  cVLT *t = Make_Doc(aLines, aSeed);
  std::vector<uint32_t> v = Lines_Of(t);
  Disp_Obj(t);
  return v;
}

// One of two saves going on at once in one folder: saves its own document
// aRounds times, each round with other content, and reads it back after
// every save that reported success. Answers the number of rounds whose
// document did not hold what that round saved; *aFailed counts the saves
// that reported a failure.
// What round aRound of a saver with aSeed saves: sizes across several
// chunks of the file buffer.
inline std::vector<uint32_t> Race_Content(uint32_t aSeed, int aRound, int32_t *aLines = nullptr, uint32_t *aFirst = nullptr) {
  int32_t lines = 200 + (aRound * 37) % 1800;
  uint32_t seed = aSeed + static_cast<uint32_t>(aRound) * 100000;
  if (aLines) *aLines = lines;
  if (aFirst) *aFirst = seed;
  return Expected(lines, seed);
}

inline int Race_Saves(const std::u16string &aPath, uint32_t aSeed, int aRounds, int *aFailed) {
  int wrong = 0;
  *aFailed = 0;
  for (int r = 1; r <= aRounds; ++r) {
    int32_t lines = 0;
    uint32_t seed = 0;
    std::vector<uint32_t> want = Race_Content(aSeed, r, &lines, &seed);
    if (ErrCd err = Save_Doc(aPath, lines, seed)) {
      // Told here, in the saving process, since its parent sees only a count.
      if (!*aFailed) fprintf(stderr, "round %d: the save failed with %d\n", r, int(err));
      ++*aFailed;
      continue;
    }
    if (Read_Doc(aPath) != want) ++wrong;
  }
  return wrong;
}
