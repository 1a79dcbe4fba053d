// The panel layer's test module (pnl_test.uid, pnl_test.strl): the
// numbers of its dialogs, panels and string lists, which the test programs
// ask for. pnl_test.strl includes this header, so the lists take these
// numbers.
//
// Contract: the header holds nothing but #defines, so the resource tool
// reads it too.
#pragma once

// The two-page dialog (its frame panel's captions kind 7, and the text
// styles of its edit texts), its first page (kind 7) and its second page
// (kind 7, the colours of its pop-up matrix kind 8).
#define PnlTest_ResID 9700
#define PnlTest_Page1_ResID 9701
#define PnlTest_Page2_ResID 9702
// The password dialog (kind 7).
#define PnlTest_Pass_ResID 9710
// The dialog with a date field (kind 7).
#define PnlTest_Date_ResID 9720
