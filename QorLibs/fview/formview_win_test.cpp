// The form view without a window: hiding it commits the form's record when
// CommitOnHide is set, and a record that cannot be saved is alerted; with
// CommitOnHide clear nothing is committed.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "form_testkit.h"
#include "formview.h"
#include "lrbf.h"
#include "msgbox.h"

namespace {

// A record buffer whose saving is refused, or allowed.
class cGateLRBf : public cLRBf {
 public:
  bool mAllow = false;
  bool LRBf_Can_Save() override { return mAllow; }
};

std::vector<std::string> gAlerts;
int Note_Box(const UniChar *aText, const UniChar *, uint32_t) {
  std::string t;
  for (const UniChar *p = aText; p && *p; ++p) t += *p < 128 ? char(*p) : '?';
  gAlerts.push_back(t);
  return IDOK;
}

struct HideFix {
  DBDocState mState;
  cDB *db = Sample_DB();
  cFormMgr *mgr = FormMgr_New(new cFormMgr, db, kProjects);
  cQorForm *f = nullptr;
  cGateLRBf *buf = nullptr;
  cFormView *view = nullptr;
  HideFix() {
    f = mgr->FormMgr_Get_Form(mgr->FormMgr_New_Untitled());
    auto *d = static_cast<DBTextCtrl *>(f->QorForm_New_Ctrl(Ctrl_DBText));
    d->FileID = kProjects;
    d->FldID = kName;
    f->QorForm_Add_Ctrl(d, 0);
    buf = static_cast<cGateLRBf *>(LRBf_Setup(new cGateLRBf, db, kProjects));
    f->mLRBf = buf;
    f->QorForm_Set_CurRec(1, false);
    cStr v("Harbour wall");
    EXPECT_TRUE(d->Ctrl_Set_Value_Text(&v));
    EXPECT_TRUE(buf->LRBf_Is_Changed());
    view = FormView_New(new cFormView, f, Rect{0, 0, 0, 0}, 1);
    gAlerts.clear();
    Msg_Install_Box(Note_Box);
  }
  ~HideFix() {
    Msg_Install_Box(nullptr);
    Disp_Obj(view);
    Disp_Obj(mgr);
    Disp_Obj(db);
  }
};

TEST(FormViewHide, ARecordThatCannotBeSavedIsAlertedNotDropped) {
  HideFix x;
  x.view->Util_Will_Hide();
  ASSERT_EQ(gAlerts.size(), 1u) << "the failed commit is told";
  EXPECT_NE(gAlerts[0].find("Unable to save"), std::string::npos) << gAlerts[0];
  EXPECT_TRUE(x.buf->LRBf_Is_Changed()) << "the changes are kept";
  // Once saving is possible, hiding again commits without an alert.
  x.buf->mAllow = true;
  x.view->Util_Will_Hide();
  EXPECT_EQ(gAlerts.size(), 1u);
  EXPECT_FALSE(x.buf->LRBf_Is_Changed());
}

TEST(FormViewHide, WithoutCommitOnHideNothingIsCommitted) {
  HideFix x;
  x.buf->mAllow = true;
  x.view->CommitOnHide = 0;
  x.view->Util_Will_Hide();
  EXPECT_TRUE(gAlerts.empty());
  EXPECT_TRUE(x.buf->LRBf_Is_Changed()) << "the entries stay pending for the caller to cancel";
}

TEST(FormViewHide, NoViewWithoutAForm) {
  EXPECT_EQ(FormView_New(new cFormView, nullptr, Rect{0, 0, 0, 0}, 1), nullptr);
}

}  // namespace
