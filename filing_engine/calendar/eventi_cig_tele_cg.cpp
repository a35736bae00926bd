/*
 * Derives two kinds of record from a worker's days: the 'B' event records of tele_cg and the
 * yearly "CC" grid of tele_p. The event pass reads back the 'A' day records, so these must be
 * stored before it runs; it keeps the events whose code is in the CIG table and carries a running
 * amount from day to day. An IBAN is assembled only for events paid directly. The grid pass works
 * from the day rows and the workable-day table instead, and marks the worked days of the months
 * the company has flagged.
 */
#include "filing_engine/calendar/eventi_cig_tele_cg.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/calendar/calendario_giornaliero.hpp"
#include "filing_engine/calendar/fondo_solidarieta.hpp"
#include "filing_engine/calendar/regola_giorno_lavorato.hpp"
#include "filing_engine/calendar/tabella_codici.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/banche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_cg.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/sindac.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace cg = pds::tele_cg;
namespace dt = pds::ditte;
namespace da = pds::dipa;
namespace dp = pds::dip;
namespace fs = pds::fonsol;
namespace tp = pds::tele_p;

constexpr int LUNGHEZZA_RECORD = cg::LUNGHEZZA_RECORD;
constexpr int LUNGHEZZA_CODICE = 3;
constexpr int LUNGHEZZA_ID = 16;
// Cells 2 to 9 take the fixed codes and cells 14 to 17 those a fund can replace; the other cells
// stay empty and match nothing.
constexpr int CELLE_CODICI = 44;
// The IBAN's account number: twelve characters, right-aligned over zeros.
constexpr int LUNGHEZZA_CONTO_IBAN = 12;
// Table kinds of the shared tables.
constexpr int TABELLA_BANCHE = 32;
constexpr int TABELLA_SINDACATI = 83;
// The day of the yearly grid where each month begins (a 366-day year).
constexpr int INIZIO_MESE_GRIGLIA[] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};

// True when at least one character is neither a blank nor a zero byte. A field of '0' characters
// therefore counts as filled.
bool pieno(const char* campo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (campo[i] != ' ' && campo[i] != '\0') return true;
    return false;
}

// The CIG codes of the event records, with the solidarity fund's codes in place of AOR, ASR, AIO
// and AIS when the payslip has a fund table.
std::vector<char> tabellaCodiciCig(const char* azienda, const char* busta) {
    std::vector<char> tabella(CELLE_CODICI * LUNGHEZZA_CELLA_CODICE, '\0');
    // Copies the three characters of the code only; whatever else the cell holds keeps the zero it
    // was created with.
    const auto cella = [&](int i, const char* codice) {
        std::memcpy(tabella.data() + i * LUNGHEZZA_CELLA_CODICE, codice, LUNGHEZZA_CODICE);
    };
    const char* fissi[] = {"CGO", "CGS", "CGD", "SOL", "COR", "CSR", "CDR", "SLR"};
    for (int i = 0; i < 8; ++i)
        cella(2 + i, fissi[i]);
    const char* fondo[] = {"AOR", "ASR", "AIO", "AIS"};
    for (int i = 0; i < 4; ++i)
        cella(14 + i, fondo[i]);
    std::vector<char> f(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, 0);
    if (fnLeggiFondoSolidarieta(
            pds::intero(azienda, dt::DT_DITTA), pds::intero(azienda, dt::DT_CAMPO_FONDO),
            pds::intero(busta, pds::buste::BU_POSIZIONE_INPS), f.data(), busta) == 1) {
        // AIO and AIS take the fund's AOR and ASR codes of the single 2022 ceiling.
        const pds::Campo* campiFondo[] = {&fs::FS_CODICE_AOR, &fs::FS_CODICE_ASR,
                                          &fs::FS_CODICE_AOR_MASSIMALE,
                                          &fs::FS_CODICE_ASR_MASSIMALE};
        // The two lists pair by position: fondo[i] is the code looked for in the table and
        // campiFondo[i] the field that replaces it, so their order must stay the same. nuovo
        // starts zeroed, which leaves no trace of the code before.
        for (int i = 0; i < 4; ++i) {
            char nuovo[LUNGHEZZA_CELLA_CODICE] = {};
            std::memcpy(nuovo, pds::posto(f.data(), *campiFondo[i]), LUNGHEZZA_CODICE);
            fnSostituisciCodiceTabella(tabella.data(), CELLE_CODICI, fondo[i], nuovo);
        }
    }
    return tabella;
}

bool codiceCig(const std::vector<char>& tabella, const char* codice) {
    for (int i = 0; i < CELLE_CODICI; ++i) {
        const char* c = tabella.data() + i * LUNGHEZZA_CELLA_CODICE;
        // An empty cell is passed over before the comparison. The match is on exactly three bytes,
        // so upper and lower case differ.
        if (c[0] != '\0' && std::memcmp(c, codice, LUNGHEZZA_CODICE) == 0) return true;
    }
    return false;
}

// The worker's day records of the kind, in key order: for 'C' those of the pay-data number.
std::vector<std::vector<char>> giorniLavoratore(isam::ArchivioAperto& arc,
                                                const char* datiRetributivi, char tipo) {
    // The days are collected in memory before the caller handles them. The caller writes event
    // records to the same archive through the same handle, and doing so during a sequential read
    // could disturb the position of the next read.
    std::vector<std::vector<char>> giorni;
    std::vector<char> r(static_cast<std::size_t>(arc.lunghezzaRecord()), 0);
    // With records shorter than the day layout no field can be addressed, so the list comes back
    // empty and the caller writes nothing.
    if (r.size() < static_cast<std::size_t>(LUNGHEZZA_RECORD)) return giorni;
    const char famiglia[] = {'A', tipo};
    pds::setTesto(r.data(), cg::TCGTR_PER, std::string_view(famiglia, sizeof famiglia));
    // The key's bytes after the family: through the element for a month, through the pay-data
    // number for 'C', from the pay-data record.
    const int confronto = tipo == 'C' ? cg::TCGGIORNO.offset : cg::TCGDATRET.offset;
    // One block copy is enough because the pay-data record holds these key parts at the same
    // offsets as the day record. A change to either key layout has to keep them aligned.
    std::memcpy(pds::posto(r.data(), cg::TCGMESE), pds::posto(datiRetributivi, cg::TCGMESE),
                static_cast<std::size_t>(confronto - cg::TCGMESE.offset));
    // The prefix starts at byte 0 and so includes the family. The key bytes after it are still
    // zero in r, which makes the read start at the lowest key of the group; the loop ends at the
    // first record with another prefix or at a read error.
    const std::vector<char> chiave(r.begin(), r.begin() + confronto);
    for (int rc = arc.leggiDaChiave(r);
         rc == 0 && std::memcmp(r.data(), chiave.data(), chiave.size()) == 0;
         rc = arc.leggiSuccessivo(r))
        giorni.push_back(r);
    return giorni;
}

}  // namespace

// Takes the IBAN from the supplementary record when it is filled there, else puts it together from
// the employee master and the bank table. Returns 1 while it is incomplete and 0 when all elements
// were written. No terminator is added, and an incomplete result leaves the elements already
// written in iban with the caller's own bytes after them, so the caller should pass a cleared
// field of LUNGHEZZA_IBAN characters.
int fnCostruisciIBAN(const char* dipendente, const char* supplementare, char* iban, int* errore) {
    int incompleto = 1;
    // The IBAN's elements in their order, each written after the ones before it.
    char* fine = iban;
    // Appends one element and moves the write position on. The elements carry no position of their
    // own, so a skipped one would shift those after it; this is why each step below is nested in
    // the success of the one before.
    const auto scrivi = [&fine](const char* parte, std::size_t lunghezza) {
        std::memcpy(fine, parte, lunghezza);
        fine += lunghezza;
    };
    // A filled supplementary IBAN wins over the master's elements and is copied as it stands, with
    // no check on its form.
    if (supplementare != nullptr && pieno(pds::posto(supplementare, da::DA_IBAN), LUNGHEZZA_IBAN)) {
        std::memcpy(iban, pds::posto(supplementare, da::DA_IBAN), LUNGHEZZA_IBAN);
        incompleto = 0;
    } else if (pieno(pds::posto(dipendente, dp::DIP_IBAN_PAESE), dp::DIP_IBAN_PAESE.lunghezza)) {
        scrivi(pds::posto(dipendente, dp::DIP_IBAN_PAESE), dp::DIP_IBAN_PAESE.lunghezza);
        const int controllo = pds::intero(dipendente, dp::DIP_IBAN_CONTROLLO);
        // Check digits are two digits: anything else leaves the IBAN incomplete.
        if (controllo > 0 && controllo <= 99) {
            // A value of 7 is written as 07: 7 / 10 gives '0' and 7 % 10 gives '7'.
            const char cifre[] = {static_cast<char>('0' + controllo / 10),
                                  static_cast<char>('0' + controllo % 10)};
            scrivi(cifre, sizeof cifre);
            if (pieno(pds::posto(dipendente, dp::DIP_IBAN_CIN), dp::DIP_IBAN_CIN.lunghezza)) {
                scrivi(pds::posto(dipendente, dp::DIP_IBAN_CIN), dp::DIP_IBAN_CIN.lunghezza);
                const int banca = pds::intero(dipendente, dp::DIP_BANCA);
                namespace ba = pds::banche;
                // Bank code 0 means no bank and skips the lookup. Both bank elements are tested
                // before either is written, so the IBAN never holds one without the other.
                std::vector<char> r(ba::tracciato.lunghezza, ' ');
                if (banca != 0 &&
                    labor::svc4::LeggiArchivioLire_Euro(banca, 0, TABELLA_BANCHE,
                                                        "/usr/base/banche", r.data(), 0) == 1 &&
                    pieno(pds::posto(r.data(), ba::BA_ABI), ba::BA_ABI.lunghezza) &&
                    pieno(pds::posto(r.data(), ba::BA_CAB), ba::BA_CAB.lunghezza)) {
                    scrivi(pds::posto(r.data(), ba::BA_ABI), ba::BA_ABI.lunghezza);
                    scrivi(pds::posto(r.data(), ba::BA_CAB), ba::BA_CAB.lunghezza);
                    // The account number without blanks and leading zeros, right-aligned over
                    // twelve zeros; one with more than twelve significant characters does not fit
                    // and leaves the IBAN incomplete rather than cut.
                    std::string conto(pds::testo(dipendente, dp::DIP_CONTO));
                    // Zero bytes become blanks so that the trailing trim, which looks for blanks
                    // only, removes them too.
                    for (char& c : conto)
                        if (c == '\0') c = ' ';
                    const auto inizio = conto.find_first_not_of(" 0");
                    const auto ultimo = conto.find_last_not_of(' ');
                    if (pieno(pds::posto(dipendente, dp::DIP_CONTO), dp::DIP_CONTO.lunghezza)) {
                        // A field holding 00012345 and then blanks is cut to 12345, and the
                        // replacement below turns it into 000000012345. The test for npos covers a
                        // field without any significant character, which gives an empty string.
                        const std::string cifreConto =
                            inizio == std::string::npos || ultimo < inizio
                                ? std::string()
                                : conto.substr(inizio, ultimo - inizio + 1);
                        if (cifreConto.size() <= static_cast<std::size_t>(LUNGHEZZA_CONTO_IBAN)) {
                            std::string campoConto(LUNGHEZZA_CONTO_IBAN, '0');
                            campoConto.replace(campoConto.size() - cifreConto.size(),
                                               cifreConto.size(), cifreConto);
                            scrivi(campoConto.data(), campoConto.size());
                            incompleto = 0;
                        }
                    }
                }
            }
        }
    }
    // errore is optional and receives the same value that is returned.
    if (errore != nullptr) *errore = incompleto;
    return incompleto;
}

// Goes through the worker's stored days in key order and writes one 'B' record for each CIG event,
// or updates the one already there. Returns 1 when the archive cannot be opened or a write fails.
// It can run again over the same days, because a record found by the search is rewritten with the
// new total and not added to.
int fnCostruisciRecordEventiCig(const char* parametri, const char* datiRetributivi,
                                const char* azienda, const char* dipendente,
                                const char* supplementare, const char* busta, char tipo) {
    std::vector<char> nuovo(LUNGHEZZA_RECORD, 0);
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(nuovo.data(), LUNGHEZZA_RECORD,
                                                   cg::tracciatoB.numeroLayout) != 0)
        return 0;
    // Kept as the cleared pattern: each event starts again from it, so a direct-payment field of
    // one event cannot pass into the next.
    const std::vector<char> vuoto = nuovo;
    const std::vector<char> tabella = tabellaCodiciCig(azienda, busta);
    // Identifier and total live outside both loops because an event usually spans several days.
    // The total runs on while consecutive events carry the same identifier and restarts from zero
    // when it changes.
    std::string identificativo(LUNGHEZZA_ID, ' ');
    core::Dec totale;
    const std::string percorso = percorsoArchivioLav(aziendaParametri(parametri), "tele_cg");
    isam::ArchivioAperto arc(percorso, 'u', 'a');
    if (!arc) return 1;
    int esito = 0;
    for (const std::vector<char>& giorno : giorniLavoratore(arc, datiRetributivi, tipo)) {
        const char* g = giorno.data();
        for (int k = 0; k < cg::TCGEVECOD.ripetizioni; ++k) {
            const char* codice = pds::posto(g, cg::TCGEVECOD, k);
            // An event slot counts only with a code, a code of the CIG table and an event type.
            // Other absences stored on the same day are skipped here.
            if (!pieno(codice, LUNGHEZZA_CODICE) || !codiceCig(tabella, codice) ||
                !pieno(pds::posto(g, cg::TCGEVETIP, k), cg::TCGEVETIP.lunghezza))
                continue;
            nuovo = vuoto;
            char* n = nuovo.data();
            // The event record takes the day record's key up to its own number.
            std::memcpy(n, g, static_cast<std::size_t>(cg::TECPROREC.offset));
            *pds::posto(n, cg::TECTR_PER) = 'B';
            // The number is asked for after the key has been copied and its family set to 'B',
            // since the search works on that key. A result not above zero falls back to 1, the
            // first record.
            const int numero = fnProssimoProgressivoEventoCig(n, percorso.c_str());
            pds::setIntero(n, cg::TECPROREC, numero > 0 ? numero : 1);
            *pds::posto(n, cg::TECTIPO) = *pds::posto(g, cg::TCGEVETIP, k);
            const std::string_view id = pds::testo(g, cg::TCGEVEID, k);
            std::memcpy(pds::posto(n, cg::TECIDENT), id.data(), cg::TECIDENT.lunghezza);
            if (identificativo != id) {
                identificativo.assign(id);
                totale = core::Dec{};
            }
            // With one identifier on three days of 10, 15 and 5 the total goes 10, 25, 30. Each
            // pass stores the sum so far, so the record holds 30 after the last day.
            totale += pds::dec(g, cg::TCGEVEIMP, k);
            pds::setDec(n, cg::TECIMPASSFAM, totale);
            // The search works on a copy, so a miss leaves the new record intact. On a hit the
            // stored record replaces it as a whole, with its own number, and only the total
            // changes; the qualification and payment fields are filled for new records only.
            std::vector<char> registrato = nuovo;
            if (fnCercaEventoCigTeleCg(registrato.data(), percorso.c_str()) == 1) {
                pds::setDec(registrato.data(), cg::TECIMPASSFAM, totale);
                nuovo = registrato;
                n = nuovo.data();
            } else {
                *pds::posto(n, cg::TECQUAPRO) = *pds::posto(supplementare, da::DA_QUALIFICA);
                const pds::Campo* quote[] = {&cg::TECQUAPRO1, &cg::TECQUAPRO2, &cg::TECQUAPRO3};
                // quote lists three target fields, so the repeat count of the source field must
                // not exceed three.
                for (int q = 0; q < da::DA_QUALIFICHE.ripetizioni; ++q)
                    std::memcpy(pds::posto(n, *quote[q]),
                                pds::posto(supplementare, da::DA_QUALIFICHE, q),
                                da::DA_QUALIFICHE.lunghezza);
                const char diretto = *pds::posto(g, cg::TCGEVEPAGDIR, k);
                *pds::posto(n, cg::TECPAGDIR) = diretto;
                // IBAN, union code and tax deduction flags are filled for directly paid events
                // only; for the others they keep their cleared values.
                if (diretto == 'S') {
                    fnCostruisciIBAN(dipendente, supplementare, pds::posto(n, cg::TECIBAN),
                                     nullptr);
                    // Code 0 means no union. Without a table entry the union field stays as
                    // cleared.
                    const int sindacato = pds::intero(supplementare, da::DA_SINDACATO);
                    std::vector<char> s(pds::sindac::tracciato.lunghezza, ' ');
                    if (sindacato != 0 && labor::svc4::LeggiArchivioLire_Euro(
                                              sindacato, 0, TABELLA_SINDACATI,
                                              "/usr/pag/base/sindac", s.data(), 0) == 1)
                        std::memcpy(pds::posto(n, cg::TECCODSIN),
                                    pds::posto(s.data(), pds::sindac::SI_CODICE_INPS),
                                    cg::TECCODSIN.lunghezza);
                    // The two deduction flags count only while the general field starts with 'N';
                    // with another value both are written as 'N', whatever the employee master
                    // says.
                    const bool senzaEsclusione = pds::inizia(dipendente, dp::DIP_DETRAZIONI, "N");
                    *pds::posto(n, cg::TECDETLAV) =
                        senzaEsclusione &&
                                pds::inizia(dipendente, dp::DIP_DETRAZIONI_LAVORATORE, "S")
                            ? 'S'
                            : 'N';
                    *pds::posto(n, cg::TECDETFAM) =
                        senzaEsclusione &&
                                pds::inizia(dipendente, dp::DIP_DETRAZIONI_FAMILIARI, "S")
                            ? 'S'
                            : 'N';
                }
            }
            // A failed write ends the events of this day only: the loop goes on with the next day,
            // and the 1 is returned at the end.
            if (fnScriviRecord(arc.handle(), nuovo.data(), percorso.c_str()) != 0) {
                esito = 1;
                break;
            }
        }
    }
    return esito;
}

// Marks the days in the grid and writes it to the tele_p archive the caller has already opened.
// Returns 1 when the grid was written, 0 when no day qualified and nothing was written, and -1
// when the buffer cannot be prepared or the write fails.
int fnCostruisciGrigliaGiorniAnno(const RigaEvento* righe, const GiornoLavorabile* tabella,
                                  const char* parametri, int archivioTeleP,
                                  const char* datiRetributivi, const char* azienda,
                                  const char* dipendente, const char* supplementare,
                                  const char* busta) {
    std::vector<char> griglia(LUNGHEZZA_GRIGLIA_ANNO, 0);
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(griglia.data(), LUNGHEZZA_GRIGLIA_ANNO,
                                                   pds::tele_p::tracciatoC.numeroLayout) != 0)
        return -1;
    pds::setTesto(griglia.data(), tp::TP_TIPO, "CC");
    // The grid's key after its kind, from the pay-data record.
    std::memcpy(pds::posto(griglia.data(), tp::TP_MESE), pds::posto(datiRetributivi, tp::TP_MESE),
                static_cast<std::size_t>(tp::TP_CC_ANNO.offset - tp::TP_MESE.offset));
    // A grid already stored under this key is the starting point, so marks on days this run does
    // not visit are kept. The read uses a copy because a failed one must not spoil the prepared
    // record.
    std::vector<char> registrata = griglia;
    if (isam::isamrk(archivioTeleP, registrata.data(), 0) == 0) griglia = registrata;

    PeriodiCalendario p;
    sbPeriodiCalendario(parametri, azienda, busta, &p);
    const bool mesePrecedente =
        fnDecisioneMesePrecedente(righe, tabella, parametri, p, nullptr, azienda, dipendente,
                                  supplementare, busta, true) == 1;
    // True for a company with the attendance option that does not also have the calculated
    // timetable; its days of the previous month are then left out of the grid.
    const bool presenzeSenzaPeriodo =
        pds::inizia(azienda, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, "S") &&
        !pds::inizia(azienda, dt::DT_ORARIO_CALCOLATO, "S");
    bool segnata = false;
    int settimana = 0;
    for (int32_t g = p.inizioFinestra; g <= p.fineFinestra; ++g) {
        // Rows and table are both addressed by this index, so a day outside 1 to GIORNI_FINESTRA
        // is passed over before either is read.
        const int k = fnIndiceGiornoFinestra(parametri, g);
        if (k < 1 || k > GIORNI_FINESTRA) continue;
        // The week value has to be renewed before the tests below skip any day. A week whose first
        // day is skipped, for instance because it lies in another month, would otherwise leave its
        // later days with the value of the week before.
        if (fnGiornoRicalcoloSettimana(p, g) == 1)
            settimana = fnSettimanaConGiornoLavorabile(righe, tabella, parametri, p, g);
        // An end date of 0 means the employment has no end; otherwise the last day itself still
        // counts and the days after it do not.
        if (righe[k].stato == GIORNO_NON_IN_FORZA || (p.fineRapporto != 0 && g > p.fineRapporto))
            continue;
        // Days of the previous month count only when that month is declared again and they lie in
        // its own period. When it is not, they reach the second test and drop out there, as they
        // are not in the current month.
        if (mesePrecedente && giornoCompreso(g, p.inizioMesePrecedente, p.fineMesePrecedente)) {
            if (!giornoCompreso(g, p.dalPrecedente, p.alPrecedente) || presenzeSenzaPeriodo)
                continue;
        } else if (!giornoCompreso(g, p.inizioMeseCorrente, p.fineMeseCorrente) ||
                   !giornoCompreso(g, p.dalCorrente, p.alCorrente)) {
            continue;
        }
        const core::DataCivile d = core::dataDaNumero(g);
        pds::setIntero(griglia.data(), tp::TP_CC_ANNO, d.anno);
        // The company has one flag per month, addressed from 0, so January is entry 0; days of a
        // month without 'X' are left as they were.
        if (!pds::inizia(azienda, dt::DT_MESE_GRIGLIA, "X", d.mese - 1)) continue;
        *pds::posto(griglia.data(), tp::TP_CC_MESE, d.mese - 1) = 'X';
        // The day's cell is the start of its month plus the day less one: 1 March is 60 + 1 - 1 =
        // 60 and 31 December is 335 + 31 - 1 = 365. Cell 59 belongs to 29 February and is not
        // touched in a common year, so later days keep the same cell in every year. A day not
        // worked is written as a blank, which also removes an 'X' from an earlier run.
        const char lavorato =
            fnGiornoLavorato(tabella[k], righe[k], settimana,
                             *pds::posto(supplementare, da::DA_LAVORATO_SENZA_ORE), -1);
        *pds::posto(griglia.data(), tp::TP_CC_GIORNO,
                    INIZIO_MESE_GRIGLIA[d.mese - 1] + d.giorno - 1) = lavorato == 'S' ? 'X' : ' ';
        // Set for each day visited in a flagged month, worked or not, so a grid with blanks only
        // is still written.
        segnata = true;
    }
    if (!segnata) return 0;
    return fnScriviRecord(archivioTeleP, griglia.data(), "tele_p") == 0 ? 1 : -1;
}

}  // namespace kal::filing
