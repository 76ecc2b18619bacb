#include "platform/draw_record.h"

static std::vector<DRAW_CALL> gaDrawCalls;
static bool gbDrawRecording = false;

void Start_Draw_Recording() {
    gaDrawCalls.clear();
    gbDrawRecording = true;
}

void Stop_Draw_Recording() { gbDrawRecording = false; }

bool Is_Draw_Recording() { return gbDrawRecording; }

const std::vector<DRAW_CALL>& Recorded_Draw_Calls() { return gaDrawCalls; }

void Record_Draw_Call(const DRAW_CALL& call) {
    if (gbDrawRecording) gaDrawCalls.push_back(call);
}
