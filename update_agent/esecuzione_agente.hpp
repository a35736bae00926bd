#pragma once
// One run of the update agent for one product, from the command line to the exit code:
// 0 the run went through (publishing results are in the state file); -1 no update helper;
// -2 no product code; -3 neither an update-service installation nor its test environment;
// -4 another run holds the instance lock; -6 "install.config" unreadable; -7 the helper refused
// its settings; -8 no server configured; -9 the service does not answer; -10 no shared folder;
// -98 HIT call; -99 unexpected error. On POSIX the code reaches the caller as one byte
// (-1 as 255, -99 as 157): callers read it as a signed byte.

#include "update_agent/argomenti.hpp"
#include "update_agent/pubblicazione.hpp"
#include "update_agent/servizio_aggiornamenti.hpp"

#include <filesystem>
#include <functional>
#include <memory>

namespace kal::update {

struct AmbienteAgente {
    std::filesystem::path programma;  // the running program's file
    // Makes the update helper; none when it cannot be made.
    std::function<std::unique_ptr<UpdHlp>()> creaHelper;
    FinestraDownload* finestra = nullptr;
};

int EseguiAgente(const Args& argomenti, const AmbienteAgente& ambiente);

}  // namespace kal::update
