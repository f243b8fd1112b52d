/*
 * Fixes the numeric control IDs of both wizard windows: the install window's are in the 1000s and
 * the uninstall window's in the 2000s, so the two sets never overlap.
 */
#pragma once
// Stable control IDs of both wizard windows. Screen readers, tests and the
// automation driver find controls by these; never renumber one.

// Install window (TForm1)
constexpr int IDC_MAINPC = 1000;
// Pages take 1001 to 1003, then each page's controls get a block of ten: 1010s welcome, 1020s path
// selection, 1030s finish.
constexpr int IDC_WELCOMTS = 1001;
constexpr int IDC_SELECTTS = 1002;
constexpr int IDC_FINISHTS = 1003;
constexpr int IDC_WELCOMEBKPNL = 1010;
constexpr int IDC_WELCOMBK = 1011;
constexpr int IDC_MERRLABEL = 1012;
constexpr int IDC_VERSIONCXLBL = 1013;
constexpr int IDC_EXECUTEEBOOKBTN = 1014;
constexpr int IDC_INSTALLEBOOKBTN = 1015;
constexpr int IDC_INSTALLFONTBTN = 1016;
constexpr int IDC_QUITBTN = 1017;
constexpr int IDC_SELPATHPNL = 1020;
constexpr int IDC_SELPATHIMG = 1021;
constexpr int IDC_CDPATHCMB = 1022;
constexpr int IDC_INSTALLPATHEDT = 1023;
constexpr int IDC_LBLDISKSPACE = 1024;
constexpr int IDC_SELPATHNEXTBTN = 1025;
constexpr int IDC_SELPATHRETURNBTN = 1026;
constexpr int IDC_FINISHEDPNL = 1030;
constexpr int IDC_INSTALLFINISHIMG = 1031;
constexpr int IDC_CREATEEBOOKSORTCUTCB = 1032;
constexpr int IDC_RUNEBOOKDESKCB = 1033;
constexpr int IDC_RUNINSTALLCB = 1034;
constexpr int IDC_FINISHBTN = 1035;

// Uninstall window (TForm2)
constexpr int IDC_PAGECONTROL1 = 2000;
// The uninstall window uses the same layout: 2001 and 2002 for its pages, the 2010s for the first
// page, the 2020s for the finish page.
constexpr int IDC_FIRSTTS = 2001;
constexpr int IDC_SECONDTS = 2002;
constexpr int IDC_BKCXIMG = 2010;
constexpr int IDC_TITLECXLBL = 2011;
constexpr int IDC_MSGCXLBL = 2012;
constexpr int IDC_BTNREMOVE = 2013;
constexpr int IDC_BTNCANCEL = 2014;
// The UNINSTALL_ prefix keeps these apart from the install window's IDC_VERSIONCXLBL and
// IDC_FINISHBTN.
constexpr int IDC_UNINSTALL_VERSIONCXLBL = 2015;
constexpr int IDC_CXIMAGE1 = 2020;
constexpr int IDC_TITLE2CXLBL = 2021;
constexpr int IDC_MSG4CXLBL = 2022;
constexpr int IDC_UNINSTALL_FINISHBTN = 2023;
