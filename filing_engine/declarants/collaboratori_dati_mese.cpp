/*
 * Merges one contribution of a collaborator's payslip into his worker record of the month.
 * sbDatiCollaboratoreMese does the merging: the base is added to what the record holds, the dates
 * widen the period, and the relationship type, activity and position number are replaced, so the
 * last payslip merged decides them. The base depends on the contract tests, which apply special
 * rules to certain relationship types from July 2023 on. The record has to be initialised, or read
 * back from the archive, before the call.
 */
#include "filing_engine/declarants/collaboratori_dati_mese.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo_nell_intervallo.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/declarants/collaboratori_busta_mese.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/contratt.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/isam/campi.hpp"

namespace kal::filing {

namespace {

namespace sb = pds::sub_buste;
namespace sc = pds::contratt;
namespace sd = pds::sub_dip;
// The collaborators' INPS positions share the layout of the employees' ones.
namespace in = pds::inps;
namespace mt = pds::mtele;
using core::Dec;

constexpr int ANNO_MEZZO_IMPONIBILE = 2023, MESE_MEZZO_IMPONIBILE = 7;

bool vuoto(const char* testo, int lunghezza) {
    return std::all_of(testo, testo + lunghezza, [](char c) { return c == ' ' || c == '\0'; });
}

// Compares exactly two characters, the width of the relationship type codes it is used on.
bool uguale(const char* testo, const char* atteso) {
    return std::memcmp(testo, atteso, 2) == 0;
}

// A name field of the master record as text: up to its first zero byte.
std::string_view nominativo(const char* collaboratore, const pds::Campo& campo) {
    const char* testo = pds::posto(collaboratore, campo);
    return {testo, strnlen(testo, campo.lunghezza)};
}

void avvisoTipoRapporto18(const char* parametri, const char* collaboratore) {
    const int azienda = aziendaParametri(parametri);
    const std::string intestazione = fmt::format(
        "Per il coll. {:04d} {:>25.25} {:>25.25}", pds::intero(collaboratore, sd::SD_CODICE),
        nominativo(collaboratore, sd::SD_COGNOME), nominativo(collaboratore, sd::SD_NOME));
    fnScriviRigaReport(azienda, intestazione.c_str(), 1);
    for (const char* riga :
         {"e' stato  indicato  il codice \"18\" in corrispondenza del campo \"Tipo",
          "rapporto\". Occorre  obbligatoriamente  compilare  il  campo  \"Codice",
          "attivita' (sezione Denunce collaboratori)."})
        fnScriviRigaReport(azienda, riga, 0);
}

// The second contribution has its own base, taken as it is. For the first, the special rules need
// both a run from July 2023 and a type accepted by fnTipoRapportoD; then a non-zero forced base
// wins, and otherwise the base is halved when the contract is marked 'S' and the period is within
// its date. A base of 1,000.00 gives 500.00 while the date holds and 1,000.00 afterwards.
Dec imponibile(const char* parametri, const char* busta, const char* contratto, int secondo) {
    if (secondo != 0) return pds::dec(busta, sb::SB_IMPONIBILE_SECONDO);
    if (fnDaLuglio2023(parametri) == 0 || fnTipoRapportoD(contratto) == 0)
        return pds::dec(busta, sb::SB_IMPONIBILE);
    const Dec forzato = pds::dec(busta, sb::SB_IMPONIBILE_FORZATO);
    if (!forzato.zero()) return forzato;
    const Dec base = pds::dec(busta, sb::SB_IMPONIBILE);
    if (*pds::posto(contratto, sc::CO_MEZZO_IMPONIBILE) == 'S' &&
        fnPeriodoEntroDataContratto(parametri, contratto) == 1)
        return Dec::dividi(base, Dec::daIntero(2));
    return base;
}

// Each condition that fails leaves the record's suspension code untouched: the master not marked
// 'S', no position read, a blank code in it, or a period outside the position's interval.
void codiceSospensione(const char* parametri, const char* collaboratore, const char* busta,
                       char* record) {
    if (*pds::posto(collaboratore, sd::SD_SOSPENSIONE_DA_POSIZIONE) != 'S') return;
    char posizione[in::tracciato.lunghezza];
    if (fnLeggiPosizioneINPSCollaboratore(parametri, busta, posizione) != 1) return;
    const pds::Campo& sospensione = in::IN_CODICE_SOSPENSIONE_COLLABORATORI;
    if (vuoto(pds::posto(posizione, sospensione), sospensione.lunghezza)) return;
    if (fnPeriodoDenunciaNelIntervallo(parametri, posizione) != 1) return;
    std::memcpy(pds::posto(record, mt::MT_CODICE_SOSPENSIONE), pds::posto(posizione, sospensione),
                sospensione.lunghezza);
}

// Dates are compared as the numbers ldlong gives, where 0 stands for an unset date.
long giorno(const char* data) {
    return isam::ldlong(data);
}

}  // namespace

int fnDaLuglio2023(const char* parametri) {
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    return anno > ANNO_MEZZO_IMPONIBILE ||
                   (anno == ANNO_MEZZO_IMPONIBILE && mese >= MESE_MEZZO_IMPONIBILE)
               ? 1
               : 0;
}

int fnTipoRapportoD(const char* contratto) {
    const char* tipo = pds::posto(contratto, sc::CO_TIPO_RAPPORTO);
    for (const char* d : {"D1", "D3", "D4", "D6"})
        if (uguale(tipo, d)) return 1;
    return 0;
}

int fnCodiceD2D5(const char* contratto) {
    const char* codice = pds::posto(contratto, sc::CO_TIPO_SECONDO);
    return uguale(codice, "D2") || uguale(codice, "D5") ? 1 : 0;
}

// Only year and month count: a contract date of 15 March 2024 gives the limit 202403, which March
// 2024 still meets and April 2024 (202404) does not.
int fnPeriodoEntroDataContratto(const char* parametri, const char* contratto) {
    char testo[9] = {};
    isam::lddata(pds::posto(contratto, sc::CO_DATA_MEZZO_IMPONIBILE), testo, 8);
    const std::string data(testo, 8);
    if (data == "00000000") return 0;
    const int limite = std::stoi(data.substr(0, 6));
    return annoParametri(parametri) * 100 + meseParametri(parametri) <= limite ? 1 : 0;
}

void sbDatiCollaboratoreMese(const char* parametri, const char* collaboratore, const char* busta,
                             const char* contratto, char* record, int secondo) {
    const int k = secondo != 0 ? 1 : 0;
    std::memcpy(pds::posto(record, mt::MT_CODICE_COMUNE),
                pds::posto(collaboratore, sd::SD_CODICE_DENUNCIA), mt::MT_CODICE_COMUNE.lunghezza);
    std::memcpy(pds::posto(record, mt::MT_TIPO_RAPPORTO),
                pds::posto(contratto, sc::CO_TIPO_RAPPORTO), 2);
    std::memcpy(pds::posto(record, mt::MT_ATTIVITA), pds::posto(contratto, sc::CO_ATTIVITA), 2);
    // Tested on the record after both codes have been copied; the warning does not stop the merge.
    if (uguale(pds::posto(record, mt::MT_TIPO_RAPPORTO), "18") &&
        vuoto(pds::posto(record, mt::MT_ATTIVITA), 2))
        avvisoTipoRapporto18(parametri, collaboratore);

    // Added, not set: the record may already hold the base of an earlier payslip or contribution,
    // so a caller that starts a new record has to zero this field first.
    pds::setDec(record, mt::MT_IMPONIBILE_COLLABORATORE,
                pds::dec(record, mt::MT_IMPONIBILE_COLLABORATORE) +
                    imponibile(parametri, busta, contratto, k));

    const Dec aliquota = pds::dec(busta, sb::SB_ALIQUOTA, k);
    // A zero rate leaves the stored one in place. Otherwise the rate is kept as four digits, times
    // 100: 33.72 becomes "3372".
    if (!aliquota.zero()) {
        const std::string cifre =
            fmt::format("{:04d}", (aliquota * Dec::daIntero(100)).parteIntera() % 10000);
        std::memcpy(pds::posto(record, mt::MT_ALIQUOTA_COLLABORATORE), cifre.data(), 4);
    }

    std::memcpy(pds::posto(record, mt::MT_CONTRATTO_COLLABORATORE),
                pds::posto(contratto, sc::CO_CARATTERI_66),
                mt::MT_CONTRATTO_COLLABORATORE.lunghezza);
    char* primo = pds::posto(record, mt::MT_DATA_INIZIO_COLLABORAZIONE);
    const char* inizio = pds::posto(busta, sb::SB_DATA_INIZIO);
    // The start moves only backwards and the end only forwards, and an unset start on the payslip
    // is ignored. With 1 March stored as the start, a payslip starting on 10 February moves it to
    // 10 February.
    if (giorno(inizio) != 0 && (giorno(primo) == 0 || giorno(primo) > giorno(inizio)))
        std::memcpy(primo, inizio, 4);
    char* ultimo = pds::posto(record, mt::MT_DATA_FINE_COLLABORAZIONE);
    const char* fine = pds::posto(busta, sb::SB_DATA_FINE);
    if (giorno(ultimo) == 0 || giorno(ultimo) < giorno(fine)) std::memcpy(ultimo, fine, 4);

    codiceSospensione(parametri, collaboratore, busta, record);
    std::memcpy(pds::posto(record, mt::MT_NUMERO_POSIZIONE),
                pds::posto(busta, sb::SB_NUMERO_POSIZIONE), 2);
    std::memcpy(pds::posto(record, mt::MT_CODICE_CONTRIBUTO),
                pds::posto(busta, sb::SB_CODICE_CONTRIBUTO), 2);
}

}  // namespace kal::filing
