// Message numbers, notification codes, window and control styles and virtual
// keys of the window layer. The values are this program's own.
#pragma once

// Window messages.
constexpr unsigned WM_NULL = 0x0000;
constexpr unsigned WM_CREATE = 0x0001;
constexpr unsigned WM_DESTROY = 0x0002;
constexpr unsigned WM_MOVE = 0x0003;
constexpr unsigned WM_SIZE = 0x0005;
constexpr unsigned WM_ACTIVATE = 0x0006;
constexpr unsigned WM_SETFOCUS = 0x0007;
constexpr unsigned WM_KILLFOCUS = 0x0008;
constexpr unsigned WM_ENABLE = 0x000A;
constexpr unsigned WM_SETTEXT = 0x000C;  // lParam: const char*
constexpr unsigned WM_GETTEXT = 0x000D;  // lParam: std::string* that receives the text
constexpr unsigned WM_PAINT = 0x000F;
constexpr unsigned WM_CLOSE = 0x0010;
constexpr unsigned WM_QUIT = 0x0012;
constexpr unsigned WM_ERASEBKGND = 0x0014;  // wParam: the DC
constexpr unsigned WM_SHOWWINDOW = 0x0018;
constexpr unsigned WM_FONTCHANGE = 0x001D;
constexpr unsigned WM_SETFONT = 0x0030;
constexpr unsigned WM_NCDESTROY = 0x0082;
constexpr unsigned WM_GETDLGCODE = 0x0087;
constexpr unsigned WM_NCPAINT = 0x0085;
constexpr unsigned WM_NCLBUTTONDOWN = 0x00A1;  // wParam: hit code; lParam: screen x and y
constexpr unsigned WM_KEYDOWN = 0x0100;
constexpr unsigned WM_KEYUP = 0x0101;
constexpr unsigned WM_CHAR = 0x0102;
constexpr unsigned WM_SYSKEYDOWN = 0x0104;
constexpr unsigned WM_SYSKEYUP = 0x0105;
constexpr unsigned WM_SYSCHAR = 0x0106;
constexpr unsigned WM_INITDIALOG = 0x0110;
constexpr unsigned WM_COMMAND = 0x0111;  // wParam: id and code; lParam: the control
constexpr unsigned WM_SYSCOMMAND = 0x0112;
constexpr unsigned WM_HSCROLL = 0x0114;  // wParam: code and position; lParam: the control
constexpr unsigned WM_VSCROLL = 0x0115;
constexpr unsigned WM_INITMENUPOPUP = 0x0117;
constexpr unsigned WM_MOUSEMOVE = 0x0200;  // lParam: client x and y
constexpr unsigned WM_LBUTTONDOWN = 0x0201;
constexpr unsigned WM_LBUTTONUP = 0x0202;
constexpr unsigned WM_LBUTTONDBLCLK = 0x0203;
constexpr unsigned WM_RBUTTONDOWN = 0x0204;
constexpr unsigned WM_RBUTTONUP = 0x0205;
constexpr unsigned WM_MOUSEWHEEL = 0x020A;  // wParam: +1 up, -1 down (signed)
constexpr unsigned WM_USER = 0x0400;

// Dialog messages.
constexpr unsigned DM_GETDEFID = WM_USER + 0;
constexpr unsigned DM_SETDEFID = WM_USER + 1;

// Command codes of WM_SYSCOMMAND.
constexpr unsigned SC_CLOSE = 0xF060;
constexpr unsigned SC_KEYMENU = 0xF100;

// Hit codes of WM_NCLBUTTONDOWN.
constexpr int HTCLIENT = 1;
constexpr int HTCAPTION = 2;
constexpr int HTMENU = 5;
constexpr int HTCLOSE = 20;

// Sizes of WM_SIZE.
constexpr unsigned SIZE_RESTORED = 0;
constexpr unsigned SIZE_MINIMIZED = 1;
constexpr unsigned SIZE_MAXIMIZED = 2;

// Answers of WM_GETDLGCODE.
constexpr unsigned DLGC_WANTARROWS = 0x0001;
constexpr unsigned DLGC_WANTTAB = 0x0002;
constexpr unsigned DLGC_WANTALLKEYS = 0x0004;
constexpr unsigned DLGC_HASSETSEL = 0x0008;
constexpr unsigned DLGC_DEFPUSHBUTTON = 0x0010;
constexpr unsigned DLGC_UNDEFPUSHBUTTON = 0x0020;
constexpr unsigned DLGC_RADIOBUTTON = 0x0040;
constexpr unsigned DLGC_WANTCHARS = 0x0080;
constexpr unsigned DLGC_STATIC = 0x0100;
constexpr unsigned DLGC_BUTTON = 0x2000;

// Window styles.
constexpr unsigned WS_OVERLAPPED = 0x00000000;
constexpr unsigned WS_POPUP = 0x80000000;
constexpr unsigned WS_CHILD = 0x40000000;
constexpr unsigned WS_MINIMIZE = 0x20000000;
constexpr unsigned WS_VISIBLE = 0x10000000;
constexpr unsigned WS_DISABLED = 0x08000000;
constexpr unsigned WS_CAPTION = 0x00C00000;
constexpr unsigned WS_BORDER = 0x00800000;
constexpr unsigned WS_DLGFRAME = 0x00400000;
constexpr unsigned WS_VSCROLL = 0x00200000;
constexpr unsigned WS_HSCROLL = 0x00100000;
constexpr unsigned WS_SYSMENU = 0x00080000;  // the caption has a close box
constexpr unsigned WS_THICKFRAME = 0x00040000;
constexpr unsigned WS_GROUP = 0x00020000;
constexpr unsigned WS_TABSTOP = 0x00010000;
constexpr unsigned WS_MINIMIZEBOX = 0x00020000;
constexpr unsigned WS_MAXIMIZEBOX = 0x00010000;
constexpr unsigned WS_OVERLAPPEDWINDOW = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
constexpr unsigned WS_POPUPWINDOW = WS_POPUP | WS_BORDER | WS_SYSMENU;

// Class styles.
constexpr unsigned CS_VREDRAW = 0x0001;
constexpr unsigned CS_HREDRAW = 0x0002;
constexpr unsigned CS_DBLCLKS = 0x0008;

// Dialog styles.
constexpr unsigned DS_MODALFRAME = 0x0080;
constexpr unsigned DS_CENTER = 0x0800;

// Show commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_RESTORE = 9;

// Set_Window_Pos flags.
constexpr unsigned SWP_NOSIZE = 0x0001;
constexpr unsigned SWP_NOMOVE = 0x0002;
constexpr unsigned SWP_NOZORDER = 0x0004;
constexpr unsigned SWP_NOREDRAW = 0x0008;
constexpr unsigned SWP_SHOWWINDOW = 0x0040;
constexpr unsigned SWP_HIDEWINDOW = 0x0080;

// Get_Window relations.
constexpr int GW_OWNER = 4;
constexpr int GW_CHILD = 5;

// Peek_Message flags.
constexpr unsigned PM_NOREMOVE = 0x0000;
constexpr unsigned PM_REMOVE = 0x0001;

// Button styles, messages and notifications.
constexpr unsigned BS_PUSHBUTTON = 0x0000;
constexpr unsigned BS_DEFPUSHBUTTON = 0x0001;
constexpr unsigned BS_CHECKBOX = 0x0002;
constexpr unsigned BS_AUTOCHECKBOX = 0x0003;
constexpr unsigned BS_RADIOBUTTON = 0x0004;
constexpr unsigned BS_GROUPBOX = 0x0007;
constexpr unsigned BS_AUTORADIOBUTTON = 0x0009;
constexpr unsigned BS_TYPEMASK = 0x000F;
constexpr unsigned BS_NOTIFY = 0x4000;
constexpr unsigned BM_GETCHECK = 0x00F0;
constexpr unsigned BM_SETCHECK = 0x00F1;
constexpr unsigned BM_GETSTATE = 0x00F2;
constexpr unsigned BM_SETSTATE = 0x00F3;
constexpr unsigned BM_SETSTYLE = 0x00F4;
constexpr unsigned BM_CLICK = 0x00F5;
constexpr int BST_UNCHECKED = 0;
constexpr int BST_CHECKED = 1;
constexpr int BST_PUSHED = 4;
constexpr int BN_CLICKED = 0;
constexpr int BN_DOUBLECLICKED = 5;

// Static styles.
constexpr unsigned SS_LEFT = 0x0000;
constexpr unsigned SS_CENTER = 0x0001;
constexpr unsigned SS_RIGHT = 0x0002;
constexpr unsigned SS_ALIGNMASK = 0x0003;
constexpr unsigned SS_NOPREFIX = 0x0080;
constexpr unsigned SS_SUNKEN = 0x1000;

// Edit styles, messages and notifications.
constexpr unsigned ES_LEFT = 0x0000;
constexpr unsigned ES_MULTILINE = 0x0004;
constexpr unsigned ES_PASSWORD = 0x0020;
constexpr unsigned ES_AUTOVSCROLL = 0x0040;
constexpr unsigned ES_AUTOHSCROLL = 0x0080;
constexpr unsigned ES_READONLY = 0x0800;
constexpr unsigned ES_WANTRETURN = 0x1000;
constexpr unsigned ES_NUMBER = 0x2000;
constexpr unsigned EM_GETSEL = 0x00B0;     // answers MAKELPARAM(start, end)
constexpr unsigned EM_SETSEL = 0x00B1;     // wParam start, lParam end; -1 end selects to the end
constexpr unsigned EM_LIMITTEXT = 0x00C5;  // wParam: the most characters, 0 for the default
constexpr unsigned EM_SETREADONLY = 0x00CF;
constexpr unsigned EM_GETLIMITTEXT = 0x00D5;
constexpr int EN_SETFOCUS = 0x0100;
constexpr int EN_KILLFOCUS = 0x0200;
constexpr int EN_CHANGE = 0x0300;
constexpr int EN_MAXTEXT = 0x0501;

// List-box styles, messages, answers and notifications.
constexpr unsigned LBS_NOTIFY = 0x0001;
constexpr unsigned LBS_SORT = 0x0002;
constexpr unsigned LBS_USETABSTOPS = 0x0080;
constexpr unsigned LBS_NOINTEGRALHEIGHT = 0x0100;
constexpr unsigned LBS_STANDARD = LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER;
constexpr unsigned LB_ADDSTRING = 0x0180;     // lParam: const char*; answers the index
constexpr unsigned LB_INSERTSTRING = 0x0181;  // wParam: index (-1 the end)
constexpr unsigned LB_DELETESTRING = 0x0182;
constexpr unsigned LB_RESETCONTENT = 0x0184;
constexpr unsigned LB_SETCURSEL = 0x0186;  // wParam: index, -1 none
constexpr unsigned LB_GETCURSEL = 0x0188;
constexpr unsigned LB_GETTEXT = 0x0189;  // lParam: std::string*
constexpr unsigned LB_GETTEXTLEN = 0x018A;
constexpr unsigned LB_GETCOUNT = 0x018B;
constexpr unsigned LB_GETTOPINDEX = 0x018E;
constexpr unsigned LB_FINDSTRINGEXACT = 0x01A2;  // wParam: start after, lParam: const char*
constexpr unsigned LB_SETTABSTOPS = 0x0192;      // wParam: count, lParam: const int* in dialog units
constexpr unsigned LB_SETTOPINDEX = 0x0197;
constexpr unsigned LB_GETITEMDATA = 0x0199;
constexpr unsigned LB_SETITEMDATA = 0x019A;
constexpr unsigned LB_GETITEMHEIGHT = 0x01A1;
constexpr int LB_ERR = -1;
constexpr int LBN_SELCHANGE = 1;
constexpr int LBN_DBLCLK = 2;
constexpr int LBN_SETFOCUS = 4;
constexpr int LBN_KILLFOCUS = 5;

// Combo-box styles, messages, answers and notifications.
constexpr unsigned CBS_DROPDOWNLIST = 0x0003;
constexpr unsigned CBS_SORT = 0x0100;
constexpr unsigned CB_GETCURSEL = 0x0147;
constexpr unsigned CB_GETLBTEXT = 0x0148;  // lParam: std::string*
constexpr unsigned CB_GETLBTEXTLEN = 0x0149;
constexpr unsigned CB_ADDSTRING = 0x0143;
constexpr unsigned CB_DELETESTRING = 0x0144;
constexpr unsigned CB_GETCOUNT = 0x0146;
constexpr unsigned CB_INSERTSTRING = 0x014A;
constexpr unsigned CB_RESETCONTENT = 0x014B;
constexpr unsigned CB_SETCURSEL = 0x014E;
constexpr unsigned CB_SHOWDROPDOWN = 0x014F;
constexpr unsigned CB_GETITEMDATA = 0x0150;
constexpr unsigned CB_SETITEMDATA = 0x0151;
constexpr unsigned CB_GETDROPPEDSTATE = 0x0157;
constexpr unsigned CB_FINDSTRINGEXACT = 0x0158;
constexpr int CB_ERR = -1;
constexpr int CBN_SELCHANGE = 1;
constexpr int CBN_DBLCLK = 2;
constexpr int CBN_SETFOCUS = 3;
constexpr int CBN_KILLFOCUS = 4;
constexpr int CBN_DROPDOWN = 7;
constexpr int CBN_CLOSEUP = 8;
constexpr int CBN_SELENDOK = 9;

// Scroll codes of WM_HSCROLL and WM_VSCROLL.
constexpr int SB_LINEUP = 0;
constexpr int SB_LINEDOWN = 1;
constexpr int SB_PAGEUP = 2;
constexpr int SB_PAGEDOWN = 3;
constexpr int SB_THUMBPOSITION = 4;
constexpr int SB_THUMBTRACK = 5;
constexpr int SB_TOP = 6;
constexpr int SB_BOTTOM = 7;
constexpr int SB_ENDSCROLL = 8;

// Up-down control: styles and messages.
constexpr unsigned UDS_HORZ = 0x0040;
constexpr unsigned UDM_SETRANGE = WM_USER + 101;  // wParam: minimum, lParam: maximum
constexpr unsigned UDM_GETRANGE = WM_USER + 102;  // answers MAKELPARAM(minimum, maximum)
constexpr unsigned UDM_SETPOS = WM_USER + 103;    // lParam: position
constexpr unsigned UDM_GETPOS = WM_USER + 104;

// Track bar: styles, messages and scroll codes.
constexpr unsigned TBS_AUTOTICKS = 0x0001;
constexpr unsigned TBS_VERT = 0x0002;
constexpr unsigned TBM_GETPOS = WM_USER + 0;
constexpr unsigned TBM_GETRANGEMIN = WM_USER + 1;
constexpr unsigned TBM_GETRANGEMAX = WM_USER + 2;
constexpr unsigned TBM_SETPOS = WM_USER + 5;        // wParam: redraw, lParam: position
constexpr unsigned TBM_SETRANGE = WM_USER + 6;      // wParam: redraw, lParam: MAKELPARAM(min, max)
constexpr unsigned TBM_SETTICFREQ = WM_USER + 20;   // wParam: frequency
constexpr unsigned TBM_SETPAGESIZE = WM_USER + 21;  // lParam: page size
constexpr unsigned TBM_GETPAGESIZE = WM_USER + 22;
constexpr unsigned TBM_SETLINESIZE = WM_USER + 23;
constexpr int TB_LINEUP = 0;
constexpr int TB_LINEDOWN = 1;
constexpr int TB_PAGEUP = 2;
constexpr int TB_PAGEDOWN = 3;
constexpr int TB_THUMBPOSITION = 4;
constexpr int TB_THUMBTRACK = 5;
constexpr int TB_TOP = 6;
constexpr int TB_BOTTOM = 7;
constexpr int TB_ENDTRACK = 8;

// Progress bar messages.
constexpr unsigned PBM_SETRANGE = WM_USER + 201;  // lParam: MAKELPARAM(min, max)
constexpr unsigned PBM_SETPOS = WM_USER + 202;
constexpr unsigned PBM_DELTAPOS = WM_USER + 203;
constexpr unsigned PBM_SETSTEP = WM_USER + 204;
constexpr unsigned PBM_STEPIT = WM_USER + 205;
constexpr unsigned PBM_GETPOS = WM_USER + 208;

// Virtual keys.
constexpr int VK_BACK = 0x08;
constexpr int VK_TAB = 0x09;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
constexpr int VK_MENU = 0x12;  // Alt
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_SPACE = 0x20;
constexpr int VK_PRIOR = 0x21;
constexpr int VK_NEXT = 0x22;
constexpr int VK_END = 0x23;
constexpr int VK_HOME = 0x24;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_DELETE = 0x2E;
// Letters and digits are their upper-case characters 'A'-'Z', '0'-'9'.
constexpr int VK_F1 = 0x70;
constexpr int VK_F2 = 0x71;
constexpr int VK_F3 = 0x72;
constexpr int VK_F4 = 0x73;
constexpr int VK_F5 = 0x74;
constexpr int VK_F6 = 0x75;
constexpr int VK_F7 = 0x76;
constexpr int VK_F8 = 0x77;
constexpr int VK_F9 = 0x78;
constexpr int VK_F10 = 0x79;
constexpr int VK_F11 = 0x7A;
constexpr int VK_F12 = 0x7B;

// Standard control ids.
constexpr int IDHELP = 9;
