// Command sequences: the database's command table cCmdTbl and its players
// cCmdPlayer, each a named list of recorded steps run one after the other.
//
// Contract: the table owns its players (a line may be empty) and a player
// owns its steps and their texts. A run stops at the first step whose
// execute hook answers false; a pause step (command kind 30000) does so
// through CmdPlayer_Pause_At, which records the table's pause point so that
// CmdTbl_Resume runs on from the next step. What a step does belongs to
// subclasses: the base hooks only trace, and the base player stores no
// steps (each step it reads is one 16-bit word that it drops).
//
// Table stream: the tag block (tag 0), u32 version 1, u32 number of lines,
// then per line a presence word (1 or 0) and the player's stream. Version 0
// tables of documents before format 132 carry two blocks more, skipped.
// Player stream: the tag block, u32 version 3, the name and three texts
// (strings; 8-bit blocks below version 3), i16 status, i16 number, u8 flag
// (from version 2), u32 step count and each step as the player writes it.
#pragma once

#include "blktbl.h"
#include "str.h"
#include "vlt.h"

class cDB;
class cCmdTbl;

constexpr uint32_t CmdTbl_Version = 1;
constexpr uint32_t CmdPlayer_Version = 3;
constexpr int16_t CmdKind_Pause = 30000;
constexpr int16_t CmdKind_Old_Pause = 28;   // the pause step of step versions 1 and 2
constexpr int32_t CmdTbl_Old_VerNum = 132;  // version 0 tables below it carry two more blocks
constexpr int16_t CmdStep_Fmt_Record = 1;   // the one data format of the step operations
constexpr int32_t CmdText_Max = 256;

enum : int16_t { CmdStatus_Idle = 0, CmdStatus_Paused = 1, CmdStatus_Failed = -1 };

// One step, kept as a block of the step table.
struct CmdStep {
  int16_t mKind;
  int32_t mNumber;
  int16_t mStatus;
  cStr *mText;      // owned, may be null
  int32_t mValue;   // the nil long when unset; a pause step's delay
};

class cCmdPlayer : public cObj {
 public:
  cStr mName;
  cStr mTexts[3];
  int16_t mStatus = CmdStatus_Idle;
  int16_t mCurStep = 0;
  int16_t mNumber = 0;
  cBlkTbl *mSteps = nullptr;   // owned
  uint32_t mVersion = CmdPlayer_Version;
  uint8_t mFlag = 1;
  cCmdTbl *mOwner = nullptr;   // not owned

  void Obj_Init() override;
  void Obj_Dispose() override;
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override { return Obj_GetFlds_RWBf(aBuf); }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;

  virtual ErrCd CmdPlayer_Read_Step(int32_t aStep, cRWBf *aBuf);
  virtual ErrCd CmdPlayer_Write_Step(int32_t aStep, cRWBf *aBuf);
  virtual bool CmdPlayer_Step_Text(cStr *aOut, int32_t aSize, int32_t aStep);
  virtual int32_t CmdPlayer_Hook1() { return 0; }
  virtual int32_t CmdPlayer_Hook2() { return 0; }
  virtual bool CmdPlayer_Hook3() { return false; }
  virtual void CmdPlayer_Hook4() {}
  virtual bool CmdPlayer_Execute_Step(int32_t aStep, CmdStep *aRec);
  virtual bool CmdPlayer_Validate_Step(int32_t aStep, CmdStep *aRec);
  virtual void CmdPlayer_Kind_Text(cStr *aOut, int32_t aSize, int16_t aKind);
  virtual void CmdPlayer_Delete_Step(int32_t aStep);

  int32_t CmdPlayer_Play(int32_t aFirst);
  cCmdTbl *CmdPlayer_Get_Table(int32_t *aLine);
  cDB *CmdPlayer_Get_DB();
  void CmdPlayer_Set_Steps(cBlkTbl *aSteps);
  bool CmdPlayer_Set_Number(int16_t aValue);
  int32_t CmdPlayer_Num_Steps() const { return mSteps ? mSteps->mNumBlks : 0; }
  CmdStep *CmdPlayer_Get_Step(int32_t aStep);
  bool CmdPlayer_Copy_Step(int32_t aStep, CmdStep *aOut, int32_t aLimit);
  Hdl CmdPlayer_Get_Step_Copy(int32_t aStep);
  bool CmdPlayer_Insert_Step(const CmdStep *aRec, int32_t aLen, int32_t aPos);
  void CmdPlayer_Remove_Step(int32_t aStep);
  void CmdPlayer_Move_Step(int32_t aFrom, int32_t aTo);
  int16_t CmdPlayer_Get_Step_Status(int32_t aStep);
  void CmdPlayer_Set_Step_Status(int32_t aStep, int16_t aStatus);
  int32_t CmdPlayer_Step_Data_Size(int16_t aFmt);
  bool CmdPlayer_Get_Step_Data(int32_t aStep, int16_t aFmt, void *aOut);
  bool CmdPlayer_Set_Step_Data(int32_t aStep, int16_t aFmt, const void *aIn);
  void CmdPlayer_Free_Step_Text(int32_t aStep);
  void CmdPlayer_Validate_All();
  // Writes this player and reads it into constructed storage aTarget (released
  // when the copy fails).
  ErrCd CmdPlayer_Copy_To(cCmdPlayer *aTarget);
  bool CmdPlayer_Add_Pause(const CmdStep *aHead, const cStr *aText, int32_t aPos);
  bool CmdPlayer_Pause_At(int32_t aStep, CmdStep *aRec);
  bool CmdPlayer_Stop_At(int32_t aStep);
  ErrCd CmdPlayer_Put_Step_Head(cRWBf *aBuf, const CmdStep *aRec, int16_t aVersion);
  ErrCd CmdPlayer_Get_Step_Head(cRWBf *aBuf, CmdStep *aRec, int16_t *aVersion);
  ErrCd CmdPlayer_Put_Step(int32_t aStep, cRWBf *aBuf);
  ErrCd CmdPlayer_Get_Step_Body(int32_t aPos, cRWBf *aBuf, const CmdStep *aHead, int16_t aVersion);

 private:
  void Fail_Step(int32_t aStep);
  ErrCd Get_Texts(cRWBf *aBuf);
};

class cCmdTbl : public cObj {
 public:
  cDB *mOwner = nullptr;        // not owned
  cObjVLT *mPlayers = nullptr;  // owned
  uint32_t mVersion = CmdTbl_Version;
  int32_t mPausePlayer = 0;
  int32_t mPauseStep = 0;

  void Obj_Init() override;
  void Obj_Dispose() override;
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override { return Obj_GetFlds_RWBf(aBuf); }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;

  virtual cCmdPlayer *CmdTbl_New_Player();
  virtual int32_t CmdTbl_Play(int32_t aPlayer, int32_t aFirst);

  int32_t CmdTbl_Num_Players() const { return mPlayers ? mPlayers->mNumLines : 0; }
  void CmdTbl_Clear();
  cCmdPlayer *CmdTbl_Get_Player(int32_t aLine);
  bool CmdTbl_Insert_Player(cCmdPlayer *aPlayer, int32_t aPos);
  void CmdTbl_Delete_Player(int32_t aLine);
  void CmdTbl_Remove_Player(int32_t aLine, bool aDispose);
  void CmdTbl_Move_Player(int32_t aFrom, int32_t aTo);
  bool CmdTbl_Get_Name(cStr *aOut, int32_t aSize, int32_t aLine);
  int32_t CmdTbl_Find_Name(const cStr *aName);
  bool CmdTbl_Play_Name(const cStr *aName);
  bool CmdTbl_Get_Flag(int32_t aLine);
  void CmdTbl_Validate(int32_t aLine);
  void CmdTbl_Set_Pause(int32_t aPlayer, int32_t aStep);
  void CmdTbl_Clear_Pause();
  int32_t CmdTbl_Resume();
};

// New command-table storage constructed for a database (not finished).
cCmdTbl *CmdTbl_New(cDB *aDB);
// A player finished for a table (null when memory runs out).
cCmdPlayer *CmdPlayer_New(cCmdTbl *aTbl, const cStr *aName);
