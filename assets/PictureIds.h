#pragma once
// Resource IDs of setup.exe's icon and pictures. Usable from .rc files and
// C++ alike. Every picture is a PNG resource of type RCDATA; an image list is
// one PNG strip holding its pictures side by side, left to right by index.

#define IDI_APP 1

// Every picture is also drawn at twice its size, under its ID + this; the
// program reduces that drawing on screens above 100 % (the window layer's
// kDoubleSizePictureOffset).
#define IDP_DOUBLE_SIZE 1000

// Install window: page backgrounds (794 x 622)
#define IDP_INSTALL_WELCOME 101
#define IDP_INSTALL_SELECT 102
#define IDP_INSTALL_FINISH 103
// Install window image lists
#define IDP_INSTALL_IMAGELIST1 111  // InstallEBookBTN, 2 x 256x256 (安裝)
#define IDP_INSTALL_IMAGELIST2 112  // ExecuteEBookBTN, 2 x 256x256 (開啟電子書)
#define IDP_INSTALL_IMAGELIST3 113  // selPathReturnBTN, 3 x 178x55 (上一步)
#define IDP_INSTALL_IMAGELIST4 114  // selPathNextBTN, 3 x 178x55 (下一步)
#define IDP_INSTALL_IMAGELIST5 115  // finishBTN, 3 x 178x55 (完成)
#define IDP_INSTALL_IMAGELIST6 116  // InstallFontBTN, 3 x 172x55 (安裝字型)
#define IDP_INSTALL_IMAGELIST7 117  // QuitBTN, 3 x 172x55 (離開)

// Uninstall window: page backgrounds (794 x 622)
#define IDP_UNINSTALL_FIRST 201
#define IDP_UNINSTALL_SECOND 202
// Uninstall window image lists, 3 x 172x55 each, in reds
#define IDP_UNINSTALL_IMAGELIST2 212  // btnRemove (waste bin, 移除)
#define IDP_UNINSTALL_IMAGELIST3 213  // btnCancel (cross, 取消)
#define IDP_UNINSTALL_IMAGELIST5 215  // finishBTN (tick, 完成)
