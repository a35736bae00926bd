#pragma once
// A fake of the local update service for the tests: an HTTP server on a free port of
// 127.0.0.1, answering the agent's calls from a script, logging every call and deleting the
// file named by each "VOKDeleteFile".

#include "update_agent/servizio_aggiornamenti.hpp"

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kal::update::prova {

struct CopioneServizio {
    int statoPing = 0;
    std::string cartellaCondivisa;
    std::vector<QueueEntry> voci;
    bool bloccoConcesso = true;
    int bloccoAllaProva = 0;  // above 0: the lock is granted from that try on
    bool downloadInCorso = false;
    int esitoVersioni = 0;
};

class ServizioFinto {
  public:
    explicit ServizioFinto(CopioneServizio copione);
    ~ServizioFinto();
    int Porta() const { return porta_; }
    // The calls received, in order: the call's name, and for "VOKDeleteFile" " " and the path.
    std::vector<std::string> Chiamate();
    std::size_t Conta(const std::string& chiamata);

  private:
    void servi();
    std::string rispondi(const std::string& chiamata, const std::string& corpo);

    CopioneServizio copione_;
    int ascolto_ = -1;
    int porta_ = 0;
    std::atomic<bool> fine_{false};
    std::mutex mutex_;
    std::vector<std::string> chiamate_;
    int prove_ = 0;
    std::thread thread_;
};

}  // namespace kal::update::prova
