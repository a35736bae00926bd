/*
 * Scans the company's evcig archive from the first record to the last and reports the event months
 * of the records that match the payslip. The heading with the worker's name is written at the
 * first match, then one line for each change of month, then the closing text. Without a match
 * nothing reaches the report.
 */
#include "filing_engine/posting/messaggio_mese_precedente_cig.hpp"

#include <fmt/format.h>

#include <cstdio>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/nome_mese.hpp"
#include "filing_engine/archives/report.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace ec = pds::evcig;

}  // namespace

void sbSegnalaMesePrecedenteCIG(const char* dipendente, int azienda, const char* busta) {
    const std::string percorso = fmt::format("/usr/pag/{:04d}/evcig", azienda);
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), "evcig");
        return;
    }
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int posizione = pds::intero(busta, bu::BU_POSIZIONE_INPS);
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    bool trovato = false;
    // No real period equals -1, so the first matching record always gets its line.
    int ultimoAnno = -1, ultimoMese = -1;
    char riga[160];
    for (int rc = archivio.leggiPrimo(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
        // Two periods are in play: 246 and 248 must equal the payslip's month and year, while
        // EC_MESE and EC_ANNO name the month to report. For a payslip of 3/2021, a record with 3
        // and 2021 there and event 1/2021 yields a line for month 1 of 2021.
        if (pds::intero(r.data(), ec::EC_POSIZIONE) != posizione ||
            !pds::inizia(r.data(), ec::EC_ORE_NON_AUTORIZZATE, "N") ||
            pds::intero(r.data(), ec::EC_CONTEGGIO_246) != mese ||
            pds::intero(r.data(), ec::EC_CONTEGGIO_248) != anno)
            continue;
        if (!trovato) {
            // The precision of 25 bounds the reading of the name fields, which need no terminator.
            std::snprintf(riga, sizeof riga, "Per il dip. %04d %25.25s %25.25s",
                          pds::intero(dipendente, pds::dip::DIP_NUMERO),
                          pds::posto(dipendente, pds::dip::DIP_COGNOME),
                          pds::posto(dipendente, pds::dip::DIP_NOME));
            fnScriviRigaReport(azienda, riga, 1);
            fnScriviRigaReport(azienda,
                               "e' stata creata la sezione Mese Precedente dei mesi di :      ", 0);
            trovato = true;
        }
        const int annoEvento = pds::intero(r.data(), ec::EC_ANNO);
        const int meseEvento = pds::intero(r.data(), ec::EC_MESE);
        // Only a repeat of the month just written is skipped; a month that comes back after a
        // different one is written again.
        if (annoEvento == ultimoAnno && meseEvento == ultimoMese) continue;
        std::snprintf(riga, sizeof riga, "- (%-9.9s/%d)", nomeMese(meseEvento), annoEvento);
        fnScriviRigaReport(azienda, riga, 0);
        ultimoAnno = annoEvento;
        ultimoMese = meseEvento;
    }
    if (!trovato) return;
    for (const char* testo :
         {"tenendo conto delle ore di CIG/Assegno ordinario non autorizzate  e ",
          "considerate effettivamente lavorate e retribuite dal datore di lavoro.",
          "Di conseguenza sono  state  rideterminate  le  coperture giornaliere/", "settimanali."})
        fnScriviRigaReport(azienda, testo, 0);
}

}  // namespace kal::filing
