/*
 * Joins the dongle's byte stream to the driver. Outgoing commands are encoded by table row and
 * passed to the output function; incoming bytes run through one parser, and each finished message
 * goes to the handler of its row. Results travel upward through ble_raise to the registered
 * listeners. Output, parser and listeners are shared by the whole process, and an output must be
 * set before anything can be sent.
 */
#include "link/ble/BLED112.h"
#include "link/ble/BleInternal.h"

#include <vector>

namespace {

using Handler = void (*)(const BgapiMessage&);

struct HandlerEntry
{
    int row;
    Handler handler;
};

// The messages the driver reacts to; every other row has no handler.
const HandlerEntry kHandlers[] = {
    {BGAPI_RSP_SYSTEM_GET_CONNECTIONS, ble_on_rsp_get_connections},
    {BGAPI_RSP_CONNECTION_DISCONNECT, ble_on_rsp_disconnect},
    {BGAPI_RSP_ATTCLIENT_READ_BY_GROUP_TYPE, ble_on_rsp_discovery},
    {BGAPI_RSP_ATTCLIENT_FIND_INFORMATION, ble_on_rsp_discovery},
    {BGAPI_RSP_ATTCLIENT_ATTRIBUTE_WRITE, ble_on_rsp_attribute_write},
    {BGAPI_RSP_ATTCLIENT_WRITE_COMMAND, ble_on_rsp_write_command},
    {BGAPI_RSP_SM_DELETE_BONDING, ble_on_rsp_delete_bonding},
    {BGAPI_RSP_SM_PASSKEY_ENTRY, ble_on_rsp_passkey_entry},
    {BGAPI_RSP_GAP_DISCOVER, ble_on_rsp_discover},
    {BGAPI_RSP_GAP_CONNECT_DIRECT, ble_on_rsp_connect_direct},
    {BGAPI_RSP_GAP_END_PROCEDURE, ble_on_rsp_end_procedure},
    {BGAPI_RSP_GAP_SET_SCAN_PARAMETERS, ble_on_rsp_set_scan_parameters},
    {BGAPI_EVT_CONNECTION_STATUS, ble_on_connection_status},
    {BGAPI_EVT_CONNECTION_DISCONNECTED, ble_on_disconnected},
    {BGAPI_EVT_ATTCLIENT_PROCEDURE_COMPLETED, ble_on_procedure_completed},
    {BGAPI_EVT_ATTCLIENT_GROUP_FOUND, ble_on_group_found},
    {BGAPI_EVT_ATTCLIENT_FIND_INFORMATION_FOUND, ble_on_find_information_found},
    {BGAPI_EVT_ATTCLIENT_ATTRIBUTE_VALUE, ble_on_attribute_value},
    {BGAPI_EVT_SM_BONDING_FAIL, ble_on_bonding_fail},
    {BGAPI_EVT_SM_PASSKEY_REQUEST, ble_on_passkey_request},
    {BGAPI_EVT_GAP_SCAN_RESPONSE, ble_on_scan_response},
};

// Spreads the short list over an array indexed by row, so dispatch needs no search. Rows not
// listed stay null and their messages are ignored.
struct HandlerTable
{
    Handler byRow[BGAPI_ROW_COUNT] = {};
    HandlerTable()
    {
        for (const HandlerEntry& e : kHandlers)
            byRow[e.row] = e.handler;
    }
};

const HandlerTable& handlerTable()
{
    static const HandlerTable table;
    return table;
}

BleOutputFunction g_output = nullptr;
BgapiParser g_parser;
std::vector<BleListener> g_listeners;

void dispatch(const BgapiMessage& message, void*)
{
    if (Handler h = handlerTable().byRow[message.row])
        h(message);
}

} // namespace

void bgapi_set_output(BleOutputFunction output)
{
    g_output = output;
}
BleOutputFunction bgapi_output()
{
    return g_output;
}

// Returns -1 without sending when there is no output or the arguments do not fit the row; 0 means
// only that the bytes were handed over.
int bgapi_send(int row, std::initializer_list<BgapiArg> args)
{
    if (!g_output)
        return -1;
    int fixed = 0;
    const std::vector<uint8_t> bytes = bgapiEncode(row, args, &fixed);
    if (bytes.empty())
        return -1;
    // The fixed part and the array bytes go out in two separate output calls, the second only if
    // there are array bytes.
    g_output(bytes.data(), fixed);
    if (static_cast<int>(bytes.size()) > fixed)
        g_output(bytes.data() + fixed, static_cast<int>(bytes.size()) - fixed);
    return 0;
}

void bgapi_input(const uint8_t* data, int length)
{
    g_parser.input(data, length, dispatch, nullptr);
}
void bgapi_reset_parser()
{
    g_parser.reset();
}

void bgapi_error(int16_t category, uint16_t code)
{
    bgapi_error_text(category, code, bgapiErrorText(code));
}

// The record lives only during the call, so listeners must copy what they keep.
void bgapi_error_text(int16_t category, uint16_t code, const char* text)
{
    const BLED112_Error record{category, code, text};
    ble_raise(BLE_IE_ERROR, &record);
}

void ble_add_listener(BleListener listener)
{
    if (listener)
        g_listeners.push_back(listener);
}

void ble_remove_listeners()
{
    g_listeners.clear();
}

void ble_raise(int event, const void* payload)
{
    // A listener may remove the listeners while it runs (a close from inside an event is
    // not allowed, but stay safe): walk a copy.
    const std::vector<BleListener> listeners = g_listeners;
    // Listeners run in order of registration, before ble_raise returns.
    for (BleListener l : listeners)
        l(event, payload);
}
