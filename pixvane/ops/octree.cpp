// The octree: colours are filed along the path of their bits (blue, green,
// red, most significant first); when more leaves exist than colours are
// wanted, the deepest reducible node whose children hold the fewest pixels
// is folded into its parent, and no later leaf is made below its level.
// Nodes come from one fixed pool large enough for every path the tree can
// hold, so filing never runs out of nodes.
#include "octree.h"

#include <cstring>
#include <new>

#include "bytes.h"
#include "os.h"

namespace {

struct OctreeNode {
  uint32_t mPalIndex;
  uint32_t mCount;
  uint64_t mR, mG, mB;
  int32_t mLevel;
  uint32_t mChildCount;
  OctreeNode *mChild[8];
  OctreeNode *mNext, *mPrev;
  bool mInUse;
};

// Leaves never exceed 257 at once; each has at most 8 nodes on its path.
constexpr int kPool = 1 + 8 * 258 + 64;

struct ColorOctree {
  int32_t mCount;
  int32_t mMax;
  int32_t mLeafLevel;
  int mCursor;
  OctreeNode *mRoot;
  OctreeNode *mList[8];
  OctreeNode mPool[kPool];
  uint8_t mPal[256][4];
};

OctreeNode *Oct_Take(ColorOctree &t, int32_t aLevel) {
  for (int i = 0; i < kPool; i++) {
    int k = (t.mCursor + i) % kPool;
    if (!t.mPool[k].mInUse) {
      OctreeNode *n = &t.mPool[k];
      memset(n, 0, sizeof *n);
      n->mInUse = true;
      n->mLevel = aLevel;
      t.mCursor = k;
      return n;
    }
  }
  return nullptr;
}

void Oct_Unlist(ColorOctree &t, OctreeNode *n) {
  if (n->mPrev) n->mPrev->mNext = n->mNext;
  else if (n->mLevel >= 0 && t.mList[n->mLevel] == n) t.mList[n->mLevel] = n->mNext;
  if (n->mNext) n->mNext->mPrev = n->mPrev;
  n->mNext = n->mPrev = nullptr;
}

void Oct_Path(uint8_t b, uint8_t g, uint8_t r, int *aIdx) {
  for (int l = 0; l < 8; l++) {
    int bit = 7 - l;
    aIdx[l] = ((b >> bit) & 1) << 2 | ((g >> bit) & 1) << 1 | ((r >> bit) & 1);
  }
}

// The leaf on the colour's path, or null when the path breaks off first.
OctreeNode *Oct_Walk(const ColorOctree &t, const int *aIdx) {
  OctreeNode *n = t.mRoot;
  for (int l = 0; l < 8; l++) {
    n = n->mChild[aIdx[l]];
    if (!n) return nullptr;
    if (n->mCount) return n;
  }
  return n;
}

void Oct_Fold(ColorOctree &t, OctreeNode *n, OctreeNode *aInto) {
  for (int i = 0; i < 8; i++) {
    OctreeNode *c = n->mChild[i];
    if (!c) continue;
    Oct_Fold(t, c, aInto);
    aInto->mCount += c->mCount;
    aInto->mR += c->mR;
    aInto->mG += c->mG;
    aInto->mB += c->mB;
    if (c->mCount) t.mCount--;
    Oct_Unlist(t, c);
    memset(c, 0, sizeof *c);
  }
  n->mChildCount = 0;
  memset(n->mChild, 0, sizeof n->mChild);
}

bool img_octree_reduce(ColorOctree &t) {
  int l = 6;
  while (l >= 0 && !t.mList[l]) l--;
  if (l < 0) return false;
  OctreeNode *best = nullptr;
  uint64_t bestSum = 0;
  for (OctreeNode *n = t.mList[l]; n; n = n->mNext) {
    uint64_t s = 0;
    for (int i = 0; i < 8; i++)
      if (n->mChild[i]) s += n->mChild[i]->mCount;
    if (!best || s < bestSum) {
      best = n;
      bestSum = s;
    }
  }
  Oct_Unlist(t, best);
  OctreeNode sum{};
  Oct_Fold(t, best, &sum);
  if (!best->mCount) t.mCount++;
  best->mCount = sum.mCount;
  best->mR = sum.mR;
  best->mG = sum.mG;
  best->mB = sum.mB;
  t.mLeafLevel = best->mLevel;
  return true;
}

void Oct_Add_To(OctreeNode *n, uint8_t b, uint8_t g, uint8_t r) {
  n->mB += b;
  n->mG += g;
  n->mR += r;
  n->mCount++;
}

void img_octree_add(ColorOctree &t, uint8_t b, uint8_t g, uint8_t r) {
  int idx[8];
  Oct_Path(b, g, r, idx);
  OctreeNode *n = Oct_Walk(t, idx);
  while (!n && t.mCount >= t.mMax) {
    if (!img_octree_reduce(t)) break;
    n = Oct_Walk(t, idx);
  }
  if (n) {
    Oct_Add_To(n, b, g, r);
    return;
  }
  OctreeNode *p = t.mRoot;
  for (int l = 0; l <= t.mLeafLevel; l++) {
    OctreeNode *c = p->mChild[idx[l]];
    if (!c) {
      c = Oct_Take(t, l);
      if (!c) return;   // cannot happen: the pool holds every possible path
      p->mChild[idx[l]] = c;
      p->mChildCount++;
      if (l < t.mLeafLevel) {
        c->mNext = t.mList[l];
        if (c->mNext) c->mNext->mPrev = c;
        t.mList[l] = c;
      }
    }
    p = c;
  }
  if (!p->mCount) t.mCount++;
  Oct_Add_To(p, b, g, r);
}

void img_octree_palette(ColorOctree &t, OctreeNode *n, int aCap) {
  n->mPalIndex = UINT32_MAX;   // a leaf past the table's room maps by nearest colour
  if (n->mCount && t.mCount < aCap) {
    n->mPalIndex = uint32_t(t.mCount);
    uint8_t *e = t.mPal[t.mCount++];
    e[0] = uint8_t(n->mB / n->mCount);
    e[1] = uint8_t(n->mG / n->mCount);
    e[2] = uint8_t(n->mR / n->mCount);
    e[3] = 0;
  }
  for (int i = 0; i < 8; i++)
    if (n->mChild[i]) img_octree_palette(t, n->mChild[i], aCap);
}

uint32_t img_octree_nearest(const ColorOctree &t, int b, int g, int r) {
  uint32_t best = 0, bestD = UINT32_MAX;
  for (int i = 0; i < t.mCount; i++) {
    int db = (t.mPal[i][0] >> 1) - (b >> 1), dg = (t.mPal[i][1] >> 1) - (g >> 1),
        dr = (t.mPal[i][2] >> 1) - (r >> 1);
    uint32_t d = uint32_t(db * db + dg * dg + dr * dr);
    if (d < bestD) {
      bestD = d;
      best = uint32_t(i);
    }
  }
  return best;
}

uint32_t img_octree_lookup(const ColorOctree &t, int b, int g, int r) {
  int idx[8];
  Oct_Path(uint8_t(b), uint8_t(g), uint8_t(r), idx);
  OctreeNode *n = Oct_Walk(t, idx);
  if (!n || !n->mCount || n->mPalIndex >= uint32_t(t.mCount)) return img_octree_nearest(t, b, g, r);
  return n->mPalIndex;
}

struct OctMap {
  const OctView *mSrc;
  ImgBuf mErr;   // two rows of (width + 4) x 3 values, two spare pixels at each end
  int32_t *mCur, *mNext;
};

void img_octree_load_row(const OctMap &m, int32_t aRow, int32_t *aOut) {
  const OctView &s = *m.mSrc;
  int32_t h = s.mHdr.mHeight;
  const uint8_t *p = s.mBits + size_t(aRow < h ? aRow : h - 1) * s.mRowBytes;
  for (int32_t x = 0; x < s.mHdr.mWidth; x++) {
    const uint8_t *c = s.mHdr.mBits == 24 ? p + 3 * x : s.mHdr.mPal[p[x]];
    aOut[3 * (x + 2)] = c[0];
    aOut[3 * (x + 2) + 1] = c[1];
    aOut[3 * (x + 2) + 2] = c[2];
  }
}

void img_octree_map_row(const ColorOctree &t, OctMap &m, int32_t aRow, uint8_t *aOut, int aDepth) {
  int32_t w = m.mSrc->mHdr.mWidth;
  int d = aRow % 2 ? -1 : 1;
  for (int32_t i = 0; i < w; i++) {
    int32_t x = d > 0 ? i : w - 1 - i;
    int32_t *c = m.mCur + 3 * (x + 2);
    int v[3];
    for (int k = 0; k < 3; k++) v[k] = c[k] < 0 ? 0 : c[k] > 255 ? 255 : c[k];
    uint32_t idx = img_octree_lookup(t, v[0], v[1], v[2]);
    if (aDepth == 4) {
      uint8_t &b = aOut[x / 2];
      b = x % 2 ? uint8_t((b & 0xF0) | idx) : uint8_t((b & 0x0F) | idx << 4);
    } else {
      aOut[x] = uint8_t(idx);
    }
    for (int k = 0; k < 3; k++) {
      int e = v[k] - t.mPal[idx][k];
      m.mCur[3 * (x + 2 + d) + k] += e * 7 / 16;
      m.mNext[3 * (x + 2 - d) + k] += e * 3 / 16;
      m.mNext[3 * (x + 2) + k] += e * 5 / 16;
      m.mNext[3 * (x + 2 + d) + k] += e * 1 / 16;
    }
  }
}

int32_t Oct_Fill(ColorOctree &t, const OctView &s, const uint8_t (*aPal)[4], int32_t aColours,
                 ImgProgressFn aProgress, void *aCtx) {
  if (aPal) {
    for (int32_t i = 0; i < aColours; i++) img_octree_add(t, aPal[i][0], aPal[i][1], aPal[i][2]);
    return 0;
  }
  for (int32_t y = 0; y < s.mHdr.mHeight; y++) {
    const uint8_t *p = s.mBits + size_t(y) * s.mRowBytes;
    for (int32_t x = 0; x < s.mHdr.mWidth; x++) {
      const uint8_t *c = s.mHdr.mBits == 24 ? p + 3 * x : s.mHdr.mPal[p[x]];
      img_octree_add(t, c[0], c[1], c[2]);
    }
    if (aProgress) {
      int32_t rc = aProgress(aCtx, 2 * s.mHdr.mHeight);
      if (rc < 0) return rc;
    }
  }
  return 0;
}

int32_t Oct_Reduce(ColorOctree &t, const OctView &s, ImgDib *aOut, int32_t aDepth,
                   const uint8_t (*aPal)[4], int32_t aColours, ImgProgressFn aProgress, void *aCtx) {
  int32_t w = s.mHdr.mWidth, h = s.mHdr.mHeight;
  int outBits = aDepth == 4 ? 4 : 8;
  size_t outRow = Img_Row_Bytes(w, outBits), total, errLen;
  if (!outRow || !Chk_Mul_Size(outRow, size_t(h), &total) ||
      !Chk_Mul_Size(size_t(w) + 4, 3 * sizeof(int32_t), &errLen))
    return ImgErr_Memory;
  ImgBuf out;
  OctMap m;
  m.mSrc = &s;
  if (!out.Alloc(total, true) || !m.mErr.Alloc(2 * errLen, true)) return ImgErr_Memory;
  int32_t rc = Oct_Fill(t, s, aPal, aColours, aProgress, aCtx);
  if (rc < 0) return rc;
  int cap = outBits == 4 ? 16 : 256;
  t.mCount = 0;
  img_octree_palette(t, t.mRoot, cap);
  m.mCur = m.mErr.As<int32_t>();
  m.mNext = m.mCur + errLen / sizeof(int32_t);
  img_octree_load_row(m, 0, m.mCur);
  img_octree_load_row(m, 1, m.mNext);
  for (int32_t r = 0; r < h; r++) {
    img_octree_map_row(t, m, r, out.Data() + size_t(r) * outRow, outBits);
    memcpy(m.mCur, m.mNext, errLen);
    memset(m.mNext, 0, errLen);
    img_octree_load_row(m, r + 2, m.mNext);
    if (aProgress && (rc = aProgress(aCtx, 2 * h)) < 0) return rc;
  }
  aOut->mHdr = s.mHdr;
  aOut->mHdr.mBits = outBits;
  aOut->mHdr.mPalCount = cap;
  memset(aOut->mHdr.mPal, 0, sizeof aOut->mHdr.mPal);
  memcpy(aOut->mHdr.mPal, t.mPal, size_t(t.mCount) * 4);
  aOut->mRowBytes = outRow;
  aOut->mPix.Swap(out);
  return t.mCount;
}

}  // namespace

int32_t Oct_Color_View(const OctView &aSrc, int32_t aDepth, const uint8_t (*aPal)[4],
                         int32_t aColours, ImgDib *aOut, ImgProgressFn aProgress, void *aCtx) {
  if (aSrc.mHdr.mBits != 8 && aSrc.mHdr.mBits != 24) return ImgErr_Type;
  if (aSrc.mHdr.mWidth < 1 || aSrc.mHdr.mHeight < 1 || (aPal && aColours < 0)) return ImgErr_Invalid;
  ColorOctree *t = static_cast<ColorOctree *>(Os_Heap_Alloc(sizeof(ColorOctree), true));
  if (!t) return ImgErr_Memory;
  int32_t want = aColours < 8 ? 8 : aColours > 256 ? 256 : aColours;
  if (aDepth == 4 && want > 16) want = 16;
  t->mMax = want;
  t->mLeafLevel = 7;
  t->mRoot = Oct_Take(*t, -1);
  int32_t rc = Oct_Reduce(*t, aSrc, aOut, aDepth, aPal, aColours > 256 ? 256 : aColours, aProgress, aCtx);
  Os_Heap_Free(t);
  return rc;
}

int32_t Oct_Color_Dib(ImgDib *aDib, int32_t aDepth, const uint8_t (*aPal)[4],
                             int32_t aColours, ImgProgressFn aProgress, void *aCtx) {
  OctView v{aDib->mHdr, aDib->mPix.Data(), aDib->mRowBytes};
  ImgDib out;
  out.mTopDown = aDib->mTopDown;
  int32_t rc = Oct_Color_View(v, aDepth, aPal, aColours, &out, aProgress, aCtx);
  if (rc < 0) return rc;
  aDib->mHdr = out.mHdr;
  aDib->mRowBytes = out.mRowBytes;
  aDib->mPix.Swap(out.mPix);
  return rc;
}
