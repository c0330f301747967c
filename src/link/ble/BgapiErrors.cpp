/*
 * Turns a 16-bit result code into a fixed English sentence by searching a constant table from the
 * top. The search compares complete codes, so it needs neither sorted rows nor a separate step for
 * each error group, and a code that has no row falls through to a fallback word. There is no state
 * to set up and nothing is allocated, so the lookup can be called at any time and in any order.
 */
#include "link/ble/BgapiCodec.h"

namespace {

// Pairs one result code with its sentence. Both members are plain values, so the table below can
// be written as a list of brace pairs, and a new message needs one more row and no change to the
// lookup.
struct ErrorText
{
    // Full 16-bit code, group byte included: 0x0182 and 0x0207 both speak of memory but are
    // separate rows, because the low byte alone does not identify an error.
    uint16_t code;
    // Points at a string literal, which lives as long as the program. Callers may keep the pointer
    // and must not free it.
    const char* text;
};

// Result codes the dongle reports, in the ranges the driver names, ordered by code.
const ErrorText kErrorTexts[] = {
    // Errors of the dongle's own command interface.
    {0x0180, "Command contained an invalid parameter"},
    {0x0181, "Device is in wrong state to receive command"},
    {0x0182, "Device has run out of memory"},
    {0x0183, "Feature is not implemented"},
    {0x0184, "Command was not recognised"},
    {0x0185, "Command or procedure failed because of a time-out"},
    {0x0186, "Connection handle passed to the command is not a connected handle"},
    {0x0187, "Command would cause an overflow or an underflow"},
    {0x0188, "User attribute was accessed through the API, which is not supported"},
    {0x0189, "No valid license key found"},
    {0x018A, "Command maximum length exceeded"},
    {0x018B, "Bonding procedure cannot start: the bonding storage is full"},
    // Errors of the Bluetooth controller.
    {0x0205, "Pairing or authentication failed because of an incorrect PIN or key"},
    {0x0206, "Pairing failed because of missing PIN, or authentication failed because of missing Key."},
    {0x0207, "Controller is out of memory"},
    {0x0208, "Link supervision time-out has expired"},
    {0x0209, "Controller is at its limit of connections"},
    {0x020C, "Command is disallowed because the controller cannot perform it now"},
    {0x0212, "Command contained invalid parameters"},
    {0x0213, "The remote device terminated the connection"},
    {0x0216, "The local device terminated the connection"},
    {0x0222, "Connection terminated: the link layer response time-out expired"},
    {0x0228, "Received link layer instant has already passed"},
    {0x023A, "Controller is busy and cannot perform the request"},
    {0x023B, "Remote device does not accept the connection interval"},
    {0x023C, "Directed advertising ended without a connection"},
    {0x023D, "Connection terminated because of a message integrity check failure"},
    {0x023E, "Connection failed to be established"},
    // Errors of the security manager (pairing).
    {0x0301, "Passkey entry failed on one of the two devices"},
    {0x0302, "Out-of-band data is not available"},
    {0x0303, "Pairing cannot meet the authentication requirements of the devices"},
    {0x0304, "The confirm value does not match the calculated compare value"},
    {0x0305, "Pairing is not supported by the device"},
    {0x0306, "The resulting encryption key is too short"},
    {0x0307, "The security manager command is not supported"},
    {0x0308, "Pairing failed for an unspecified reason"},
    {0x0309, "Pairing refused: too little time since the last pairing attempt"},
    {0x030A, "A pairing command contained invalid parameters"},
    // Errors of the attribute protocol.
    {0x0401, "The attribute handle given was not valid on this server"},
    {0x0402, "The attribute cannot be read"},
    {0x0403, "The attribute cannot be written"},
    {0x0404, "The attribute protocol request was invalid"},
    {0x0405, "The attribute requires authentication before it can be read or written"},
    {0x0406, "The attribute server does not support the request"},
    {0x0407, "The offset given was past the end of the attribute"},
    {0x0408, "The attribute requires authorisation before it can be read or written"},
    {0x0409, "Too many prepared writes have been queued"},
    {0x040A, "No attribute found within the given handle range"},
    {0x040B, "The attribute cannot be read or written with a long request"},
    {0x040C, "The encryption key size is too small for this attribute"},
    {0x040D, "The attribute value length is not valid for the operation"},
    {0x040E, "The request met an unlikely error and could not be completed"},
    {0x040F, "The attribute requires encryption before it can be read or written"},
    {0x0410, "The attribute type is not a supported grouping attribute"},
    {0x0411, "The server has too few resources to complete the request"},
    {0x0480, "Application error code defined by a higher-layer protocol."},
};

} // namespace

// The result is a valid string for every input, so it can go straight into a "%s" format. Success,
// code 0, has no row and also gives "Unknown"; test for 0 before asking for a text.
const char* bgapiErrorText(uint16_t code)
{
    // The first equal code wins, so a second row with the same code would not be reached. For
    // 0x0208 the loop passes the twelve rows 0x0180 to 0x018B, then 0x0205 to 0x0207, and returns
    // from the sixteenth row.
    for (const ErrorText& e : kErrorTexts) {
        if (e.code == code)
            return e.text;
    }
    // Codes in the gaps between rows end here too, such as 0x020A, which lies between 0x0209 and
    // 0x020C.
    return "Unknown";
}
