/*
 * Fills in a message of the error kind and passes it to the common message service, which displays
 * it.
 */
#include "filing_desk/core/errore_job.hpp"

#include "platform/base/messaggi.hpp"

namespace kal::desk {

namespace {

constexpr int STILE_ERRORE = 16;

}  // namespace

void sbMostraErroreJob(const std::string& testo) {
    base::Messaggio m;
    m.genere = base::GenereMessaggio::Errore;
    m.stile = STILE_ERRORE;
    m.titolo = "Errore!!";
    m.testo = testo;
    base::servizioMessaggi().mostra(m);
}

}  // namespace kal::desk
