/*
 * Adds the DISINT item of a payslip to the worker's tele_p record and, separately, maps the linked
 * 'M' and 'N' payslips of the month into the worker's record. The first path takes amount and
 * quantity from the item table or from a payslip slot, counts the weeks on the attendance sheet,
 * and turns the quantity into a rate over the contract's weekly hours. Results are added to what
 * the record holds, so running it twice for one payslip counts it twice. The sheet and the
 * payslips are opened by bare name, so the company folder must already be selected.
 */
#include "filing_engine/pay_records/voce_disint.hpp"

#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/calendar/eventi_voci_busta.hpp"
#include "filing_engine/pay_records/mappatura_causali_busta.hpp"
#include "filing_engine/posting/eventi_archivio.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/sezioni_lavoratore.hpp"
#include "filing_engine/posting/voci_busta.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

using core::Dec;

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace pr = pds::pres;
namespace tc = pds::tabco;
namespace tp = pds::tele_p;
namespace lf = labor::files;

// Size of the buffers given to the payslip readers. They receive a pointer without a length, so
// this must not be less than what they write.
constexpr int LUNGHEZZA_RECORD = 2048;
// The section flag of the unemployment allowance.
constexpr int INDICATORE_DISINT = 51;

// Numbers the months without gaps so that they compare across years: December 2023 gives 24288,
// January 2024 gives 24289 and March 2024 gives 24291.
int periodo(int anno, int mese) {
    return anno * 12 + mese;
}

// Both spaces and zero bytes count as empty, since record buffers are filled with either; a length
// of 0 gives false.
bool pieno(const char* campo, int lunghezza) {
    for (int k = 0; k < lunghezza; ++k)
        if (campo[k] != ' ' && campo[k] != '\0') return true;
    return false;
}

// The weekly hours of the payslip's contract and level (contract table key '1'); 0 when the
// table or its record is missing.
Dec oreSettimanaliContratto(const char* busta) {
    isam::ArchivioAperto tabco("/usr/pag/base/tabco", 'r', 'm');
    if (!tabco) return {};
    std::vector<char> r(static_cast<std::size_t>(tabco.lunghezzaRecord()), ' ');
    // The hours field has to lie within the record as the archive defines it, or reading it would
    // run past the buffer.
    if (r.size() < static_cast<std::size_t>(tc::TC_ORE_SETTIMANALI.fine())) return {};
    pds::setTesto(r.data(), tc::TC_TIPO, "1");
    // Contract and level are copied byte by byte, padding included, because they are part of the
    // key. The lengths are those of the table's fields, so the payslip's fields must be at least
    // as long.
    std::memcpy(pds::posto(r.data(), tc::TC_CONTRATTO), pds::posto(busta, bu::BU_CONTRATTO),
                tc::TC_CONTRATTO.lunghezza);
    std::memcpy(pds::posto(r.data(), tc::TC_LIVELLO), pds::posto(busta, bu::BU_LIVELLO),
                tc::TC_LIVELLO.lunghezza);
    if (tabco.leggiEsatto(std::span<char>(r.data(), r.size())) != 0) return {};
    return pds::dec(r.data(), tc::TC_ORE_SETTIMANALI);
}

}  // namespace

// Counts the weeks in which the item of class `classe` appears on the sheet within the payslip's
// period. It adds to `*conteggio`, which the caller has to initialise. It returns 1 only if the
// sheet cannot be opened; finding no week is still 0.
int fnContaSabatiPresenze(const char* recordAzienda, const char* busta, const char* classe,
                          int* conteggio) {
    int anno = pds::intero(busta, bu::BU_ANNO);
    int mese = pds::intero(busta, bu::BU_MESE);
    int ultimoPeriodo = periodo(anno, mese);
    // The company's settings can move the month. Mode 'S' takes the month in which the period
    // starts and also ends the walk there. Mode 'V' starts from the month before the payslip's,
    // while ultimoPeriodo stays at the payslip's month.
    if (pds::lettera(recordAzienda, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) == 'S') {
        const char modo = pds::lettera(recordAzienda, pds::ditte::DT_ORARIO_CALCOLATO);
        if (modo == 'S' && pds::data(busta, bu::BU_PERIODO_INIZIO) > 0) {
            const core::DataCivile inizio =
                core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_INIZIO));
            anno = inizio.anno;
            mese = inizio.mese;
            ultimoPeriodo = periodo(anno, mese);
        } else if (modo == 'V') {
            sbMeseAnnoPrecedente(pds::intero(busta, bu::BU_MESE), pds::intero(busta, bu::BU_ANNO),
                                 &mese, &anno);
        }
    }
    isam::ArchivioAperto presenze("pres", 'r', 'm');
    if (!presenze) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", presenze.errore(), "pres");
        return 1;
    }
    // The item is known by its class: a definition holding only that class.
    std::vector<char> voce(static_cast<std::size_t>(pds::causa::tracciato.lunghezza), ' ');
    pds::setTesto(voce.data(), pds::causa::CA_CLASSE, classe);

    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    // Only the day of the month is kept, because the loop compares it with the day number of each
    // sheet record.
    const int giornoInizio = core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_INIZIO)).giorno;
    const int giornoFine = core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_FINE)).giorno;
    // Start key: first day of the chosen month for this employee. The reads overwrite this same
    // buffer with each record found.
    std::vector<char> g(static_cast<std::size_t>(presenze.lunghezzaRecord()), '\0');
    pds::setTesto(g.data(), pr::PR_TIPO, "A");
    pds::setIntero(g.data(), pr::PR_ANNO, anno);
    pds::setIntero(g.data(), pr::PR_MESE, mese);
    pds::setIntero(g.data(), pr::PR_GIORNO, 1);
    pds::setIntero(g.data(), pr::PR_DIPENDENTE, dipendente);
    const std::span<char> giorno(g.data(), g.size());
    int contati = 0;
    bool segnata = false;
    // Any nonzero result ends the walk, the normal end of the archive included.
    for (int rc = presenze.leggiDaChiave(giorno); rc == 0; rc = presenze.leggiSuccessivo(giorno)) {
        const char* r = g.data();
        if (pds::lettera(r, pr::PR_TIPO) != 'A' ||
            periodo(pds::intero(r, pr::PR_ANNO), pds::intero(r, pr::PR_MESE)) > ultimoPeriodo)
            break;
        // Records of other employees can lie between two days of this one, so they are skipped and
        // do not end the walk.
        if (pds::intero(r, pr::PR_DIPENDENTE) != dipendente) continue;
        const int numero = pds::intero(r, pr::PR_GIORNO);
        bool conVoce = false;
        // Stops at the first event that belongs to the item, so a day with several such events
        // counts once.
        for (int k = 0; k < pr::PR_EVENTO.ripetizioni && !conVoce; ++k)
            conVoce = fnEventoPresenzaDellaVoce(recordAzienda, busta, r, k, voce.data(),
                                                NESSUN_ARCHIVIO_EVENTI) == 1;
        if (conVoce) {
            // Days before the start are ignored. Days after the end do not count either, but they
            // are remembered in `segnata`, which decides the fate of the week that straddles the
            // end.
            if (numero >= giornoInizio && numero <= giornoFine)
                ++contati;
            else if (numero > giornoFine)
                segnata = true;
        }
        // Only a Saturday closes a week, so a Sunday belongs to the week closed by the following
        // Saturday.
        if (pds::testo(r, pr::PR_GIORNO_SETTIMANA) != "SAB") continue;
        // With the period ending on the 20th and the item on 18-22, Saturday the 23rd finds three
        // days counted but `segnata` set, and adds nothing. With the item on 18-20 only, the same
        // Saturday adds the week.
        if (contati > 0 && !(numero > giornoFine && segnata)) ++*conteggio;
        // Cleared before the loop can stop, so days are left over after it only when the sheet
        // ended without a closing Saturday. This keeps a week from being counted twice by the
        // termination check.
        contati = 0;
        segnata = false;
        if (numero > giornoFine) break;
    }
    // A week cut short by the end of the employment counts as well.
    if (contati > 0 && pds::data(busta, bu::BU_DATA_CESSAZIONE) > 0) ++*conteggio;
    return 0;
}

// Kinds 'A' and 'B' read the item from `causali` and ignore `indice`; the other kinds read slot
// `indice` of the payslip and add no weeks, so `causali` may be null for them.
void sbVoceDISINT(char* teleP, const char* /*dipendente*/, const char* recordAzienda,
                  const char* /*parametri*/, const char* busta, int indice, const char* causali) {
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    Dec importo, quantita;
    if (genere == 'A' || genere == 'B') {
        const int i = causali != nullptr ? fnCercaVoceClasse(causali, "DISINT") : -1;
        // Without the item, or without an item table, the tele_p record and the flag are left
        // untouched.
        if (i < 0) return;
        // Rounded before it is added, so the total is a sum of rounded amounts: 250.456 enters as
        // 250.46.
        importo = arrotondatoValuta(pds::dec(causali, cb::CB_IMPORTO, i));
        quantita = pds::dec(causali, cb::CB_QUANTITA, i);
        int settimane = 0;
        // The result is not examined: if the sheet cannot be opened, `settimane` stays 0 and
        // amount and rate are still added.
        fnContaSabatiPresenze(recordAzienda, busta, "DISINT", &settimane);
        pds::setIntero(teleP, tp::TP_DISINT_SETTIMANE,
                       pds::intero(teleP, tp::TP_DISINT_SETTIMANE) + settimane);
    } else {
        importo = arrotondatoValuta(pds::dec(busta, bu::BU_VOCE_IMPORTO, indice));
        quantita = pds::dec(busta, bu::BU_VOCE_QUANTITA_CIL, indice);
    }
    const Dec ore = oreSettimanaliContratto(busta);
    // Zero hours mean that no contract record was found or that it holds none; the rate is then
    // skipped, which also avoids dividing by zero.
    if (!ore.zero()) {
        // A quantity of 20 over 40 weekly hours gives 50. Each payslip's rate is rounded to a
        // whole number before it is added, so 50 and then 25 give 75.
        const Dec aliquota = (Dec::dividi(quantita, ore) * Dec::daIntero(100)).arrotondato(0);
        pds::setIntero(teleP, tp::TP_DISINT_ALIQUOTA,
                       pds::intero(teleP, tp::TP_DISINT_ALIQUOTA) +
                           static_cast<int>(aliquota.parteIntera()));
    }
    const Dec totale = pds::dec(teleP, tp::TP_DISINT) + importo;
    pds::setDec(teleP, tp::TP_DISINT, totale);
    // The flag depends on the running total and not on this payslip's amount, and it is only ever
    // raised here.
    if (!totale.zero()) sbImpostaIndicatoreSezione(INDICATORE_DISINT);
}

// Finds the 'M' and 'N' payslips of the same employee and month that are linked to `busta` and
// maps their items into `recordLavoratore`. It returns 1 only when the payslip archive cannot be
// opened; having no linked payslip is a normal 0.
int sbMappaBusteMN(char* parametri, const char* recordAzienda, const char* dipendente,
                   const char* supplementari, const char* busta, char* recordLavoratore) {
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", buste.errore(), "buste");
        return 1;
    }
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int numero = pds::intero(busta, bu::BU_DIPENDENTE);
    const int mese = pds::intero(busta, bu::BU_MESE);
    // The walk starts at kind 'M', number 0, and goes on until type, year, employee or month
    // changes, so 'N' payslips are met in the same pass.
    std::vector<char> b(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    pds::setLettera(b, bu::BU_TIPO, 'B');
    pds::setIntero(b.data(), bu::BU_ANNO, anno);
    pds::setIntero(b.data(), bu::BU_DIPENDENTE, numero);
    pds::setIntero(b.data(), bu::BU_MESE, mese);
    pds::setLettera(b, bu::BU_GENERE, 'M');
    pds::setIntero(b.data(), bu::BU_NUMERO, 0);
    const std::span<char> letto(b.data(), b.size());
    for (int rc = buste.leggiDaChiave(letto); rc == 0; rc = buste.leggiSuccessivo(letto)) {
        const char* p = b.data();
        if (pds::lettera(p, bu::BU_TIPO) != 'B' || pds::intero(p, bu::BU_ANNO) != anno ||
            pds::intero(p, bu::BU_DIPENDENTE) != numero || pds::intero(p, bu::BU_MESE) != mese)
            break;
        const char genere = pds::lettera(p, bu::BU_GENERE);
        if (genere != 'M' && genere != 'N') continue;
        // A payslip is taken only if its position number is filled and its stored link equals the
        // first bytes of `busta`. The comparison relies on the key standing at the very start of
        // the payslip record.
        if (!pieno(pds::posto(p, bu::BU_NUMERO_POSIZIONE_MN),
                   bu::BU_NUMERO_POSIZIONE_MN.lunghezza) ||
            std::memcmp(pds::posto(p, bu::BU_CHIAVE_COLLEGATA), busta,
                        bu::BU_CHIAVE_COLLEGATA.lunghezza) != 0)
            continue;
        // Created anew for each payslip, so nothing read for one can be carried into the next.
        std::vector<char> altri(LUNGHEZZA_RECORD, ' '), nuovoConguaglio(LUNGHEZZA_RECORD, ' '),
            causali(LUNGHEZZA_RECORD, '\0');
        // A payslip whose item record cannot be read has nothing to map and is skipped; the two
        // reads that follow do not affect that choice.
        if (lf::fnLAVLeggiRecordCausaleW32(p, causali.data(), lf::MODO_LEGGI, 0) != 0) continue;
        lf::fnLAVAccessoAltriDatiBustaW32(p, altri.data(), lf::MODO_LEGGI, 0);
        lf::fnLAVAccessoDatiNuovoConguaglioW32(p, nuovoConguaglio.data(), lf::MODO_LEGGI, 0);
        // Starts from 0 again for each payslip, and its final value is not used here.
        int contatore = 0;
        sbMappaCausaliBusta(parametri, recordAzienda, dipendente, supplementari, p, altri.data(),
                            nuovoConguaglio.data(), causali.data(), 0, recordLavoratore,
                            &contatore, 0);
    }
    return 0;
}

}  // namespace kal::filing
