/*
 * Turns a payslip into a set of day-number periods and answers yes/no questions about single days
 * and the previous month from them. The periods must be filled first, because the week flag and
 * the previous-month decision read their limits from that structure. Event rows and workable-day
 * entries are parallel tables, both reached through the window index of a day. The week flag is an
 * input to the worked flag of a day without hours. The slot helpers stand apart and look only at a
 * day record.
 */
#include "filing_engine/calendar/regola_giorno_lavorato.hpp"

#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/calendar/classi_evento_giorno.hpp"
#include "filing_engine/posting/ricerche_buste.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_cg.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace mt = pds::mtele;

// Weekdays run from 1 for Monday to 7 for Sunday; the distance to Saturday is computed by
// subtraction, so Sunday has to be handled before it.
constexpr int LUNEDI = 1;
constexpr int SABATO = 6;
constexpr int DOMENICA = 7;
constexpr int LUNGHEZZA_MTELE = 2048;
// Flags of the employee master and of the supplementary record that make the previous month
// count for a company with byte 569 'S'.

bool nelMese(int32_t giorno, int anno, int mese) {
    const core::DataCivile d = core::dataDaNumero(giorno);
    return d.anno == anno && d.mese == mese;
}

}  // namespace

void sbPeriodiCalendario(const char* parametri, const char* azienda, const char* busta,
                         PeriodiCalendario* periodi) {
    PeriodiCalendario& p = *periodi;
    char dal[4], al[4];
    sbFinestraSettimaneMese(dal, al, busta);
    p.inizioFinestra = core::caricaInt32(dal);
    p.fineFinestra = core::caricaInt32(al);
    p.annoCorrente = pds::intero(busta, bu::BU_ANNO);
    p.meseCorrente = pds::intero(busta, bu::BU_MESE);
    p.inizioMeseCorrente = core::numeroGiorno(p.annoCorrente, p.meseCorrente, 1);
    p.fineMeseCorrente = core::numeroGiorno(p.annoCorrente, p.meseCorrente,
                                            core::giorniNelMese(p.annoCorrente, p.meseCorrente));
    // January steps back to December of the year before: for 1/2024 the start is 1 December 2023.
    p.inizioMesePrecedente =
        core::numeroGiorno(p.meseCorrente == 1 ? p.annoCorrente - 1 : p.annoCorrente,
                           p.meseCorrente == 1 ? 12 : p.meseCorrente - 1, 1);
    // Day numbers are consecutive, so the day before the first of the month is the last of the
    // previous one, whatever its length.
    p.fineMesePrecedente = p.inizioMeseCorrente - 1;
    const core::DataCivile precedente = core::dataDaNumero(p.inizioMesePrecedente);
    p.annoPrecedente = precedente.anno;
    p.mesePrecedente = precedente.mese;
    const int32_t riferimentoDal = pds::data(busta, bu::BU_PERIODO_INIZIO);
    const int32_t riferimentoAl = pds::data(busta, bu::BU_PERIODO_FINE);
    // One missing reference date is enough to fall back to the whole month; a half-filled period
    // is not used.
    if (pds::lettera(azienda, pds::ditte::DT_ORARIO_CALCOLATO) == 'S' && riferimentoDal != 0 &&
        riferimentoAl != 0) {
        p.dalPrecedente = riferimentoDal;
        p.alPrecedente = riferimentoAl;
    } else {
        p.dalPrecedente = p.inizioMesePrecedente;
        p.alPrecedente = p.fineMesePrecedente;
    }
    sbDatePeriodoBusta(parametri, azienda, busta, nullptr, nullptr, &p.dalCorrente, &p.alCorrente);
    p.fineRapporto = pds::data(busta, bu::BU_DATA_CESSAZIONE);
}

namespace {

// Blanks and zero bytes both count as empty, so a zeroed record and a space-filled one give the
// same answer.
bool slotLibero(const char* giorno, int n) {
    for (char c : pds::testo(giorno, pds::tele_cg::TCGEVECOD, n))
        if (c != ' ' && c != '\0') return false;
    return true;
}

}  // namespace

// Gaps are allowed: with slots 0 and 2 filled this gives 2, while the first free slot is 1, so the
// count can't serve as the next position.
int fnSlotPieniGiorno(const char* giorno) {
    int pieni = 0;
    for (int n = 0; n < pds::tele_cg::NUMERO_EVENTI; ++n)
        if (!slotLibero(giorno, n)) ++pieni;
    return pieni;
}

// With no free slot the result equals the number of slots, which is not a valid index; check it
// before writing.
int fnPrimoSlotLiberoGiorno(const char* giorno) {
    int n = 0;
    while (n < pds::tele_cg::NUMERO_EVENTI && !slotLibero(giorno, n))
        ++n;
    return n;
}

int fnGiornoRicalcoloSettimana(const PeriodiCalendario& periodi, int32_t giorno) {
    if (core::giornoSettimana(giorno) == LUNEDI) return 1;
    // A month starting on Sunday passes here, and the week flag computed for it is then 0. One
    // starting on Saturday does not ask for a new computation.
    return giorno == periodi.inizioMeseCorrente && core::giornoSettimana(giorno) != SABATO ? 1 : 0;
}

int fnSettimanaConGiornoLavorabile(const RigaEvento* righe, const GiornoLavorabile* tabella,
                                   const char* parametri, const PeriodiCalendario& periodi,
                                   int32_t giorno) {
    const int giornoSettimana = core::giornoSettimana(giorno);
    if (giornoSettimana == DOMENICA) return 0;
    // From a Wednesday (3) the loop covers that day and the 3 after it, ending on Saturday.
    for (int32_t g = giorno; g <= giorno + (SABATO - giornoSettimana); ++g) {
        const int k = fnIndiceGiornoFinestra(parametri, g);
        // Valid window indexes start at 1; days outside the window are skipped before either table
        // is read.
        if (k < 1 || k > GIORNI_FINESTRA) continue;
        if (righe[k].stato == GIORNO_NON_IN_FORZA || g < periodi.dalPrecedente) continue;
        // When the reference period ends before the month does, the days between the two ends are
        // left out, while days of the payslip's month still count.
        if (giornoCompreso(g, periodi.inizioMesePrecedente, periodi.fineMesePrecedente) &&
            g > periodi.alPrecedente)
            continue;
        if (g > periodi.fineMeseCorrente) continue;
        const GiornoLavorabile& voce = tabella[k];
        // The comparison is strict: 8 workable hours with 4 event hours qualify, with 8 they do
        // not. One such day settles the week.
        if (voce.lavorabile == 'S' && !voce.ore.zero() && righe[k].oreEvento < voce.ore) return 1;
    }
    return 0;
}

char fnGiornoLavorato(const GiornoLavorabile& voce, const RigaEvento& riga, int settimana,
                      char flagSupplementare, int cinqueGiorni) {
    // A `cinqueGiorni` of -1 passes this test as 1 does; only 0 rules the day out.
    if (voce.ore.zero() && voce.lavorabile == 'S' && flagSupplementare == 'S' &&
        cinqueGiorni != 0 && settimana == 1)
        return 'S';
    // Here any mark other than 'N' will do, whereas the week flag insists on 'S'.
    if (!voce.ore.zero() && voce.lavorabile != 'N' && riga.oreEvento < voce.ore) return 'S';
    return 'N';
}

// The tests run in sequence and the first positive one ends the search; the archive lookup comes
// late, reached only if the rows, dates and flags have not decided.
int fnDecisioneMesePrecedente(const RigaEvento* righe, const GiornoLavorabile* tabella,
                              const char* parametri, const PeriodiCalendario& periodi,
                              const char* mtele, const char* azienda, const char* dipendente,
                              const char* supplementare, const char* busta, bool regolaBreve) {
    for (int32_t g = periodi.inizioMesePrecedente; g <= periodi.fineMesePrecedente; ++g) {
        const int k = fnIndiceGiornoFinestra(parametri, g);
        if (k < 1 || k > GIORNI_FINESTRA) continue;
        const RigaEvento& r = righe[k];
        if (!haTipiEvento(r) || r.stato == GIORNO_ESTENSIONE) continue;
        // A day whose kinds are classed as CIG does not by itself cause a new declaration, unless
        // qualifier 1 or 5 is set on the row.
        if (fnIsClasseEventoCIG(r.tipiBassi, r.tipiAlti) && !qualificatore(r, 1) &&
            !qualificatore(r, 5))
            continue;
        return 1;
    }
    const int anno = periodi.annoPrecedente, mese = periodi.mesePrecedente;
    // Zero stands for no date, so it is excluded before the conversion to year and month.
    if (periodi.fineRapporto != 0 && nelMese(periodi.fineRapporto, anno, mese)) return 1;
    const int32_t assunzione = pds::data(dipendente, pds::dip::DIP_DATA_ASSUNZIONE);
    if (assunzione != 0 && nelMese(assunzione, anno, mese)) return 1;
    if (regolaBreve) return 0;
    const bool periodoAzienda = pds::lettera(azienda, pds::ditte::DT_ORARIO_CALCOLATO) == 'S';
    if (periodoAzienda && *pds::posto(supplementare, pds::dipa::DA_VARIAZIONE_PART_TIME) == 'S')
        return 1;
    if (periodoAzienda && (*pds::posto(dipendente, pds::dip::DIP_ORE_DICHIARATE) == 'S' ||
                           *pds::posto(dipendente, pds::dip::DIP_1831) == 'S'))
        return 1;
    // An unchanged calendar ends the matter with 0. A changed one is not sufficient alone: it also
    // needs a "DC" record of that month or the positive answer of the last check.
    if (fnCalendarioMesePrecedenteCambiato(righe, tabella, parametri, mtele, azienda, supplementare,
                                           busta) != 1)
        return 0;
    // The buffer only receives the record found; the decision uses the return code, not the
    // contents.
    std::vector<char> dc(LUNGHEZZA_MTELE, 0);
    if (fnCercaRecordMteleDC(aziendaParametri(parametri), anno, mese,
                             pds::posto(mtele, mt::MT_POSIZIONE),
                             pds::posto(mtele, mt::MT_LAVORATORE),
                             pds::intero(mtele, mt::MT_PROGRESSIVO), dc.data()) == 1)
        return 1;
    return fnIsBustaAltroRapportoDenuncia(parametri, nullptr, mtele, busta, nullptr, nullptr) == 1
               ? 1
               : 0;
}

}  // namespace kal::filing
