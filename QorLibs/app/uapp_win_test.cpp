// The system facts the application object reads under Windows: names,
// processor, the display table, the offscreen check and special folders.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "appdata.h"
#include "fileinfo.h"
#include "rwbf.h"
#include "uapp.h"
#include "vlt.h"

TEST(UAppSystem, NamesDisplaysAndDrawing) {
  UniChar text[256];
  wApp->UApp_Get_UserName(text, 256);
  EXPECT_NE(text[0], 0);
  wApp->UApp_Get_ComputerName(text, 256);
  EXPECT_NE(text[0], 0);
  wApp->UApp_Get_ProcessorName(text, 256);
  std::u16string cpu(text);
  EXPECT_TRUE(cpu == u"i386" || cpu == u"i486" || cpu == u"iPentium" || cpu == u"Unknown Processor");

  UApp_Detect_OS();
  EXPECT_TRUE(wApp->UApp_Unicode()) << "NT kinds use the wide calls";
  wApp->UApp_Build_Displays();
  ASSERT_NE(wDisplayTbl, nullptr);
  EXPECT_EQ(wDisplayTbl->mNumLines, 1);
  EXPECT_TRUE(wOSFlags & OSBit_Displays);
  Rect r;
  wApp->UApp_Get_MainDisplayRect(&r);
  EXPECT_GT(r.right, r.left);
  EXPECT_GT(r.bottom, r.top);
  EXPECT_TRUE(wApp->UApp_Can_Draw_Offscreen());
  Display_Free_Tbl();

  cFileInfo *windows = AppData_Windows_Dir();
  ASSERT_NE(windows, nullptr);
  EXPECT_TRUE(FileInfo_Dir_Exists(windows, nullptr));
  Disp_Obj(windows);
  UniChar docs[260];
  FileInfo_Get_Documents_Dir(docs, 260);
  EXPECT_NE(docs[0], 0);
}
