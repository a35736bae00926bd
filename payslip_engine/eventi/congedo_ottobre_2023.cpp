/*
 * Values the parental leave days of January to June 2023 at 30 % and at 80 % of their daily
 * amount, for settlement in an October payslip. The collection walks the employee's payslips and
 * writes a record per leave row into the work archive; the limiting step reads those records back
 * under the same payslip key, groups them by child and rewrites the ones it cuts. The archive is
 * the link between the two steps, so the collection has to run first. Both the collection and the
 * count of days already paid use one visitor loop, where a negative answer stops the run.
 */
#include "payslip_engine/eventi/congedo_ottobre_2023.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/bus_causa.hpp"
#include "payslip_engine/contesto/bus_res30.hpp"
#include "payslip_engine/contesto/buste_rapporto.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/conversioni_busta.hpp"
#include "payslip_engine/contesto/detrfam_successivo.hpp"
#include "payslip_engine/contesto/familiari_dipendente.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/busres30.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/detrfam.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/congedo_paternita.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

using core::Dec;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace rs = pds::busres30;

constexpr int ANNO_CONGEDO = 2023;
// The ceiling is per child, not per record or payslip: the days already paid at 80 % come off it
// before the collected records share what is left.
constexpr int GIORNI_AL_80 = 30;
constexpr int ANNI_FIGLIO = 6;
constexpr int DIMENSIONE = 2048;

int azienda(const char* ditta) {
    return pds::intero(ditta, pds::ditte::DT_DITTA);
}

// A parental-leave item: personalisation CONOR with the declaration code L062, L322 or L324.
bool causaleCongedoParentale(int codice) {
    char definizione[DIMENSIONE] = {};
    // An item whose definition cannot be read counts as not being parental leave, so its row is
    // passed over without a message.
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, 32, ARCHIVIO_CAUSA, definizione, 0) != 1)
        return false;
    if (!pds::inizia(definizione, ca::CA_CLASSE, "CONOR")) return false;
    const std::string_view dm10 = pds::testo(definizione, ca::CA_CODICE_DM10);
    return dm10 == "L062" || dm10 == "L322" || dm10 == "L324";
}

// A maternity statement of kind 'N' holding the daily leave (type 3).
bool prospettoCongedoGiornaliero(const char* busta) {
    return pds::lettera(busta, bu::BU_GENERE) == 'N' &&
           pds::lettera(busta, bu::BU_TIPO_EVENTO_M) == '3';
}

// The leave rows of a statement of kind 'N' (their percentage, days and dates) have no stored
// layout here: a statement that should be counted stops the run rather than being left out.
int prospettoNonGestito(const char* busta) {
    char testo[256];
    std::snprintf(testo, sizeof testo,
                  "Differenza congedo parentale ottobre 2023: il prospetto di congedo (tipo N) "
                  "del mese %d/%d non puo' essere letto. La busta non e' stata calcolata e non "
                  "va registrata.",
                  pds::intero(busta, bu::BU_MESE), pds::intero(busta, bu::BU_ANNO));
    // The message is shown here because the callers pass on just the -1, which ends the walk at
    // this statement.
    sbErroreBusta(99, testo);
    return -1;
}

// The employee's 2023 payslips of months `dal` to `al` in the company's "buste", in key order,
// each offered to the visitor; a visitor's answer other than 0 stops the walk and is returned.
template <typename Visita>
int percorriBuste2023(int ditta, int dipendente, int dal, int al, Visita visita) {
    char percorso[32];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/buste", ditta);
    isam::ArchivioAperto buste(percorso, 'r', 'm');
    if (!buste) {
        // An archive that does not open is reported, and the caller then gets the same 0 as for an
        // employee without payslips.
        sbErroreAperturaArchivio(percorso, buste.errore());
        return 0;
    }
    // The buffer holds at least DIMENSIONE bytes even when the archive's records are shorter,
    // while the reads get a span of the real record length.
    const std::size_t lunghezza = static_cast<std::size_t>(buste.lunghezzaRecord());
    std::vector<char> r(std::max(lunghezza, static_cast<std::size_t>(DIMENSIONE)), '\0');
    const std::span<char> immagine(r.data(), lunghezza);
    // The start key is built in the zeroed buffer that the reads then overwrite. The loop tests
    // type, year, employee and last month but not the kind or the number, so a visitor meets
    // payslips of other kinds too and must filter them itself.
    pds::setLettera(r.data(), bu::BU_TIPO, 'B');
    pds::setIntero(r.data(), bu::BU_ANNO, ANNO_CONGEDO);
    pds::setIntero(r.data(), bu::BU_DIPENDENTE, dipendente);
    pds::setIntero(r.data(), bu::BU_MESE, dal);
    pds::setLettera(r.data(), bu::BU_GENERE, 'B');
    pds::setIntero(r.data(), bu::BU_NUMERO, 0);
    for (int rc = buste.leggiDaChiave(immagine); rc == 0; rc = buste.leggiSuccessivo(immagine)) {
        if (pds::lettera(r.data(), bu::BU_TIPO) != 'B' ||
            pds::intero(r.data(), bu::BU_ANNO) != ANNO_CONGEDO ||
            pds::intero(r.data(), bu::BU_DIPENDENTE) != dipendente ||
            pds::intero(r.data(), bu::BU_MESE) > al)
            break;
        // The visitor is given the walk's own buffer, which the next read overwrites: whatever it
        // wants to keep it must copy before returning.
        const int esito = visita(r.data());
        if (esito != 0) return esito;
    }
    return 0;
}

// The stored items of a base payslip; false when they cannot be read.
bool causaliBusta(const char* busta, std::vector<char>& causali) {
    // The block is sized to the full item layout and zeroed, so slots that are not filled read as
    // code 0, which ends the callers' scans.
    causali.assign(static_cast<std::size_t>(cb::tracciato.lunghezza), '\0');
    return labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) == 0;
}

// The child's code of item i of a payslip (its work record of the row).
std::string codiceFiglio(int ditta, const char* busta, int i) {
    // Rows are counted from 0 here and from 1 in the work records, so row 0 asks for record 1. The
    // result keeps its full fixed length, padding included, and is compared character by character
    // with the code of a collected record.
    char codice[bus_causa::LUNGHEZZA_CODICE];
    fnLeggiCodiceBusCausa(ditta, nullptr, busta, i + 1, codice);
    return std::string(codice, bus_causa::LUNGHEZZA_CODICE);
}

}  // namespace

// The October payslip's records of the archive, in key order.
std::vector<std::vector<char>> recordBusta(const char* percorso, const char* busta) {
    // The records are copied whole and the scan has ended before the caller gets them, so the
    // caller can rewrite the archive while going through the list.
    std::vector<std::vector<char>> letti;
    fnScorriRecordLavoroBusta(
        percorso, busta,
        [](const char* record, void* dati) {
            static_cast<std::vector<std::vector<char>>*>(dati)->emplace_back(
                record, record + rs::tracciato.lunghezza);
            return 1;
        },
        &letti);
    return letti;
}

// Both amounts come from the unrounded product of days and daily amount, so rounding one does not
// touch the other: 10 days at 50.00 make 500.00, hence 150.00 at 30 % and 400.00 at 80 %. It must
// run again whenever the days of a record change.
void sbCalcolaImportiCongedo(char* record) {
    const Dec base = pds::dec(record, rs::BR_GIORNI) * pds::dec(record, rs::BR_IMPORTO_GIORNALIERO);
    auto quota = [&](int percentuale) {
        char v[7];
        // The quota goes through its 7-byte stored form because the rounding routine works in
        // place on that form; it is loaded back afterwards.
        Dec::dividi(base * Dec::daIntero(percentuale), Dec::daIntero(100)).salva(v, 7);
        labor::svc4::fnArrotondLire_EuroW32(v, 0, valoriModulo().flagValuta != 0 ? 1 : 0);
        return Dec::carica(v, 7);
    };
    pds::setDec(record, rs::BR_IMPORTO_M047, quota(30));
    pds::setDec(record, rs::BR_IMPORTO_L328, quota(80));
}

int fnScriviRecordCongedoAl30(const char* percorso, const char* busta, int mese, int anno,
                              int32_t inizio, int32_t fine, const char* codice, Dec giornaliero,
                              Dec giorni, const char* chiaveSorgente, char* record) {
    // The caller passes the same buffer for record after record, so it is cleared first; a date of
    // 0, which is not set below, would otherwise keep the previous record's value.
    fnAzzeraRecordBusRes30(record);
    std::memcpy(record, busta, 10);
    pds::setLettera(record, rs::BR_TIPO, 'A');
    pds::setIntero(record, rs::BR_PROGRESSIVO, fnProssimoNumeroBusRes30(percorso, busta));
    pds::setIntero(record, rs::BR_MESE_SORGENTE, mese);
    pds::setIntero(record, rs::BR_ANNO_SORGENTE, anno);
    if (inizio != 0) pds::setData(record, rs::BR_DATA_1, inizio);
    if (fine != 0) pds::setData(record, rs::BR_DATA_2, fine);
    // A fixed number of bytes is copied whatever the text holds, so the code passed in must be at
    // least as long as the field. The same goes for the source key, taken from the start of the
    // source payslip's record.
    std::memcpy(pds::posto(record, rs::BR_CODICE), codice, rs::BR_CODICE.lunghezza);
    pds::setDec(record, rs::BR_IMPORTO_GIORNALIERO, giornaliero);
    pds::setDec(record, rs::BR_GIORNI, giorni);
    std::memcpy(pds::posto(record, rs::BR_CHIAVE_SORGENTE), chiaveSorgente,
                rs::BR_CHIAVE_SORGENTE.lunghezza);
    pds::setLettera(record, rs::BR_STATO, 'N');
    // The amounts are computed from the record itself, so the days and the daily amount must
    // already be in it.
    sbCalcolaImportiCongedo(record);
    fnScriviRecordBusCausa(percorso, record);
    return 1;
}

int fnRaccogliCongediAl30_2023(const char* ditta, const char* percorso, const char* busta) {
    const int codiceDitta = azienda(ditta);
    int scritti = 0;
    char record[DIMENSIONE];
    // The walk goes one month past the leave period because a row is chosen by its start date, not
    // by its payslip's month. A row starting on 28 June in the July payslip is collected under
    // month 6 with its whole quantity; one starting on 3 July is skipped.
    const int esito = percorriBuste2023(
        codiceDitta, pds::intero(busta, bu::BU_DIPENDENTE), 1, 7, [&](const char* sorgente) {
            if (prospettoCongedoGiornaliero(sorgente)) {
                // The statement's date, where the first quarter's collection reads it.
                const int32_t data = pds::data(sorgente, bu::BU_INIZIO_AUTORIZZAZIONE_CIG);
                const core::DataCivile d = core::dataDaNumero(data);
                // A statement dated outside January to June does not concern this settlement and
                // lets the walk go on.
                if (d.anno == ANNO_CONGEDO && d.mese >= 1 && d.mese <= 6)
                    return prospettoNonGestito(sorgente);
                return 0;
            }
            if (pds::lettera(sorgente, bu::BU_GENERE) != 'B') return 0;
            std::vector<char> causali;
            if (!causaliBusta(sorgente, causali)) return 0;
            for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
                const int codice = pds::intero(causali.data(), cb::CB_CODICE, i);
                // The items fill the slots from the first one on, so the first code 0 ends the
                // list.
                if (codice == 0) break;
                const int32_t inizio = pds::data(causali.data(), cb::CB_DATA_INIZIO, i);
                const core::DataCivile d = core::dataDaNumero(inizio);
                // The date is tested before the item's class, so definitions are read just for
                // rows of the period.
                if (d.anno != ANNO_CONGEDO || d.mese < 1 || d.mese > 6) continue;
                if (!causaleCongedoParentale(codice)) continue;
                const std::string figlio = codiceFiglio(codiceDitta, sorgente, i);
                fnScriviRecordCongedoAl30(
                    percorso, busta, d.mese, d.anno, inizio,
                    pds::data(causali.data(), cb::CB_DATA_FINE, i), figlio.c_str(),
                    pds::dec(causali.data(), cb::CB_TARIFFA, i),
                    pds::dec(causali.data(), cb::CB_QUANTITA, i), sorgente, record);
                ++scritti;
            }
            return 0;
        });
    // Records written before the stop stay in the archive.
    if (esito < 0) return -1;
    return scritti > 0 ? 1 : 0;
}

int sbGiorniCongedoAl80Pagati(const char* ditta, const char* busta, const char* codice,
                              Dec* giorni) {
    const int codiceDitta = azienda(ditta);
    // In a company with this flag set to 'S' the count starts from the August payslip instead of
    // July's.
    const int dal = pds::lettera(ditta, pds::ditte::DT_ORARIO_CALCOLATO) == 'S' ? 8 : 7;
    const std::string figlio(codice, rs::BR_CODICE.lunghezza);
    return percorriBuste2023(
        codiceDitta, pds::intero(busta, bu::BU_DIPENDENTE), dal, 9, [&](const char* sorgente) {
            if (prospettoCongedoGiornaliero(sorgente)) {
                // Here a statement stops the run only when it belongs to the child being counted;
                // one for another child cannot change this total.
                if (std::string(pds::posto(sorgente, bu::BU_CODICE_RESTITUZIONE),
                                bu::BU_CODICE_RESTITUZIONE.lunghezza) == figlio)
                    return prospettoNonGestito(sorgente);
                return 0;
            }
            // A base payslip carrying 'S' in this field is left out of the count.
            if (pds::lettera(sorgente, bu::BU_GENERE) != 'B' ||
                pds::lettera(sorgente, bu::BU_AGGIORNA_SCHEDA) == 'S')
                return 0;
            std::vector<char> causali;
            if (!causaliBusta(sorgente, causali)) return 0;
            for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
                const int c = pds::intero(causali.data(), cb::CB_CODICE, i);
                if (c == 0) break;
                if (labor::svc5::NuovoCongedoPaternita_fnIsCausalePerc80W32(c) == 0) continue;
                // The days are added to what the caller's total already holds, so it must start at
                // zero. After a -1 the total may be partial.
                if (codiceFiglio(codiceDitta, sorgente, i) != figlio) continue;
                *giorni += pds::dec(causali.data(), cb::CB_QUANTITA, i);
            }
            return 0;
        });
}

int fnLimitaCongediAl30Giorni(const char* ditta, const char* percorso, const char* busta) {
    std::vector<std::vector<char>> letti = recordBusta(percorso, busta);
    std::vector<bool> visto(letti.size(), false);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    for (std::size_t i = 0; i < letti.size(); ++i) {
        // A child's records are handled together at its first one; the marks keep its later
        // records from opening a second balance.
        if (visto[i]) continue;
        const std::string figlio(pds::posto(letti[i].data(), rs::BR_CODICE),
                                 rs::BR_CODICE.lunghezza);
        char familiare[DIMENSIONE] = {};
        const bool trovato =
            fnCercaFamiliareDetrfam(azienda(ditta), anno, pds::intero(busta, bu::BU_DIPENDENTE),
                                    figlio.c_str(), 0, familiare) == 1;
        // A child missing from the family archive is still counted; only one found there without
        // the 'S' mark loses the days.
        const bool contato = !trovato || pds::lettera(familiare, pds::detrfam::DF_FIGLIO_80) == 'S';
        int32_t seiAnni = 0;
        Dec saldo;
        if (contato) {
            char nascita[4] = {};
            sbDataNascitaDaCodiceFiscale(anno, figlio.c_str(), nascita);
            const core::DataCivile n = core::dataDaNumero(core::caricaInt32(nascita));
            seiAnni = core::numeroGiorno(n.anno + ANNI_FIGLIO, n.mese, n.giorno);
            if (seiAnni == 0 && n.anno != 0)  // born on 29 February
                seiAnni = core::numeroGiorno(n.anno + ANNI_FIGLIO, 3, 1);
            Dec pagati;
            if (sbGiorniCongedoAl80Pagati(ditta, busta, figlio.c_str(), &pagati) < 0) return -1;
            // With 12 days already paid, 18 are left; with 30 or more, none, and the child's
            // records are all marked.
            saldo = Dec::daIntero(GIORNI_AL_80) - pagati;
            if (saldo < Dec{}) saldo = Dec{};
        }
        // Records use the balance in key order. With 18 days left, records of 10, 6 and 5 days
        // leave 8, then 2, and the third is cut to 2; a fourth would get 0 days and the mark 'S'.
        for (std::size_t j = i; j < letti.size(); ++j) {
            char* r = letti[j].data();
            if (visto[j] ||
                std::string(pds::posto(r, rs::BR_CODICE), rs::BR_CODICE.lunghezza) != figlio)
                continue;
            visto[j] = true;
            const Dec giorni = pds::dec(r, rs::BR_GIORNI);
            // Leave starting on the sixth birthday itself still counts. An unknown birth date
            // leaves seiAnni at 0 and gives no days.
            if (contato && saldo > Dec{} && seiAnni != 0 &&
                !(seiAnni < pds::data(r, rs::BR_DATA_1))) {
                if (!(giorni > saldo)) {
                    // A record that fits is unchanged, amounts included, so it is not written
                    // again.
                    saldo = saldo - giorni;
                    continue;
                }
                pds::setDec(r, rs::BR_GIORNI, saldo);
                saldo = Dec{};
            } else {
                pds::setDec(r, rs::BR_GIORNI, Dec{});
                pds::setLettera(r, rs::BR_STATO, 'S');
            }
            // A cut or emptied record gets its amounts recomputed before it is rewritten, so that
            // they agree with the new days.
            sbCalcolaImportiCongedo(r);
            fnScriviRecordBusCausa(percorso, r);
        }
    }
    return 0;
}

int fnBustaIdoneaOttobre2023(CalcoloBustaContext* ctx, const char* busta) {
    if (fnIsOttobre2023(pds::intero(busta, bu::BU_MESE), pds::intero(busta, bu::BU_ANNO)) == 0)
        return 0;
    if (pds::intero(busta, bu::BU_NUMERO) != 0) return 0;
    const char genere = *pds::posto(busta, bu::BU_GENERE);
    if (genere == 'B') return 1;
    // The termination payslip is looked up last, for an additional payslip with option 'N' alone.
    return genere == 'A' && *pds::posto(busta, bu::BU_SOTTOGENERE) == 'N' &&
                   fnMeseBustaLicenziamentoPrecedente(ctx, pds::intero(busta, bu::BU_DIPENDENTE)) >
                       0
               ? 1
               : 0;
}

}  // namespace kal::payslip
