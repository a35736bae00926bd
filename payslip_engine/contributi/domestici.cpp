/*
 * Works out a domestic worker's contributions from hours: hours are assigned to one of four bands,
 * and each band's whole hours are multiplied by the hourly contributions of the year's table.
 * sbCalcolaFidalVitall clears the results, gathers the tables, the reference pay and the hours
 * into a Lavoro, and passes it through fasceSettimanali, then fascePeriodi unless the rule is '1',
 * then righeFondo. The order matters, because the later steps read the hours and band marks that
 * the earlier ones left in Lavoro and in the payslip records. fnPreavvisoFerieTabco supplies the
 * notice and holiday hours with their band and can also be called by itself.
 */
#include "payslip_engine/contributi/domestici.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/causali/righe_voci_legge.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/contributi/arrotonda_sotto_soglia.hpp"
#include "payslip_engine/contributi/domestici_ore.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dinps.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tcolf.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

using core::Dec;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace da = pds::dipa;
namespace di = pds::dip;
namespace rb = pds::rbuste;
namespace rcb = pds::riga_causale_busta;
namespace tf = pds::tcolf;

constexpr int FASCE = 4;
// Bands 1 to 3 are found by hourly pay; band 4 is chosen by hours or by rule and has no pay limits
// to match, though it has its own contribution columns.
constexpr int FASCIA_OLTRE_24_ORE = 4;
// Also the stride of the weekly hours in the R record, where the weeks of a band lie side by side.
constexpr int SETTIMANE = 5;
constexpr int PERIODI = 6;
constexpr int ORE_SETTIMANALI_LIMITE = 24;
constexpr int SETTIMANE_ANNO = 52;
constexpr int MESI_ANNO = 12;
constexpr int ANNO_CONTRIBUTO_ADDIZIONALE = 2013;

// A quantity of hours brought to whole hours: decimals up to 0.03 (the remainder of a conversion)
// dropped, larger ones taken up to the next hour.
Dec oreIntere(Dec q) {
    // 10.02 becomes 10 and 10.10 becomes 11; the rounding up runs only when the threshold call
    // returns 0, that is, when it has not already settled the value.
    char v[7];
    q.salva(v, 7);
    if (fnArrotondaSeDecimaliSottoSoglia(v, "0.03") == 0)
        base::KalArrot(v, 1, 0, 7, 3, base::ARROTONDA_ECCESSO);
    return Dec::carica(v, 7);
}

// The band of the hourly pay among the table's three (0 none).
int fasciaPerPaga(const char* tcolf, Dec paga) {
    // Both limits are inclusive and the first match wins, so a pay equal to the top of band 1 and
    // the bottom of band 2 falls in band 1.
    for (int b = 0; b < 3; ++b)
        if (!(paga < pds::dec(tcolf, tf::TCF_LIMITE_INFERIORE, b)) &&
            !(paga > pds::dec(tcolf, tf::TCF_LIMITE_SUPERIORE, b)))
            return b + 1;
    return 0;
}

// The band decision of one step, which remembers what it decided before: a rule other than
// '1', '2', '3' repeats the previous decision (band 4 at the first), and a pay outside the bands
// keeps the previous band.
class DecisioneFascia {
  public:
    // The object carries memory from call to call, so hours must be fed in calendar order and each
    // series needs its own instance. It keeps the table pointer without copying the table, which
    // must therefore outlive it.
    DecisioneFascia(char regola, const char* tcolf, Dec paga)
        : regola_(regola), tcolf_(tcolf), paga_(paga) {}
    // `settimana`: a week's hours are compared in whole hours, the month total as it stands.
    int fascia(Dec ore, bool settimana) {
        bool perPaga = false;
        switch (regola_) {
            case '1':
                // Exactly 24 hours still goes by pay. A week of 24.02 is first brought to 24 and
                // goes by pay too, while a month total of 24.02 is compared as it stands and lands
                // in band 4.
                perPaga =
                    !((settimana ? oreIntere(ore) : ore) > Dec::daIntero(ORE_SETTIMANALI_LIMITE));
                break;
            case '2':
                perPaga = true;
                break;
            case '3':
                perPaga = false;
                break;
            default:
                perPaga = perPagaPrima_;
                break;
        }
        perPagaPrima_ = perPaga;
        int b = perPaga ? fasciaPerPaga(tcolf_, paga_) : FASCIA_OLTRE_24_ORE;
        // At the first decision there is no previous band, so a pay outside the limits gives 0;
        // callers must test for it before using the band minus 1 as an index.
        if (b == 0) b = precedente_;
        precedente_ = b;
        return b;
    }

  private:
    char regola_;
    const char* tcolf_;
    Dec paga_;
    bool perPagaPrima_ = false;
    int precedente_ = 0;
};

// The contribution columns of band b chosen by the master and the supplementary data.
struct Colonne {
    Dec totale, dipendente;
};

// The band must be 1 to 4, as it becomes a zero-based index. The supplementary flag changes the
// total column alone; the employee's share comes from the same column either way.
Colonne colonne(const char* tcolf, const char* anagrafica, bool supplementare, int b) {
    const int i = b - 1;
    if (pds::lettera(anagrafica, di::DIP_PRIME_COLONNE_DOMESTICO) == 'S')
        return {pds::dec(tcolf,
                         supplementare ? tf::TCF_CONTRIBUTO_TOTALE_SUPPLEMENTARE_S
                                       : tf::TCF_CONTRIBUTO_TOTALE_S,
                         i),
                pds::dec(tcolf, tf::TCF_CONTRIBUTO_DIPENDENTE_S, i)};
    return {
        pds::dec(
            tcolf,
            supplementare ? tf::TCF_CONTRIBUTO_TOTALE_SUPPLEMENTARE : tf::TCF_CONTRIBUTO_TOTALE, i),
        pds::dec(tcolf, tf::TCF_CONTRIBUTO_DIPENDENTE, i)};
}

// The charges are accumulated with read-add-write, so without this reset a recalculation would add
// to the figures of the previous one. The blank band mark is read back by cifra as 0, meaning no
// band.
void azzeraRBuste(char* r) {
    for (int b = 0; b < FASCE; ++b)
        for (const pds::Campo* c :
             {&rb::RB_PAGA_ORARIA_FASCIA, &rb::RB_CONTRIBUTO_TOTALE_FASCIA,
              &rb::RB_CONTRIBUTO_DIPENDENTE_FASCIA, &rb::RB_TERZA_QUOTA_FASCIA})
            pds::setDec(r, *c, Dec{}, b);
    for (int i = 0; i < rb::RB_ORE_SETTIMANA_FASCIA.ripetizioni; ++i)
        pds::setDec(r, rb::RB_ORE_SETTIMANA_FASCIA, Dec{}, i);
    pds::setIntero(r, rb::RB_SETTIMANE_DOMESTICO, 0);
    for (const pds::Campo* c : {&rb::RB_CONTRIBUTO_TOTALE_MESE, &rb::RB_CONTRIBUTO_DIPENDENTE_MESE,
                                &rb::RB_ORE_MESE_DOMESTICO})
        pds::setDec(r, *c, Dec{});
    pds::setLettera(r, rb::RB_FASCIA_TOTALE_DOMESTICO, ' ');
}

void aggiungi(char* record, const pds::Campo& campo, int i, Dec valore) {
    pds::setDec(record, campo, pds::dec(record, campo, i) + valore, i);
}

// Anything but '1' to '4' gives 0, which matches no band because the loops over bands start at 1.
int cifra(char c) {
    return c >= '1' && c <= '4' ? c - '0' : 0;
}

// The divisor of the board-and-lodging amount chosen by the master (zero: no share).
Dec divisoreVitto(const CalcoloBustaContext* ctx) {
    const char* an = ctx->anagraficaDipendente;
    const char* busta = ctx->recordBusta;
    const bool fisso = fnDipendenteConImportoFisso(ctx) != 0;
    switch (pds::lettera(an, di::DIP_DIVISORE_VITTO_DOMESTICO)) {
        case '1':
            return fisso ? pds::dec(an, di::DIP_ORE_MENSILI_PROPRIE)
                         : pds::dec(an, di::DIP_ORE_TEMPO_PIENO);
        // For a worker without a fixed amount the days are turned into hours: 26 days of 8 hours
        // give 208.
        case '2': {
            const Dec giorni = pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE);
            return fisso ? giorni : giorni * pds::dec(busta, bu::BU_ORE_GIORNALIERE);
        }
        case '3':
            return pds::dec(busta, bu::BU_ORE_LAVORATE);
        default:
            return Dec{};
    }
}

// The reference hourly pay: the payslip's hourly pay and the share of board and lodging (rows
// VITALL), with the thirteenth month's twelfth, to the cent.
Dec pagaRiferimento(const CalcoloBustaContext* ctx) {
    // With an hourly pay of 8.00, VITALL rows of 104.00 and a divisor of 104, the sum is 9.00; its
    // twelfth, 0.75, brings the reference to 9.75. The twelfth is taken after the board share is
    // added, so it covers both.
    Dec vitto;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n)
        if (pds::testo(riga(ctx, n), rcb::RCB_PERSONALIZZAZIONE) == "VITALL")
            vitto += valori::importo(riga(ctx, n));
    Dec x =
        pds::dec(ctx->recordBusta, bu::BU_PAGA_ORARIA) + valori::dividi(vitto, divisoreVitto(ctx));
    x = x + Dec::dividi(x, Dec::daIntero(MESI_ANNO));
    return valori::arrotonda(x, 0);
}

// The additional contribution's rate of the year (the INPS data of the year), for a worker it
// applies to from 2013; else zero.
Dec aliquotaAddizionale(const CalcoloBustaContext* ctx) {
    // A zero rate, also returned when the year's INPS record cannot be read, makes the hourly
    // additional contribution zero, so the rest of the calculation needs no special case.
    const int anno = pds::intero(ctx->recordBusta, bu::BU_ANNO);
    if (anno < ANNO_CONTRIBUTO_ADDIZIONALE ||
        pds::lettera(ctx->datiSupplementariDipendente, da::DA_ADDIZIONALE_NASPI) != 'S')
        return Dec{};
    std::vector<char> inps(DIMENSIONE_RECORD, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(anno, 0, 'A', "/usr/pag/base/dinps", inps.data(), 0) !=
        1)
        return Dec{};
    return pds::dec(inps.data(), pds::dinps::DI_ALIQUOTA);
}

// The work of one payslip: the tables, the reference pay, and the hours of each band.
struct Lavoro {
    // The pointers are borrowed: the table belongs to a local vector of sbCalcolaFidalVitall, so a
    // Lavoro must not outlive that call. The object is filled there by position, so moving or
    // inserting a field means changing that initializer as well.
    CalcoloBustaContext* ctx;
    const char* an;
    char* rbuste;
    char* nc;
    const char* tcolf;
    bool supplementare;
    Dec paga, aliquotaAggiuntiva;
    char regola;
    bool terzaQuota;
    Dec oreFascia[FASCE];        // S_b
    Dec oreA[FASCE][SETTIMANE];  // the hours worked of each band's weeks
    Dec oreFerie;                // H
    int fasciaFerie = 0;         // h
    int fasciaTotale = 0;        // k

    Colonne col(int b) const { return colonne(tcolf, an, supplementare, b); }
    // The additional contribution of one hour of band b.
    Dec addizionaleOra(int b) const {
        // The rounding is done on one hour, before the hours multiply it: a base of 7.00 at 1.40
        // percent gives 0.098, hence 0.10, and 25 hours cost 2.50 rather than 2.45.
        return valori::arrotonda(
            valori::dividi(pds::dec(tcolf, tf::TCF_BASE_ADDIZIONALE, b - 1) * aliquotaAggiuntiva,
                           valori::cento()),
            0);
    }
    // The hours of a band charged: total, employee's share and the additional contribution.
    void addebita(int b, Dec ore, bool terza) {
        // These figures are added to what the band already holds, which lets the month's
        // unassigned hours be charged to a band after its weeks.
        const Colonne c = col(b);
        aggiungi(rbuste, rb::RB_CONTRIBUTO_TOTALE_FASCIA, b - 1, ore * c.totale);
        aggiungi(rbuste, rb::RB_CONTRIBUTO_DIPENDENTE_FASCIA, b - 1, ore * c.dipendente);
        valori::aggiungi(nc, ab::AB_NC_IMPORTO_1, addizionaleOra(b) * ore);
        if (terza) aggiungi(rbuste, rb::RB_TERZA_QUOTA_FASCIA, b - 1, ore * c.dipendente);
    }
};

// Steps 9 to 11: the weeks by band, each band charged on its whole hours, and the month's hours
// no week holds.
void fasceSettimanali(Lavoro& l, const Dec* settimaneA, const Dec* settimaneB, Dec totaleB,
                      int settimane) {
    // One instance serves the weeks and then the month total, so the total can inherit the band of
    // the last week decided.
    DecisioneFascia decisione(l.regola, l.tcolf, l.paga);
    pds::setIntero(l.rbuste, rb::RB_SETTIMANE_DOMESTICO, settimane);
    for (int w = 0; w < settimane; ++w) {
        // An empty week is skipped before the decision, so it neither alters the remembered band
        // nor shifts the position of the following weeks.
        if (settimaneB[w].zero()) continue;
        const int b = decisione.fascia(settimaneB[w], true);
        if (b == 0) continue;
        pds::setDec(l.rbuste, rb::RB_PAGA_ORARIA_FASCIA, l.paga, b - 1);
        // Band 2, third week (w = 2) goes to occurrence 1 * 5 + 2 = 7.
        pds::setDec(l.rbuste, rb::RB_ORE_SETTIMANA_FASCIA, settimaneB[w], (b - 1) * SETTIMANE + w);
        // The worked hours follow the band chosen from the other series; they do not take part in
        // the choice.
        l.oreA[b - 1][w] = settimaneA[w];
        l.oreFascia[b - 1] += settimaneB[w];
    }
    // Under the other rules the third figure is left to fascePeriodi; charging it here as well
    // would count it twice.
    const bool terza = l.regola == '1' && l.terzaQuota;
    for (int b = 1; b <= FASCE; ++b) {
        if (b == l.fasciaFerie && !l.oreFerie.zero()) {
            if (pds::dec(l.rbuste, rb::RB_PAGA_ORARIA_FASCIA, b - 1).zero())
                pds::setDec(l.rbuste, rb::RB_PAGA_ORARIA_FASCIA, l.paga, b - 1);
            // Added before the rounding, so fractions are joined first: 10.50 and 4.50 make 15
            // hours, where rounding them apart would make 16.
            l.oreFascia[b - 1] += l.oreFerie;
        }
        l.oreFascia[b - 1] = oreIntere(l.oreFascia[b - 1]);
        l.addebita(b, l.oreFascia[b - 1], terza);
    }
    if (totaleB.zero()) return;
    const int k = decisione.fascia(totaleB, false);
    if (k == 0) return;
    const Dec ore = oreIntere(totaleB);
    const Colonne c = l.col(k);
    pds::setDec(l.rbuste, rb::RB_PAGA_ORARIA_TOTALE, l.paga);
    pds::setDec(l.rbuste, rb::RB_PAGA_ORARIA_FASCIA, l.paga, k - 1);
    // The month's hours are kept in their own fields and not in oreFascia, although their cost
    // also enters band k; righeFondo picks them up again from the record.
    pds::setDec(l.rbuste, rb::RB_ORE_MESE_DOMESTICO, ore);
    l.addebita(k, ore, terza);
    valori::aggiungi(l.rbuste, rb::RB_CONTRIBUTO_TOTALE_MESE, ore * c.totale);
    valori::aggiungi(l.rbuste, rb::RB_CONTRIBUTO_DIPENDENTE_MESE, ore * c.dipendente);
    pds::setLettera(l.rbuste, rb::RB_FASCIA_TOTALE_DOMESTICO, static_cast<char>('0' + k));
    l.fasciaTotale = k;
}

// Step 12: under a rule other than '1' the bands' hours are those of the six periods of the
// month, and the third figure is worked out on them.
void fascePeriodi(Lavoro& l, int32_t riferimento) {
    char importi[PERIODI * 7] = {};
    sbOreSeiPeriodiMese(l.ctx, importi, riferimento, 0);
    // A fresh decision, so the first period does not inherit the band of the last week.
    DecisioneFascia decisione(l.regola, l.tcolf, l.paga);
    // The weekly sums have already been charged and are replaced here; the total and employee's
    // contributions in the record stay those of the weeks. righeFondo later reads the new sums.
    for (Dec& s : l.oreFascia)
        s = Dec{};
    for (int p = 0; p < PERIODI; ++p) {
        const Dec ore = Dec::carica(importi + p * 7, 7);
        if (ore.zero()) continue;
        const int b = decisione.fascia(ore, true);
        if (b != 0) l.oreFascia[b - 1] += ore;
    }
    for (int b = 1; b <= FASCE; ++b) {
        // No test for zero hours is needed, since the caller sets band and hours to zero together
        // when either is missing.
        if (b == l.fasciaFerie) l.oreFascia[b - 1] += l.oreFerie;
        l.oreFascia[b - 1] = oreIntere(l.oreFascia[b - 1]);
        if (l.terzaQuota)
            aggiungi(l.rbuste, rb::RB_TERZA_QUOTA_FASCIA, b - 1,
                     l.oreFascia[b - 1] * l.col(b).dipendente);
    }
}

// Step 13-14: the hours of the fund's rows, and the rows.
void righeFondo(Lavoro& l, const char* supplementareMaster, Dec totaleA) {
    // The holiday hours and both band marks are read back from the records, so the earlier steps
    // must have stored them. The band total in oreT comes from the charged series, oreA from the
    // hours worked.
    const Dec oreFerie = pds::dec(l.nc, ab::AB_NC_ORE_PREAVVISO_FERIE);
    const int h = cifra(pds::lettera(l.nc, ab::AB_NC_FASCIA_PREAVVISO_FERIE));
    const int k = cifra(pds::lettera(l.rbuste, rb::RB_FASCIA_TOTALE_DOMESTICO));
    Dec oreT, oreA;
    for (int b = 1; b <= FASCE; ++b) {
        Dec t, a;
        for (int w = 0; w < SETTIMANE; ++w) {
            t += pds::dec(l.rbuste, rb::RB_ORE_SETTIMANA_FASCIA, (b - 1) * SETTIMANE + w);
            a += l.oreA[b - 1][w];
        }
        if (b == h) {
            t += oreFerie;
            a += oreFerie;
        }
        if (b == k) {
            // The month's hours in the record are already whole, while totaleA is added as it came
            // and is rounded with the rest below.
            t += pds::dec(l.rbuste, rb::RB_ORE_MESE_DOMESTICO);
            a += totaleA;
        }
        // The running total is rounded after each band, so the order of bands counts: 10.50
        // becomes 11, and adding 5.25 gives 16.25, hence 17, where a single rounding of 15.75
        // would give 16.
        oreT = oreIntere(oreT + t);
        oreA = oreIntere(oreA + a);
    }
    Dec oreL;
    // With '2' the worked hours take the place of the charged ones, and the FIDALL quantity comes
    // from the total of five amounts under rule '1' or of six under the others.
    if (pds::lettera(l.ctx->datiSupplementariDipendente, da::DA_ORE_FIDAL_PERIODI) == '2') {
        oreT = oreA;
        char totale[7] = {};
        if (l.regola == '1')
            sbTotaleCinqueImporti(l.ctx, totale);
        else
            sbTotaleSeiImporti(l.ctx, totale);
        oreL = Dec::carica(totale, 7);
    } else {
        oreL = oreT;
        // These are the period hours left by fascePeriodi, which therefore has to run before this
        // step whenever the rule is not '1'.
        if (l.regola != '1')
            oreL = l.oreFascia[0] + l.oreFascia[1] + l.oreFascia[2] + l.oreFascia[3];
    }
    // This switch governs the rows alone: the contributions are already in the records by now. It
    // is read from the supplementary master just loaded, while the choice above uses the context's
    // copy.
    if (pds::lettera(supplementareMaster, da::DA_RIGHE_FIDAL) != 'S') return;
    char q[7];
    if (!oreL.zero() && l.terzaQuota) {
        oreL.salva(q, 7);
        fnImpostaRigaPersonalizzazioneQuantita(l.ctx, q, "FIDALL");
    }
    if (!oreT.zero()) {
        oreT.salva(q, 7);
        fnImpostaRigaPersonalizzazioneQuantita(l.ctx, q, "FIDALT");
        fnImpostaRigaPersonalizzazioneQuantita(l.ctx, q, "FIDALD");
    }
}

}  // namespace

// Both results are zeroed first, so an early return leaves no hours and no band. Hours can come
// back with band 0, when the pay lies outside the limits or the rule is unknown, and the caller
// must handle that pair.
void fnPreavvisoFerieTabco(CalcoloBustaContext* ctx, const char* busta, const char* anagrafica,
                           Dec retribuzioneOraria, Dec* ore, int* fascia) {
    *ore = Dec{};
    *fascia = 0;
    std::vector<char> tcolf(DIMENSIONE_RECORD, '\0');
    if (fnLeggiTcolf(pds::intero(busta, bu::BU_ANNO), tcolf.data()) != 0) return;
    const Dec quantitaFissa = pds::dec(anagrafica, di::DIP_ORE_MENSILI_PROPRIE);
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const char* r = riga(ctx, n);
        const bool preavviso = valori::personalizzazione(r, "PREAV");
        if (!preavviso && !valori::personalizzazione(r, "NGOFE")) continue;
        Dec q = valori::quantita(r);
        // Days are converted and other units are taken as hours. Five days of notice at 8 hours a
        // day give 40; three holiday days with 104 monthly hours and a divisor of 26 give 3 * 104
        // / 26 = 12.
        if (valori::unita(r) == 'G') {
            if (preavviso)
                q = q * pds::dec(busta, bu::BU_ORE_GIORNALIERE);
            else
                q = valori::dividi(
                    q * (quantitaFissa.zero() ? pds::dec(anagrafica, di::DIP_ORE_TEMPO_PIENO)
                                              : quantitaFissa),
                    pds::dec(anagrafica, di::DIP_ORE_MENSILI));
        }
        *ore += q;
    }
    if (ore->zero()) return;
    switch (pds::lettera(anagrafica, di::DIP_REGOLA_ORE_DOMESTICO)) {
        case '1': {
            Dec settimanali;
            if (!quantitaFissa.zero()) {
                // Monthly hours are brought to a week: 104 * 12 / 52 = 24, which still goes by
                // pay, while 108 gives 24.92, rounded up to 25, and so band 4.
                settimanali = oreIntere(Dec::dividi(quantitaFissa * Dec::daIntero(MESI_ANNO),
                                                    Dec::daIntero(SETTIMANE_ANNO)));
            } else {
                // The buffer serves as key and as result: contract, level and type are set before
                // the read, and the weekly hours are taken from it after a result of 1. Otherwise
                // they stay zero and the band is chosen by pay.
                std::vector<char> contratto(DIMENSIONE_RECORD, ' ');
                pds::copia(contratto.data(), busta, bu::BU_CONTRATTO);
                pds::setLettera(contratto.data(), pds::tabco::TC_LIVELLO,
                                pds::lettera(busta, bu::BU_LIVELLO));
                pds::setLettera(contratto.data(), pds::tabco::TC_TIPO, '1');
                if (labor::svc4::LeggiArchivioLire_Euro(0, 0, '1', "/usr/pag/base/tabco",
                                                        contratto.data(), 0) == 1)
                    settimanali = pds::dec(contratto.data(), pds::tabco::TC_ORE_SETTIMANALI);
            }
            *fascia = settimanali > Dec::daIntero(ORE_SETTIMANALI_LIMITE)
                          ? FASCIA_OLTRE_24_ORE
                          : fasciaPerPaga(tcolf.data(), retribuzioneOraria);
            break;
        }
        case '2':
            *fascia = fasciaPerPaga(tcolf.data(), retribuzioneOraria);
            break;
        case '3':
            *fascia = FASCIA_OLTRE_24_ORE;
            break;
        default:
            break;
    }
}

void sbCalcolaFidalVitall(CalcoloBustaContext* ctx) {
    char* rbuste = ctx->recordRBuste;
    char* nc = ctx->datiNuovoConguaglio;
    const char* an = ctx->anagraficaDipendente;
    const char* busta = ctx->recordBusta;
    if (rbuste == nullptr || nc == nullptr) return;
    // The reset precedes the checks below, so a worker who is not domestic, or whose tables cannot
    // be read, is left with cleared figures and not with those of an earlier calculation.
    azzeraRBuste(rbuste);
    pds::setDec(nc, ab::AB_NC_ORE_PREAVVISO_FERIE, Dec{});
    pds::setLettera(nc, ab::AB_NC_FASCIA_PREAVVISO_FERIE, ' ');
    if (pds::lettera(an, di::DIP_LAVORATORE_DOMESTICO) != 'S') return;
    std::vector<char> supplementare(DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
            supplementare.data(), pds::intero(an, di::DIP_ANNO), pds::intero(an, di::DIP_NUMERO), 1,
            1) != 0)
        return;
    std::vector<char> tcolf(DIMENSIONE_RECORD, '\0');
    const Dec aliquotaAggiuntiva = aliquotaAddizionale(ctx);
    if (fnLeggiTcolf(pds::intero(busta, bu::BU_ANNO), tcolf.data()) != 0) return;

    // Stays 0 unless the call fills it in; the same reference is then passed to both weekly series
    // and to the six periods, so that they are counted from the same point.
    int32_t riferimento = 0;
    fnBustaPrecedenteEsiste(ctx, busta, &riferimento);
    Lavoro l{ctx,
             an,
             rbuste,
             nc,
             tcolf.data(),
             pds::lettera(ctx->datiSupplementariDipendente, da::DA_ADDIZIONALE_NASPI) == 'S',
             pagaRiferimento(ctx),
             aliquotaAggiuntiva,
             pds::lettera(an, di::DIP_REGOLA_ORE_DOMESTICO),
             pds::lettera(an, di::DIP_TERZA_QUOTA_DOMESTICO) == 'S',
             {},
             {},
             {}};

    char importiA[SETTIMANE * 7] = {}, importiB[SETTIMANE * 7] = {}, totaleA[7] = {},
                              totaleB[7] = {};
    int settimane = 0;
    // The last argument tells the two series apart: 1 gives the hours worked, used for the fund
    // rows, and 0 gives the hours that decide the bands and are charged. Both calls write the
    // number of weeks, so the second one's count is used.
    sbOreSettimanaliMese(ctx, importiA, totaleA, &settimane, riferimento, 1);
    sbOreSettimanaliMese(ctx, importiB, totaleB, &settimane, riferimento, 0);
    Dec a[SETTIMANE], b[SETTIMANE];
    for (int w = 0; w < SETTIMANE; ++w) {
        a[w] = Dec::carica(importiA + w * 7, 7);
        b[w] = Dec::carica(importiB + w * 7, 7);
    }

    // Needs the reference pay, so it follows the construction of Lavoro, and precedes the weekly
    // step, which charges these hours with their band.
    fnPreavvisoFerieTabco(ctx, busta, an, l.paga, &l.oreFerie, &l.fasciaFerie);
    if (l.fasciaFerie > 0 && !l.oreFerie.zero()) {
        pds::setLettera(nc, ab::AB_NC_FASCIA_PREAVVISO_FERIE,
                        static_cast<char>('0' + l.fasciaFerie));
        pds::setDec(nc, ab::AB_NC_ORE_PREAVVISO_FERIE, l.oreFerie);
    } else {
        // Hours without a band, or a band without hours, are dropped as a pair, leaving the blank
        // mark and zero hours set at the start.
        l.fasciaFerie = 0;
        l.oreFerie = Dec{};
    }

    fasceSettimanali(l, a, b, Dec::carica(totaleB, 7), settimane);
    if (l.regola != '1') fascePeriodi(l, riferimento);
    righeFondo(l, supplementare.data(), Dec::carica(totaleA, 7));
}

}  // namespace kal::payslip
