#include "servizio_finto.hpp"

#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace kal::update::prova {

ServizioFinto::ServizioFinto(CopioneServizio copione) : copione_(std::move(copione)) {
    ascolto_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    if (::bind(ascolto_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::listen(ascolto_, 16) != 0)
        throw std::runtime_error("servizio finto: porta non disponibile");
    socklen_t n = sizeof a;
    ::getsockname(ascolto_, reinterpret_cast<sockaddr*>(&a), &n);
    porta_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { servi(); });
}

ServizioFinto::~ServizioFinto() {
    fine_ = true;
    thread_.join();
    ::close(ascolto_);
}

std::vector<std::string> ServizioFinto::Chiamate() {
    std::lock_guard<std::mutex> g(mutex_);
    return chiamate_;
}

std::size_t ServizioFinto::Conta(const std::string& chiamata) {
    const auto c = Chiamate();
    return static_cast<std::size_t>(std::count_if(c.begin(), c.end(), [&](const std::string& s) {
        return s == chiamata || s.rfind(chiamata + " ", 0) == 0;
    }));
}

void ServizioFinto::servi() {
    while (!fine_) {
        pollfd p{ascolto_, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        const int c = ::accept4(ascolto_, nullptr, nullptr, SOCK_CLOEXEC);
        if (c < 0) continue;
        std::string richiesta;
        char buffer[8192];
        std::size_t fineIntestazioni = std::string::npos;
        std::size_t lunghezza = 0;
        for (;;) {
            const ssize_t n = ::recv(c, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            richiesta.append(buffer, static_cast<std::size_t>(n));
            if (fineIntestazioni == std::string::npos) {
                fineIntestazioni = richiesta.find("\r\n\r\n");
                if (fineIntestazioni != std::string::npos) {
                    std::string intestazioni = richiesta.substr(0, fineIntestazioni);
                    std::transform(intestazioni.begin(), intestazioni.end(), intestazioni.begin(),
                                   ::tolower);
                    const std::size_t cl = intestazioni.find("content-length:");
                    if (cl != std::string::npos)
                        lunghezza = std::stoul(intestazioni.substr(cl + 15));
                }
            }
            if (fineIntestazioni != std::string::npos &&
                richiesta.size() >= fineIntestazioni + 4 + lunghezza)
                break;
        }
        const std::size_t spazio = richiesta.find(' ');
        const std::size_t spazio2 = richiesta.find(' ', spazio + 1);
        const std::string percorso =
            spazio == std::string::npos ? "" : richiesta.substr(spazio + 2, spazio2 - spazio - 2);
        const std::string corpo = fineIntestazioni == std::string::npos
                                      ? std::string()
                                      : richiesta.substr(fineIntestazioni + 4);
        const std::string risposta = rispondi(percorso, corpo);
        const std::string testo =
            "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
            "Content-Length: " +
            std::to_string(risposta.size()) + "\r\nConnection: close\r\n\r\n" + risposta;
        ::send(c, testo.data(), testo.size(), MSG_NOSIGNAL);
        ::close(c);
    }
}

std::string ServizioFinto::rispondi(const std::string& chiamata, const std::string& corpo) {
    using nlohmann::json;
    const json richiesta = json::parse(corpo, nullptr, false);
    std::string voce = chiamata;
    json r = json::object();
    if (chiamata == "VOKPing") {
        r["status"] = copione_.statoPing;
    } else if (chiamata == "VOKGetShare") {
        r["share"] = copione_.cartellaCondivisa;
    } else if (chiamata == "VOKSetProductVersion") {
        r["result"] = copione_.esitoVersioni;
    } else if (chiamata == "UPDServer" || chiamata == "UPDServerQueued") {
        r["result"] = true;
    } else if (chiamata == "VOKGetQueueInfo") {
        r["entries"] = copione_.voci;
    } else if (chiamata == "VOKDeleteFile") {
        const std::string p = richiesta.value("path", std::string());
        std::remove(p.c_str());
        voce += " " + p;
        r["result"] = true;
    } else if (chiamata == "VOKIsDownloadInProgress") {
        r["result"] = copione_.downloadInCorso;
    } else if (chiamata == "Lock") {
        ++prove_;
        const bool concesso = copione_.bloccoAllaProva > 0 ? prove_ >= copione_.bloccoAllaProva
                                                           : copione_.bloccoConcesso;
        r["result"] = concesso ? 0 : 1;
    } else if (chiamata == "UnLock") {
        r["result"] = 0;
    }
    std::lock_guard<std::mutex> g(mutex_);
    chiamate_.push_back(voce);
    return r.dump();
}

}  // namespace kal::update::prova
