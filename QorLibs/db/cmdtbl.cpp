// Command tables and players: steps, running, pause and resume, streams.
#include "cmdtbl.h"

#include <cstring>

#include "bug.h"
#include "rwbf.h"
#include "strlist.h"

namespace {
constexpr int16_t kStepVersion = 3;

// A string's text up to aSize characters, when aSize allows a copy at all.
bool Copy_Text(const cStr &aText, cStr *aOut, int32_t aSize) {
  if (!aOut || aSize > CmdText_Max) return false;
  aText.Str_Get_Substr(aOut, 0, (aSize < aText.mLen ? aSize : aText.mLen) - 1);
  return true;
}
}  // namespace

// ---- the player --------------------------------------------------------------------

cCmdPlayer *CmdPlayer_New(cCmdTbl *aTbl, const cStr *aName) {
  cCmdPlayer *player = aTbl ? aTbl->CmdTbl_New_Player() : new cCmdPlayer;
  player = static_cast<cCmdPlayer *>(Obj_Finish_New(player));
  if (player && aName) player->mName.Str_Set(aName);
  return player;
}

void cCmdPlayer::Obj_Init() {
  mSteps = BlkTbl_New(new cBlkTbl);
  if (!mSteps) mErr = ErrStream;
}

void cCmdPlayer::Obj_Dispose() {
  for (int32_t i = 1; i <= CmdPlayer_Num_Steps(); ++i) CmdPlayer_Free_Step_Text(i);
  Disp_Obj(mSteps);
  mSteps = nullptr;
  mName.Str_Clear();
  for (cStr &t : mTexts) t.Str_Clear();
  cObj::Obj_Dispose();
}

CmdStep *cCmdPlayer::CmdPlayer_Get_Step(int32_t aStep) {
  uint8_t *addr = nullptr;
  int32_t len = 0;
  if (!mSteps || !mSteps->BlkTbl_Get_Blk(aStep, false, nullptr, &addr, &len) || len < static_cast<int32_t>(sizeof(CmdStep)))
    return nullptr;
  return reinterpret_cast<CmdStep *>(addr);
}

bool cCmdPlayer::CmdPlayer_Copy_Step(int32_t aStep, CmdStep *aOut, int32_t aLimit) {
  return mSteps && aOut && mSteps->BlkTbl_Copy_Blk(aStep, false, aOut, aLimit);
}

Hdl cCmdPlayer::CmdPlayer_Get_Step_Copy(int32_t aStep) {
  CmdStep *step = CmdPlayer_Get_Step(aStep);
  return step ? Hdl_New_From_Ptr(step, sizeof *step) : nullptr;
}

bool cCmdPlayer::CmdPlayer_Insert_Step(const CmdStep *aRec, int32_t aLen, int32_t aPos) {
  if (!mSteps || !aRec || aLen < 0) return false;
  CmdStep step = {};
  memcpy(&step, aRec, static_cast<size_t>(aLen) < sizeof step ? static_cast<size_t>(aLen) : sizeof step);
  if (aPos < 1 || aPos > mSteps->mNumBlks) aPos = mSteps->mNumBlks + 1;
  return mSteps->BlkTbl_Insert_Blk(aPos, false, nullptr, 0, &step, sizeof step);
}

void cCmdPlayer::CmdPlayer_Remove_Step(int32_t aStep) {
  if (aStep >= 1 && aStep <= CmdPlayer_Num_Steps()) mSteps->BlkTbl_Delete_Blk(aStep);
}

void cCmdPlayer::CmdPlayer_Move_Step(int32_t aFrom, int32_t aTo) {
  int32_t n = CmdPlayer_Num_Steps();
  if (aFrom < 1 || aFrom > n) return;
  mSteps->BlkTbl_Move_Blk(aFrom, aTo > n || aTo < 1 ? n : aTo);
}

int16_t cCmdPlayer::CmdPlayer_Get_Step_Status(int32_t aStep) {
  CmdStep *step = aStep >= 1 && aStep <= CmdPlayer_Num_Steps() ? CmdPlayer_Get_Step(aStep) : nullptr;
  return step ? step->mStatus : 0;
}

void cCmdPlayer::CmdPlayer_Set_Step_Status(int32_t aStep, int16_t aStatus) {
  CmdStep *step = aStep >= 1 && aStep <= CmdPlayer_Num_Steps() ? CmdPlayer_Get_Step(aStep) : nullptr;
  if (step) step->mStatus = aStatus;
}

int32_t cCmdPlayer::CmdPlayer_Step_Data_Size(int16_t aFmt) {
  return aFmt == CmdStep_Fmt_Record ? static_cast<int32_t>(sizeof(CmdStep)) : 0;
}

bool cCmdPlayer::CmdPlayer_Get_Step_Data(int32_t aStep, int16_t aFmt, void *aOut) {
  CmdStep *step = CmdPlayer_Get_Step(aStep);
  if (!step) return false;
  if (aFmt == CmdStep_Fmt_Record && aOut) memcpy(aOut, step, sizeof *step);
  return true;
}

bool cCmdPlayer::CmdPlayer_Set_Step_Data(int32_t aStep, int16_t aFmt, const void *aIn) {
  CmdStep *step = CmdPlayer_Get_Step(aStep);
  if (!step) return false;
  if (aFmt == CmdStep_Fmt_Record && aIn) memcpy(step, aIn, sizeof *step);
  return true;
}

void cCmdPlayer::CmdPlayer_Free_Step_Text(int32_t aStep) {
  CmdStep *step = CmdPlayer_Get_Step(aStep);
  if (!step || !step->mText) return;
  delete step->mText;
  step->mText = nullptr;
}

void cCmdPlayer::CmdPlayer_Set_Steps(cBlkTbl *aSteps) {
  if (!aSteps) return;
  for (int32_t i = 1; i <= CmdPlayer_Num_Steps(); ++i) CmdPlayer_Free_Step_Text(i);
  Disp_Obj(mSteps);
  mSteps = aSteps;
}

bool cCmdPlayer::CmdPlayer_Set_Number(int16_t aValue) {
  mNumber = aValue;
  return true;
}

cCmdTbl *cCmdPlayer::CmdPlayer_Get_Table(int32_t *aLine) {
  if (aLine) {
    *aLine = 0;
    for (int32_t i = 1; mOwner && i <= mOwner->CmdTbl_Num_Players(); ++i)
      if (mOwner->CmdTbl_Get_Player(i) == this) *aLine = i;
  }
  return mOwner;
}

cDB *cCmdPlayer::CmdPlayer_Get_DB() { return mOwner ? mOwner->mOwner : nullptr; }

// ---- hooks ----------------------------------------------------------------------------

ErrCd cCmdPlayer::CmdPlayer_Read_Step(int32_t, cRWBf *aBuf) {
  int16_t word = 0;
  return aBuf->RWBf_Get_Short(&word);
}

// The base reader drops one 16-bit word per step, so the base writer writes
// one: a player with steps reads back without taking the bytes that follow.
ErrCd cCmdPlayer::CmdPlayer_Write_Step(int32_t aStep, cRWBf *aBuf) {
  CmdStep *step = CmdPlayer_Get_Step(aStep);
  return aBuf->RWBf_Put_Short(step ? step->mKind : 0);
}

bool cCmdPlayer::CmdPlayer_Step_Text(cStr *aOut, int32_t aSize, int32_t aStep) {
  CmdStep *step = CmdPlayer_Get_Step(aStep);
  if (!step) return false;
  cStr text;
  CmdPlayer_Kind_Text(&text, CmdText_Max, step->mKind);
  Copy_Text(text, aOut, aSize);
  return true;
}

bool cCmdPlayer::CmdPlayer_Execute_Step(int32_t, CmdStep *aRec) {
  Bug_Str_Long("Exectuting command ", aRec ? aRec->mKind : 0);
  return true;
}

bool cCmdPlayer::CmdPlayer_Validate_Step(int32_t, CmdStep *aRec) {
  Bug_Str_Long("Validating command ", aRec ? aRec->mKind : 0);
  return true;
}

void cCmdPlayer::CmdPlayer_Kind_Text(cStr *, int32_t, int16_t) {}

void cCmdPlayer::CmdPlayer_Delete_Step(int32_t aStep) { Bug_Str_Long("Deleting Command Index: ", aStep); }

// ---- running ----------------------------------------------------------------------------

int32_t cCmdPlayer::CmdPlayer_Play(int32_t aFirst) {
  if (aFirst < 1) return -1;
  for (int32_t n = aFirst; n <= CmdPlayer_Num_Steps(); ++n) {
    CmdStep *step = CmdPlayer_Get_Step(n);
    if (!step) return -1;
    mCurStep = static_cast<int16_t>(n);
    if (!CmdPlayer_Execute_Step(n, step)) return n;
  }
  return 0;
}

void cCmdPlayer::CmdPlayer_Validate_All() {
  for (int32_t n = 1; n <= CmdPlayer_Num_Steps(); ++n) {
    CmdStep *step = CmdPlayer_Get_Step(n);
    if (!step) continue;
    mCurStep = static_cast<int16_t>(n);
    CmdPlayer_Validate_Step(n, step);
  }
}

void cCmdPlayer::Fail_Step(int32_t aStep) {
  mStatus = CmdStatus_Failed;
  CmdPlayer_Set_Step_Status(aStep, -2);
}

bool cCmdPlayer::CmdPlayer_Pause_At(int32_t aStep, CmdStep *aRec) {
  int32_t line = 0;
  cCmdTbl *tbl = CmdPlayer_Get_Table(&line);
  if (!tbl) {
    Fail_Step(aStep);
    return false;
  }
  tbl->CmdTbl_Set_Pause(line, aStep);
  mStatus = CmdStatus_Paused;
  Bug_Str_Long("Pause Delay = ", aRec ? aRec->mValue : NilLong);
  return false;
}

bool cCmdPlayer::CmdPlayer_Stop_At(int32_t aStep) {
  if (!mOwner) Fail_Step(aStep);
  return false;
}

bool cCmdPlayer::CmdPlayer_Add_Pause(const CmdStep *aHead, const cStr *aText, int32_t aPos) {
  CmdStep step = {CmdKind_Pause, 1, aHead ? aHead->mStatus : static_cast<int16_t>(0), nullptr, NilLong};
  if (aText) {
    step.mText = new cStr;
    if (!step.mText) return false;
    step.mText->Str_Set(aText);
  }
  if (CmdPlayer_Insert_Step(&step, sizeof step, aPos)) return true;
  delete step.mText;
  return false;
}

// The target is filled as a read fills a player: a failed copy releases it.
ErrCd cCmdPlayer::CmdPlayer_Copy_To(cCmdPlayer *aTarget) {
  if (!aTarget) return ErrStream;
  return Obj_Copy_Via_Stream(this, aTarget) ? 0 : ErrStream;
}

// ---- steps in a stream ------------------------------------------------------------------------

ErrCd cCmdPlayer::CmdPlayer_Put_Step_Head(cRWBf *aBuf, const CmdStep *aRec, int16_t aVersion) {
  ErrCd err = aBuf->RWBf_Put_Short(aRec->mKind);
  if (!err) err = aBuf->RWBf_Put_Short(aVersion);
  return err ? err : aBuf->RWBf_Put_Short(aRec->mStatus);
}

ErrCd cCmdPlayer::CmdPlayer_Get_Step_Head(cRWBf *aBuf, CmdStep *aRec, int16_t *aVersion) {
  ErrCd err = aBuf->RWBf_Get_Short(&aRec->mKind);
  if (!err) err = aBuf->RWBf_Get_Short(aVersion);
  return err ? err : aBuf->RWBf_Get_Short(&aRec->mStatus);
}

ErrCd cCmdPlayer::CmdPlayer_Put_Step(int32_t aStep, cRWBf *aBuf) {
  CmdStep step = {};
  if (!CmdPlayer_Copy_Step(aStep, &step, sizeof step)) return ErrStream;
  ErrCd err = CmdPlayer_Put_Step_Head(aBuf, &step, kStepVersion);
  cStr empty;
  if (!err) err = (step.mText ? step.mText : &empty)->Str_PutTo_RWBf(aBuf);
  return err ? err : aBuf->RWBf_Put_Long(step.mValue);
}

ErrCd cCmdPlayer::CmdPlayer_Get_Step_Body(int32_t aPos, cRWBf *aBuf, const CmdStep *aHead, int16_t aVersion) {
  CmdStep step = {aHead->mKind, 1, aHead->mStatus, new cStr, NilLong};
  if (!step.mText) return ErrStream;
  ErrCd err = aVersion >= 3 ? step.mText->Str_GetFrom_RWBf(aBuf) : step.mText->Str_GetFrom_CBlock(aBuf);
  if (aVersion < 3 && step.mKind == CmdKind_Old_Pause) step.mKind = CmdKind_Pause;
  if (!err && aVersion >= 2) err = aBuf->RWBf_Get_Long(&step.mValue);
  if (!err && !CmdPlayer_Insert_Step(&step, sizeof step, aPos)) err = ErrStream;
  if (err) delete step.mText;
  return err;
}

// ---- the player's stream -----------------------------------------------------------------------

ErrCd cCmdPlayer::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  mVersion = CmdPlayer_Version;
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_ULong(mVersion);
  if (!err) err = mName.Str_PutTo_RWBf(aBuf);
  for (const cStr &t : mTexts)
    if (!err) err = t.Str_PutTo_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_Short(mStatus);
  if (!err) err = aBuf->RWBf_Put_Short(mNumber);
  if (!err) err = aBuf->RWBf_Put_UChar(mFlag);
  int32_t n = CmdPlayer_Num_Steps();
  if (!err) err = aBuf->RWBf_Put_Long(n);
  for (int32_t i = 1; i <= n && !err; ++i) err = CmdPlayer_Write_Step(i, aBuf);
  return mErr = err;
}

ErrCd cCmdPlayer::Get_Texts(cRWBf *aBuf) {
  cStr *texts[4] = {&mName, &mTexts[0], &mTexts[1], &mTexts[2]};
  ErrCd err = 0;
  for (cStr *t : texts)
    if (!err) err = mVersion < 3 ? t->Str_GetFrom_CBlock(aBuf) : t->Str_GetFrom_RWBf(aBuf);
  return err;
}

ErrCd cCmdPlayer::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  for (int32_t i = 1; i <= CmdPlayer_Num_Steps(); ++i) CmdPlayer_Free_Step_Text(i);
  Disp_Obj(mSteps);
  mSteps = nullptr;
  cObj::Obj_GetFlds_RWBf(aBuf);
  ErrCd err = aBuf->RWBf_Get_ULong(&mVersion);
  if (!err) err = Get_Texts(aBuf);
  if (!err) err = aBuf->RWBf_Get_Short(&mStatus);
  if (!err) err = aBuf->RWBf_Get_Short(&mNumber);
  mFlag = 1;
  if (!err && mVersion >= 2) err = aBuf->RWBf_Get_UChar(&mFlag);
  if (!err) mSteps = BlkTbl_New(new cBlkTbl);
  if (!err && !mSteps) err = ErrStream;
  int32_t n = 0;
  if (!err) err = aBuf->RWBf_Get_Long(&n);
  if (!err && (n < 0 || n > aBuf->RWBf_Bytes_Left())) err = ErrStream;
  for (int32_t i = 1; i <= n && !err; ++i) err = CmdPlayer_Read_Step(i, aBuf);
  mVersion = CmdPlayer_Version;
  return mErr = err;
}

// ---- the table ---------------------------------------------------------------------------------

cCmdTbl *CmdTbl_New(cDB *aDB) {
  cCmdTbl *tbl = new cCmdTbl;
  if (tbl) tbl->mOwner = aDB;
  return tbl;
}

void cCmdTbl::Obj_Init() {
  mPlayers = ObjVLT_New(new cObjVLT);
  if (!mPlayers) mErr = ErrStream;
}

void cCmdTbl::Obj_Dispose() {
  Disp_Obj(mPlayers);
  mPlayers = nullptr;
  cObj::Obj_Dispose();
}

cCmdPlayer *cCmdTbl::CmdTbl_New_Player() {
  cCmdPlayer *player = new cCmdPlayer;
  if (player) player->mOwner = this;
  return player;
}

cCmdPlayer *cCmdTbl::CmdTbl_Get_Player(int32_t aLine) {
  return mPlayers ? static_cast<cCmdPlayer *>(mPlayers->ObjVLT_Get_Obj(aLine)) : nullptr;
}

int32_t cCmdTbl::CmdTbl_Play(int32_t aPlayer, int32_t aFirst) {
  cCmdPlayer *player = CmdTbl_Get_Player(aPlayer);
  return player ? player->CmdPlayer_Play(aFirst) : -1;
}

void cCmdTbl::CmdTbl_Clear() {
  if (mPlayers) mPlayers->VLT_Disp_Lines();
  mPausePlayer = mPauseStep = 0;
}

bool cCmdTbl::CmdTbl_Insert_Player(cCmdPlayer *aPlayer, int32_t aPos) {
  if (!mPlayers) return false;
  if (aPos < 1 || aPos > mPlayers->mNumLines) aPos = mPlayers->mNumLines + 1;
  if (!mPlayers->VLT_Insert_Line(aPos, &aPlayer)) return false;
  if (aPlayer) aPlayer->mOwner = this;
  return true;
}

void cCmdTbl::CmdTbl_Remove_Player(int32_t aLine, bool aDispose) {
  if (aLine < 1 || aLine > CmdTbl_Num_Players()) return;
  cCmdPlayer *player = CmdTbl_Get_Player(aLine);
  mPlayers->VLT_Delete_Line(aLine);
  if (aDispose) Disp_Obj(player);
  else if (player) player->mOwner = nullptr;
}

void cCmdTbl::CmdTbl_Delete_Player(int32_t aLine) { CmdTbl_Remove_Player(aLine, true); }

void cCmdTbl::CmdTbl_Move_Player(int32_t aFrom, int32_t aTo) {
  int32_t n = CmdTbl_Num_Players();
  if (aFrom < 1 || aFrom > n) return;
  mPlayers->VLT_Move_Line(aFrom, aTo > n || aTo < 1 ? n : aTo);
}

bool cCmdTbl::CmdTbl_Get_Name(cStr *aOut, int32_t aSize, int32_t aLine) {
  cCmdPlayer *player = CmdTbl_Get_Player(aLine);
  return player && Copy_Text(player->mName, aOut, aSize);
}

int32_t cCmdTbl::CmdTbl_Find_Name(const cStr *aName) {
  for (int32_t i = 1; aName && i <= CmdTbl_Num_Players(); ++i) {
    cCmdPlayer *player = CmdTbl_Get_Player(i);
    if (player && player->mName.mLen == aName->mLen && player->mName.Str_Cmp(aName) == 0) return i;
  }
  return 0;
}

bool cCmdTbl::CmdTbl_Play_Name(const cStr *aName) {
  int32_t line = CmdTbl_Find_Name(aName);
  if (!line) return false;
  CmdTbl_Play(line, 1);
  return true;
}

bool cCmdTbl::CmdTbl_Get_Flag(int32_t aLine) {
  cCmdPlayer *player = CmdTbl_Get_Player(aLine);
  return player && player->mFlag;
}

void cCmdTbl::CmdTbl_Validate(int32_t aLine) {
  cCmdPlayer *player = CmdTbl_Get_Player(aLine);
  if (player) player->CmdPlayer_Validate_All();
}

void cCmdTbl::CmdTbl_Set_Pause(int32_t aPlayer, int32_t aStep) {
  mPausePlayer = aPlayer;
  mPauseStep = aStep;
}

void cCmdTbl::CmdTbl_Clear_Pause() {
  cCmdPlayer *player = CmdTbl_Get_Player(mPausePlayer);
  if (player) player->mStatus = CmdStatus_Idle;
  mPausePlayer = mPauseStep = 0;
}

int32_t cCmdTbl::CmdTbl_Resume() {
  if (mPausePlayer == 0) return 0;
  int32_t player = mPausePlayer, step = mPauseStep;
  CmdTbl_Clear_Pause();
  return CmdTbl_Play(player, step + 1);
}

// ---- the table's stream --------------------------------------------------------------------------

ErrCd cCmdTbl::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  mVersion = CmdTbl_Version;
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_ULong(mVersion);
  int32_t n = CmdTbl_Num_Players();
  if (!err) err = aBuf->RWBf_Put_Long(n);
  for (int32_t i = 1; i <= n && !err; ++i) {
    cCmdPlayer *player = CmdTbl_Get_Player(i);
    err = aBuf->RWBf_Put_Ptr(player);
    if (!err && player) err = player->Obj_PutTo_RWBf(aBuf);
  }
  return mErr = err;
}

// Lines start empty and a player is stored only once it has been read, so
// a read that fails part-way leaves a table that disposes what it holds.
ErrCd cCmdTbl::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  mPlayers = nullptr;
  mPausePlayer = mPauseStep = 0;
  cObj::Obj_GetFlds_RWBf(aBuf);
  int32_t n = 0;
  ErrCd err = aBuf->RWBf_Get_ULong(&mVersion);
  if (!err) err = aBuf->RWBf_Get_Long(&n);
  if (!err && (n < 0 || static_cast<int64_t>(n) * 4 > aBuf->RWBf_Bytes_Left())) err = ErrStream;
  for (int k = 0; k < 2 && !err && mVersion == 0 && aBuf->RWBf_VerNum() < CmdTbl_Old_VerNum; ++k) {
    int32_t len = 0;
    Disp_Hdl(aBuf->RWBf_Get_Block(&len));
    err = aBuf->mErr;
  }
  if (!err) mPlayers = ObjVLT_New(new cObjVLT);
  if (!err && (!mPlayers || !mPlayers->VLT_Set_NumLines(n))) err = ErrStream;
  for (int32_t i = 1; i <= n && !err; ++i) {
    uint32_t present = 0;
    err = aBuf->RWBf_Get_Ptr(&present);
    if (err || !present) continue;
    cCmdPlayer *player = static_cast<cCmdPlayer *>(aBuf->RWBf_Get_Obj(CmdTbl_New_Player()));
    if (!player) err = aBuf->mErr ? aBuf->mErr : ErrStream;
    else mPlayers->ObjVLT_Set_Obj(i, player);
  }
  mVersion = CmdTbl_Version;
  return mErr = err;
}
