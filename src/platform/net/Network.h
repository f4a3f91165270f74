#pragma once
// Whether the machine can reach a network, as far as the game can tell cheaply.
namespace tf {

class Network {
public:
    // The current engine's configured answer when one is set (NetModule::reachable), otherwise whether a
    // network interface other than loopback is up and has an address.
    static bool IsReachable();
};

} // namespace tf
