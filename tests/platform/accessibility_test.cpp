// The desktop's screen-reader answer, asked over a session bus of the test's
// own: a private bus daemon, and a stand-in service on a thread that answers
// as the accessibility bus or the settings portal does.
#include "platform/accessibility.h"

#include <dbus/dbus.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// A bus daemon of the test's own, ended with the test.
class PrivateBus {
public:
    PrivateBus() {
        int aPipe[2];
        if (access("/usr/bin/dbus-daemon", X_OK) != 0 || pipe(aPipe) != 0) return;
        nPid = fork();
        if (nPid == 0) {
            dup2(aPipe[1], STDOUT_FILENO);
            // Its notes about the test machine's limits are of no interest.
            int nNull = open("/dev/null", O_WRONLY);
            if (nNull >= 0) dup2(nNull, STDERR_FILENO);
            close(aPipe[0]);
            execl("/usr/bin/dbus-daemon", "dbus-daemon", "--session", "--nofork", "--print-address=1",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(aPipe[1]);
        char c;
        while (read(aPipe[0], &c, 1) == 1 && c != '\n') sAddress += c;
        close(aPipe[0]);
    }
    ~PrivateBus() {
        if (nPid > 0) {
            kill(nPid, SIGTERM);
            waitpid(nPid, nullptr, 0);
        }
    }
    std::string sAddress;

private:
    pid_t nPid = -1;
};

// One service on the bus: it owns a name and answers every method call
// with the boolean, wrapped in nVariants variants.
struct STAND_IN {
    const char* szName;
    int nVariants;
    bool bAnswer;
};

void Serve(const std::string& sAddress, STAND_IN service, std::atomic<bool>& bReady, std::atomic<bool>& bStop) {
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* pBus = dbus_connection_open_private(sAddress.c_str(), &error);
    if (pBus == nullptr || !dbus_bus_register(pBus, &error)) {
        dbus_error_free(&error);
        bReady = true;
        return;
    }
    // The stand-in of the case before may still be leaving the name.
    for (int nTry = 0; nTry < 100; ++nTry) {
        if (dbus_bus_request_name(pBus, service.szName, DBUS_NAME_FLAG_DO_NOT_QUEUE, &error) ==
            DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER)
            break;
        dbus_error_free(&error);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    bReady = true;
    while (!bStop && dbus_connection_read_write(pBus, 50)) {
        while (DBusMessage* pCall = dbus_connection_pop_message(pBus)) {
            if (dbus_message_get_type(pCall) == DBUS_MESSAGE_TYPE_METHOD_CALL) {
                DBusMessage* pReply = dbus_message_new_method_return(pCall);
                DBusMessageIter iter;
                dbus_message_iter_init_append(pReply, &iter);
                DBusMessageIter aLevels[3];
                DBusMessageIter* pAt = &iter;
                for (int i = 0; i < service.nVariants; ++i) {
                    const char* szInner = i + 1 < service.nVariants ? "v" : "b";
                    dbus_message_iter_open_container(pAt, DBUS_TYPE_VARIANT, szInner, &aLevels[i]);
                    pAt = &aLevels[i];
                }
                dbus_bool_t bValue = service.bAnswer;
                dbus_message_iter_append_basic(pAt, DBUS_TYPE_BOOLEAN, &bValue);
                for (int i = service.nVariants - 1; i >= 0; --i)
                    dbus_message_iter_close_container(i == 0 ? &iter : &aLevels[i - 1], &aLevels[i]);
                dbus_connection_send(pBus, pReply, nullptr);
                dbus_message_unref(pReply);
            }
            dbus_message_unref(pCall);
        }
    }
    dbus_connection_close(pBus);
    dbus_connection_unref(pBus);
}

}  // namespace

TEST(DesktopScreenReader, TheAccessibilityBusAnswersFirstThenTheSettingsPortal) {
    PrivateBus bus;
    if (bus.sAddress.empty()) GTEST_SKIP() << "no dbus-daemon to run a bus of the test's own";
    const char* szOld = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    std::string sOld = szOld ? szOld : "";
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.sAddress.c_str(), 1);
    struct CASE {
        const char* szWhat;
        std::vector<STAND_IN> aServices;
        bool bActive;
    } aCases[] = {
        {"no service", {}, false},
        {"accessibility bus: reader on", {{"org.a11y.Bus", 1, true}}, true},
        {"accessibility bus: reader off, the portal is not asked",
         {{"org.a11y.Bus", 1, false}, {"org.freedesktop.portal.Desktop", 2, true}},
         false},
        {"portal alone: reader on", {{"org.freedesktop.portal.Desktop", 2, true}}, true},
        {"portal alone: reader off", {{"org.freedesktop.portal.Desktop", 2, false}}, false},
    };
    for (const CASE& c : aCases) {
        SCOPED_TRACE(c.szWhat);
        std::atomic<bool> bStop = false;
        std::vector<std::thread> aThreads;
        std::vector<std::unique_ptr<std::atomic<bool>>> aReady;
        for (const STAND_IN& service : c.aServices) {
            aReady.push_back(std::make_unique<std::atomic<bool>>(false));
            aThreads.emplace_back(Serve, bus.sAddress, service, std::ref(*aReady.back()), std::ref(bStop));
        }
        for (auto& pReady : aReady)
            while (!*pReady) std::this_thread::yield();
        EXPECT_EQ(Ask_Desktop_Screen_Reader(), c.bActive);
        bStop = true;
        for (std::thread& t : aThreads) t.join();
    }
    if (szOld) {
        setenv("DBUS_SESSION_BUS_ADDRESS", sOld.c_str(), 1);
    } else {
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
}
