#include "platform/headless.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

static std::vector<UI_CALL> gHeadlessCalls;
static UI_RESPONDER gHeadlessResponder;
static std::function<void(const std::string&)> gHeadlessFailureHook;

// With no hook installed an unanswered modal call ends the run: a scripted run
// must never wait for input nobody will give.
static void Default_Failure_Hook(const std::string& sWhat) {
    std::fprintf(stderr, "headless: unanswered modal call: %s\n", sWhat.c_str());
    std::abort();
}

static std::string Describe_Modal_Call(const UI_CALL& call) {
    if (call.sKind == "dialog") return "dialog " + std::to_string(call.nId) + " \"" + call.sCaption + "\"";
    return call.sCaption + ": " + call.sText;
}

void Headless_Set_Responder(UI_RESPONDER responder) { gHeadlessResponder = std::move(responder); }

void Headless_Set_Failure_Hook(std::function<void(const std::string&)> hook) {
    gHeadlessFailureHook = std::move(hook);
}

const std::vector<UI_CALL>& Headless_Calls() { return gHeadlessCalls; }

void Headless_Clear_Calls() { gHeadlessCalls.clear(); }

void Headless_Record(const UI_CALL& call) { gHeadlessCalls.push_back(call); }

int Headless_Modal(const UI_CALL& call, int nFallback) {
    gHeadlessCalls.push_back(call);
    if (gHeadlessResponder) {
        std::optional<int> answer = gHeadlessResponder(call);
        if (answer.has_value()) return *answer;
    }
    std::string sWhat = Describe_Modal_Call(call);
    if (gHeadlessFailureHook) {
        gHeadlessFailureHook(sWhat);
    } else {
        Default_Failure_Hook(sWhat);
    }
    return nFallback;
}
