#pragma once

class BmsUnit;

// The simulated unit's session state: configuration mode ("CM1"), login levels with
// passwords ("PW1"), restart with the start-up banner ("RS1") and factory defaults ("FD1").
// The passwords and the starting level come from BmsSimConfig; the faults
// refuse-config-mode and wrong-password make the unit refuse either. While logged out the
// unit keeps its parameters: a write is echoed with the value it keeps. A restart logs out.
class UnitSessions
{
public:
    // Registers the session handlers on the unit, after its parameter handler, which they
    // wrap; their state lives with the handlers.
    static void install(BmsUnit& unit);

    // The firmware's start-up banner text after "DB1,".
    static const char* const kStartupBanner;
};
