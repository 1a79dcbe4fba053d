// The frame menu bar's command numbers and its accelerator table's ID: one
// name per item of the menus in resources/menus.rc, which includes this
// header and takes its numbers from it. The framework handles a few of
// them itself (Undo, the panels' Copy, Show Toolbar, the accelerators);
// the application the rest.
//
// Contract: the numbers are stored nowhere and mean the same thing in every
// window; a menu, an enabling pass, an accelerator and a test all use these
// names. The header holds nothing but #defines, so the resource compiler
// reads it too.
#pragma once

#define MenuID_Frame_Keys 500   // the accelerator table

// File
#define MenuCmd_File_New 500
#define MenuCmd_File_Open 501
#define MenuCmd_File_OpenTemplate 502
#define MenuCmd_File_Close 503
#define MenuCmd_File_Save 504
#define MenuCmd_File_SaveAs 505
#define MenuCmd_File_SetPassword 506
#define MenuCmd_File_DefineFields 507
#define MenuCmd_File_FieldSetup 508
#define MenuCmd_File_Import 509
#define MenuCmd_File_PageOptions 510
#define MenuCmd_File_PageSetup 511
#define MenuCmd_File_Preview 512
#define MenuCmd_File_Print 513
#define MenuCmd_File_Exit 514
// File > Export
#define MenuCmd_Export_Text 769
#define MenuCmd_Export_HTML 770
#define MenuCmd_Export_Picture 771

// Edit
#define MenuCmd_Edit_Undo 515
#define MenuCmd_Edit_Cut 516
#define MenuCmd_Edit_Copy 517
#define MenuCmd_Edit_Paste 518
#define MenuCmd_Edit_Clear 519
#define MenuCmd_Edit_Delete 520
#define MenuCmd_Edit_Insert 521
#define MenuCmd_Edit_PasteDate 522
#define MenuCmd_Edit_PasteTime 523
#define MenuCmd_Edit_Presets 524   // the calculated values' item, named as the field asks
#define MenuCmd_Edit_FindReplace 525
#define MenuCmd_Edit_FindAgain 526
#define MenuCmd_Edit_Replace 527
#define MenuCmd_Edit_ReplaceFind 528

// Report
#define MenuCmd_Report_New 529
#define MenuCmd_Report_Setup 530
#define MenuCmd_Report_Duplicate 531
#define MenuCmd_Report_Delete 532
#define MenuCmd_Report_TextAttr 533
#define MenuCmd_Report_HdrFtr 534
#define MenuCmd_Report_Organize 535

// Form
#define MenuCmd_Form_New 640
#define MenuCmd_Form_Setup 641
#define MenuCmd_Form_Duplicate 642
#define MenuCmd_Form_Delete 643
#define MenuCmd_Form_Organize 644

// Record
#define MenuCmd_Record_New 746
#define MenuCmd_Record_Edit 747
#define MenuCmd_Record_Duplicate 748
#define MenuCmd_Record_Delete 749
#define MenuCmd_Record_Next 750
#define MenuCmd_Record_Previous 751

// Tools
#define MenuCmd_Tools_Spelling 752
#define MenuCmd_Tools_Generator 753
#define MenuCmd_Tools_Waiting 754
#define MenuCmd_Tools_FileDate 755
#define MenuCmd_Tools_Calendar 756
#define MenuCmd_Tools_OrgPalettes 757
#define MenuCmd_Tools_Options 758
// Tools > Data
#define MenuCmd_Data_HideSel 772
#define MenuCmd_Data_HideUnsel 773
#define MenuCmd_Data_FilterSel 774
#define MenuCmd_Data_FilterExcl 775
#define MenuCmd_Data_SortUp 776
#define MenuCmd_Data_SortDown 777
// Tools > Toolbar
#define MenuCmd_Toolbar_Show 767
#define MenuCmd_Toolbar_Customize 768

// Window
#define MenuCmd_Window_Cascade 759
#define MenuCmd_Window_TileHorz 760
#define MenuCmd_Window_TileVert 761

// Help
#define MenuCmd_Help_Contents 762
#define MenuCmd_Help_Keys 763
#define MenuCmd_Help_ToolTips 764
#define MenuCmd_Help_Bubbles 765
#define MenuCmd_Help_About 766
// Help > Tutorials
#define MenuCmd_Tutorial_Tutorial 778
#define MenuCmd_Tutorial_Practice 779
#define MenuCmd_Tutorial_Examples 780
// Help > the maker on the web
#define MenuCmd_Web_Home 781
#define MenuCmd_Web_FAQ 782
#define MenuCmd_Web_Support 783
#define MenuCmd_Web_Feedback 784
#define MenuCmd_Web_Store 785
