// The form manager cFormMgr: the container of a document's forms. It gives
// each form an ID that lasts the form's whole life and survives saving (line
// n of IDTbl holds the form with ID n; an empty line is a free ID, given
// again to the next new form), keeps the forms in the user's order (PosTbl
// of FormPosLine) with two Form-menu flags per form, and writes and reads
// itself with all its forms.
//
// Invariant: every FormID of PosTbl names a form of IDTbl and every form of
// IDTbl stands exactly once in PosTbl; a stream that breaks it is refused.
// The database owns the manager and makes it (FormMgr_New) before reading it
// into it; its DB and BaseFileID are not stored.
#pragma once

#include "obj.h"
#include "vlt.h"

class cDB;
class cQorForm;
class cStr;

constexpr uint16_t FormMgr_Version = 2;

struct FormPosLine {
  uint32_t FormID;
  uint8_t MenuBreak;   // the Form menu draws a separator after this form
  uint8_t Showing;     // the Form menu lists this form
};
constexpr int16_t FormPosLine_Size = 6;

class cFormMgr : public cObj {
 public:
  cObjVLT *IDTbl = nullptr;
  cVLT *PosTbl = nullptr;
  cDB *DB = nullptr;   // not owned
  uint16_t BaseFileID = 0;
  uint16_t VersNum = FormMgr_Version;

  void Obj_Init() override;
  void Obj_Dispose() override;
  int32_t Obj_Size() override { return 4; }
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override { return Obj_GetFlds_RWBf(aBuf); }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;

  // ---- replaceable operations ------------------------------------------------
  virtual cObj *FormMgr_Get_View() { return nullptr; }
  virtual cQorForm *FormMgr_New_Form_Obj();
  virtual cQorForm *FormMgr_New_Form_By_Code(int16_t aCode);
  virtual int16_t FormMgr_Form_Code(cQorForm *aForm);
  virtual void FormMgr_Form_Deleted(uint32_t) {}

  uint32_t FormMgr_Add_Form(cQorForm *aForm, int32_t aPos);
  uint32_t FormMgr_New_Untitled();
  int32_t FormMgr_Duplicate_At_Pos(int32_t aPos);
  void FormMgr_Delete_At_Pos(int32_t aPos);
  void FormMgr_Move(int32_t aFrom, int32_t aTo);

  int32_t FormMgr_Get_NumForms() const { return PosTbl ? PosTbl->mNumLines : 0; }
  cQorForm *FormMgr_Get_Form(uint32_t aFormID) const;
  cQorForm *FormMgr_Get_Form_At_Pos(int32_t aPos) const;
  uint32_t FormMgr_Get_FormID(int32_t aPos) const;
  int32_t FormMgr_Get_Pos(uint32_t aFormID) const;
  void FormMgr_Get_Name_At_Pos(int32_t aPos, cStr *aOut) const;
  FormPosLine *FormMgr_Get_PosLine(int32_t aPos, FormPosLine *aOut) const;
  bool FormMgr_Get_MenuBreak(int32_t aPos) const;
  bool FormMgr_Get_Showing(int32_t aPos) const;
  void FormMgr_Set_MenuBreak(int32_t aPos, uint8_t aOn);
  void FormMgr_Set_Showing(int32_t aPos, uint8_t aOn);
  // The ID the next new form would get.
  uint32_t FormMgr_Next_FormID() const;
  void FormMgr_Dump();

 private:
  void FormMgr_Clear();
  ErrCd FormMgr_Check_Tables();
};

// The manager's class where the caller gives no storage: the framework's,
// or the one an application installs (FormMgr_Set_Maker) so that a database
// makes the application's manager.
typedef cFormMgr *(*FormMgrMaker)();
void FormMgr_Set_Maker(FormMgrMaker aMaker);

// Finishes a manager (the installed class when aStorage is null) and gives
// it its database and base file; null when it could not be made.
cFormMgr *FormMgr_New(cFormMgr *aStorage, cDB *aDB, uint16_t aBaseFileID);
