#include "tools/dati_esempio/buste_esempio.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "apps/busta_mese/busta_mese.hpp"
#include "tools/dati_esempio/azienda_esempio.hpp"

namespace kal::strumenti {

namespace {

// Runs one operation of the payslip front with the process's standard output (where the engine
// writes its messages) sent to the log; the front's answer.
template <typename Operazione>
int nelRegistro(std::FILE* registro, Operazione&& operazione) {
    std::fflush(stdout);
    const int salvato = ::dup(::fileno(stdout));
    if (salvato < 0) return operazione();
    ::dup2(::fileno(registro), ::fileno(stdout));
    const int esito = operazione();
    std::fflush(stdout);
    ::dup2(salvato, ::fileno(stdout));
    ::close(salvato);
    return esito;
}

}  // namespace

int calcolaBusteEsempio(const std::string& registro) {
    std::FILE* log = std::fopen(registro.c_str(), "w");
    if (log == nullptr) {
        std::fprintf(stderr, "impossibile scrivere %s\n", registro.c_str());
        return 1;
    }
    // The engine writes its messages, time-stamped, to the standard output (web mode) and takes
    // its questions as answered yes, as the unattended run it is; the setting is put back after.
    const char* webPrecedente = std::getenv("KAL_KALWEBMODE");
    const std::string precedente = webPrecedente != nullptr ? webPrecedente : "";
    ::setenv("KAL_KALWEBMODE", "KALWEBMODE", 1);
    const generatore::Azienda a = aziendaInstallazione();
    int esito = 0;
    for (const generatore::Dipendente& d : a.dipendenti) {
        if (!d.bustaDalMotore) continue;
        app::RichiestaBusta r{a.codice, d.persona.numero, a.anno, d.meseBusta};
        r.salva = true;
        if (nelRegistro(log, [&] { return app::calcolaBustaMese(r, log); }) != 0) {
            std::fprintf(stderr,
                         "busta %02d/%04d del dipendente %d non calcolata o non registrata dal "
                         "motore (vedi %s)\n",
                         d.meseBusta, a.anno, d.persona.numero, registro.c_str());
            esito = 1;
            break;
        }
    }
    if (webPrecedente != nullptr)
        ::setenv("KAL_KALWEBMODE", precedente.c_str(), 1);
    else
        ::unsetenv("KAL_KALWEBMODE");
    std::fclose(log);
    return esito;
}

}  // namespace kal::strumenti
