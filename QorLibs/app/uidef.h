// UI definitions as stored in resources: the records of windows, utility
// windows, utilities and their three panel classes (control panels with
// their thirteen control records, multi-page panels, list/grid panels with
// their sectors), read field by field from the looked-up bytes.
//
// Contract: a reader takes the resource's bytes and their byte order (the
// writer's order is little-endian; a reader of swapped resources passes the
// other) and either fills the record and answers 0, or answers an error and
// leaves the record zeroed. Nothing is read past the resource's end: every
// count, offset and block length is checked against the bytes there before
// anything is taken from them. Variable parts (a utility window's list, a
// panel's control block, pages, sectors) stay in the resource and are read
// on demand through the accessors below, so the bytes must outlive the
// record that points into them.
#pragma once

#include "bytes.h"
#include "rect.h"

// Kinds; the resource type is 1000 + kind (kind 5 uses the raw-data type).
enum UIDefKind : int16_t {
  UIDef_Wnd = 1,
  UIDef_UWnd = 2,
  UIDef_Util = 3,
  UIDef_TEIL = 4,
  UIDef_IntL = 5,
  UIDef_StrL = 6,
  UIDef_UlSL = 7,
  UIDef_MxSL = 8,
  UIDef_FCSL = 9,
  UIDef_BnSL = 10,
  UIDef_CMSL = 11,
  UIDef_FCMp = 12,
  UIDef_BnMp = 13,
  UIDef_CtlL = 14,
  UIDef_Qbbt = 16,
};

// Errors of the definition readers.
constexpr ErrCd UIDefErr_Short = ErrStream;   // the resource ends inside a fixed field
constexpr ErrCd UIDefErr_Form = -60;          // not this kind: header, tag or version
constexpr ErrCd UIDefErr_Count = -61;         // a count, offset or length beyond the resource
constexpr ErrCd UIDefErr_Value = -62;         // a value the record cannot hold
constexpr ErrCd UIDefErr_OldImage = -63;      // an old panel image, which this reader refuses

// Type tags of the object header.
enum : uint16_t { UIDefTag_Wnd = 0, UIDefTag_CPan = 20, UIDefTag_PnlCPan = 21, UIDefTag_Tabl = 22 };

// A part of a resource: bytes, their length and their byte order.
struct UIDefBytes {
  const uint8_t *mData;
  uint32_t mLen;
  ByteOrder mOrder;
};

constexpr int32_t WndDef_Title_Max = 255;

struct WndDef {
  uint16_t mVersion;   // 1002; 1001 narrow title; below 1001 none; an old image reads as 0
  int16_t mTitleLen;
  UniChar mTitle[WndDef_Title_Max];
  int16_t mKind;
  uint32_t mStyle;
  Rect mRect;
  int16_t mPosSaveType;
  int32_t mFloating;
  uint8_t mModal;
  uint8_t mDisposeOnClose;
  int16_t mResID;
  int16_t mTitleItem;
  int16_t mRefNum;
  int16_t mSpare[3];
  int16_t mUWndMark;
  bool mOldImage;   // read from the flat image of an old definition
};

struct UWndDef {
  WndDef mWnd;
  uint32_t mVersion;   // 2; 1 after an old image
  int16_t mNumUtils;
  uint32_t mFlags;
  UIDefBytes mUtilIDs;   // mNumUtils lines of mStride bytes, the ResID first
  uint8_t mStride;
};

struct UtilDef {
  uint32_t mVersion;
  Rect mRect;
  Rect mDefRect;
  int16_t mResID;
  int16_t mCaptListKind;
  int16_t mFocusLink1;
  int16_t mFocusLink2;
  uint8_t mVisible;
  int16_t mUtilKind;
};

// Control types of a control panel, with their record sizes.
enum : int16_t {
  CtlType_GFrame = 1,
  CtlType_SText = 2,
  CtlType_Pic = 3,
  CtlType_Icon = 4,
  CtlType_EText = 5,
  CtlType_Butt = 6,
  CtlType_PunchB = 7,
  CtlType_InvButt = 8,
  CtlType_Check = 9,
  CtlType_RButt = 10,
  CtlType_PUMenu = 11,
  CtlType_PUMatrix = 12,
  CtlType_User = 13,
};
constexpr int16_t CPan_Num_CtlTypes = 13;
constexpr uint32_t CPan_Def_Version = 4;
// The record size of a type, 0 outside 1 to 13.
constexpr int16_t CtlRec_Sizes[CPan_Num_CtlTypes] = {26, 30, 28, 28, 48, 36, 32, 50, 38, 36, 54, 186, 30};
constexpr int16_t Ctl_Rec_Size(int16_t aType) {
  return aType >= 1 && aType <= CPan_Num_CtlTypes ? CtlRec_Sizes[aType - 1] : 0;
}
// The size in a panel of the given version: edit texts had 44 bytes up to
// version 1, pop-up matrices 66 up to version 3.
int16_t Ctl_Rec_Size_Ver(int16_t aType, uint32_t aVersion);

// The 26 bytes every control record begins with.
struct CtlHdr {
  uint8_t mEnabled;   // byte 0: the control is visible
  uint8_t mShown;     // byte 1: the control is enabled
  uint8_t mFaceStyle;
  int16_t mCaptX;
  int16_t mCaptY;
  int16_t mCaptFont;
  int16_t mCaptSize;
  uint8_t mCaptStyle;
  uint8_t mCaptSource;   // 0: the string table; else the utility's caption list
  int16_t mCaptList;
  int16_t mCaptItem;
  Rect mRect;
};

// What each type adds; the numbers and options are the panel classes' own.
struct CtlSText {
  int16_t mStyleNum;
  uint8_t mOwnRect;
};
struct CtlPic {
  int16_t mPicID;
};
struct CtlIcon {
  int16_t mIconID;
};
struct CtlEText {
  uint8_t mOption1;
  int16_t mTextList;
  int16_t mNum[3];
  uint8_t mOption2;
  int16_t mNum42;
};
struct CtlButt {
  int16_t mPicNum;
  Rect mPicRect;
};
struct CtlPunchB {
  int16_t mNum;
  uint8_t mOption;
  uint8_t mByteNum;
};
struct CtlInvButt {
  Rect mRect2;
  uint8_t mOption[4];   // offsets 34, 35, 37, 38
  int16_t mNum;
  Rect mRect3;
};
struct CtlCheck {
  Rect mBox;
  int16_t mNum34;
  uint8_t mChecked;
};
struct CtlRButt {
  int16_t mCentreX;
  int16_t mCentreY;
  int16_t mNum30;
  int16_t mGroup;
  uint8_t mSelected;
};
struct CtlPUMenu {
  int16_t mList;
  int16_t mDigit;
  Rect mRect2;
  Rect mRectCopy;
  int16_t mCurItem;
  uint8_t mByte48;
  uint8_t mByte49;
  uint32_t mLong50;
};
struct CtlPUMatrix {
  Rect mRect2;
  uint8_t mByte34;
  int16_t mNum36;
  int16_t mNum38;
  int16_t mItemSize;
  uint8_t mByte42;
  uint8_t mByte43;
  int16_t mNum44;
  int16_t mNum46;
  int16_t mAreaWidth;    // width - 1 of the matrix area
  int16_t mAreaHeight;   // height - 1
  int16_t mNum52;
  uint8_t mByte54;
  uint8_t mByte55;
  uint8_t mOption57;
  uint32_t mTable58[16];
  uint32_t mTable122[16];
};
struct CtlUser {
  uint32_t mLong26;
};

struct CtlRec {
  int16_t mType;
  CtlHdr mHdr;
  union {
    CtlSText mSText;
    CtlPic mPic;
    CtlIcon mIcon;
    CtlEText mEText;
    CtlButt mButt;
    CtlPunchB mPunchB;
    CtlInvButt mInvButt;
    CtlCheck mCheck;
    CtlRButt mRButt;
    CtlPUMenu mPUMenu;
    CtlPUMatrix mPUMatrix;
    CtlUser mUser;
  };
};

// One record of the given type from exactly its record's bytes.
ErrCd Ctl_Read(const UIDefBytes &aRec, int16_t aType, CtlRec *aOut);

struct CPanDef {
  UtilDef mUtil;
  uint32_t mVersion;   // 4; older definitions 1 to 3, whose records are narrower
  int16_t mNumCtls[CPan_Num_CtlTypes];
  int16_t mCtlOffset[CPan_Num_CtlTypes];
  UIDefBytes mBlock;
  int16_t mReturnButt;
  int16_t mOutlineButt;
  int16_t mEscapeButt;
};

struct PnlCPanDef {
  CPanDef mCPan;
  uint32_t mVersion;
  int16_t mNumPanels;
  int16_t mHelpNum;
  UIDefBytes mPages;
};

// One page of a multi-page panel: its help number and the ResIDs of the
// utilities of its window shown on it.
struct PnlPage {
  int16_t mNumUtils;
  int16_t mHelpNum;
  UIDefBytes mUtils;
};

struct TablArea {
  Rect mRect;
  int16_t mNum[2];   // the second only in the second area
  uint8_t mOption;
};

struct TablDef {
  UtilDef mUtil;
  uint32_t mVersion;
  int16_t mLineOpts;
  TablArea mArea[3];
  int16_t mNum[3];
  uint16_t mWord[2];
  uint8_t mOption[4];
  int16_t mNumSectors;
  UIDefBytes mSectors;
};

constexpr int32_t TablSector_Size = 46;

struct TablSector {
  Rect mArea;
  int16_t mNum8;
  int16_t mColWidth;
  uint8_t mOption12;
  uint8_t mOption13;
  int16_t mTitleList;
  int16_t mNum16[4];
  int16_t mList24;
  int16_t mNum26;
  uint8_t mOption28;
  uint8_t mOption29;
  int16_t mSectorKind;
  int16_t mNum32;
  int16_t mNum34;
  uint8_t mOption36;
  uint8_t mOption37;
  Rect mRect38;
};

ErrCd UIDef_Read_Wnd(const UIDefBytes &aRes, WndDef *aOut);
ErrCd UIDef_Read_UWnd(const UIDefBytes &aRes, UWndDef *aOut);
// The type tag of a kind 3 definition (20, 21 or 22), read from its header.
ErrCd UIDef_Panel_Tag(const UIDefBytes &aRes, uint16_t *aTag);
ErrCd UIDef_Read_CPan(const UIDefBytes &aRes, CPanDef *aOut);
ErrCd UIDef_Read_PnlCPan(const UIDefBytes &aRes, PnlCPanDef *aOut);
ErrCd UIDef_Read_Tabl(const UIDefBytes &aRes, TablDef *aOut);

// The ResID of utility i (from 1), 0 outside 1 to the count.
int16_t UWndDef_Util_ID(const UWndDef &aDef, int16_t i);
// Control aNum (from 1) of a type; UIDefErr_Count when there is none.
ErrCd CPanDef_Get_Ctl(const CPanDef &aDef, int16_t aType, int16_t aNum, CtlRec *aOut);
// Page aPage (from 1); UIDefErr_Count when there is none.
ErrCd PnlCPanDef_Get_Page(const PnlCPanDef &aDef, int16_t aPage, PnlPage *aOut);
// The utility position i (from 1) of a page, 0 outside 1 to its count.
int16_t PnlPage_Util(const PnlPage &aPage, int16_t i);
// Sector aNum (from 1); UIDefErr_Count when there is none.
ErrCd TablDef_Get_Sector(const TablDef &aDef, int16_t aNum, TablSector *aOut);
