/*
 * Counts the deduction days that fall before 1 July by combining the numeric sheet, the company's
 * own payslips and the earlier employments. `fnGiorniDetrazionePrimoSemestre` is the entry point:
 * it starts from the sheet, adds a correction that is zero or negative, and on request adds one
 * figure for the earlier employments. The archive walks call the visitors here once per record,
 * and each visitor accumulates through its untyped pointer, which must match what the caller
 * passed: an int total for payslips, a `StatoRapporti` for employments. Employments are compared
 * and only the highest count is kept. A walk that fails gives 0, so its part simply drops out of
 * the sum.
 */
#include "payslip_engine/imposta/giorni_primo_semestre.hpp"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/testata/rapporti_lavoratore.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/rapporti_precedenti.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace dp = pds::dipprec;
namespace dt = pds::ditte;

// The measures of the half-year start on 1 July 2020.
const int32_t RIFERIMENTO = core::numeroGiorno(2020, 7, 1);

void percorsoBuste(int ditta, char* percorso, std::size_t lunghezza) {
    std::snprintf(percorso, lunghezza, "/usr/pag/%04d/buste", ditta);
}

// The employee records and the numeric sheets of the employee archive.
constexpr std::size_t LUNGHEZZA_SCHEDA = 2048;

// Travels through a walk of the previous employments. `ditta` points to the caller's company
// record, which must outlive the walk, and `massimo` starts at 0, so a count that comes out
// negative never replaces it.
struct StatoRapporti {
    int modo;
    const char* ditta;
    int massimo;
};

}  // namespace

int fnSommaGiorniBusta(char* busta, void* dati) {
    *static_cast<int*>(dati) += pds::intero(busta, bu::BU_GIORNI_DETRAZIONE);
    return 1;
}

// A failed walk returns 0 even if some payslips had already been added, so a partial total never
// gets out.
int fnGiorniBusteAltraAzienda(int ditta, int dipendente, int anno, int daMese, int aMese) {
    char percorso[64];
    percorsoBuste(ditta, percorso, sizeof percorso);
    int giorni = 0;
    if (labor::files::fnLAVFunzioneStandardLetturaBusteExW32(percorso, anno, daMese, dipendente,
                                                             "B", 0, aMese, ' ', 0, 0,
                                                             fnSommaGiorniBusta, &giorni) < 0)
        return 0;
    return giorni;
}

int fnSempreVero(const char* /*ditta*/, const char* /*busta*/) {
    return 1;
}

int fnPrimoMeseStessoMese(const char* ditta, const char* busta) {
    const int mese = pds::intero(busta, bu::BU_MESE);
    // Both months must agree: a February payslip gives 1 when the company's month is 2, and 0 when
    // it is 1.
    return (mese == 1 || mese == 2) && mese == pds::intero(ditta, dt::DT_MESE_CONGUAGLIO) ? 1 : 0;
}

int fnPrimoMeseStessoMeseNonCessazione(const char* ditta, const char* busta) {
    return fnPrimoMeseStessoMese(ditta, busta) == 1 &&
                   pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) != 'S'
               ? 1
               : 0;
}

// Payslips from July on, and those already marked as carried onto the sheet, leave the total
// untouched; counting the latter would apply their difference twice.
int fnCorrezioneGiorniBusta(char* busta, void* dati) {
    if (pds::intero(busta, bu::BU_MESE) >= 7) return 2;
    if (pds::lettera(busta, bu::BU_AGGIORNA_SCHEDA) == 'S') return 3;
    // Both end dates belong to the period, hence the + 1: 1 to 31 March is 31 days, and a payslip
    // with 26 deduction days then adds -5.
    const int periodo =
        pds::data(busta, bu::BU_PERIODO_FINE) - pds::data(busta, bu::BU_PERIODO_INIZIO) + 1;
    const int giorni = pds::intero(busta, bu::BU_GIORNI_DETRAZIONE);
    if (giorni < periodo) *static_cast<int*>(dati) += giorni - periodo;
    return 1;
}

int fnCorrezioneGiorniBustePrimoSemestre(const char* ditta, CalcoloBustaContext* /*ctx*/,
                                         const char* busta) {
    char percorso[64];
    percorsoBuste(pds::intero(ditta, dt::DT_DITTA), percorso, sizeof percorso);
    int correzione = 0;
    // The walk asks for months up to 12; it is the visitor that keeps the second half of the year
    // out.
    if (labor::files::fnLAVFunzioneStandardLetturaBusteExW32(
            percorso, pds::intero(busta, bu::BU_ANNO), 1, pds::intero(busta, bu::BU_DIPENDENTE),
            "B", 0, 12, ' ', 0, 0, fnCorrezioneGiorniBusta, &correzione) < 0)
        return 0;
    return correzione;
}

int fnGiorniPrimoSemestreRapportoPrecedente(char* record, void* dati) {
    auto* s = static_cast<StatoRapporti*>(dati);
    // Direct transfers count only in mode 1; in the other modes the record is passed over before
    // its dates are looked at.
    if (s->modo != 1 && pds::lettera(record, dp::DPR_PASSAGGIO_DIRETTO) == 'S') return 1;
    const int32_t inizio = pds::data(record, dp::DPR_DATA_INIZIO);
    const int32_t fine = pds::data(record, dp::DPR_DATA_FINE);
    const int giorni = pds::intero(record, dp::DPR_GIORNI_DETRAZIONE);
    if (inizio >= RIFERIMENTO || giorni == 0) return labor::svc5::VISITA_DIPPREC_PROSEGUI;
    const int32_t trentaGiugno = RIFERIMENTO - 1;
    int valore;
    // An employment over by 30 June has all its days in the first half, so its count is taken
    // whole.
    if (fine < RIFERIMENTO) {
        valore = giorni;
    } else {
        char azienda[2048] = {};
        const int altra = pds::intero(record, dp::DPR_ALTRA_AZIENDA);
        // The other company's record is read only to learn whether it is there. The employment
        // counts as external if that read fails or if the employer's tax code differs from that of
        // the company in the state.
        const bool fuori = fnLeggiArchivioBaseAzienda(altra, azienda, "pag", "ditte", 0) != 0 ||
                           pds::testo(record, dp::DPR_CODICE_FISCALE_DATORE) !=
                               pds::testo(s->ditta, dt::DT_CODICE_FISCALE);
        if (fuori) {
            // Takes off the days after 30 June: 184 days from 1 March to 31 August, less 62, leave
            // 122, which is March to June.
            valore = giorni - (fine - trentaGiugno);
        } else {
            const int anno = pds::intero(record, dp::DPR_ANNO);
            int32_t da = inizio;
            // An employment begun in an earlier year is measured from 1 January of the record's
            // year, as its days cover that year only.
            if (core::dataDaNumero(inizio).anno != anno) da = core::numeroGiorno(anno, 1, 1);
            // Fewer days than the calendar span means some days gave no deduction, and the count
            // alone can't tell in which half. The payslips are then added up by month, from the
            // start to June at the latest.
            if (giorni < fine - da + 1) {
                const int32_t a = std::min(fine, trentaGiugno);
                valore = fnGiorniBusteAltraAzienda(
                    altra, pds::intero(record, dp::DPR_ALTRO_DIPENDENTE), anno,
                    core::dataDaNumero(da).mese, core::dataDaNumero(a).mese);
            } else {
                valore = giorni - (fine - trentaGiugno);
            }
        }
    }
    s->massimo = std::max(s->massimo, valore);
    return labor::svc5::VISITA_DIPPREC_PROSEGUI;
}

int fnGiorniPrimoSemestreRapportiPrecedenti(int ditta, const char* numerica,
                                            CalcoloBustaContext* /*ctx*/, int opzione) {
    char azienda[2048] = {};
    fnLeggiArchivioBaseAzienda(ditta, azienda, "pag", "ditte", 0);
    labor::svc5::StrutturaArchDipPrec struttura;
    if (labor::svc5::fnImpostaStruttura_ArchDipPrecW32(&struttura, "pag", ditta, numerica) != 0)
        return 0;
    StatoRapporti stato{opzione, azienda, 0};
    if (labor::svc5::fnLetturaArchivioDipPREC_W32(
            &struttura, fnGiorniPrimoSemestreRapportoPrecedente, &stato) < 0)
        return 0;
    // None of them gave days: the other employee records of the same person may hold them.
    if (stato.massimo == 0) return fnGiorniPrimoSemestreAltriRapporti(ditta, numerica, opzione);
    return stato.massimo;
}

// Runs the employment visitor directly rather than through
// `fnGiorniPrimoSemestreRapportiPrecedenti`, so the two functions can't call each other in a loop.
int fnGiorniPrimoSemestreAltriRapporti(int ditta, const char* numerica, int opzione) {
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/dip", ditta);
    const int anno = pds::intero(numerica, di::DIP_ANNO);
    const int dipendente = pds::intero(numerica, di::DIP_NUMERO);
    std::vector<char> corrente(LUNGHEZZA_SCHEDA, '\0');
    if (labor::files::fnLAVAccessoAnagraficaDipendentiExW32(percorso, corrente.data(), anno,
                                                            dipendente, 1, 0) != 0)
        return 0;
    const std::string persona(pds::testo(corrente.data(), di::DIP_CODICE_LAVORATORE));
    const int32_t assunzione = pds::data(corrente.data(), di::DIP_DATA_ASSUNZIONE);
    // The other employee codes of the person, hired by the current record's start.
    std::vector<int> altri;
    {
        isam::ArchivioAperto dipendenti(percorso, 'r', 'm');
        if (!dipendenti || dipendenti.selezionaChiave(di::CHIAVE_LAVORATORE) != 0) return 0;
        fnScorriRapportiLavoratore(dipendenti, anno, persona, [&](const char* r) {
            const int altro = pds::intero(r, di::DIP_NUMERO);
            const int32_t inizio = pds::data(r, di::DIP_DATA_ASSUNZIONE);
            // The test on 0 is needed because an empty hiring date would otherwise pass as earlier
            // than any other.
            if (altro != dipendente && inizio != 0 && inizio <= assunzione) altri.push_back(altro);
        });
    }
    char azienda[2048] = {};
    fnLeggiArchivioBaseAzienda(ditta, azienda, "pag", "ditte", 0);
    int massimo = 0;
    std::vector<char> scheda(LUNGHEZZA_SCHEDA, '\0');
    // A record whose sheet or employments can't be read is skipped, and the others still count.
    for (const int altro : altri) {
        if (labor::files::fnLAVAccessoNumericaDipendentiExW32(percorso, scheda.data(), anno, altro,
                                                              1, 0) != 0)
            continue;
        labor::svc5::StrutturaArchDipPrec struttura;
        if (labor::svc5::fnImpostaStruttura_ArchDipPrecW32(&struttura, "pag", ditta,
                                                           scheda.data()) != 0)
            continue;
        StatoRapporti stato{opzione, azienda, 0};
        if (labor::svc5::fnLetturaArchivioDipPREC_W32(
                &struttura, fnGiorniPrimoSemestreRapportoPrecedente, &stato) < 0)
            continue;
        massimo = std::max(massimo, stato.massimo);
    }
    return massimo;
}

int fnGiorniDetrazionePrimoSemestre(CalcoloBustaContext* ctx, const char* numerica,
                                    const char* ditta, const char* busta, int giorniDetrazione,
                                    int conPrecedenti, int opzione) {
    int giorni = pds::intero(numerica, di::DIP_N_GIORNI_PRIMO_SEMESTRE) +
                 fnCorrezioneGiorniBustePrimoSemestre(ditta, ctx, busta);
    if (conPrecedenti != 0)
        giorni += fnGiorniPrimoSemestreRapportiPrecedenti(pds::intero(ditta, dt::DT_DITTA),
                                                          numerica, ctx, opzione);
    // 181 is January to June of a common year (31+28+31+30+31+30). The cap applies only when the
    // year's days are exactly 365: with 300, a count of 190 stays 190.
    if (giorniDetrazione == 365 && giorni > 181) giorni = 181;
    return giorni;
}

}  // namespace kal::payslip
