#include "filing_desk/core/scheda_dipendente.hpp"

#include <fmt/format.h>

#include "filing_desk/core/campi_record.hpp"
#include "filing_desk/core/cartelle_applicazione.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/isam.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"

namespace kal::desk {

namespace {

void avviso(const std::string& testo) {
    base::Messaggio messaggio;
    messaggio.genere = base::GenereMessaggio::Avviso;
    messaggio.testo = testo;
    messaggio.titolo = "Attenzione!!";
    base::servizioMessaggi().mostra(messaggio);
}

// Reads the card; the status, with the record's error number in `errore`.
int32_t leggiScheda(int32_t azienda, int32_t anno, int32_t dipendente, const std::string& area,
                    std::string& record, int& errore) {
    toolbox::AISArchivio archivio;
    archivio.OpenTable(fnCartellaAzienda(azienda, area) + "/dip", 1, 1);
    toolbox::AISRecord scheda(0);
    namespace dp = pds::dip;
    fnAggiungiCampoFlag(scheda, "DATR", dp::DIP_TIPO.offset);
    fnAggiungiCampoIntero(scheda, "DACOD", dp::DIP_NUMERO.offset, 4);
    fnAggiungiCampoTesto(scheda, "DACOGN", dp::DIP_COGNOME.offset, dp::DIP_COGNOME.lunghezza, 25);
    fnAggiungiCampoTesto(scheda, "DANOME", dp::DIP_NOME.offset, dp::DIP_NOME.lunghezza, 25);
    fnAggiungiCampoIntero(scheda, "DAANCON", dp::DIP_ANNO.offset, 4);
    scheda.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    scheda.Campo("DATR")->ImpostaValore("A");
    scheda.Campo("DACOD")->ImpostaIntero(dipendente);
    scheda.Campo("DAANCON")->ImpostaIntero(anno);
    const int stato = scheda.Reposition(true);
    errore = archivio.NumeroArchivio() < 0 ? archivio.ErroreIsam() : scheda.ErroreIsam();
    if (stato == 0) record = scheda.Buffer();
    return stato;
}

}  // namespace

int32_t fnLeggiSchedaDipendente(int32_t codiceAzienda, int32_t anno, int32_t codiceDipendente,
                                const std::string& area, std::string& record, bool mostraMessaggi) {
    int errore = 0;
    const int32_t stato = leggiScheda(codiceAzienda, anno, codiceDipendente, area, record, errore);
    if (stato != 0 && mostraMessaggi)
        avviso(errore == isam::ENOREC
                   ? fmt::format("Scheda anagrafica dipendente {} non presente in archivio.",
                                 codiceDipendente)
                   : fmt::format("Errore {} in lettura archivio : /usr/{}/{:04d}/dip", errore, area,
                                 codiceAzienda));
    return stato;
}

int32_t fnLeggiSchedaDipendentePaghe(int32_t codiceAzienda, int32_t anno, int32_t codiceDipendente,
                                     std::string& record, bool mostraMessaggi) {
    int errore = 0;
    const int32_t stato = leggiScheda(codiceAzienda, anno, codiceDipendente, "pag", record, errore);
    if (stato != 0 && mostraMessaggi)
        avviso(errore == isam::ENOREC
                   ? fmt::format("Scheda anagrafica dipendente {} anno {} non presente in archivio",
                                 codiceDipendente, anno)
                   : fmt::format("Errore {} in lettura archivio : /usr/pag/{:04d}/dip", errore,
                                 codiceAzienda));
    return stato;
}

}  // namespace kal::desk
