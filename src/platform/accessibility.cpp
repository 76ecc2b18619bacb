// The screen-reader question goes over the desktop's session bus: first to
// the accessibility bus's status, then to the desktop settings portal. The
// connection start-up asks on stays open, subscribed to the change signals
// of the service that answered, and the message loops read it without
// waiting. Services that are not running are not started for the question.
#include "platform/accessibility.h"

#include <dbus/dbus.h>

#include <sys/stat.h>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "platform/back_end.h"

static bool gbScreenReaderActive = false;
static SCREEN_READER_QUERY gpScreenReaderQuery = nullptr;
static SCREEN_READER_NEWS gpScreenReaderNews = nullptr;

bool Is_Screen_Reader_Active() { return gbScreenReaderActive; }

void Set_Screen_Reader_Active(bool bActive) { gbScreenReaderActive = bActive; }

void Set_Screen_Reader_Query(SCREEN_READER_QUERY pQuery) { gpScreenReaderQuery = pQuery; }

void Set_Screen_Reader_News(SCREEN_READER_NEWS pNews) { gpScreenReaderNews = pNews; }

void Learn_Screen_Reader_Setting() {
    if (gpScreenReaderQuery != nullptr) {
        gbScreenReaderActive = gpScreenReaderQuery();
    } else if (Back_End_Is_Headless()) {
        gbScreenReaderActive = false;
    } else {
        gbScreenReaderActive = Listen_To_Desktop_Screen_Reader();
    }
}

// The open listening connection, or null.
static DBusConnection* gpListenBus = nullptr;
// True when the portal answered at start-up (no accessibility bus did), so
// that its change signal is the one followed.
static bool gbFollowPortal = false;

void Follow_Screen_Reader_Setting() {
    SCREEN_READER_NEWS pNews = gpScreenReaderNews;
    if (pNews == nullptr) {
        if (gpListenBus == nullptr) return;
        pNews = &Take_Desktop_Screen_Reader_News;
    }
    bool bActive = false;
    if (pNews(&bActive)) gbScreenReaderActive = bActive;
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

// A private connection of our own, so that nothing the game does with it
// touches a connection some library shares.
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

// The boolean at the iterator, inside as many variants as wrap it.
static std::optional<bool> Iter_Boolean(DBusMessageIter iter) {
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

// The boolean of a reply, inside as many variants as the reply wraps it in.
static std::optional<bool> Reply_Boolean(DBusMessage* pReply) {
    DBusMessageIter iter;
    if (!dbus_message_iter_init(pReply, &iter)) return std::nullopt;
    return Iter_Boolean(iter);
}

// True when the iterator holds this string.
static bool Iter_Is_String(DBusMessageIter* pIter, const char* szWanted) {
    if (dbus_message_iter_get_arg_type(pIter) != DBUS_TYPE_STRING) return false;
    const char* szValue = nullptr;
    dbus_message_iter_get_basic(pIter, &szValue);
    return szValue != nullptr && std::strcmp(szValue, szWanted) == 0;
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

constexpr const char* A11Y_SERVICE = "org.a11y.Bus";
constexpr const char* A11Y_PATH = "/org/a11y/bus";
constexpr const char* A11Y_STATUS = "org.a11y.Status";
constexpr const char* A11Y_SCREEN_READER = "ScreenReaderEnabled";
constexpr const char* PORTAL_SERVICE = "org.freedesktop.portal.Desktop";
constexpr const char* PORTAL_PATH = "/org/freedesktop/portal/desktop";
constexpr const char* PORTAL_SETTINGS = "org.freedesktop.portal.Settings";
constexpr const char* PORTAL_NAMESPACE = "org.gnome.desktop.a11y.applications";
constexpr const char* PORTAL_SCREEN_READER = "screen-reader-enabled";

// The signals that tell of a change: the accessibility bus's property change
// of its status, and the portal's change of the accessibility setting.
constexpr const char* A11Y_CHANGE_RULE =
    "type='signal',sender='org.a11y.Bus',path='/org/a11y/bus',interface='org.freedesktop.DBus.Properties',"
    "member='PropertiesChanged',arg0='org.a11y.Status'";
constexpr const char* PORTAL_CHANGE_RULE =
    "type='signal',sender='org.freedesktop.portal.Desktop',path='/org/freedesktop/portal/desktop',"
    "interface='org.freedesktop.portal.Settings',member='SettingChanged',"
    "arg0='org.gnome.desktop.a11y.applications',arg1='screen-reader-enabled'";

struct DESKTOP_ANSWER {
    std::optional<bool> answer;
    bool bFromPortal = false;
};

static DESKTOP_ANSWER Ask_Desktop(DBusConnection* pBus) {
    DESKTOP_ANSWER a;
    if (Is_Service_Running(pBus, A11Y_SERVICE)) {
        a.answer = Ask_Boolean(pBus, A11Y_SERVICE, A11Y_PATH, "org.freedesktop.DBus.Properties", "Get", A11Y_STATUS,
                               A11Y_SCREEN_READER);
    }
    if (!a.answer && Is_Service_Running(pBus, PORTAL_SERVICE)) {
        a.answer = Ask_Boolean(pBus, PORTAL_SERVICE, PORTAL_PATH, PORTAL_SETTINGS, "Read", PORTAL_NAMESPACE,
                               PORTAL_SCREEN_READER);
        a.bFromPortal = a.answer.has_value();
    }
    return a;
}

static void Close_Session_Bus(DBusConnection* pBus) {
    dbus_connection_close(pBus);
    dbus_connection_unref(pBus);
}

bool Ask_Desktop_Screen_Reader() {
    DBusConnection* pBus = Open_Session_Bus();
    if (pBus == nullptr) return false;
    const DESKTOP_ANSWER a = Ask_Desktop(pBus);
    Close_Session_Bus(pBus);
    return a.answer.value_or(false);
}

bool Listen_To_Desktop_Screen_Reader() {
    Stop_Listening_To_Desktop_Screen_Reader();
    DBusConnection* pBus = Open_Session_Bus();
    if (pBus == nullptr) return false;
    // Subscribed before the question, so that no change after the answer is
    // missed; without an error to fill, the subscription does not wait.
    dbus_bus_add_match(pBus, A11Y_CHANGE_RULE, nullptr);
    dbus_bus_add_match(pBus, PORTAL_CHANGE_RULE, nullptr);
    const DESKTOP_ANSWER a = Ask_Desktop(pBus);
    gbFollowPortal = a.bFromPortal;
    gpListenBus = pBus;
    return a.answer.value_or(false);
}

void Stop_Listening_To_Desktop_Screen_Reader() {
    if (gpListenBus == nullptr) return;
    Close_Session_Bus(gpListenBus);
    gpListenBus = nullptr;
    gbFollowPortal = false;
}

// PropertiesChanged (interface, changed properties, invalidated names): the
// screen-reader status among the changed properties of the status interface.
static std::optional<bool> Status_Change(DBusMessage* pSignal) {
    DBusMessageIter iter;
    if (!dbus_message_iter_init(pSignal, &iter) || !Iter_Is_String(&iter, A11Y_STATUS)) return std::nullopt;
    if (!dbus_message_iter_next(&iter) || dbus_message_iter_get_arg_type(&iter) != DBUS_TYPE_ARRAY) return std::nullopt;
    DBusMessageIter properties;
    dbus_message_iter_recurse(&iter, &properties);
    std::optional<bool> change;
    for (; dbus_message_iter_get_arg_type(&properties) == DBUS_TYPE_DICT_ENTRY; dbus_message_iter_next(&properties)) {
        DBusMessageIter entry;
        dbus_message_iter_recurse(&properties, &entry);
        if (Iter_Is_String(&entry, A11Y_SCREEN_READER) && dbus_message_iter_next(&entry)) change = Iter_Boolean(entry);
    }
    return change;
}

// SettingChanged (namespace, key, value) of the screen-reader setting.
static std::optional<bool> Setting_Change(DBusMessage* pSignal) {
    DBusMessageIter iter;
    if (!dbus_message_iter_init(pSignal, &iter) || !Iter_Is_String(&iter, PORTAL_NAMESPACE)) return std::nullopt;
    if (!dbus_message_iter_next(&iter) || !Iter_Is_String(&iter, PORTAL_SCREEN_READER)) return std::nullopt;
    if (!dbus_message_iter_next(&iter)) return std::nullopt;
    return Iter_Boolean(iter);
}

// Only the desktop's broadcasts count: the bus passes those on only from
// the services the subscriptions name, while a signal addressed to this
// connection alone may come from any program on the bus.
static std::optional<bool> Screen_Reader_Change(DBusMessage* pMessage) {
    if (dbus_message_get_destination(pMessage) != nullptr) return std::nullopt;
    const char* szPath = dbus_message_get_path(pMessage);
    if (szPath == nullptr) return std::nullopt;
    if (dbus_message_is_signal(pMessage, "org.freedesktop.DBus.Properties", "PropertiesChanged") &&
        std::strcmp(szPath, A11Y_PATH) == 0)
        return Status_Change(pMessage);
    if (gbFollowPortal && dbus_message_is_signal(pMessage, PORTAL_SETTINGS, "SettingChanged") &&
        std::strcmp(szPath, PORTAL_PATH) == 0)
        return Setting_Change(pMessage);
    return std::nullopt;
}

bool Take_Desktop_Screen_Reader_News(bool* pbActive) {
    if (gpListenBus == nullptr) return false;
    // A timeout of 0: read what the socket holds, never wait for more.
    if (!dbus_connection_read_write(gpListenBus, 0)) {
        Stop_Listening_To_Desktop_Screen_Reader();
        return false;
    }
    bool bNews = false;
    while (DBusMessage* pMessage = dbus_connection_pop_message(gpListenBus)) {
        if (std::optional<bool> change = Screen_Reader_Change(pMessage)) {
            *pbActive = *change;
            bNews = true;
        }
        dbus_message_unref(pMessage);
    }
    return bNews;
}
