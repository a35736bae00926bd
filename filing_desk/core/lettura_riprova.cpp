#include "filing_desk/core/lettura_riprova.hpp"

#include "platform/base/messaggi.hpp"
#include "platform/isam/isam.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"

namespace kal::desk {

namespace {

// True when the user asks to repeat the step.
bool riprova(const std::string& testo) {
    base::Messaggio messaggio;
    messaggio.genere = base::GenereMessaggio::Domanda;
    messaggio.stile = STILE_RIPROVA_ANNULLA;
    messaggio.testo = testo;
    messaggio.titolo = "Attenzione!";
    return base::servizioMessaggi().mostra(messaggio) != 0;
}

}  // namespace

int16_t fnLeggiRecordConRiprova(std::string& buffer, const std::string& percorso, int16_t chiave,
                                int16_t mostraMessaggi) {
    const bool silenzioso = mostraMessaggi == 0;
    toolbox::AISArchivio archivio;
    while (!archivio.OpenTable(percorso, 1, 1, chiave)) {
        if (silenzioso || !riprova("Errore apertura archivio " + percorso))
            return static_cast<int16_t>(archivio.ErroreIsam());
    }
    // The record spans the archive's whole record, so that the caller gets all of it.
    toolbox::AISRecord record(isam::GetRecSize(archivio.NumeroArchivio()));
    record.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    for (;;) {
        record.ImpostaBuffer(buffer);
        if (record.Refresh() == 0) {
            buffer = record.Buffer();
            return 0;
        }
        if (silenzioso || !riprova("Errore lettura archivio " + percorso))
            return static_cast<int16_t>(record.ErroreIsam());
    }
}

}  // namespace kal::desk
