// The desktop's screen-reader answer, asked over a session bus of the test's
// own: a private bus daemon, and a stand-in service on a thread that answers
// as the accessibility bus or the settings portal does.
#include "platform/accessibility.h"
#include "platform/back_end.h"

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
#include <optional>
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
// with the boolean, wrapped in nVariants variants. When told to, it sends
// its change signal once (none, the accessibility bus's property change or
// the portal's setting change) with bSignalled.
enum STAND_IN_SIGNAL { SIGNAL_NONE, SIGNAL_PROPERTIES, SIGNAL_SETTING };
struct STAND_IN {
    const char* szName;
    int nVariants;
    bool bAnswer;
    STAND_IN_SIGNAL nSignal = SIGNAL_NONE;
    bool bSignalled = false;
    // The signal goes to each other connection on the bus by name, not to
    // whoever subscribed to it.
    bool bAddressed = false;
};

// What the test tells the stand-ins and what they tell the test.
struct STAND_IN_LINK {
    std::atomic<bool> bStop = false;
    std::atomic<bool> bSignal = false;
    std::atomic<int> nCalls = 0;
};

void Append_Boolean_In_Variants(DBusMessageIter* pIter, int nVariants, bool bValue) {
    DBusMessageIter aLevels[3];
    DBusMessageIter* pAt = pIter;
    for (int i = 0; i < nVariants; ++i) {
        const char* szInner = i + 1 < nVariants ? "v" : "b";
        dbus_message_iter_open_container(pAt, DBUS_TYPE_VARIANT, szInner, &aLevels[i]);
        pAt = &aLevels[i];
    }
    dbus_bool_t b = bValue;
    dbus_message_iter_append_basic(pAt, DBUS_TYPE_BOOLEAN, &b);
    for (int i = nVariants - 1; i >= 0; --i)
        dbus_message_iter_close_container(i == 0 ? pIter : &aLevels[i - 1], &aLevels[i]);
}

// The accessibility bus tells of a change of its status properties (the
// screen reader's after another one); the portal of a changed setting.
DBusMessage* Change_Signal(const STAND_IN& service) {
    DBusMessage* pSignal = nullptr;
    DBusMessageIter iter;
    if (service.nSignal == SIGNAL_PROPERTIES) {
        pSignal = dbus_message_new_signal("/org/a11y/bus", "org.freedesktop.DBus.Properties", "PropertiesChanged");
        dbus_message_iter_init_append(pSignal, &iter);
        const char* szInterface = "org.a11y.Status";
        dbus_message_iter_append_basic(&iter, DBUS_TYPE_STRING, &szInterface);
        DBusMessageIter changed;
        dbus_message_iter_open_container(&iter, DBUS_TYPE_ARRAY, "{sv}", &changed);
        for (const char* szProperty : {"IsEnabled", "ScreenReaderEnabled"}) {
            DBusMessageIter entry;
            dbus_message_iter_open_container(&changed, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
            dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &szProperty);
            Append_Boolean_In_Variants(&entry, 1, service.bSignalled);
            dbus_message_iter_close_container(&changed, &entry);
        }
        dbus_message_iter_close_container(&iter, &changed);
        DBusMessageIter invalidated;
        dbus_message_iter_open_container(&iter, DBUS_TYPE_ARRAY, "s", &invalidated);
        dbus_message_iter_close_container(&iter, &invalidated);
    } else {
        pSignal = dbus_message_new_signal("/org/freedesktop/portal/desktop", "org.freedesktop.portal.Settings",
                                          "SettingChanged");
        dbus_message_iter_init_append(pSignal, &iter);
        const char* szNamespace = "org.gnome.desktop.a11y.applications";
        const char* szKey = "screen-reader-enabled";
        dbus_message_iter_append_basic(&iter, DBUS_TYPE_STRING, &szNamespace);
        dbus_message_iter_append_basic(&iter, DBUS_TYPE_STRING, &szKey);
        Append_Boolean_In_Variants(&iter, 1, service.bSignalled);
    }
    return pSignal;
}

// The unique names of the bus's other connections, the bus's own aside.
std::vector<std::string> Other_Connections(DBusConnection* pBus) {
    std::vector<std::string> asNames;
    DBusMessage* pCall = dbus_message_new_method_call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                      "org.freedesktop.DBus", "ListNames");
    DBusMessage* pReply = dbus_connection_send_with_reply_and_block(pBus, pCall, 1000, nullptr);
    dbus_message_unref(pCall);
    if (pReply == nullptr) return asNames;
    DBusMessageIter iter;
    DBusMessageIter names;
    if (dbus_message_iter_init(pReply, &iter) && dbus_message_iter_get_arg_type(&iter) == DBUS_TYPE_ARRAY) {
        dbus_message_iter_recurse(&iter, &names);
        for (; dbus_message_iter_get_arg_type(&names) == DBUS_TYPE_STRING; dbus_message_iter_next(&names)) {
            const char* szName = nullptr;
            dbus_message_iter_get_basic(&names, &szName);
            if (szName[0] == ':' && std::strcmp(szName, dbus_bus_get_unique_name(pBus)) != 0) asNames.push_back(szName);
        }
    }
    dbus_message_unref(pReply);
    return asNames;
}

void Serve(const std::string& sAddress, STAND_IN service, std::atomic<bool>& bReady, STAND_IN_LINK& link) {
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
    bool bSignalSent = false;
    while (!link.bStop && dbus_connection_read_write(pBus, 20)) {
        while (DBusMessage* pCall = dbus_connection_pop_message(pBus)) {
            if (dbus_message_get_type(pCall) == DBUS_MESSAGE_TYPE_METHOD_CALL) {
                ++link.nCalls;
                DBusMessage* pReply = dbus_message_new_method_return(pCall);
                DBusMessageIter iter;
                dbus_message_iter_init_append(pReply, &iter);
                Append_Boolean_In_Variants(&iter, service.nVariants, service.bAnswer);
                dbus_connection_send(pBus, pReply, nullptr);
                dbus_message_unref(pReply);
            }
            dbus_message_unref(pCall);
        }
        if (link.bSignal && !bSignalSent && service.nSignal != SIGNAL_NONE) {
            for (const std::string& sTo : service.bAddressed ? Other_Connections(pBus) : std::vector<std::string>{""}) {
                DBusMessage* pSignal = Change_Signal(service);
                if (!sTo.empty()) dbus_message_set_destination(pSignal, sTo.c_str());
                dbus_connection_send(pBus, pSignal, nullptr);
                dbus_message_unref(pSignal);
            }
            dbus_connection_flush(pBus);
            bSignalSent = true;
        }
    }
    dbus_connection_close(pBus);
    dbus_connection_unref(pBus);
}

// The stand-ins of one case, each on a thread of its own, ended with the case.
class StandIns {
public:
    StandIns(const std::string& sAddress, const std::vector<STAND_IN>& aServices) {
        for (const STAND_IN& service : aServices) {
            aReady.push_back(std::make_unique<std::atomic<bool>>(false));
            aThreads.emplace_back(Serve, sAddress, service, std::ref(*aReady.back()), std::ref(link));
        }
        for (auto& pReady : aReady)
            while (!*pReady) std::this_thread::yield();
    }
    ~StandIns() {
        link.bStop = true;
        for (std::thread& t : aThreads) t.join();
    }
    STAND_IN_LINK link;

private:
    std::vector<std::unique_ptr<std::atomic<bool>>> aReady;
    std::vector<std::thread> aThreads;
};

// Points the session bus at the test's own for the scope.
class SessionBusFor {
public:
    explicit SessionBusFor(const std::string& sAddress) {
        const char* szOld = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        bHadOld = szOld != nullptr;
        sOld = szOld ? szOld : "";
        setenv("DBUS_SESSION_BUS_ADDRESS", sAddress.c_str(), 1);
    }
    ~SessionBusFor() {
        if (bHadOld) {
            setenv("DBUS_SESSION_BUS_ADDRESS", sOld.c_str(), 1);
        } else {
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
        }
    }

private:
    bool bHadOld = false;
    std::string sOld;
};

// Takes the desktop's news until some comes or the time is up.
std::optional<bool> News_Within(std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    do {
        bool bActive = false;
        if (Take_Desktop_Screen_Reader_News(&bActive)) return bActive;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < end);
    return std::nullopt;
}

}  // namespace

TEST(DesktopScreenReader, TheAccessibilityBusAnswersFirstThenTheSettingsPortal) {
    PrivateBus bus;
    if (bus.sAddress.empty()) GTEST_SKIP() << "no dbus-daemon to run a bus of the test's own";
    SessionBusFor session(bus.sAddress);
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
        StandIns standIns(bus.sAddress, c.aServices);
        EXPECT_EQ(Ask_Desktop_Screen_Reader(), c.bActive);
    }
}

// Listening asks as start-up does, then hears of a change from the service
// that answered: the accessibility bus's status change, or the portal's
// setting change where no accessibility bus runs. Taking the news never
// waits: with nothing sent there is none.
TEST(DesktopScreenReader, ListeningHearsTheChangesOfTheServiceThatAnswered) {
    PrivateBus bus;
    if (bus.sAddress.empty()) GTEST_SKIP() << "no dbus-daemon to run a bus of the test's own";
    SessionBusFor session(bus.sAddress);
    struct CASE {
        const char* szWhat;
        std::vector<STAND_IN> aServices;
        bool bAnswer;
        std::optional<bool> news;
    } aCases[] = {
        {"accessibility bus: reader started", {{"org.a11y.Bus", 1, false, SIGNAL_PROPERTIES, true}}, false, true},
        {"accessibility bus: reader stopped", {{"org.a11y.Bus", 1, true, SIGNAL_PROPERTIES, false}}, true, false},
        {"portal alone: reader started",
         {{"org.freedesktop.portal.Desktop", 2, false, SIGNAL_SETTING, true}},
         false,
         true},
        {"the accessibility bus answered: the portal's change is not its news",
         {{"org.a11y.Bus", 1, false}, {"org.freedesktop.portal.Desktop", 2, false, SIGNAL_SETTING, true}},
         false,
         std::nullopt},
        {"a change addressed to the game by another program is no news",
         {{"org.a11y.Bus", 1, false}, {"org.example.Other", 1, false, SIGNAL_PROPERTIES, true, true}},
         false,
         std::nullopt},
    };
    for (const CASE& c : aCases) {
        SCOPED_TRACE(c.szWhat);
        StandIns standIns(bus.sAddress, c.aServices);
        EXPECT_EQ(Listen_To_Desktop_Screen_Reader(), c.bAnswer);
        bool bActive = false;
        EXPECT_FALSE(Take_Desktop_Screen_Reader_News(&bActive));
        standIns.link.bSignal = true;
        EXPECT_EQ(News_Within(std::chrono::milliseconds(c.news ? 5000 : 300)), c.news);
        Stop_Listening_To_Desktop_Screen_Reader();
    }
}

// The headless back end never asks the desktop, at start-up or after: a
// running reader and its news reach no test.
TEST(DesktopScreenReader, TheHeadlessBackEndNeverAsksTheBus) {
    PrivateBus bus;
    if (bus.sAddress.empty()) GTEST_SKIP() << "no dbus-daemon to run a bus of the test's own";
    SessionBusFor session(bus.sAddress);
    ASSERT_TRUE(Back_End_Is_Headless());
    StandIns standIns(bus.sAddress, {{"org.a11y.Bus", 1, true, SIGNAL_PROPERTIES, true}});
    Set_Screen_Reader_Active(false);
    Learn_Screen_Reader_Setting();
    standIns.link.bSignal = true;
    for (int i = 0; i < 20; ++i) {
        Follow_Screen_Reader_Setting();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(Is_Screen_Reader_Active());
    EXPECT_EQ(standIns.link.nCalls, 0);
}
