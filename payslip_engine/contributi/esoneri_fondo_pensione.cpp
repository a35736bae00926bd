/*
 * Works out how much of a payslip's pension fund is exempted and, on request, takes it off the
 * fund. The entry point zeroes the outputs, loads the records, then runs three reliefs in a fixed
 * order: the catalogue exemption, the 30% SUD decontribution and the international transport
 * exemption. One CalcoloEsonero object carries the running fund, the kind and the amounts already
 * used from step to step, so a later relief sees what an earlier one left. The catalogue exemption
 * has its own chain, from days to theoretical amount, to the share of company contributions it
 * covers, to the same share of the fund. Along the way the payslip's outcome flag is set or
 * cleared according to whether the previous month's declaration was found.
 */
#include "payslip_engine/contributi/esoneri_fondo_pensione.hpp"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/calcolo_fondo_log.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/servizi_busta.hpp"
#include "payslip_engine/contributi/esoneri_busta.hpp"
#include "payslip_engine/contributi/fondo_pensione_esonerato.hpp"
#include "payslip_engine/contributi/letture_esoneri.hpp"
#include "payslip_engine/regole_comuni/esoneri_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/idsett.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/trova_decorrenza.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace da = pds::dipa;
namespace dc = pds::dipc;
namespace dip = pds::dip;
namespace tq = pds::tabqu;
namespace lf = labor::files;
using core::Dec;
using fondo_log::Sezione;

// Size given to each record buffer; it must hold the longest record read into it, and the dipc
// data gets twice as much.
constexpr int DIMENSIONE = 2048;

bool tra(int tipo, std::initializer_list<int> tipi) {
    for (int t : tipi)
        if (t == tipo) return true;
    return false;
}
// Both bounds are included. The parameter da hides the namespace alias of the same name inside
// this body.
bool interoTra(int tipo, int da, int a) {
    return tipo >= da && tipo <= a;
}
Dec cento() {
    return Dec::daIntero(100);
}
// Goes through the 7-byte form because the truncation service works in place on that form. Daily
// shares pass here before they are multiplied by the days, so the cut is repeated for each day:
// 500 / 30 becomes 16.66, and ten days give 166.60 rather than 166.67.
Dec tronca(Dec v) {
    char x[7];
    v.salva(x, 7);
    labor::svc4::sbNewTroncaDecimaliW32(x, 2);
    return Dec::carica(x, 7);
}
// Scales by own monthly hours over full-time hours: 350 with 80 hours out of 160 becomes 175. Zero
// full-time hours give a zero amount.
Dec proporziona(Dec v, const char* anagrafica) {
    char x[7];
    v.salva(x, 7);
    fnProporzioneArrotondata(x, pds::posto(anagrafica, dip::DIP_ORE_TEMPO_PIENO),
                             pds::posto(anagrafica, dip::DIP_ORE_MENSILI_PROPRIE));
    return Dec::carica(x, 7);
}
// Outputs are optional: a null pointer means the caller does not want that figure.
void scrivi(char* uscita, Dec v) {
    if (uscita != nullptr) v.salva(uscita, 7);
}
// A null input counts as zero.
Dec leggi(const char* valore) {
    return valore != nullptr ? Dec::carica(valore, 7) : Dec{};
}

// Kinds whose part month is taken as a share of the monthly instalment.
bool quotaMensileGiornaliera(int tipo) {
    // The ranges include both ends and leave out 17 and 24. The check on the previous month's
    // declaration uses this same list, so adding a kind here also silences its warning.
    return interoTra(tipo, 7, 16) || interoTra(tipo, 18, 23) || interoTra(tipo, 25, 28) ||
           interoTra(tipo, 31, 37) || tipo == 40 || tipo == 41;
}
// Kinds whose amount is the previous UniEmens month's or the year's own.
bool importoDaDichiarazione(int tipo) {
    // For these kinds the day-based calculation is skipped, part time scales the annual amount
    // instead of the theoretical one, and the previous month's figure replaces the amount rather
    // than adding to it.
    return tra(tipo, {29, 30, 38, 39});
}

// The label of the kind, or the text of the two first exemptions that have none of their own.
std::string etichetta(int tipo) {
    // An empty label is returned as it is for kinds other than 1 and 2, so the log line may have
    // no name.
    std::string e = fnDescrizioneTipoEsonero(tipo);
    if (!e.empty() || (tipo != 1 && tipo != 2)) return e;
    char t[64];
    std::snprintf(t, sizeof t, "Esonero %s L. %s", tipo == 1 ? "triennale" : "biennale",
                  tipo == 1 ? "190/2014" : "208/2015");
    return t;
}

// Kinds 13 and 23 have their own text; 11 and 15 share the last one.
const char* etichettaSecondo(int secondo) {
    if (secondo == 13) return "Decreto direttoriale n. 3/2018";
    if (secondo == 23) return "Incentivo IO Lavoro";
    return "Decreto direttoriale n. 2/2018";
}

// The accented letter is written as a single-byte escape. A hex escape swallows every hex digit
// that follows it, so it must stay followed by a space or another character outside 0-9 and a-f.
const char* const CODA_UNIEMENS =
    " non risulta calcolato il modello Uniemens del mese precedente.\nPer il corretto calcolo "
    "del Fondo pensione, utilizzato nel calcolo del TFR presunto, \xe8 necessario che "
    "l'Uniemens del mese precedente risulti presente.";

// The warning of the previous month's UniEmens missing for an exemption that needs it.
void avvisoMesePrecedente(char* busta, int tipo, int modo) {
    // Mode 99 raises the flag without showing any message.
    if (modo == 99) {
        pds::setLettera(busta, bu::BU_ESITO_CALCOLO, 'S');
        return;
    }
    const std::string descrizione = fnDescrizioneTipoEsonero(tipo);
    std::string testo;
    if (!descrizione.empty()) {
        testo = "Per il dipendente, soggetto ad " + descrizione + "," + CODA_UNIEMENS;
    } else {
        testo = std::string("Per il dipendente, soggetto all'esonero contributivo ") +
                (tipo == 1 ? "triennale" : "biennale") + " previsto dalla Legge " +
                (tipo == 1 ? "190/2014" : "208/2015") + "," + CODA_UNIEMENS;
    }
    // Kinds 29, 30, 38 and 39 get a plain notice and the flag is raised at once; the other kinds
    // are asked whether to continue.
    if (importoDaDichiarazione(tipo) && !descrizione.empty()) {
        fnMessaggioBusta(0, 0, 0, 12, testo.c_str());
        pds::setLettera(busta, bu::BU_ESITO_CALCOLO, 'S');
        return;
    }
    testo += "\nContinuare?";
    // Answer 0 stores S, which stops the warning from being repeated; any other answer stores N,
    // and a later calculation can ask again.
    const int risposta = fnMessaggioBusta(0, 0, 0, 76, testo.c_str());
    pds::setLettera(busta, bu::BU_ESITO_CALCOLO, risposta == 0 ? 'S' : 'N');
}

// The exemption of one payslip as its steps work it out: the records, the set-up reads, the
// payroll month and what the steps leave for the later ones.
struct CalcoloEsonero {
    // The first five members are filled by position in the entry point, so their order must not
    // change and a new member belongs after them with a default value. The two references must
    // outlive the calculation.
    const RecordEsoneroFondo& r;
    const UsciteEsoneroFondo& uscite;
    // With 1 each relief is subtracted from the fund; with any other value the outputs are still
    // computed but the fund keeps its value.
    int applica;
    // 0 gives no missing-declaration warning, and 99 works without messages and turns on the
    // export mode of the period test.
    int modo;
    Sezione s;
    std::vector<char> tabe{}, azienda{}, qualifica{}, dipc{};
    int annoDipendente = 0;
    int dipendente = 0;
    // The payroll month, which may be the one before the payslip's own. Use this pair for the
    // exemption's days and meseBusta() with annoBusta() for the payslip's month; the two are not
    // interchangeable.
    int mese = 0;
    int anno = 0;
    int giorniMese = 0;
    int32_t assunzione = 0;
    bool assuntoPrima = false;
    // The running fund, lowered by one relief after another when applica is 1.
    Dec fondo{};
    // What the catalogue exemption takes from the fund, both incentives together. The SUD step
    // reads it to decide whether it is excluded and to add it to its own output.
    Dec esonerato{};
    // Stays 0 when no kind was derived, and becomes 7 for a combined kind. The SUD and year-end
    // steps read it after that change.
    int tipo = 0;
    // Amounts the month's other payslips already used, for the first and the second incentive.
    Dec usato{}, usato2{};

    const char* ditRec() const { return azienda.data(); }
    int meseBusta() const { return pds::intero(r.busta, bu::BU_MESE); }
    int annoBusta() const { return pds::intero(r.busta, bu::BU_ANNO); }
};

// The catalogue exemption of the payslip's period, from its days to the fund it exempts.
struct EsoneroCatalogo {
    int32_t dallaData = 0;
    int32_t allaData = 0;
    // The start in the employee's master, kept apart from inizio, which is that date or the start
    // of the period, whichever is later.
    int32_t inizioEsonero = 0;
    int32_t inizio = 0;
    int32_t fine = 0;
    int giorni = 0;
    // 0 for a kind that is not combined, -1 when the second incentive has ended, otherwise its
    // kind. Steps that compute its amount therefore test for 1 or more.
    int secondo = 0;
    Dec annuoSecondo;
    int mesiSecondo = 12;
    // True for -1 as well: the 50% limit on contributions still holds after the second incentive
    // has ended.
    bool conSecondo = false;
    Dec annuo;
    Dec teorico, teoricoSecondo;
    // The company contributions, the part of them the kind may cover, and the part the first
    // incentive does cover. The second incentive works on contributi less coperti.
    Dec contributi, limitati, coperti;
};

// The general table, the company, the qualification and the employee's dipc data; false when
// one of them cannot be read.
bool fnLeggiArchiviEsonero(CalcoloEsonero& c) {
    const char* busta = c.r.busta;
    c.tabe.assign(DIMENSIONE, '\0');
    c.azienda.assign(DIMENSIONE, '\0');
    c.qualifica.assign(DIMENSIONE, '\0');
    c.dipc.assign(2 * DIMENSIONE, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(1, 0, '1', "/usr/pag/base/tabe", c.tabe.data(), 1) != 1)
        return false;
    if (fnLeggiArchivioBaseAzienda(c.r.ditta, c.azienda.data(), "pag", "ditte", 0) != 0)
        return false;
    // The period date, sector and band are written into the buffer before the read because they
    // complete the key along with the qualification number.
    char* qualifica = c.qualifica.data();
    pds::setData(qualifica, tq::TQ_DATA_PERIODO, pds::data(busta, bu::BU_DATA));
    pds::setIntero(qualifica, tq::TQ_NC_SETTORE,
                   pds::intero(c.r.nuovoConguaglio, ab::AB_NC_SETTORE));
    pds::setIntero(qualifica, tq::TQ_NC_FASCIA, pds::intero(c.r.nuovoConguaglio, ab::AB_NC_FASCIA));
    if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(busta, bu::BU_QUALIFICA), 1, '2',
                                            "/usr/pag/base/tabqu", qualifica, 1) != 1)
        return false;
    c.annoDipendente = pds::intero(c.r.anagrafica, dip::DIP_ANNO);
    c.dipendente = pds::intero(c.r.anagrafica, dip::DIP_NUMERO);
    return lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(c.dipc.data(), c.annoDipendente,
                                                              c.dipendente, 1, 0) == 0;
}

// The payroll month (the month before for the companies that pay it late) and whether the
// employee was hired before it.
void sbMesePaghe(CalcoloEsonero& c) {
    // Needs the company record, so the archives must be read first.
    sbMeseAnnoPaghe(c.ditRec(), c.r.busta, &c.mese, &c.anno);
    c.giorniMese = fnGiorniMese(c.mese, c.anno);
    c.assunzione = pds::data(c.r.anagrafica, dip::DIP_DATA_ASSUNZIONE);
    // The comparison is strict and a missing date gives false: with payroll month March, a hire on
    // 28 February counts as before, a hire on 1 March does not.
    c.assuntoPrima = c.assunzione > 0 && core::numeroGiorno(c.anno, c.mese, 1) > c.assunzione;
}

// The period of the payslip within the month, what the month's other payslips already used and
// the kind of the exemption; false when no exemption applies to the period.
bool fnPeriodoEsonero(CalcoloEsonero& c, EsoneroCatalogo& e) {
    const char* busta = c.r.busta;
    const char* supplementari = c.r.supplementari;
    e.dallaData = pds::data(busta, bu::BU_PERIODO_INIZIO);
    e.allaData = pds::data(busta, bu::BU_PERIODO_FINE);
    char u1[7] = {}, u2[7] = {};
    // The call gets the address of dallaData and may move the start of the period, so it has to
    // come before the tests below that use that date. The amounts are stored before the early
    // returns because the SUD step needs them even when no exemption applies here.
    fnSommaEsoneriBusteMese(busta, &e.dallaData, pds::data(busta, bu::BU_DATA_ASSUNZIONE), nullptr,
                            u1, u2);
    c.usato = Dec::carica(u1, 7);
    c.usato2 = Dec::carica(u2, 7);
    if (fnEsoneroAttivoNelPeriodo(supplementari, e.dallaData, e.allaData) == 0) return false;
    c.tipo = fnTipoEsoneroCompleto(c.r.anagrafica, supplementari, c.dipc.data());
    if (c.tipo == 0 || fnEsoneroAmmessoNelPeriodo(c.r.anagrafica, c.tipo, e.dallaData, c.mese,
                                                  c.anno, c.modo == 99 ? 1 : 0) == 0)
        return false;
    // Half relief on the payslip rules out these five kinds. The kind stays recorded in c.tipo
    // even though the period is refused.
    return !(tra(c.tipo, {31, 32, 37, 40, 41}) && pds::lettera(busta, bu::BU_MEZZO_SGRAVIO) == 'S');
}

// The days of the exemption in the period.
void sbGiorniEsonero(const CalcoloEsonero& c, EsoneroCatalogo& e) {
    e.inizioEsonero = pds::data(c.r.supplementari, da::DA_DATA_ASSUNZIONE);
    const int32_t fineEsonero = pds::data(c.r.supplementari, da::DA_FINE_ESONERO);
    e.inizio = std::max(e.inizioEsonero, e.dallaData);
    // A zero end date means no end, so the period's own end is kept.
    e.fine = fineEsonero > 0 && fineEsonero < e.allaData ? fineEsonero : e.allaData;
    // Both ends count: from the 10th to the 31st is 22 days.
    e.giorni = e.fine - e.inizio + 1;
}

// The second incentive of a combined kind (the kind becomes 7), then the annual amount.
void sbSecondoIncentivo(CalcoloEsonero& c, EsoneroCatalogo& e) {
    const char* supplementari = c.r.supplementari;
    // Must run while c.tipo still holds the combined kind, since the kind is replaced by 7 a few
    // lines below and the annual amount after that is the one of kind 7.
    e.secondo = fnSecondoTipoEsonero(c.tipo, supplementari, c.mese, c.anno);
    char importo[7] = {};
    if (e.secondo != 0) {
        fnImportoAnnuoEsonero(e.secondo, c.ditRec(), supplementari, importo);
        e.annuoSecondo = Dec::carica(importo, 7);
        e.mesiSecondo = fnMesiEsonero(e.secondo, supplementari);
        c.tipo = 7;
    }
    e.conSecondo = e.secondo != 0;
    fnImportoAnnuoEsonero(c.tipo, c.ditRec(), supplementari, importo);
    e.annuo = Dec::carica(importo, 7);
}

// The monthly instalment of the annual amount; kind 27 has a ceiling of 350, proportioned for
// part time.
Dec fnRataMensileEsonero(const CalcoloEsonero& c, const EsoneroCatalogo& e, int mesi) {
    Dec r = fondo_log::dividi(c.s, e.annuo, "Importo annuo", Dec::daIntero(mesi), "Mesi");
    // With 12 instalments, an annual 6000 gives 500, which the ceiling brings to 350; a part-timer
    // on half hours then gets 175.
    if (c.tipo == 27 && r > Dec::daIntero(350)) {
        r = Dec::daIntero(350);
        if (fnIsPartTime(c.r.anagrafica, c.qualifica.data()) != 0)
            r = proporziona(r, c.r.anagrafica);
    }
    return r;
}

// The theoretical amount of the month and of the second incentive: a whole month takes the
// instalment, a part month its share by days.
void sbImportoTeorico(const CalcoloEsonero& c, EsoneroCatalogo& e) {
    const Sezione& s = c.s;
    const int tipo = c.tipo;
    const int giorniMese = c.giorniMese;
    const int mesi = fnMesiEsonero(tipo, c.r.supplementari);
    // The amount stays zero here and is filled in later from the previous month's declaration or
    // the annual figure.
    if (importoDaDichiarazione(tipo)) return;
    // Measured on the payroll month, so a payslip whose period lies in another month is treated as
    // a part month.
    const bool meseIntero = e.inizio == core::numeroGiorno(c.anno, c.mese, 1) &&
                            e.fine == core::numeroGiorno(c.anno, c.mese, giorniMese);
    if (meseIntero) {
        e.teorico = tronca(fnRataMensileEsonero(c, e, mesi));
        if (e.secondo >= 1) {
            e.teoricoSecondo = Dec::dividi(e.annuoSecondo, Dec::daIntero(e.mesiSecondo));
            // When the second incentive ends inside this month, only its days up to that date
            // count: an annual 3000 over 12 is 250, and an end on the 15th of a 30-day month gives
            // 8.33 x 15 = 124.95.
            const int32_t fineSecondo = pds::data(c.r.supplementari, da::DA_FINE_SECONDA_PARTE);
            if (fineSecondo >= e.inizio && fineSecondo <= e.fine &&
                core::dataDaNumero(fineSecondo).anno == c.anno &&
                core::dataDaNumero(fineSecondo).mese == c.mese)
                e.teoricoSecondo =
                    tronca(Dec::dividi(e.teoricoSecondo, Dec::daIntero(giorniMese))) *
                    Dec::daIntero(fineSecondo - e.inizio + 1);
            e.teoricoSecondo = tronca(e.teoricoSecondo);
        }
    } else if (quotaMensileGiornaliera(tipo)) {
        // An instalment of 500 in a 30-day month with 10 days gives 16.66 x 10 = 166.60. Combined
        // kinds arrive here as kind 7, so this is the only part-month branch that needs to handle
        // the second incentive.
        e.teorico = fondo_log::dividi(s, fnRataMensileEsonero(c, e, mesi), "Importo mensile",
                                      Dec::daIntero(giorniMese), "Giorni nel mese");
        if (e.secondo >= 1)
            e.teoricoSecondo =
                tronca(Dec::dividi(Dec::dividi(e.annuoSecondo, Dec::daIntero(e.mesiSecondo)),
                                   Dec::daIntero(giorniMese))) *
                Dec::daIntero(e.giorni);
        e.teorico = fondo_log::moltiplica(s, tronca(e.teorico), "Importo giornaliero",
                                          Dec::daIntero(e.giorni), "Giorni incentivo");
    } else {
        // The day's value comes from the annual amount and not from the instalment: 3250 over 365
        // is cut to 8.90, and 10 days give 89.00. The length of the month plays no part.
        e.teorico = fondo_log::moltiplica(
            s,
            tronca(
                Dec::dividi(e.annuo, Dec::daIntero(fnGiorniAnnoEsonero(tipo, c.r.supplementari)))),
            "Importo giornaliero", Dec::daIntero(e.giorni), "Giorni incentivo");
    }
}

// Part time proportions the theoretical amount, or the annual one of the kinds that take it
// from the declarations.
void sbEsoneroPartTime(const CalcoloEsonero& c, EsoneroCatalogo& e) {
    if (fnIsPartTime(c.r.anagrafica, c.qualifica.data()) == 0) return;
    // Declaration kinds scale the annual amount because the next step may copy it into the
    // theoretical one; this has to happen before that copy. Kinds that match neither test keep
    // their full amount.
    if (pds::intero(c.r.supplementari, da::DA_TIPO_ESONERO) == 0 ||
        tra(c.tipo, {7, 8, 9, 31, 32, 40, 41}))
        e.teorico = proporziona(e.teorico, c.r.anagrafica);
    else if (importoDaDichiarazione(c.tipo))
        e.annuo = proporziona(e.annuo, c.r.anagrafica);
}

// The two monthly ceilings of the income-support recipients, by the days of the period.
void sbMassimaliMensiliEsonero(const CalcoloEsonero& c, EsoneroCatalogo& e) {
    if (c.tipo != 18 && c.tipo != 36) return;
    for (int k = 0; k < 2; ++k) {
        // Both ceilings are tried and the lower one wins; a zero ceiling means none. A ceiling of
        // 900 in a 30-day month with 10 days allows 300. They come after part time, so the ceiling
        // itself is not scaled by hours.
        const Dec massimo = pds::dec(c.r.supplementari, da::DA_LIMITE_MENSILE, k);
        if (massimo.zero()) continue;
        const Dec m = fondo_log::arrotonda(
            c.s, Dec::dividi(massimo, Dec::daIntero(c.giorniMese)) * Dec::daIntero(e.giorni));
        if (m < e.teorico) e.teorico = m;
    }
}

// The previous month's UniEmens record: the amount of the kinds that take it from the
// declarations (the numeric sheet's when there is none), added for the others. True when the
// record was found.
bool fnEsoneroMesePrecedente(const CalcoloEsonero& c, EsoneroCatalogo& e) {
    char precedente[7] = {};
    const bool trovato = fnLeggiEsoneroTeleRMesePrecedente(precedente, c.r.anagrafica, c.r.busta,
                                                           c.r.ditta, nullptr) == 1;
    const Dec importoPrecedente = Dec::carica(precedente, 7);
    if (importoDaDichiarazione(c.tipo)) {
        if (trovato) {
            const bool stessoMese =
                core::dataDaNumero(e.inizioEsonero).mese == pds::intero(c.r.busta, bu::BU_MESE);
            // The annual figure is used in the month the exemption starts, or when the declaration
            // shows zero; otherwise the previous month's amount is taken over.
            e.teorico = !stessoMese && !importoPrecedente.zero() ? importoPrecedente : e.annuo;
        } else {
            std::vector<char> numerica(DIMENSIONE, '\0');
            // If the numeric sheet cannot be read either, the theoretical amount stays zero.
            if (lf::fnLAVAccessoNumericaDipendentiW32(numerica.data(), c.annoDipendente,
                                                      c.dipendente, 1, 0) == 0)
                e.teorico = pds::dec(numerica.data(), pds::numerica::NU_ESONERO_MESE);
        }
    } else {
        // Added after the monthly ceilings, so the amount brought forward is not cut by them.
        e.teorico = e.teorico + importoPrecedente;
    }
    return trovato;
}

// The previous month's declaration must be there for the fund to be right: the payslip's warning
// flag is cleared when it is (or need not be), otherwise the employee hired before the month is
// warned once.
void sbVerificaMesePrecedenteEsonero(const CalcoloEsonero& c, bool trovato) {
    char* busta = c.r.busta;
    const char* anagrafica = c.r.anagrafica;
    const char* supplementari = c.r.supplementari;
    const int tipo = c.tipo;
    const int meseBusta = c.meseBusta();
    const int annoBusta = c.annoBusta();
    // Each alternative is enough to skip the warning. The position code counts as empty both as
    // two spaces and as two NUL bytes; the explicit length of 2 is needed because a plain literal
    // would end at the first NUL. Since the daily-share kinds are verified by themselves, the
    // warning concerns kinds such as 1 to 6, 29, 30, 38 and 39.
    const bool verificato =
        trovato || pds::lettera(anagrafica, dip::DIP_CLASSE_LAVORATORE) == '7' ||
        fnEsisteDipendentePrecedenteMese(c.r.ditta, c.anno, c.dipendente, c.mese) == 1 ||
        (pds::intero(anagrafica, dip::DIP_SECONDO_CODICE_QUALIFICA) != 0 &&
         pds::testo(supplementari, da::DA_CODICE_POSIZIONE_AGRICOLA) != "  " &&
         pds::testo(supplementari, da::DA_CODICE_POSIZIONE_AGRICOLA) !=
             std::string_view("\0\0", 2) &&
         pds::lettera(anagrafica, dip::DIP_OPZIONE) != 'S') ||
        ((tipo == 3 || tipo == 4) && annoBusta == 2017 && meseBusta <= 4) ||
        (tipo == 5 && annoBusta == 2017 && meseBusta <= 7) || quotaMensileGiornaliera(tipo);
    if (verificato)
        pds::setLettera(busta, bu::BU_ESITO_CALCOLO, ' ');
    else if (c.modo != 0 && c.assuntoPrima && pds::lettera(busta, bu::BU_ESITO_CALCOLO) != 'S')
        avvisoMesePrecedente(busta, tipo, c.modo);
}

// The company rate of the exemption: the payslip's company share less what the hiring options
// and kind 35 leave out.
Dec fnAliquotaAziendaEsonero(const CalcoloEsonero& c) {
    const char* busta = c.r.busta;
    const char* nuovoConguaglio = c.r.nuovoConguaglio;
    const char* qualifica = c.qualifica.data();
    Dec aliquota = pds::dec(busta, bu::BU_ALIQUOTA_2) - pds::dec(busta, bu::BU_ALIQUOTA);
    if (fnIsEsoneroAssunzioneOpzione2(c.r.supplementari) != 0)
        aliquota = aliquota - pds::dec(qualifica, tq::TQ_ALIQUOTA_ESCLUSA);
    // Takes off the whole rate and gives the worker's part back, so only the difference is lost:
    // 21 less 1.40 plus 0.20 leaves 19.80.
    if (fnIsEsoneroAssunzioneOpzione1(c.r.supplementari) != 0)
        aliquota = aliquota - pds::dec(nuovoConguaglio, ab::AB_NC_ALIQUOTA) +
                   pds::dec(nuovoConguaglio, ab::AB_NC_ALIQUOTA_LAVORATORE);
    if (c.tipo == 35) {
        std::vector<char> elemento(lf::LUNGHEZZA_ELEMENTO_SETTORE, '\0');
        // The sector element in force on the payslip's date is preferred; a negative answer means
        // none was found, and the two rates of the qualification are used instead.
        if (lf::fnLAVTrovaDecorrenzaW32(pds::intero(nuovoConguaglio, ab::AB_NC_SETTORE),
                                        pds::intero(nuovoConguaglio, ab::AB_NC_FASCIA),
                                        pds::posto(busta, bu::BU_DATA), elemento.data()) >= 0)
            aliquota = aliquota - pds::dec(elemento.data(), pds::idsett::IS_ALIQUOTA_158) -
                       pds::dec(elemento.data(), pds::idsett::IS_ALIQUOTA_166);
        else
            aliquota = aliquota - pds::dec(qualifica, tq::TQ_PREMIO_1) -
                       pds::dec(qualifica, tq::TQ_PREMIO_2);
    }
    return aliquota;
}

// The company contributions of the payslip, and the share of them some kinds may cover (the
// theoretical amount is held to that share).
void sbContributiAziendaEsonero(const CalcoloEsonero& c, EsoneroCatalogo& e) {
    const Sezione& s = c.s;
    const Dec aliquota = fnAliquotaAziendaEsonero(c);
    Dec contributi = fondo_log::perc(s, pds::dec(c.r.busta, bu::BU_IMPONIBILE_PREVIDENZIALE),
                                     "Imponibile previdenziale", aliquota, "Aliquota azienda");
    // These amounts are added as they are, outside the rate, so they count in full towards what
    // the exemption can cover.
    contributi = contributi + pds::dec(c.r.altriDati, ab::AB_CONTRIBUTO_C) +
                 pds::dec(c.r.nuovoConguaglio, ab::AB_NC_IMPORTO_1) +
                 pds::dec(c.r.nuovoConguaglio, ab::AB_NC_IMPORTO_2);
    e.contributi = fondo_log::copia(s, contributi, "Contributi azienda");
    e.limitati = e.contributi;
    Dec quota;
    // Kind 2 may cover 40% of the contributions, the listed kinds 50% under the reduced option. A
    // combined kind is already 7 here, so it gets 50% in either case.
    if (c.tipo == 2)
        quota = Dec::daIntero(40);
    else if (tra(c.tipo, {4, 7, 8, 20, 21}) &&
             (pds::lettera(c.r.supplementari, da::DA_PERCENTUALE_RIDOTTA) == 'S' || e.conSecondo))
        quota = Dec::daIntero(50);
    if (!quota.zero()) {
        e.limitati = fondo_log::perc(s, e.contributi, "Contributi azienda", quota, "% massima");
        // With contributions of 1000 and kind 2 the share is 400: a theoretical 450 drops to 400,
        // while 300 stays.
        if (!(e.teorico < e.limitati)) e.teorico = e.limitati;
    }
}

// The exemption percentage of the contributions and the fund it exempts, taken off the fund.
void sbFondoEsonerato(CalcoloEsonero& c, EsoneroCatalogo& e) {
    const Sezione& s = c.s;
    Dec percentuale;
    const Dec divisore = e.conSecondo ? e.limitati : e.contributi;
    // Zero contributions with a zero amount also fall in this branch, which avoids dividing by
    // zero.
    if (!(e.teorico < e.contributi)) {
        fondo_log::copia(s, e.teorico, "Importo teorico maggiore di Contributi azienda");
        percentuale = cento();
        e.coperti = e.conSecondo ? e.limitati : e.contributi;
    } else {
        // A theoretical 300 on contributions of 1000 exempts 30% of the fund. With a second
        // incentive the divisor is the 50% share, 500, and the same 300 exempts 60%.
        percentuale = fondo_log::dividi(
            s, fondo_log::moltiplica(s, e.teorico, "Importo teorico", cento(), "100"),
            "Importo teorico", divisore, "Contributi azienda");
        e.coperti = e.teorico;
    }
    c.esonerato = fondo_log::perc(s, c.fondo, "Fondo pensione", percentuale, "% esonero");
    scrivi(c.uscite.contributiEsonerati, e.coperti);
    // The exempted amount is computed before this test, so a caller that only wants the figures
    // still gets them.
    if (c.applica == 1) {
        const std::string etichettaTipo = etichetta(c.tipo);
        c.fondo = fondo_log::nonNegativo(
            fondo_log::meno(s, c.fondo, "Fondo pensione", c.esonerato, etichettaTipo.c_str()));
    }
}

// The second incentive on the contributions the first leaves.
void sbFondoEsoneratoSecondoIncentivo(CalcoloEsonero& c, const EsoneroCatalogo& e) {
    const Sezione& s = c.s;
    // With contributions of 1000 and 300 covered by the first incentive, 700 remain; a second
    // amount of 350 is then 50%.
    const Dec residui = e.contributi - e.coperti;
    Dec percentuale2, coperti2;
    if (!(e.teoricoSecondo < residui)) {
        percentuale2 = cento();
        coperti2 = residui;
    } else {
        percentuale2 = residui.zero()
                           ? Dec{}
                           : fondo_log::dividi(s, e.teoricoSecondo * cento(), "Importo teorico",
                                               residui, "Contributi azienda");
        coperti2 = e.teoricoSecondo;
    }
    fondo_log::copia(s, percentuale2, "% incentivo");
    const Dec esonerato2 =
        fondo_log::perc(s, c.fondo, "Fondo pensione", percentuale2, "% incentivo");
    c.esonerato = c.esonerato + esonerato2;
    scrivi(c.uscite.contributiEsonerati2, coperti2);
    if (c.applica == 1)
        c.fondo = fondo_log::nonNegativo(
            fondo_log::meno(s, c.fondo, "Fondo pensione", esonerato2, etichettaSecondo(e.secondo)));
}

// The exemption of the catalogue on the payslip's period.
void sbEsoneroCatalogo(CalcoloEsonero& c) {
    if (pds::lettera(c.r.supplementari, da::DA_ESONERO_PRESENTE) != 'S') return;
    // Recorded before the period is tested, so the S data gets the kind even when the exemption
    // does not apply to these days.
    if (c.r.sBuste != nullptr)
        sbRegistraTipoEsoneroBusta(c.ditRec(), c.r.anagrafica, c.r.supplementari, c.dipc.data(),
                                   c.r.busta, c.r.sBuste, c.modo == 99 ? 1 : 0);
    EsoneroCatalogo e;
    if (!fnPeriodoEsonero(c, e)) return;
    sbGiorniEsonero(c, e);
    sbSecondoIncentivo(c, e);
    sbImportoTeorico(c, e);
    sbEsoneroPartTime(c, e);
    sbMassimaliMensiliEsonero(c, e);
    const bool trovato = fnEsoneroMesePrecedente(c, e);
    sbVerificaMesePrecedenteEsonero(c, trovato);
    // What the month's other payslips already exempted.
    e.teorico = fondo_log::nonNegativo(e.teorico - c.usato);
    e.teoricoSecondo = e.teoricoSecondo - c.usato2;
    sbContributiAziendaEsonero(c, e);
    sbFondoEsonerato(c, e);
    if (e.secondo >= 1) sbFondoEsoneratoSecondoIncentivo(c, e);
    scrivi(c.uscite.fondoEsonerato, c.esonerato);
    scrivi(c.uscite.copiaFondoEsonerato, c.esonerato);
}

// The 30% SUD decontribution of the company option, for the payslip months in the employee's
// SUD period and the kinds that do not exclude it.
void sbDecontribuzioneSud(CalcoloEsonero& c) {
    const Sezione& s = c.s;
    char* busta = c.r.busta;
    const char* supplementari = c.r.supplementari;
    const char* dipc = c.dipc.data();
    // A kind on this list excludes the decontribution only if it really exempted something on this
    // payslip. The shorter list below does the same for what the month's other payslips used.
    const bool esclusoConEsonero =
        tra(c.tipo, {28, 29, 30, 31, 32, 37, 38, 39, 40, 41}) && !c.esonerato.zero();
    const bool esclusoConUsato = tra(c.tipo, {28, 31, 32, 37, 40, 41}) && !c.usato.zero();
    const int meseBusta = c.meseBusta();
    const int annoBusta = c.annoBusta();
    const int32_t fineSud = pds::data(dipc, dc::DC_FINE_DECONTRIBUZIONE);
    if (fnDecontribuzioneSudAttiva(c.ditRec(), dipc, c.annoDipendente, c.dipendente) != 1 ||
        esclusoConEsonero || esclusoConUsato ||
        fnMeseNelPeriodo(meseBusta, annoBusta, pds::data(dipc, dc::DC_INIZIO_DECONTRIBUZIONE),
                         fineSud) != 1)
        return;
    // Once the decontribution applies, a missing-declaration warning raised by the catalogue step
    // is withdrawn.
    pds::setLettera(busta, bu::BU_ESITO_CALCOLO, ' ');
    const bool conEsonero = pds::lettera(supplementari, da::DA_ESONERO_PRESENTE) == 'S';
    Dec sud;
    // The test is on the master's letter, not on the exemption having been granted. With it, the
    // 30% is taken on the fund as the catalogue step left it; without it, the fund is rebuilt from
    // the contribution base.
    if (conEsonero) {
        sud = fondo_log::perc(s, c.fondo, "Fondo pensione", Dec::daIntero(30),
                              "30% Decontribuzione SUD");
    } else {
        Dec base = pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI);
        if (pds::lettera(c.ditRec(), pds::ditte::DT_MODO_ALIQUOTE) == 'N' &&
            pds::lettera(busta, bu::BU_MEZZO_SGRAVIO) == 'S')
            base = Dec::dividi(base, Dec::daIntero(2));
        char p[7] = {};
        fnPercentualeFondoPensione(c.r.anagrafica, supplementari, busta, p);
        // A fund rate of 0.50 becomes 0.15, so a base of 2000 gives 3.00.
        const Dec percentuale = Dec::dividi(Dec::carica(p, 7) * Dec::daIntero(30), cento());
        sud = fondo_log::perc(s, base, "Imponibile INPS", percentuale, "% Fondo pensione SUD");
    }
    if (fineSud > 0) {
        // Only an end inside the payslip's month and before its last day cuts the amount: 60 with
        // an end on the 15th of a 30-day month gives 30. A zero date means no end.
        const core::DataCivile f = core::dataDaNumero(fineSud);
        if (f.anno == annoBusta && f.mese == meseBusta &&
            f.giorno != fnGiorniMese(meseBusta, annoBusta)) {
            sud = fondo_log::dividi(s, sud, "30% Decontribuzione SUD",
                                    Dec::daIntero(fnGiorniMese(meseBusta, annoBusta)),
                                    "Giorni nel mese");
            sud = fondo_log::moltiplica(s, sud, "30% Decontribuzione SUD", Dec::daIntero(f.giorno),
                                        "Giorni incentivo");
        }
    }
    sud = fondo_log::arrotonda(s, sud);
    if (c.applica == 1)
        c.fondo = fondo_log::meno(s, c.fondo, "Fondo pensione", sud, "30% Decontribuzione SUD");
    // Must follow the subtraction: the fund loses only the decontribution here, while the output
    // reports it together with the catalogue exemption.
    if (conEsonero) sud = sud + c.esonerato;
    scrivi(c.uscite.fondoEsonerato, sud);
    scrivi(c.uscite.copiaFondoEsonerato, sud);
}

// The previous month's declaration of the international transport exemption: the amount it
// cumulated, with the payslip's warning flag as for the catalogue exemption.
Dec fnTrasportoMesePrecedente(const CalcoloEsonero& c) {
    char* busta = c.r.busta;
    char cumulato[7] = {};
    const bool trovato =
        fnLeggiTrasportoTeleRMesePrecedente(cumulato, c.r.anagrafica, busta, c.r.ditta) == 1;
    if (trovato) {
        pds::setLettera(busta, bu::BU_ESITO_CALCOLO, ' ');
    } else if (c.modo != 0 && c.assuntoPrima && pds::lettera(busta, bu::BU_ESITO_CALCOLO) != 'S') {
        // Only mode 1 shows the message; the other non-zero modes just raise the flag.
        if (c.modo == 1)
            fnMessaggioBusta(
                0, 0, 0, 12,
                "Per il dipendente, soggetto all'esonero contributivo per i conducenti "
                "prestanti attivit\xe0 in servizi di trasporto internazionale previsto "
                "dalla Legge 208/2015, non risulta calcolato il modello Uniemens del mese "
                "precedente.\nPer il corretto calcolo del Fondo pensione, utilizzato nel "
                "calcolo del TFR presunto, \xe8 necessario che l'Uniemens del mese "
                "precedente risulti presente.\n");
        pds::setLettera(busta, bu::BU_ESITO_CALCOLO, 'S');
    }
    return Dec::carica(cumulato, 7);
}

// The international transport exemption of the drivers, up to its ceiling.
void sbEsoneroTrasportoInternazionale(CalcoloEsonero& c) {
    const Sezione& s = c.s;
    char* busta = c.r.busta;
    const char* supplementari = c.r.supplementari;
    if (pds::lettera(supplementari, da::DA_PIANO_R668) != 'S') return;
    // The plan is stored as months and years, so it runs from the first day of the starting month
    // to the last day of the final one.
    const int32_t dal = core::numeroGiorno(pds::intero(supplementari, da::DA_R668_DA_ANNO),
                                           pds::intero(supplementari, da::DA_R668_DA_MESE), 1);
    const int annoA = pds::intero(supplementari, da::DA_R668_A_ANNO);
    const int meseA = pds::intero(supplementari, da::DA_R668_A_MESE);
    const int32_t al = core::numeroGiorno(annoA, meseA, fnGiorniMese(meseA, annoA));
    if (fnMeseNelPeriodo(c.meseBusta(), c.annoBusta(), dal, al) != 1) return;
    // Called before the ceiling test because it also updates the warning flag, which must happen
    // even when the ceiling is used up.
    const Dec cumulato = fnTrasportoMesePrecedente(c);
    const Dec massimo = pds::dec(supplementari, da::DA_R668_MASSIMO);
    if (!(cumulato < massimo)) return;
    char questa[7] = {}, altre[7] = {};
    fnContributiTrasportoInternazionale(supplementari, busta, c.r.nuovoConguaglio, questa);
    fnSommaContributiTrasportoBuste(supplementari, busta, pds::data(busta, bu::BU_DATA_ASSUNZIONE),
                                    altre);
    const Dec q = Dec::carica(questa, 7), a = Dec::carica(altre, 7);
    Dec percentuale = cento();
    // With a ceiling of 3000, 2700 cumulated, 100 on other payslips and 400 on this one, 200 is
    // left, so 50% of this payslip is exempted. A zero contribution gives 0% instead of a division
    // by zero.
    if (cumulato + q + a > massimo) {
        const Dec ammesso = fondo_log::nonNegativo(massimo - cumulato - a);
        percentuale = q.zero() ? Dec{} : Dec::dividi(ammesso * cento(), q);
    }
    char p[7] = {};
    fnPercentualeFondoPensione(c.r.anagrafica, supplementari, busta, p);
    Dec trasporto = fondo_log::perc(s, pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI),
                                    "Imponibile INPS", percentuale, "% esonero");
    // The relief is 80% of the fund rate on the exempted base: 2000 at 50% is 1000, and a rate of
    // 0.50 becomes 0.40, giving 4.00.
    trasporto = fondo_log::perc(s, trasporto, "Imponibile esonerato",
                                Dec::dividi(Dec::carica(p, 7) * Dec::daIntero(80), cento()),
                                "% Fondo pensione");
    trasporto = fondo_log::arrotonda(s, trasporto);
    if (c.applica == 1)
        c.fondo = fondo_log::meno(s, c.fondo, "Fondo pensione", trasporto,
                                  "Esonero contributivo trasporto internazionale");
    scrivi(c.uscite.fondoEsonerato, trasporto);
    scrivi(c.uscite.copiaFondoEsonerato, trasporto);
}

// The year's exempted fund on the year-end payslip.
void sbFondoEsoneratoAnno(const CalcoloEsonero& c) {
    const char* busta = c.r.busta;
    const int meseBusta = c.meseBusta();
    // In January, or on a payslip that is not the year-end one, the output keeps the zero written
    // at the start. The hire date passed on comes from the payroll month step, which must have
    // run.
    if (fnIsBustaFineAnnoFondo(busta, c.r.anagrafica) == 1 && meseBusta > 1 &&
        c.uscite.fondoEsoneratoAnno != nullptr)
        fnSommaEsoneriBusteAnno(c.annoBusta(), 1, meseBusta, pds::intero(busta, bu::BU_DIPENDENTE),
                                pds::lettera(busta, bu::BU_GENERE),
                                pds::intero(busta, bu::BU_NUMERO), -1, c.assunzione,
                                pds::data(c.r.anagrafica, dip::DIP_DATA_INIZIO_RAPPORTO),
                                c.uscite.fondoEsoneratoAnno, nullptr, nullptr, c.tipo);
}

}  // namespace

// The outputs are zeroed before the fund is read, so the fund must not share a buffer with one of
// them. If the archives cannot be read, the call ends with zero outputs and the fund untouched. A
// null fund is worked as zero and not written back.
void sbApplicaEsoneriFondoPensione(char* fondo, const UsciteEsoneroFondo& uscite,
                                   const RecordEsoneroFondo& record, int applica, int modo,
                                   CalcoloBustaContext* log) {
    for (char* u : {uscite.fondoEsonerato, uscite.contributiEsonerati, uscite.contributiEsonerati2,
                    uscite.copiaFondoEsonerato, uscite.fondoEsoneratoAnno})
        scrivi(u, Dec{});
    CalcoloEsonero c{record, uscite, applica, modo, Sezione{log, SEZIONE_LOG_FONDO_PENSIONE}};
    if (!fnLeggiArchiviEsonero(c)) return;
    c.fondo = leggi(fondo);
    sbMesePaghe(c);
    // The order matters: the SUD step uses the kind, the exempted amount and the lowered fund left
    // by this one.
    sbEsoneroCatalogo(c);
    sbDecontribuzioneSud(c);
    sbEsoneroTrasportoInternazionale(c);
    sbFondoEsoneratoAnno(c);
    if (fondo != nullptr) c.fondo.salva(fondo, 7);
}

}  // namespace kal::payslip
