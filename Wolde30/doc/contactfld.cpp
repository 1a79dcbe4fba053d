// The contact and its Full Address: the contact's subfields with their
// preset choices, the set of subfields the address includes, and the
// assembly of the address from a row.
#include "bug.h"
#include "choiclmgr.h"
#include "db.h"
#include "imfld.h"
#include "lrbf.h"
#include "rwbf.h"

namespace {

constexpr int16_t kContactList = 969;
constexpr int16_t kGeneralLists = 6;   // UI string lists of general texts
const UniChar kContactfldCR = 13;

const char *const kContactfldNames[] = {
    "Full Address", "Title", "First Name", "Middle Name", "Last Name", "Job Title", "Company",
    "Address Line 1", "Address Line 2", "City", "State / Prov.", "Zip Code", "Country", "Work Phone",
    "Home Phone", "Fax Number", "Mobile Phone", "Work Email", "Personal Email", "Company Web Address",
    "Personal Web Address", "Contact: MainLink", ": "};

const char *const kTitles[] = {"Mr.", "Mrs.", "Ms.", "Miss"};

const char *const kStates[] = {
    "AK", "AL", "AR", "AZ", "CA", "CO", "CT", "DC", "DE", "FL", "GA", "HI", "ID", "IL", "IN", "IA", "KS",
    "KY", "LA", "MA", "MD", "ME", "MI", "MN", "MO", "MS", "MT", "NC", "ND", "NE", "NH", "NJ", "NM", "NV",
    "NY", "OH", "OK", "OR", "PA", "RI", "SC", "SD", "TN", "TX", "UT", "VA", "VT", "WA", "WI", "WV", "WY"};

const char *const kCountries[] = {
    "Argentina", "Australia", "Austria", "Bahrain", "Belarus", "Belgium", "Bolivia", "Brazil",
    "Brunei Darussalam", "Bulgaria", "Canada", "Chile", "China", "Colombia", "Costa Rica", "Czech Republic",
    "Denmark", "Dominican Republic", "Ecuador", "Egypt", "Estonia", "Finland", "France", "Germany", "Greece",
    "Guatemala", "Hong Kong", "Hungary", "Iceland", "India", "Indonesia", "Ireland", "Israel", "Italy",
    "Jamaica", "Japan", "Kenya", "Korea", "Kuwait", "Latvia", "Liechtenstein", "Lithuania", "Luxembourg",
    "Macau", "Malaysia", "Mexico", "Monaco", "Morocco", "Netherlands", "New Zealand", "Nicaragua", "Norway",
    "Oman", "Pakistan", "Panama", "Paraguay", "Peru", "Philippines", "Poland", "Portugal", "Romania", "Russia",
    "Saudi Arabia", "Singapore", "Slovak Republic", "Slovenia", "South Africa", "Spain", "Sweden",
    "Switzerland", "Taiwan", "Thailand", "Turkey", "Ukraine", "United Arab Emirates", "United Kingdom", "USA",
    "Uruguay", "Venezuela", "Vietnam"};

template <size_t N> int32_t Count(const char *const (&)[N]) { return static_cast<int32_t>(N); }

cDB *Contactfld_DB_Of(cFld *aFld) { return aFld->mFile ? aFld->mFile->mDB : nullptr; }

}  // namespace

// ---- the contact -------------------------------------------------------------------------

void ContactFld_Build_SubFlds(cDB *aDB, cDBFile *aFile, cStr *aMainLink) {
  for (int16_t id = 1; id <= 21; ++id) {
    cStr name;
    IMFld_Res_Text(kContactList, id, kContactfldNames[id - 1], &name);
    cFld *storage = id == Contact_FullAddr ? IMFld_New(IMFldType_FullAddr) : aDB->DB_New_Fld(FldType_Text);
    IMFld_Add_SubFld(aDB, aFile, storage, &name, true, id != Contact_FullAddr);
  }
  IMFld_Build_ChoicLst(aFile->DBFile_Get_Fld(Contact_Title), kGeneralLists, 972, 3, kTitles, Count(kTitles));
  IMFld_Build_ChoicLst(aFile->DBFile_Get_Fld(Contact_State), kGeneralLists, 971, 3, kStates, Count(kStates));
  IMFld_Build_ChoicLst(aFile->DBFile_Get_Fld(Contact_Country), kGeneralLists, 970, 3, kCountries,
                       Count(kCountries));
  IMFld_Res_Text(kContactList, Contact_MainLink, kContactfldNames[Contact_MainLink - 1], aMainLink);
}

bool cContactFld::ContactFld_Is_In_FullAddr(uint16_t aFldID) {
  cDB *db = Contactfld_DB_Of(this);
  cFullAddrFld *addr = db ? dynamic_cast<cFullAddrFld *>(db->DB_Get_Fld(mChildFileID, Contact_FullAddr)) : nullptr;
  return addr && addr->FullAddrFld_Is_Included(aFldID);
}

void cContactFld::ContactFld_VDate_LRBf(cLRBf *aLRBf, uint16_t aFldID, bool) {
  Bug_Str_Long("ContactFld_VDate_LRBf - ModFldID = ", aFldID);
  if (aLRBf && ContactFld_Is_In_FullAddr(aFldID)) ContactFld_Build_FullAddr(aLRBf);
}

void cContactFld::ContactFld_Append_Label(cStr *aText, uint16_t aFldID) {
  cDB *db = Contactfld_DB_Of(this);
  cFld *fld = db ? db->DB_Get_Fld(mChildFileID, aFldID) : nullptr;
  if (!fld) return;
  cStr name, sep;
  fld->Fld_Get_Name(&name);
  IMFld_Res_Text(kContactList, 23, kContactfldNames[22], &sep);
  aText->Str_Append(&name);
  aText->Str_Append(&sep);
}

namespace {
// The row's text of an included subfield; false when excluded or empty.
bool Included_Value(cContactFld *aContact, cLRBf *aLRBf, uint16_t aFldID, cStr *aOut) {
  if (!aContact->ContactFld_Is_In_FullAddr(aFldID)) return false;
  aLRBf->LRBf_Get_FldVal_Str(aContact->mChildFileID, aFldID, aOut, nullptr);
  return !aOut->Str_Is_Empty();
}

void Append_Char(cStr *aText, UniChar c) { aText->Str_Insert_Char(Str_End, c); }

}  // namespace

// The postal layout: the name line, the company lines, the city line and
// then one labelled line per further subfield, separated by CR.
void cContactFld::ContactFld_Build_FullAddr(cLRBf *aLRBf) {
  cDB *db = Contactfld_DB_Of(this);
  cDBFile *file = db ? db->DB_Get_File(mChildFileID) : nullptr;
  if (!file || (mFile && file == mFile) || !dynamic_cast<cFullAddrFld *>(file->DBFile_Get_Fld(Contact_FullAddr))) return;
  cStr out, v;
  for (uint16_t id = Contact_Title; id <= Contact_Last; ++id)
    if (Included_Value(this, aLRBf, id, &v)) {
      if (!out.Str_Is_Empty()) Append_Char(&out, ' ');
      out.Str_Append(&v);
    }
  bool pending = !out.Str_Is_Empty();
  for (uint16_t id = Contact_JobTitle; id <= Contact_Addr2; ++id)
    if (Included_Value(this, aLRBf, id, &v)) {
      if (pending) Append_Char(&out, kContactfldCR);
      out.Str_Append(&v);
      pending = true;
    }
  pending = !out.Str_Is_Empty();
  uint16_t last = 0;
  for (uint16_t id = Contact_City; id <= Contact_Country; ++id) {
    if (!Included_Value(this, aLRBf, id, &v)) continue;
    if (pending) Append_Char(&out, kContactfldCR);
    pending = false;
    if (id == Contact_State && last == Contact_City) out.Str_Append_CStr(", ");
    if (id == Contact_Zip && last) out.Str_Append_CStr("  ");
    if (id == Contact_Country && last) Append_Char(&out, kContactfldCR);
    out.Str_Append(&v);
    last = id;
  }
  pending = !out.Str_Is_Empty();
  for (int32_t pos = 14; pos <= file->DBFile_Get_LastFldPos(); ++pos) {
    uint16_t id = file->DBFile_Get_FldID_At_Pos(pos);
    if (!id || !Included_Value(this, aLRBf, id, &v)) continue;
    if (pending) Append_Char(&out, kContactfldCR);
    ContactFld_Append_Label(&out, id);
    out.Str_Append(&v);
    pending = true;
  }
  cStr now;
  aLRBf->LRBf_Get_FldVal_Str(mChildFileID, Contact_FullAddr, &now, nullptr);
  if (!now.Str_Is_Same(out)) aLRBf->LRBf_Put_FldVal_Str(mChildFileID, Contact_FullAddr, nullptr, &out);
}

void cContactFld::ContactFld_Recalc_All() {
  Bug_Str("Contact Field - Recalculating Full Address");
  cDB *db = Contactfld_DB_Of(this);
  cDBFile *file = db ? db->DB_Get_File(mChildFileID) : nullptr;
  if (!file) return;
  cLRBf *set = LRBf_Setup(new cLRBf, db, mChildFileID);
  if (!set) return;
  set->mKeepEmpty = 1;   // recomputing never deletes a row
  for (uint16_t rec = IMFld_Next_RecID(file, 0); rec; rec = IMFld_Next_RecID(file, rec)) {
    set->LRBf_Set_BaseRec(rec);
    ContactFld_Build_FullAddr(set);
    set->LRBf_Save_If_Changed();
  }
  Disp_Obj(set);
}

// ---- the full address field ------------------------------------------------------------------

void cFullAddrFld::Obj_Init() {
  cTextFld::Obj_Init();
  mVersion = FullAddrFld_Version;
  for (uint8_t &b : mInclFlds) b = 0;
  for (uint16_t id = Contact_Title; id <= Contact_Country; ++id) FullAddrFld_Set_Included(id, true);
}

void cFullAddrFld::FullAddrFld_Set_Included(uint16_t aFldID, bool aOn) {
  if (aFldID > FullAddrFld_Max_FldID) return;
  uint8_t bit = static_cast<uint8_t>(0x80 >> (aFldID % 8));
  if (aOn) mInclFlds[aFldID / 8] |= bit;
  else mInclFlds[aFldID / 8] &= static_cast<uint8_t>(~bit);
}

bool cFullAddrFld::FullAddrFld_Is_Included(uint16_t aFldID) const {
  return aFldID <= FullAddrFld_Max_FldID && (mInclFlds[aFldID / 8] & (0x80 >> (aFldID % 8))) != 0;
}

ErrCd cFullAddrFld::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cTextFld::Obj_PutFlds_RWBf(aBuf);
  mVersion = FullAddrFld_Version;
  if (!err) err = aBuf->RWBf_Put_UShort(mVersion);
  for (int i = 0; i < FullAddrFld_Mask_Bytes && !err; ++i) err = aBuf->RWBf_Put_UChar(mInclFlds[i]);
  return Fld_Keep(err);
}

// A version-1 field holds 4 bytes; the rest keeps what it had.
ErrCd cFullAddrFld::VarFld_Get_Rest(cRWBf *aBuf) {
  ErrCd err = cTextFld::VarFld_Get_Rest(aBuf);
  if (!err) err = aBuf->RWBf_Get_UShort(&mVersion);
  int n = mVersion < 2 ? 4 : FullAddrFld_Mask_Bytes;
  for (int i = 0; i < n && !err; ++i) err = aBuf->RWBf_Get_UChar(&mInclFlds[i]);
  return err;
}
