/*
 * Turns the payslip's busconfs detail into fund items, and falls back on the worker's fund record
 * when there is no kind 'C' detail. The records of each kind are filtered and summed by code in
 * perCodice, fnGruppiFondoSolidarieta makes groups of the sums, and sbPostaVociFondoSolidarieta
 * posts them. One archive handle passes through the reads of the three kinds and is closed after
 * the last. The result of fnGruppiFondoSolidarieta decides the fallback, so a change to its return
 * values also changes what gets posted.
 */
#include "filing_engine/tfr_funds/voci_fondo_solidarieta.hpp"

#include <array>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_busta.hpp"
#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/calendar/fondo_solidarieta.hpp"
#include "filing_engine/posting/famiglie_codici_dm10.hpp"
#include "filing_engine/posting/posta_voce_codice.hpp"
#include "filing_engine/tfr_funds/forza_media_fondo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/busconfs.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/chiave_busta_periodo.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace bf = pds::busconfs;
namespace bu = pds::buste;

constexpr int LUNGHEZZA_DECIMALE = 7;

struct Gruppo {
    Dec primo, secondo, terzo;
};

// A kind-'A' record counts when its base payslip exists and the average workforce of that
// payslip's INPS position is not strictly between 3 and 5.
bool contaRecordA(int azienda, const char* record) {
    namespace kbp = pds::chiave_busta_periodo;
    // The key starts zeroed and is filled from the record's base-payslip fields; year and month
    // are written twice, once as the payslip's own and once as the period of the reading.
    char chiave[kbp::tracciato.lunghezza] = {};
    *pds::posto(chiave, kbp::KBP_TIPO) = 'B';
    pds::setIntero(chiave, kbp::KBP_ANNO, pds::intero(record, bf::BF_ANNO_BASE));
    pds::setIntero(chiave, kbp::KBP_DIPENDENTE, pds::intero(record, bf::BF_DIPENDENTE));
    pds::setIntero(chiave, kbp::KBP_MESE, pds::intero(record, bf::BF_MESE_BASE));
    *pds::posto(chiave, kbp::KBP_GENERE) = *pds::posto(record, bf::BF_GENERE_BASE);
    pds::setIntero(chiave, kbp::KBP_NUMERO, pds::intero(record, bf::BF_NUMERO_BASE));
    pds::setIntero(chiave, kbp::KBP_ANNO_LETTURA, pds::intero(record, bf::BF_ANNO_BASE));
    pds::setIntero(chiave, kbp::KBP_MESE_LETTURA, pds::intero(record, bf::BF_MESE_BASE));
    std::vector<char> base(LUNGHEZZA_BUSTA, 0);
    // Without the base payslip there is no INPS position to measure, so the record is left out of
    // the sums.
    if (fnLeggiBustaPeriodo(azienda, chiave, base.data()) != 1) return false;
    char media[LUNGHEZZA_DECIMALE];
    // The average starts as a valid decimal zero: if the call leaves it untouched, the workforce
    // reads as 0, which is not above 3, and the record counts.
    Dec{}.salva(media, LUNGHEZZA_DECIMALE);
    fnElaboraPosizioniINPSAzienda(azienda, pds::intero(base.data(), bu::BU_POSIZIONE_INPS),
                                  pds::intero(base.data(), bu::BU_ANNO),
                                  pds::intero(base.data(), bu::BU_MESE), nullptr, media);
    const Dec forza = Dec::carica(media, LUNGHEZZA_DECIMALE);
    // Both bounds count: an average of 3 or of 5 keeps the record, while 3.5 or 4 drops it.
    return forza <= Dec::daIntero(3) || forza >= Dec::daIntero(5);
}

// The sums of one kind of the payslip's busconfs records, by code; `visti` is set when the kind
// has a record. `fd` is the caller's handle of the archive, kept for the next kind.
std::map<std::string, Gruppo> perCodice(const char* percorso, char genere, int azienda,
                                        const char* busta, bool* visti, int* fd) {
    // The ordered map gives the groups in code order and brings together records of one code that
    // are not adjacent in the archive.
    std::map<std::string, Gruppo> somme;
    std::array<char, bf::tracciato.lunghezza> r{};
    for (int letto = fnLeggiPrimoBusConfs(percorso, genere, busta, fd, r.data()); letto == 1;
         letto = fnLeggiSuccessivoBusConfs(percorso, genere, busta, fd, r.data(), 0)) {
        *visti = true;
        // The code is copied into a string because the next read overwrites the record buffer. The
        // flag above is set before any filter, so a record with a blank or excluded code still
        // shows that the kind is present.
        const std::string codice(pds::testo(r.data(), bf::BF_56));
        // Codes of the L029 to M051 list are posted record by record by
        // fnPostaVociContributoFondo; summing them here as well would declare them twice.
        if (codice == "    " || fnIsCodiceListaL029M051(codice.c_str()) == 1) continue;
        // The workforce test reads further archives, so it comes after the cheap tests on the code
        // and applies to kind 'A' alone.
        if (genere == 'A' && !contaRecordA(azienda, r.data())) continue;
        Gruppo& g = somme[codice];
        g.primo += pds::dec(r.data(), bf::BF_IMPORTO_PRIMO);
        g.secondo += pds::dec(r.data(), bf::BF_IMPORTO_SECONDO);
        g.terzo += pds::dec(r.data(), bf::BF_IMPORTO_TERZO);
    }
    return somme;
}

// The archive is opened just to learn whether it can be; the handle used for the reading is a
// separate one.
bool archivioPresente(const char* percorso) {
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    return static_cast<bool>(archivio);
}

}  // namespace

int fnGruppiFondoSolidarieta(int azienda, const char* busta,
                             std::vector<GruppoFondoBusta>* gruppi) {
    char percorso[300];
    if (fnPathArchivioBusConfs(azienda, percorso, sizeof percorso) <= 0 ||
        !archivioPresente(percorso))
        return -1;
    bool conDettaglioC = false;
    int fd = -1;
    for (char genere : {'A', 'B', 'C'}) {
        bool visti = false;
        for (const auto& [codice, g] : perCodice(percorso, genere, azienda, busta, &visti, &fd)) {
            // The test is on the sum, not on the single records: amounts of 10 and -10 under one
            // code cancel out and the group is dropped, along with its first and third sums.
            if (g.secondo.zero()) continue;
            GruppoFondoBusta gruppo;
            gruppo.genere = genere;
            // The four characters are copied without a terminator, so the group's code must be
            // read by length and not as a C string.
            std::memcpy(gruppo.codice, codice.data(), 4);
            gruppo.primo = g.primo;
            gruppo.secondo = g.secondo;
            gruppo.terzo = g.terzo;
            gruppo.conTerzo = genere == 'C' && (codice == "L221" || codice == "L222");
            // With a null vector the caller still gets the result, which tells whether the payslip
            // has kind 'C' detail.
            if (gruppi != nullptr) gruppi->push_back(gruppo);
        }
        // This depends on the records seen, not on the groups made: kind 'C' records whose second
        // amounts are all zero still give 1.
        if (genere == 'C') conDettaglioC = visti;
    }
    if (fd >= 0) isam::isamcl(fd);
    return conDettaglioC ? 1 : 0;
}

void sbPostaVociFondoSolidarieta(const char* parametri, const char* recordAzienda,
                                 const char* mtele, const char* busta, const char* nuovoConguaglio,
                                 const char* qualifica) {
    const int azienda = aziendaParametri(parametri);
    std::vector<GruppoFondoBusta> gruppi;
    // Both 0 and -1 come out as false here, so a company without the archive takes the same
    // fallback as a payslip without kind 'C' records. Groups of kinds 'A' and 'B' are posted in
    // either case.
    const bool conDettaglioC = fnGruppiFondoSolidarieta(azienda, busta, &gruppi) == 1;
    for (const GruppoFondoBusta& g : gruppi) {
        std::array<char, LUNGHEZZA_DECIMALE> primo{}, secondo{}, terzo{};
        g.primo.salva(primo.data(), LUNGHEZZA_DECIMALE);
        g.secondo.salva(secondo.data(), LUNGHEZZA_DECIMALE);
        g.terzo.salva(terzo.data(), LUNGHEZZA_DECIMALE);
        // A null third amount tells the posting that the group carries none, even when its sum is
        // not zero.
        sbPostaVoceCodiceImporti(parametri, mtele, busta, qualifica, g.codice, primo.data(),
                                 secondo.data(), g.conTerzo ? terzo.data() : nullptr);
    }
    if (conDettaglioC || nuovoConguaglio == nullptr) return;

    // Without the payroll's detail the worker's fund gives the code of the new-adjustment amount.
    std::vector<char> fondo(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, ' ');
    if (fnLeggiFondoSolidarieta(azienda, pds::intero(recordAzienda, pds::ditte::DT_CAMPO_FONDO),
                                pds::intero(busta, bu::BU_POSIZIONE_INPS), fondo.data(),
                                busta) != 1)
        return;
    const std::string codice(pds::testo(fondo.data(), pds::fonsol::FS_CODICE_DM10_2));
    // A code holding a NUL would be cut short by c_str(), so it is refused like a blank one;
    // listed codes are left out here as they are in perCodice.
    if (codice == "    " || codice.find('\0') != std::string::npos ||
        fnIsCodiceListaL029M051(codice.c_str()) == 1)
        return;
    if (pds::dec(nuovoConguaglio, pds::abuste::AB_NC_IMPORTO_FONDO).zero()) return;
    // The new-adjustment amount goes in as the second amount, the same place the group's second
    // sum takes above; the first and third are absent.
    sbPostaVoceCodiceImporti(parametri, mtele, busta, qualifica, codice.c_str(), nullptr,
                             pds::posto(nuovoConguaglio, pds::abuste::AB_NC_IMPORTO_FONDO),
                             nullptr);
}

}  // namespace kal::filing
