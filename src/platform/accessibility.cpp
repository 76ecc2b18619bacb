#include "platform/accessibility.h"

static bool gbScreenReaderActive = false;

bool Is_Screen_Reader_Active() { return gbScreenReaderActive; }

void Set_Screen_Reader_Active(bool bActive) { gbScreenReaderActive = bActive; }
