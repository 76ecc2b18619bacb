// The screen-reader question goes over the desktop's session bus: first to
// the accessibility bus's status, then to the desktop settings portal.
// Services that are not running are not started for the question.
#include "platform/accessibility.h"

#include <dbus/dbus.h>

#include <sys/stat.h>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/back_end.h"

static bool gbScreenReaderActive = false;
static SCREEN_READER_QUERY gpScreenReaderQuery = nullptr;

bool Is_Screen_Reader_Active() { return gbScreenReaderActive; }

void Set_Screen_Reader_Active(bool bActive) { gbScreenReaderActive = bActive; }

void Set_Screen_Reader_Query(SCREEN_READER_QUERY pQuery) { gpScreenReaderQuery = pQuery; }

void Learn_Screen_Reader_Setting() {
    SCREEN_READER_QUERY pQuery = gpScreenReaderQuery;
    if (pQuery == nullptr && !Back_End_Is_Headless()) pQuery = &Ask_Desktop_Screen_Reader;
    gbScreenReaderActive = pQuery != nullptr && pQuery();
}

// A question the desktop does not answer within this time has no answer.
constexpr int DESKTOP_REPLY_MS = 500;

// The session bus's address: the one the session announces, else the
// usual socket of the user's runtime folder when it exists.
static std::optional<std::string> Session_Bus_Address() {
    if (const char* szAddress = std::getenv("DBUS_SESSION_BUS_ADDRESS"); szAddress != nullptr && *szAddress != 0)
        return std::string(szAddress);
    const char* szRuntime = std::getenv("XDG_RUNTIME_DIR");
    if (szRuntime == nullptr || *szRuntime == 0) return std::nullopt;
    std::string sSocket = std::string(szRuntime) + "/bus";
    struct stat st;
    if (stat(sSocket.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode)) return std::nullopt;
    return "unix:path=" + sSocket;
}

// A private connection of our own, closed after the question, so that
// nothing of the bus stays open in the game.
static DBusConnection* Open_Session_Bus() {
    std::optional<std::string> address = Session_Bus_Address();
    if (!address) return nullptr;
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* pBus = dbus_connection_open_private(address->c_str(), &error);
    if (pBus == nullptr) {
        dbus_error_free(&error);
        return nullptr;
    }
    dbus_connection_set_exit_on_disconnect(pBus, FALSE);
    if (!dbus_bus_register(pBus, &error)) {
        dbus_error_free(&error);
        dbus_connection_close(pBus);
        dbus_connection_unref(pBus);
        return nullptr;
    }
    return pBus;
}

static bool Is_Service_Running(DBusConnection* pBus, const char* szName) {
    DBusError error;
    dbus_error_init(&error);
    bool bRunning = dbus_bus_name_has_owner(pBus, szName, &error);
    dbus_error_free(&error);
    return bRunning;
}

// The boolean of a reply, inside as many variants as the reply wraps it in.
static std::optional<bool> Reply_Boolean(DBusMessage* pReply) {
    DBusMessageIter iter;
    if (!dbus_message_iter_init(pReply, &iter)) return std::nullopt;
    while (dbus_message_iter_get_arg_type(&iter) == DBUS_TYPE_VARIANT) {
        DBusMessageIter inner;
        dbus_message_iter_recurse(&iter, &inner);
        iter = inner;
    }
    if (dbus_message_iter_get_arg_type(&iter) != DBUS_TYPE_BOOLEAN) return std::nullopt;
    dbus_bool_t bValue = FALSE;
    dbus_message_iter_get_basic(&iter, &bValue);
    return bValue != FALSE;
}

// Calls a method that takes two strings and answers one boolean (in
// variants); nothing when the call fails or the answer is something else.
static std::optional<bool> Ask_Boolean(DBusConnection* pBus, const char* szService, const char* szPath,
                                       const char* szInterface, const char* szMethod, const char* szFirst,
                                       const char* szSecond) {
    DBusMessage* pCall = dbus_message_new_method_call(szService, szPath, szInterface, szMethod);
    if (pCall == nullptr) return std::nullopt;
    std::optional<bool> answer;
    if (dbus_message_append_args(pCall, DBUS_TYPE_STRING, &szFirst, DBUS_TYPE_STRING, &szSecond, DBUS_TYPE_INVALID)) {
        DBusError error;
        dbus_error_init(&error);
        DBusMessage* pReply = dbus_connection_send_with_reply_and_block(pBus, pCall, DESKTOP_REPLY_MS, &error);
        if (pReply != nullptr) {
            answer = Reply_Boolean(pReply);
            dbus_message_unref(pReply);
        }
        dbus_error_free(&error);
    }
    dbus_message_unref(pCall);
    return answer;
}

bool Ask_Desktop_Screen_Reader() {
    DBusConnection* pBus = Open_Session_Bus();
    if (pBus == nullptr) return false;
    std::optional<bool> answer;
    if (Is_Service_Running(pBus, "org.a11y.Bus")) {
        answer = Ask_Boolean(pBus, "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Get",
                             "org.a11y.Status", "ScreenReaderEnabled");
    }
    if (!answer && Is_Service_Running(pBus, "org.freedesktop.portal.Desktop")) {
        answer = Ask_Boolean(pBus, "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                             "org.freedesktop.portal.Settings", "Read", "org.gnome.desktop.a11y.applications",
                             "screen-reader-enabled");
    }
    dbus_connection_close(pBus);
    dbus_connection_unref(pBus);
    return answer.value_or(false);
}
