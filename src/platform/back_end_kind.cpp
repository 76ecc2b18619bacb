/*
 * Keeps the chosen back end in one file-wide value, headless until set.
 */
#include "platform/back_end_kind.h"

static BACK_END_KIND gBackEndKind = BACK_END_KIND::HEADLESS;

void Set_Back_End_Kind(BACK_END_KIND kind) { gBackEndKind = kind; }

BACK_END_KIND Get_Back_End_Kind() { return gBackEndKind; }
