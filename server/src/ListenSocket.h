#pragma once

#include <string>

namespace vorna::server {

// A bound, listening TCP socket of our own making: address reuse for quick
// restarts but never a port shared with another server, and a backlog deep
// enough that bursts of clients are not dropped by the kernel.
class ListenSocket {
  public:
    ListenSocket() = default;
    ~ListenSocket();
    ListenSocket(const ListenSocket&) = delete;
    ListenSocket& operator=(const ListenSocket&) = delete;

    // False when the host is no address of this machine or the port is taken.
    bool open(const std::string& host, int port, int backlog);
    int port() const { return port_; }
    // Hands the socket over to whoever closes it from now on.
    int release();

  private:
    int fd_ = -1;
    int port_ = -1;
};

}  // namespace vorna::server
