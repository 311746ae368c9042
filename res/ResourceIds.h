// SPDX-License-Identifier: MIT
#pragma once
// Identifiers of the program's resources, dialogs, controls and commands.

namespace kw {

// Dialog templates.
constexpr int IDD_ABOUTBOX = 100;
constexpr int IDD_KEYWR_DIALOG = 102;
constexpr int IDD_TESTPASSWORD = 131;
constexpr int IDD_GENERATOR = 133;

// Strings.
constexpr int IDS_ABOUTBOX = 101;
constexpr int IDS_SELECT_PASSWORD = 102;
constexpr int IDS_CORRECT_TEXT = 103;
constexpr int IDS_CORRECT_CAPTION = 104;
constexpr int IDS_INVALID_TEXT = 105;
constexpr int IDS_INVALID_CAPTION = 106;
constexpr int IDS_WARNING = 107;
// Saving stopped at a character that has no single byte.
constexpr int IDS_SAVE_NOT_LATIN1 = 140;
// The options could not be stored when the window closed.
constexpr int IDS_SETTINGS_NOT_STORED = 141;

// File errors, each text with %1 for the file's path.
constexpr int IDS_FILE_GENERIC = 61857;
constexpr int IDS_FILE_NOT_FOUND = 61858;
constexpr int IDS_FILE_BAD_PATH = 61859;
constexpr int IDS_FILE_TOO_MANY_OPEN = 61860;
constexpr int IDS_FILE_ACCESS_DENIED = 61861;
constexpr int IDS_FILE_INVALID_HANDLE = 61862;
constexpr int IDS_FILE_DIRECTORY_FULL = 61864;
constexpr int IDS_FILE_HARDWARE = 61866;
constexpr int IDS_FILE_SHARING = 61867;
constexpr int IDS_FILE_LOCKING = 61868;
constexpr int IDS_FILE_DISK_FULL = 61869;

// Icons, bitmaps, menus, accelerators, cursors, pictures.
constexpr int IDR_MAINFRAME = 128;  // icon 128 and accelerator table 128
constexpr int IDB_BANNER = 129;     // named by the banner static; not a resource of its own
constexpr int IDC_HAND_CURSOR = 130;
constexpr int IDR_LIST_MENU = 132;
constexpr int IDR_BANNER_GIF = 135;
constexpr int IDB_HINT_ARROW = 137;

// Controls of the main dialog.
constexpr int IDC_BANNER = 1001;
constexpr int IDC_UPPERCASE = 1002;
constexpr int IDC_LOWERCASE = 1003;
constexpr int IDC_NUMERALS = 1004;
constexpr int IDC_SPECIAL = 1005;
constexpr int IDC_LENGTH = 1006;
constexpr int IDC_LENGTH_SPIN = 1007;
constexpr int IDC_GENERATE = 1008;
constexpr int IDC_CLEAR = 1009;
constexpr int IDC_TEST = 1010;
constexpr int IDC_COPY = 1011;
constexpr int IDC_SAVE = 1012;
constexpr int IDC_CLOSE = 1013;
constexpr int IDC_PASSWORD_LIST = 1014;
constexpr int IDC_PRONONCE_SLIDER = 1015;
constexpr int IDC_DUBIOUS = 1016;
constexpr int IDC_OTHER = 1017;
constexpr int IDC_OTHER_SYMBOLS = 1018;
constexpr int IDC_PRONONCE = 1019;
constexpr int IDC_GENERAL_GROUP = 1020;
constexpr int IDC_ADVANCED_GROUP = 1021;
constexpr int IDC_ABOUT = 1022;
constexpr int IDC_LINK = 1026;
constexpr int IDC_QUANTITY = 1027;
constexpr int IDC_QUANTITY_SPIN = 1028;

// Controls of the test dialog (it shares the banner, 1001, and uses OK and Cancel, 1 and 2).
constexpr int IDC_NEW_PASSWORD = 1023;
constexpr int IDC_RETYPE_PASSWORD = 1024;
constexpr int IDC_SHOW_PASSWORD = 1025;

// Controls of the window for a site's rules (it uses Cancel, 2, as its Close button).
constexpr int IDC_GEN_SITE = 1030;
constexpr int IDC_GEN_RULES = 1031;
constexpr int IDC_GEN_LENGTH = 1032;
constexpr int IDC_GEN_LENGTH_SPIN = 1033;
constexpr int IDC_GEN_BITS = 1034;
constexpr int IDC_GEN_STRENGTH = 1035;
constexpr int IDC_GEN_QUANTITY = 1036;
constexpr int IDC_GEN_QUANTITY_SPIN = 1037;
constexpr int IDC_GEN_GENERATE = 1038;
constexpr int IDC_GEN_LIST = 1039;
constexpr int IDC_GEN_COPY = 1040;
constexpr int IDC_GEN_SAVE = 1041;
constexpr int IDC_GEN_CLEAR_SECONDS = 1042;
constexpr int IDC_GEN_STATUS = 1043;

// Commands.
constexpr unsigned IDM_ABOUTBOX = 0x0010;   // system menu item
constexpr unsigned IDM_GENERATOR = 0x0020;  // system menu item: the window for a site's rules
constexpr int ID_COPY_COMMAND = 32771;
constexpr int ID_TEST_COMMAND = 32772;
constexpr int ID_HELP = 57670;

}  // namespace kw
