/*
 * Turns a host and port into a listening descriptor by trying each resolved address in turn and
 * keeping the first that can be bound. open() walks the getaddrinfo list through listenOn(), then
 * reads the port back with portOf(). The object owns the descriptor until release() hands it out,
 * after which the destructor has nothing to close.
 */
#include "ListenSocket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

namespace vorna::server {

namespace {

// Asks the kernel rather than trusting the requested number, since binding port 0 makes the kernel
// choose one.
int portOf(int fd) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) return -1;
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port);
    return ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port);
}

int listenOn(const addrinfo& candidate, int backlog) {
    // Both flags are set at creation, so no program started by another thread can inherit the
    // descriptor in between.
    const int fd = ::socket(candidate.ai_family, candidate.ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK,
                            candidate.ai_protocol);
    if (fd < 0) return -1;
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (::bind(fd, candidate.ai_addr, candidate.ai_addrlen) != 0 || ::listen(fd, backlog) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

ListenSocket::~ListenSocket() {
    if (fd_ >= 0) ::close(fd_);
}

bool ListenSocket::open(const std::string& host, int port, int backlog) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (::getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0) return false;
    std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> owned(found, ::freeaddrinfo);
    for (const addrinfo* candidate = found; candidate != nullptr && fd_ < 0; candidate = candidate->ai_next)
        fd_ = listenOn(*candidate, backlog);
    if (fd_ < 0) return false;
    port_ = portOf(fd_);
    return port_ > 0;
}

int ListenSocket::release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

}  // namespace vorna::server
