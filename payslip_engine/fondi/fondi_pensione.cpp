/*
 * Charges up to three pension funds on a payslip and keeps their totals. sbCaricaFondoPensione
 * must run first: it copies the fund record and the bases already used in the year into
 * ctx->fondiPensione, which the later steps read. sbCalcolaContributiFondiPensione then totals the
 * rows with voluntary and additional contributions and charges each fund, as fixed amounts or as
 * percentages of a base built from payslip fields, rows and paid time. Results go into the payslip
 * record, partly in fields whose names suggest something else, and sbFondoPensione_RicalcoloTotali
 * adds them up afterwards. fnTariffaCausaleFerie stands apart and prices one row.
 */
#include "payslip_engine/fondi/fondi_pensione.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/righe_automatiche.hpp"
#include "payslip_engine/causali/righe_settore.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/busta_successiva_mese.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dinps.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/fondo.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace dip = pds::dip;
namespace fo = pds::fondo;
namespace nu = pds::numerica;
namespace rcb = pds::riga_causale_busta;
namespace tc = pds::tabco;
using core::Dec;
using valori::arrotonda;
using valori::dividi;

constexpr int RIGHE = riga_causale::NUMERO_RIGHE;
constexpr int CODICE_CAUSA = 32;
// Shared by the row totals and the recomputed totals, so both start counting the two premium
// classes with the same year.
constexpr int ANNO_PREMI_FONDO = 2020;
// The fund 2 base of the year on the numeric card is its progressive figure at 90.
constexpr const pds::Campo& NU_IMPONIBILE_FONDO_2 = nu::NU_PROGRESSIVI[0];
// Stops the build if the descriptor's layout moves, instead of letting the alias read another
// figure.
static_assert(NU_IMPONIBILE_FONDO_2.offset == 90);

bool vuoto(char c) {
    return c == ' ' || c == '\0';
}
Dec leggi(const char* v) {
    return Dec::carica(v, 7);
}
void scrivi(char* v, Dec d) {
    d.salva(v, 7);
}
// Left unrounded: callers add the further band to this result and round the sum once.
Dec percento(Dec base, Dec aliquota) {
    return Dec::dividi(base * aliquota, Dec::daIntero(100));
}
Dec assoluto(Dec d) {
    return d < Dec{} ? -d : d;
}

// The employee's kind for the funds' bases.
struct TipoDipendente {
    bool fisso = false;   // paid a fixed quantity
    bool orario = false;  // hourly
    bool nonRiproporzionato = false;
};

TipoDipendente tipoDipendente(const CalcoloBustaContext* ctx) {
    const char* a = ctx->anagraficaDipendente;
    TipoDipendente t;
    const bool quantita = !pds::dec(a, dip::DIP_ORE_MENSILI_PROPRIE).zero();
    t.fisso = quantita && (ctx->tabelle.codiceRetribuzioneQualifica[1] == '2' ||
                           pds::lettera(a, dip::DIP_FLAG_PART_TIME) == 'S');
    const char tipoPaga = pds::lettera(a, dip::DIP_CLASSE_ORARIO);
    const char modo = pds::lettera(a, dip::DIP_TIPO_PART_TIME);
    t.orario = tipoPaga == '1' || (t.fisso && modo == 'R');
    // Either a class '3' employee marked 'S' with no own quantity, or a fixed quantity in mode
    // 'I'. A class '1' employee can be hourly and unprorated at once, so the order in which
    // callers test the two flags matters.
    t.nonRiproporzionato =
        (tipoPaga == '3' && pds::lettera(a, dip::DIP_MODO_RIPROPORZIONE) == 'S' && !quantita) ||
        (t.fisso && modo == 'I');
    return t;
}

// What the pass over the rows gathers: hours H and days D of paid time, the FERETG amount V of
// an unprorated employee, the marked items' amounts of 'T' rows (T), of the other rows (U) and of
// all (O), and the further amounts W.
struct TempoRetribuito {
    Dec ore, giorni, ferie, totaliT, altre, tutte, ulteriori;
};

// Reads each row's definition to sort it by class, since the row alone does not tell whether the
// fund counts it. Rows end at the first zero code, and one whose definition cannot be read is
// passed over.
TempoRetribuito passaggioRighe(CalcoloBustaContext* ctx) {
    const char* a = ctx->anagraficaDipendente;
    const TipoDipendente tipo = tipoDipendente(ctx);
    const Dec oreGiorno = pds::dec(a, dip::DIP_ORE_GIORNALIERE);
    TempoRetribuito t;
    char definizione[DIMENSIONE_RECORD];
    for (int i = 0; i < RIGHE; ++i) {
        const char* r = ctx->righeCausali[i];
        const int codice = leggiParola(r, rcb::RCB_CODICE);
        if (codice == 0) break;
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_CAUSA, ARCHIVIO_CAUSA,
                                                definizione, 0) != 1)
            continue;
        const std::string_view p = pds::testo(definizione, ca::CA_CLASSE);
        const Dec quantita = pds::dec(r, rcb::RCB_ORE);
        const Dec importo = pds::dec(r, rcb::RCB_IMPORTO);
        const char unita = pds::lettera(r, rcb::RCB_UNITA);
        const char assoggettamento = pds::lettera(r, rcb::RCB_CLASSE_ASSENZA);
        if (p == "FERETH") {
            t.ore += quantita;
        } else if (p == "FERETG") {
            t.giorni += quantita;
            // Kept apart because base code '1' subtracts it again from the effective ordinary pay
            // of unprorated employees.
            if (tipo.nonRiproporzionato) t.ferie += importo;
        } else if (std::string_view("125678").find(assoggettamento) != std::string_view::npos &&
                   assoggettamento != '\0') {
            // Hourly employees keep hours and days apart until tempoConProspetti joins them; the
            // others count in days, so 16 hours at 8 a day become 2.
            if (tipo.orario)
                (unita == 'H' ? t.ore : t.giorni) += quantita;
            else
                t.giorni += unita == 'H' ? dividi(quantita, oreGiorno) : quantita;
        } else if (p == "MCAREN") {
            // For an hourly employee 3 days at 8 hours add 24 hours. Unprorated employees who are
            // not hourly add nothing.
            if (tipo.orario)
                t.ore += unita == 'G' ? quantita * oreGiorno : quantita;
            else if (!tipo.nonRiproporzionato)
                t.giorni += unita == 'H' ? dividi(quantita, oreGiorno) : quantita;
        }
        // Under base code '3' and for fund 3, amounts of 'T' rows enter the pay before it is
        // re-proportioned and the others after it, so they are kept apart; `tutte` is for base
        // code '4', which takes both together.
        if (pds::lettera(definizione, ca::CA_FONDO_PENSIONE) == '1') {
            (pds::lettera(r, rcb::RCB_TIPO) == 'T' ? t.totaliT : t.altre) += importo;
            t.tutte += importo;
        }
        // Where the pay is proportioned to the paid time, these amounts are added to the result
        // unscaled.
        if (p == "ASMMPH" || p == "ASMMPG" || p == "ASIFPG" || p == "ASIFPH")
            t.ulteriori += importo;
    }
    // The month's holidays left out of the fund's time.
    const int festivita = pds::intero(ctx->recordBusta, bu::BU_FESTIVITA_MESE);
    // The zero test keeps a month without such rows from going negative. Otherwise 24 hours with
    // one holiday at 8 hours a day become 16.
    if (tipo.orario) {
        if (!t.ore.zero()) t.ore -= Dec::daIntero(festivita) * oreGiorno;
    } else if (!tipo.nonRiproporzionato) {
        if (!t.giorni.zero()) t.giorni -= Dec::daIntero(festivita);
    }
    return t;
}

// The paid time of the month with the statements: hours of an hourly employee, days of a daily
// one; the statements' amounts go into `ulteriori`.
Dec tempoConProspetti(CalcoloBustaContext* ctx, const TipoDipendente& tipo, TempoRetribuito& t) {
    const char* busta = ctx->recordBusta;
    const Dec oreGiorno = pds::dec(ctx->anagraficaDipendente, dip::DIP_ORE_GIORNALIERE);
    Dec tempo = tipo.orario ? t.ore + t.giorni * oreGiorno + pds::dec(busta, bu::BU_ORE_LAVORATE)
                            : t.giorni + Dec::daIntero(pds::intero(busta, bu::BU_GIORNI));
    // Sickness statements give money, which goes into `t.ulteriori`, and days, which lengthen the
    // paid time.
    if (pds::lettera(busta, bu::BU_MALATTIA) == 'S') {
        char importi[7] = {};
        int giorni = 0;
        fnSommaProspettiMalattiaInfortunio(ctx, importi, 0, &giorni);
        t.ulteriori += leggi(importi);
        tempo += tipo.orario ? oreGiorno * Dec::daIntero(giorni) : Dec::daIntero(giorni);
    }
    if (pds::lettera(busta, bu::BU_INFORTUNIO) == 'S') {
        char ulteriori[7] = {};
        int giorni = 0;
        fnSommaProspettiMalattiaInfortunio(ctx, ulteriori, 1, &giorni);
        // For accidents the accumulator comes back holding a count of days, not money, so it joins
        // the time and not the amounts.
        const Dec d = leggi(ulteriori) + Dec::daIntero(giorni);
        tempo += tipo.orario ? oreGiorno * d : d;
    }
    return tempo;
}

// The sum of the pay elements the fund names.
Dec sommaElementi(const CalcoloBustaContext* ctx, bool senzaScatti) {
    const char* busta = ctx->recordBusta;
    // The fifth mark, elementi[4], concerns rows and not a pay element; callers test it
    // themselves.
    const char* e = ctx->fondiPensione.elementi;
    Dec c;
    if (e[0] == '1') c += pds::dec(busta, bu::BU_PAGA_BASE);
    if (e[1] == '1') c += pds::dec(busta, bu::BU_CONTINGENZA);
    if (e[2] == '1') c += pds::dec(busta, bu::BU_SUPERMINIMO);
    if (e[3] == '1' && !senzaScatti) c += pds::dec(busta, bu::BU_SCATTI);
    return c;
}

// The conventional pay of an element sum: the sum, or the fund's fixed monthly amount added to
// it (re-proportioned to the minimum's days when the contract's minimum record gives the month's
// days).
Dec retribuzioneConvenzionale(const CalcoloBustaContext* ctx, Dec elementi) {
    const Dec fissa = leggi(ctx->fondiPensione.retribuzioneFissa);
    if (!(fissa > Dec{})) return elementi;
    const int tabella = pds::intero(ctx->anagraficaDipendente, dip::DIP_TABELLA_MINIMI);
    if (tabella != 0) {
        std::vector<char> record(DIMENSIONE_RECORD, ' ');
        pds::setIntero(record.data(), tc::TC_CONTRATTO_NUMERO, tabella);
        pds::setLettera(record.data(), tc::TC_LIVELLO, 'M');
        if (fnLeggiTabellaBusta(0, 0, '4', "/usr/pag/base/tabco", record.data(), 0) == 1) {
            // The second field stands in when the first gives no days. A fixed amount of 2600 over
            // 26 days with 13 days of minimum gives 1300, plus the elements.
            Dec giorni = pds::dec(record.data(), tc::TC_SEZIONE_M_73);
            if (!(giorni > Dec{})) giorni = pds::dec(record.data(), tc::TC_MINIMO_QUANTITA_MESE);
            if (giorni > Dec{})
                return Dec::dividi(fissa, giorni) *
                           pds::dec(ctx->recordBusta, bu::BU_GG_ORE_MINIMALE) +
                       elementi;
        }
    }
    // Reached when there is no contract table, no minimum record or no day count: the fixed amount
    // is then taken whole.
    return fissa + elementi;
}

bool bustaBase(const char* busta) {
    return pds::lettera(busta, bu::BU_GENERE) == 'B';
}

// Fund k (0-2) applies to the payslip: every base payslip and additional payslip paid alone, and
// those of the 13th or 14th pay when the fund asks for them.
bool fondoSuBusta(const CalcoloBustaContext* ctx, int k) {
    const char* busta = ctx->recordBusta;
    const char* m = ctx->fondiPensione.mensilita;
    if (bustaBase(busta)) return true;
    if (pds::lettera(busta, bu::BU_GENERE) != 'A') return false;
    switch (pds::lettera(busta, bu::BU_SOTTOGENERE)) {
        case 'N':
            return true;
        case 'T':
            // Each fund has three marks in a row: both extra months, the 13th only, the 14th only.
            // Fund index 2 therefore reads marks 6, 7 and 8.
            return m[3 * k] == 'S' || m[3 * k + 1] == 'S';
        case 'Q':
            return m[3 * k] == 'S' || m[3 * k + 2] == 'S';
        default:
            return false;
    }
}

// The 13th and 14th quotas of `base` on a base payslip (zero on the others).
void quote(CalcoloBustaContext* ctx, Dec base, Dec& q13, Dec& q14) {
    // Zeroed before the kind is tested, so an additional payslip gets no quota on top of its own
    // pay.
    q13 = q14 = Dec{};
    if (!bustaBase(ctx->recordBusta)) return;
    char b[7], t[7] = {}, q[7] = {};
    scrivi(b, base);
    sbQuoteMensilitaAggiuntive(ctx, b, t, q);
    q13 = leggi(t);
    q14 = leggi(q);
}

// The conventional pay h re-proportioned to the employee's paid time (fund 1 code '3' and fund 3
// alike); `soloFissi` leaves the unprorated employees not paid a fixed quantity as they are.
Dec riproporziona(CalcoloBustaContext* ctx, Dec h, const TipoDipendente& tipo, TempoRetribuito& t,
                  bool soloFissi) {
    const char* a = ctx->anagraficaDipendente;
    const char* busta = ctx->recordBusta;
    const Dec divisoreGiorni = pds::dec(a, dip::DIP_ORE_MENSILI);
    const Dec divisoreOre = pds::dec(a, dip::DIP_ORE_TEMPO_PIENO);
    if (tipo.nonRiproporzionato) {
        if (tipo.fisso) {
            const Dec tempo = pds::lettera(a, dip::DIP_TIPO_PART_TIME) == 'I'
                                  ? pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE)
                                  : pds::dec(busta, bu::BU_ORE_LAVORATE);
            // With `soloFissi` the own monthly quantity replaces the paid time: 1730 over 173
            // full-time hours is 10, and 86.5 own hours give 865.
            return soloFissi ? dividi(h, divisoreOre) * pds::dec(a, dip::DIP_ORE_MENSILI_PROPRIE)
                             : dividi(h, divisoreOre) * tempo;
        }
        if (soloFissi) return h;
        const Dec retribuiti = pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE);
        // Paid time above the divisor does not raise the pay: with 2600 and a divisor of 26, 20
        // days give 2000 and 27 give 2600.
        return retribuiti <= divisoreGiorni ? dividi(h, divisoreGiorni) * retribuiti : h;
    }
    // This call also adds sickness amounts to `t.ulteriori`, so it must be finished before the sum
    // below reads it.
    const Dec tempo = tempoConProspetti(ctx, tipo, t);
    return dividi(h, tipo.orario ? divisoreOre : divisoreGiorni) * tempo + t.ulteriori;
}

// Callers work the quotas out on the full pay and add them here after re-proportioning, so short
// time does not reduce them.
void aggiungiQuote(const CalcoloBustaContext* ctx, int k, Dec& h, Dec q13, Dec q14) {
    const char* m = ctx->fondiPensione.mensilita;
    if (m[3 * k] == 'S' || m[3 * k + 1] == 'S') h += q13;
    if (m[3 * k] == 'S' || m[3 * k + 2] == 'S') h += q14;
}

// The month's base of fund 1 by its base code.
Dec baseFondoUno(CalcoloBustaContext* ctx) {
    const FondiPensioneContesto& f = ctx->fondiPensione;
    const char* busta = ctx->recordBusta;
    const char* a = ctx->anagraficaDipendente;
    const TipoDipendente tipo = tipoDipendente(ctx);
    TempoRetribuito t = passaggioRighe(ctx);
    const bool conCausali = f.elementi[4] == '1';
    switch (f.baseFondo1) {
        case '1': {
            // Unprorated employees take a payslip figure directly, less the holiday amounts of the
            // FERETG rows; on an additional payslip the monthly pay is used. The others get their
            // hourly or daily rate times the paid time.
            if (tipo.nonRiproporzionato)
                return bustaBase(busta)
                           ? pds::dec(busta, bu::BU_IMPORTO_ORDINARIO_EFFETTIVO) - t.ferie
                           : pds::dec(busta, bu::BU_RETRIBUZIONE_MENSILE);
            // Computed in its own statement because it updates `t.ulteriori`, which the sum reads.
            const Dec tempo = tempoConProspetti(ctx, tipo, t);
            return (tipo.orario ? pds::dec(busta, bu::BU_PAGA_ORARIA)
                                : pds::dec(busta, bu::BU_PAGA_GIORNALIERA)) *
                       tempo +
                   t.ulteriori;
        }
        case '2':
            return pds::dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO);
        case '3': {
            // The order matters: 'T' rows join the pay first, the quotas are taken on that full
            // pay, then the pay is reduced to the paid time, and only after that are the other
            // rows and the quotas added.
            Dec h = retribuzioneConvenzionale(
                ctx, sommaElementi(ctx, false) + (conCausali ? t.totaliT : Dec{}));
            Dec q13, q14;
            quote(ctx, h, q13, q14);
            h = riproporziona(ctx, h, tipo, t, false);
            if (conCausali) h += t.altre;
            aggiungiQuote(ctx, 0, h, q13, q14);
            return h;
        }
        case '4': {
            const bool principale = bustaBase(busta) && pds::intero(busta, bu::BU_NUMERO) == 0;
            const char variante = pds::lettera(busta, bu::BU_SOTTOGENERE);
            const bool mensilita = pds::lettera(busta, bu::BU_GENERE) == 'A' &&
                                   (variante == 'T' || variante == 'Q') && fondoSuBusta(ctx, 0);
            // Only the base payslip number 0 and the 13th or 14th pay the fund asks for have a
            // base under this code, so further payslips of the month do not repeat it.
            if (!principale && !mensilita) return Dec{};
            const Dec c = sommaElementi(ctx, false) + (conCausali ? t.tutte : Dec{});
            const Dec fissa = leggi(f.retribuzioneFissa);
            // Here the fixed amount is added whole, without the day proportion of
            // retribuzioneConvenzionale.
            Dec h = fissa > Dec{} ? fissa + c : c;
            Dec q13, q14;
            quote(ctx, h, q13, q14);
            // Absences and worked time play no part in this code; only a fixed own quantity scales
            // the pay.
            if (tipo.fisso)
                h = dividi(h, pds::dec(a, dip::DIP_ORE_TEMPO_PIENO)) *
                    pds::dec(a, dip::DIP_ORE_MENSILI_PROPRIE);
            aggiungiQuote(ctx, 0, h, q13, q14);
            return h;
        }
        default:
            return Dec{};
    }
}

// Reads the fund record again where it is needed, because sbCaricaFondoPensione copies no ceiling
// or further rates for the second fund.
bool leggiFondo(const char* anagrafica, char* record) {
    const int fondo = pds::intero(anagrafica, dip::DIP_CODICE_FONDO);
    const int sezione = pds::intero(anagrafica, dip::DIP_SOTTOCODICE_FONDO);
    return fnLeggiTabellaBusta(sezione, fondo, 'S', ARCHIVIO_FONDO_PENSIONE, record, 0) == 1;
}

void arrotondaCampo(char* record, const pds::Campo& campo) {
    pds::setDec(record, campo, arrotonda(pds::dec(record, campo), 0));
}

// The base within the annual ceiling (e) and the band up to the further limit (f) of a month's
// base `b` when `usata` was already used in the year.
void entroMassimale(Dec b, Dec usata, Dec massimale, Dec limite, Dec& e, Dec& f) {
    f = Dec{};
    // Example with a ceiling of 5000 and a limit of 8000: when 4500 is used and the month brings
    // 1000, e is 500 and f is min(5500, 8000) - 4500 - 500 = 500. When 7800 is used, e is 0 and f
    // is 200. A limit of zero gives no further band.
    if (b + usata <= massimale) {
        e = b;
        return;
    }
    e = usata < massimale ? massimale - usata : Dec{};
    if (limite > Dec{} && usata < limite) f = std::min(b + usata, limite) - usata - e;
}

struct BasiUsate {
    Dec fondo1, fondo2;
};

int sommaBasiUsate(char* busta, void* dati) {
    // Posted payslips are already on the numeric card, so counting them would use up the ceiling
    // twice.
    if (pds::lettera(busta, bu::BU_AGGIORNA_SCHEDA) == 'S') return 3;
    auto* b = static_cast<BasiUsate*>(dati);
    b->fondo1 += pds::dec(busta, bu::BU_IMPONIBILE_FONDO_MESE);
    // This field is the base that sbContributiFondoSecondo charges, hence fund 2.
    b->fondo2 += pds::dec(busta, bu::BU_IMPONIBILE_TFR_MESE);
    return 1;
}

}  // namespace

int sbCaricaFondoPensione(CalcoloBustaContext* ctx) {
    FondiPensioneContesto& f = ctx->fondiPensione;
    // Emptied before any return, so nothing of a fund loaded earlier remains for an employee who
    // has none.
    f = FondiPensioneContesto{};
    const char* a = ctx->anagraficaDipendente;
    if (pds::intero(a, dip::DIP_CODICE_FONDO) == 0 ||
        pds::intero(a, dip::DIP_SOTTOCODICE_FONDO) == 0)
        return 0;
    std::vector<char> r(DIMENSIONE_RECORD, '\0');
    const int fondo = pds::intero(a, dip::DIP_CODICE_FONDO);
    const int sezione = pds::intero(a, dip::DIP_SOTTOCODICE_FONDO);
    const int letto =
        fnLeggiTabellaBusta(sezione, fondo, 'S', ARCHIVIO_FONDO_PENSIONE, r.data(), 0);
    // A read failure is reported as -1, while a fund record that is not found counts as having no
    // fund and returns 0.
    if (letto < 0) return -1;
    if (letto == 0) return 0;
    const char* d = r.data();
    // Copies the packed bytes unchanged, as many as the field is long; leggi decodes 7 of them
    // later.
    auto copia = [d](char* verso, const pds::Campo& campo) {
        std::memcpy(verso, pds::posto(d, campo), static_cast<std::size_t>(campo.lunghezza));
    };
    f.caricato = 'S';
    f.baseFondo1 = pds::lettera(d, fo::FO_BASE_FONDO_1);
    // Fund 3's settings sit in fields with unrelated names: FO_TIPO_FONDO is its base code,
    // FO_ESCLUSO its mode ('F' for fixed amounts), FO_IMPORTO_101 its company rate and FO_ALIQUOTA
    // its employee rate.
    f.baseFondo3 = pds::lettera(d, fo::FO_TIPO_FONDO);
    f.modoFondo1 = pds::lettera(d, fo::FO_MODO_FONDO_1);
    f.modoFondo3 = pds::lettera(d, fo::FO_ESCLUSO);
    copia(f.aziendaFondo[0], fo::FO_AZIENDA_FONDO_1);
    copia(f.aziendaFondo[1], fo::FO_AZIENDA_FONDO_2);
    copia(f.aziendaFondo[2], fo::FO_IMPORTO_101);
    copia(f.dipendenteFondo[0], fo::FO_DIPENDENTE_FONDO_1);
    copia(f.dipendenteFondo[1], fo::FO_DIPENDENTE_FONDO_2);
    copia(f.dipendenteFondo[2], fo::FO_ALIQUOTA);
    f.elementi[0] = pds::lettera(d, fo::FO_CON_PAGA_BASE);
    f.elementi[1] = pds::lettera(d, fo::FO_CON_CONTINGENZA);
    f.elementi[2] = pds::lettera(d, fo::FO_CON_SUPERMINIMO);
    f.elementi[3] = pds::lettera(d, fo::FO_CON_SCATTI);
    f.elementi[4] = pds::lettera(d, fo::FO_CON_CAUSALI);
    f.conMassimale1 = pds::lettera(d, fo::FO_CON_MASSIMALE_1);
    f.fuoriDeduzione = pds::lettera(d, fo::FO_FUORI_DEDUZIONE);
    copia(f.massimale1, fo::FO_MASSIMALE_1);
    copia(f.limite1, fo::FO_LIMITE_1);
    copia(f.aziendaUlteriore1, fo::FO_AZIENDA_ULTERIORE_1);
    copia(f.dipendenteUlteriore1, fo::FO_DIPENDENTE_ULTERIORE_1);
    copia(f.retribuzioneFissa, fo::FO_RETRIBUZIONE_FISSA);
    for (int k = 0; k < fo::FO_MENSILITA.ripetizioni; ++k)
        f.mensilita[k] = pds::lettera(d, fo::FO_MENSILITA, k);
    char* busta = ctx->recordBusta;
    pds::setIntero(busta, bu::BU_FONDO_CODICE_1712, pds::intero(d, fo::FO_CODICE_473));
    pds::setIntero(busta, bu::BU_ALTRO_FONDO, pds::intero(d, fo::FO_ALTRO_FONDO));

    // The bases already used in the year: the numeric card's and those of the year's earlier
    // payslips not yet carried onto it.
    BasiUsate usate;
    std::vector<char> scheda(DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(
            scheda.data(), pds::intero(a, dip::DIP_ANNO), pds::intero(a, dip::DIP_NUMERO), 1, 1) ==
        0) {
        usate.fondo1 = pds::dec(scheda.data(), nu::NU_IMPONIBILE_FONDO_1);
        usate.fondo2 = pds::dec(scheda.data(), NU_IMPONIBILE_FONDO_2);
    }
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), 1, pds::intero(busta, bu::BU_DIPENDENTE), "AB", -1,
        pds::intero(busta, bu::BU_MESE), pds::lettera(busta, bu::BU_GENERE),
        pds::intero(busta, bu::BU_NUMERO), 0, sommaBasiUsate, &usate);
    scrivi(f.baseUsataFondo1, usate.fondo1);
    scrivi(f.baseUsataFondo2, usate.fondo2);
    return 0;
}

// Sorts rows by their own RCB_PERSONALIZZAZIONE class into five totals. These are cleared first,
// so a recalculation does not add the same rows again.
void sbTotalizzaCausaliFondoPensione(CalcoloBustaContext* ctx) {
    char* nc = ctx->datiNuovoConguaglio;
    const bool conPremi = pds::intero(ctx->recordBusta, bu::BU_ANNO) >= ANNO_PREMI_FONDO;
    const pds::Campo* totali[] = {&ab::AB_NC_VOLONTARIO_AZIENDA, &ab::AB_NC_VOLONTARIO_DIPENDENTE,
                                  &ab::AB_NC_CONTRIBUTO_AGGIUNTIVO_FONDO,
                                  &ab::AB_NC_PREMIO_FONDO_PRVBEN, &ab::AB_NC_PREMIO_FONDO_PRVPRE};
    for (const pds::Campo* c : totali)
        pds::setDec(nc, *c, Dec{});
    for (int i = 0; i < RIGHE; ++i) {
        const char* r = ctx->righeCausali[i];
        if (leggiParola(r, rcb::RCB_CODICE) == 0) break;
        const std::string_view p = pds::testo(r, rcb::RCB_PERSONALIZZAZIONE);
        const pds::Campo* verso = nullptr;
        if (p == "VOLAZI")
            verso = totali[0];
        else if (p == "VOLDIP")
            verso = totali[1];
        else if (p == "COAGFO")
            verso = totali[2];
        else if (conPremi && p == "PRVBEN")
            verso = totali[3];
        else if (conPremi && p == "PRVPRE")
            verso = totali[4];
        // Signs are dropped before adding: rows of -50 and 30 total 80.
        if (verso != nullptr)
            pds::setDec(nc, *verso, pds::dec(nc, *verso) + assoluto(pds::dec(r, rcb::RCB_IMPORTO)));
    }
}

void sbCalcolaContributiFondiPensione(CalcoloBustaContext* ctx, char* altriDati) {
    // Runs ahead of the exclusions, so the row totals are refreshed even on a payslip that is
    // charged nothing.
    sbTotalizzaCausaliFondoPensione(ctx);
    char* busta = ctx->recordBusta;
    const FondiPensioneContesto& f = ctx->fondiPensione;
    const bool aggiuntivaSola =
        pds::lettera(busta, bu::BU_GENERE) == 'A' && pds::lettera(busta, bu::BU_SOTTOGENERE) == 'N';
    if ((aggiuntivaSola && pds::intero(busta, bu::BU_TIPO_CONGUAGLIO) == 5) ||
        fnOpzioneDittaDataDipendenteMese(ctx) != 0)
        return;
    // Fixed amounts are charged once a month: not on a further base payslip of the month.
    const bool importiFissi = !(bustaBase(busta) && pds::intero(busta, bu::BU_NUMERO) != 0);
    const char* a = ctx->anagraficaDipendente;
    // A blank base code with no fixed mode means the fund is not in use, and its payslip fields
    // are left as they are.
    if (fondoSuBusta(ctx, 0) && (f.modoFondo1 == 'F' || !vuoto(f.baseFondo1))) {
        if (f.modoFondo1 == 'F') {
            // Cleared first, so a further base payslip of the month ends with zeros.
            // BU_FP_RETRIBUZIONE_CONVENZIONALE holds the employee's contribution here, not a pay.
            pds::setDec(busta, bu::BU_IMPONIBILE_FONDO_MESE, Dec{});
            pds::setDec(busta, bu::BU_FONDO, Dec{});
            pds::setDec(busta, bu::BU_FP_RETRIBUZIONE_CONVENZIONALE, Dec{});
            if (importiFissi) {
                pds::setDec(busta, bu::BU_FONDO, leggi(f.aziendaFondo[0]));
                // The employee's own amount, when above zero, takes the place of the fund's.
                const Dec proprio = pds::dec(a, dip::DIP_DIPENDENTE_FONDO_1);
                pds::setDec(busta, bu::BU_FP_RETRIBUZIONE_CONVENZIONALE,
                            proprio > Dec{} ? proprio : leggi(f.dipendenteFondo[0]));
            }
        } else {
            sbContributiFondoPercentuali(ctx);
        }
    }
    // Fund 2 has no fixed mode; a rate on either side is enough to charge it.
    if (fondoSuBusta(ctx, 1) &&
        (!leggi(f.aziendaFondo[1]).zero() || !leggi(f.dipendenteFondo[1]).zero()))
        sbContributiFondoSecondo(ctx);
    if (fondoSuBusta(ctx, 2) && (f.modoFondo3 == 'F' || !vuoto(f.baseFondo3))) {
        if (f.modoFondo3 == 'F') {
            // The caller may pass no other data; the contributions are still written to the
            // payslip.
            if (altriDati != nullptr) pds::setDec(altriDati, ab::AB_IMPONIBILE_FONDO_3, Dec{});
            pds::setDec(busta, bu::BU_TESORERIA_1, Dec{});
            pds::setDec(busta, bu::BU_TESORERIA_2, Dec{});
            if (importiFissi) {
                pds::setDec(busta, bu::BU_TESORERIA_1, leggi(f.aziendaFondo[2]));
                // The same employee field is an amount here and a percentage in
                // sbContributiFondoTerzo.
                const Dec proprio = pds::dec(a, dip::DIP_ALIQUOTA_FONDO);
                pds::setDec(busta, bu::BU_TESORERIA_2,
                            proprio > Dec{} ? proprio : leggi(f.dipendenteFondo[2]));
            }
        } else {
            sbContributiFondoTerzo(ctx, altriDati);
        }
    }
}

void sbContributiFondoPercentuali(CalcoloBustaContext* ctx) {
    const FondiPensioneContesto& f = ctx->fondiPensione;
    char* busta = ctx->recordBusta;
    const char* a = ctx->anagraficaDipendente;
    const Dec h = baseFondoUno(ctx);
    pds::setDec(busta, bu::BU_FONDO, Dec{});
    pds::setDec(busta, bu::BU_FP_RETRIBUZIONE_CONVENZIONALE, Dec{});
    Dec e = h, fascia;
    if (f.conMassimale1 == 'S') {
        char mensile[7] = {};
        // A monthly ceiling takes the place of the annual one: the bases already used in the year
        // are ignored and no further band arises.
        if (fnMassimaleMensileL335Fondo(ctx, mensile) == 1)
            e = std::min(h, leggi(mensile));
        else
            entroMassimale(h, leggi(f.baseUsataFondo1), leggi(f.massimale1), leggi(f.limite1), e,
                           fascia);
    }
    Dec azienda, dipendente;
    // A zero or negative base charges nothing, though it is still stored below.
    if (e > Dec{}) {
        const Dec pa = leggi(f.aziendaFondo[0]);
        if (pa > Dec{}) azienda = percento(e, pa);
        const Dec proprio = pds::dec(a, dip::DIP_DIPENDENTE_FONDO_1);
        const Dec pd = leggi(f.dipendenteFondo[0]);
        if (proprio > Dec{})
            dipendente = percento(e, proprio);
        else if (pd > Dec{})
            dipendente = percento(e, pd);
    }
    if (fascia > Dec{}) {
        // The further band uses the fund's rates alone; the employee's own rate does not apply to
        // it.
        const Dec pa = leggi(f.aziendaUlteriore1);
        const Dec pd = leggi(f.dipendenteUlteriore1);
        if (pa > Dec{}) azienda += percento(fascia, pa);
        if (pd > Dec{}) dipendente += percento(fascia, pd);
    }
    // The further band is included because sommaBasiUsate later reads this field as the base used
    // in the year.
    pds::setDec(busta, bu::BU_IMPONIBILE_FONDO_MESE, e + fascia);
    pds::setDec(busta, bu::BU_FONDO, arrotonda(azienda, 0));
    pds::setDec(busta, bu::BU_FP_RETRIBUZIONE_CONVENZIONALE, arrotonda(dipendente, 0));
}

int fnMassimaleMensileL335Fondo(CalcoloBustaContext* ctx, char* importo) {
    const FondiPensioneContesto& f = ctx->fondiPensione;
    const char* a = ctx->anagraficaDipendente;
    // Applies only where the ceiling is marked but has no amount of its own, the category begins
    // with "ST" and the fund's 'F' record carries a zero FO_CODICE_FONDO. A return of 0 sends the
    // caller to the annual ceiling.
    if (f.conMassimale1 != 'S' || !leggi(f.massimale1).zero() ||
        pds::testo(a, dip::DIP_CATEGORIA).substr(0, 2) != "ST")
        return 0;
    std::vector<char> r(DIMENSIONE_RECORD, '\0');
    if (fnLeggiTabellaBusta(0, pds::intero(a, dip::DIP_CODICE_FONDO), 'F', ARCHIVIO_FONDO_PENSIONE,
                            r.data(), 0) != 1 ||
        pds::intero(r.data(), fo::FO_CODICE_FONDO) != 0)
        return 0;
    std::vector<char> inps(DIMENSIONE_RECORD, '\0');
    // The yearly ceiling is spread over twelve months, so 120000 gives 10000.
    if (fnLeggiTabellaBusta(pds::intero(ctx->recordBusta, bu::BU_ANNO), 0, 'A',
                            "/usr/pag/base/dinps", inps.data(), 1) == 1)
        scrivi(importo, Dec::dividi(pds::dec(inps.data(), pds::dinps::DI_MASSIMALE_L335),
                                    Dec::daIntero(12)));
    return 1;
}

void sbContributiFondoSecondo(CalcoloBustaContext* ctx) {
    const FondiPensioneContesto& f = ctx->fondiPensione;
    char* busta = ctx->recordBusta;
    const char* a = ctx->anagraficaDipendente;
    std::vector<char> r(DIMENSIONE_RECORD, '\0');
    // Without the fund record nothing is recalculated; the amounts already on the payslip are only
    // rounded.
    if (!leggiFondo(a, r.data())) {
        arrotondaCampo(busta, bu::BU_FONDO_2);
        arrotondaCampo(busta, bu::BU_FP_RETRIBUZIONE_UTILE_TFR);
        return;
    }
    const char* d = r.data();
    const Dec usata = leggi(f.baseUsataFondo2);
    const Dec b = pds::dec(busta, bu::BU_IMPONIBILE_TFR_MESE);
    Dec e = b, fascia;
    const Dec massimale = pds::dec(d, fo::FO_MASSIMALE_2);
    if (pds::lettera(d, fo::FO_CON_MASSIMALE_2) == 'S' && usata + b > massimale)
        entroMassimale(b, usata, massimale, pds::dec(d, fo::FO_LIMITE_2), e, fascia);
    Dec azienda, dipendente;
    if (e > Dec{}) {
        const Dec pa = leggi(f.aziendaFondo[1]);
        if (!pa.zero()) azienda = percento(e, pa);
        const Dec proprio = pds::dec(a, dip::DIP_DIPENDENTE_FONDO_2);
        const Dec pd = leggi(f.dipendenteFondo[1]);
        if (!proprio.zero())
            dipendente = percento(e, proprio);
        else if (!pd.zero())
            dipendente = percento(e, pd);
    }
    if (fascia > Dec{}) {
        const Dec pa = pds::dec(d, fo::FO_AZIENDA_ULTERIORE_2);
        const Dec pd = pds::dec(d, fo::FO_DIPENDENTE_ULTERIORE_2);
        if (pa > Dec{}) azienda += percento(fascia, pa);
        if (pd > Dec{}) dipendente += percento(fascia, pd);
    }
    pds::setDec(busta, bu::BU_FONDO_2, arrotonda(azienda, 0));
    // BU_FP_RETRIBUZIONE_UTILE_TFR receives the employee's contribution to fund 2.
    pds::setDec(busta, bu::BU_FP_RETRIBUZIONE_UTILE_TFR, arrotonda(dipendente, 0));
}

void sbContributiFondoTerzo(CalcoloBustaContext* ctx, char* altriDati) {
    const FondiPensioneContesto& f = ctx->fondiPensione;
    char* busta = ctx->recordBusta;
    const char* a = ctx->anagraficaDipendente;
    Dec b;
    // An unknown base code leaves b at zero, which charges nothing. No ceiling is applied to fund
    // 3, so b is charged whole.
    switch (f.baseFondo3) {
        case '1':
            b = pds::dec(busta, bu::BU_IMPONIBILE_TFR_MESE);
            break;
        case '2':
            b = pds::dec(busta, bu::BU_DIVISORE_QUOTE);
            break;
        case '3': {
            char c[7] = {};
            sbRetribuzioneConvenzionaleFondoTerzo(ctx, c);
            b = leggi(c);
            break;
        }
        default:
            break;
    }
    std::vector<char> r(DIMENSIONE_RECORD, '\0');
    // If the record cannot be read the contributions keep their earlier values and are only
    // rounded, while the base is still stored.
    if (leggiFondo(a, r.data())) {
        Dec azienda, dipendente;
        if (b > Dec{}) {
            const Dec pa = leggi(f.aziendaFondo[2]);
            if (!pa.zero()) azienda = percento(b, pa);
            const Dec proprio = pds::dec(a, dip::DIP_ALIQUOTA_FONDO);
            const Dec pd = leggi(f.dipendenteFondo[2]);
            if (!proprio.zero())
                dipendente = percento(b, proprio);
            else if (!pd.zero())
                dipendente = percento(b, pd);
        }
        pds::setDec(busta, bu::BU_TESORERIA_1, azienda);
        pds::setDec(busta, bu::BU_TESORERIA_2, dipendente);
    }
    if (altriDati != nullptr) pds::setDec(altriDati, ab::AB_IMPONIBILE_FONDO_3, b);
    arrotondaCampo(busta, bu::BU_TESORERIA_1);
    arrotondaCampo(busta, bu::BU_TESORERIA_2);
}

void sbRetribuzioneConvenzionaleFondoTerzo(CalcoloBustaContext* ctx, char* base) {
    const FondiPensioneContesto& f = ctx->fondiPensione;
    const TipoDipendente tipo = tipoDipendente(ctx);
    TempoRetribuito t = passaggioRighe(ctx);
    const bool conCausali = f.elementi[4] == '1';
    // When this test holds, BU_SCATTI is left out of the element sum, whatever the fund's mark
    // says.
    const bool senzaScatti =
        fnIsAgevolazioneAttiva2018_2021(ctx->recordBusta, ctx->datiSupplementariDipendente) != 0;
    Dec h = retribuzioneConvenzionale(
        ctx, sommaElementi(ctx, senzaScatti) + (conCausali ? t.totaliT : Dec{}));
    Dec q13, q14;
    quote(ctx, h, q13, q14);
    // Same steps as base code '3' of fund 1, except that the last argument keeps unprorated
    // employees off the paid time.
    h = riproporziona(ctx, h, tipo, t, true);
    if (conCausali) h += t.altre;
    aggiungiQuote(ctx, 2, h, q13, q14);
    scrivi(base, h);
}

// Adds the month's confirmed statements to the caller's accumulator, which must hold a valid
// amount on entry, and counts the days afresh. Both paths return 0, so the result says nothing of
// a failure: if the archive does not open, a message is raised, the accumulator is unchanged and
// the days are zero.
int fnSommaProspettiMalattiaInfortunio(CalcoloBustaContext* ctx, char* accumulatore, int tipo,
                                       int* giorni) {
    const bool infortuni = tipo == 1;
    const char* archivio = infortuni ? "infor" : "buste";
    *giorni = 0;
    isam::ArchivioAperto prospetti(archivio, 'r', 'm');
    if (!prospetti) {
        sbErroreAperturaArchivio(archivio, prospetti.errore());
        return 0;
    }
    const char* busta = ctx->recordBusta;
    std::vector<char> r(std::max<std::size_t>(static_cast<std::size_t>(prospetti.lunghezzaRecord()),
                                              DIMENSIONE_RECORD),
                        '\0');
    pds::setLettera(r.data(), bu::BU_TIPO, 'B');
    pds::setIntero(r.data(), bu::BU_ANNO, pds::intero(busta, bu::BU_ANNO));
    pds::setIntero(r.data(), bu::BU_DIPENDENTE, pds::intero(busta, bu::BU_DIPENDENTE));
    pds::setIntero(r.data(), bu::BU_MESE, pds::intero(busta, bu::BU_MESE));
    pds::setLettera(r.data(), bu::BU_GENERE, infortuni ? 'I' : 'M');
    Dec totale = leggi(accumulatore);
    int numero = -1;
    while (fnLeggiBustaSuccessivaMese(ctx, prospetti.handle(), r.data(), &numero,
                                      infortuni ? 1 : 0) == 1) {
        const char* d = r.data();
        if (infortuni) {
            if (pds::lettera(d, pds::infor::IF_PROSPETTO_CONFERMATO) != 'S') continue;
            // A count of days put into an amount, which tempoConProspetti turns back into time.
            totale += Dec::daIntero(pds::intero(d, pds::infor::IF_GIORNI_FONDO));
            *giorni += pds::intero(d, pds::infor::IF_GIORNI_PROSPETTO);
            continue;
        }
        if (pds::lettera(d, bu::BU_PROSPETTO_CONFERMATO) != 'S') continue;
        // The walk can also bring kind 'N' statements, which count only with event '2'.
        if (pds::lettera(d, bu::BU_GENERE) == 'N' && pds::lettera(d, bu::BU_TIPO_EVENTO_M) != '2')
            continue;
        for (int k = 0; k < bu::BU_M_IMPORTI_PROSPETTO.ripetizioni; ++k)
            totale += pds::dec(d, bu::BU_M_IMPORTI_PROSPETTO, k);
        *giorni += pds::intero(d, bu::BU_M_GIORNI_PROSPETTO);
    }
    scrivi(accumulatore, totale);
    return 0;
}

void sbFondoPensione_RicalcoloTotali(const char* busta, char* nc) {
    // Position i names the company and the employee field of the same fund in the two lists, so
    // they must be changed together.
    const pds::Campo* azienda[] = {&bu::BU_FONDO, &bu::BU_FONDO_2, &bu::BU_TESORERIA_1,
                                   &bu::BU_FONDO_AZIENDA};
    const pds::Campo* dipendente[] = {&bu::BU_FP_RETRIBUZIONE_CONVENZIONALE,
                                      &bu::BU_FP_RETRIBUZIONE_UTILE_TFR, &bu::BU_TESORERIA_2,
                                      &bu::BU_FONDO_DIPENDENTE};
    // The sums start from zero on stored fields, so running this again gives the same totals. The
    // contributions and the row totals must be up to date first.
    Dec totaleAzienda, totaleDipendente;
    for (int i = 0; i < 4; ++i) {
        const Dec da = pds::dec(busta, *azienda[i]);
        const Dec dd = pds::dec(busta, *dipendente[i]);
        pds::setDec(nc, ab::AB_NC_TOTALE_FONDO, da + dd, i);
        totaleAzienda += da;
        totaleDipendente += dd;
    }
    pds::setDec(
        nc, ab::AB_NC_VOLONTARIO_TOTALE,
        pds::dec(nc, ab::AB_NC_VOLONTARIO_AZIENDA) + pds::dec(nc, ab::AB_NC_VOLONTARIO_DIPENDENTE));
    // The additional contribution and, from the premium year, the two premiums count as the
    // company's share.
    totaleAzienda += pds::dec(nc, ab::AB_NC_VOLONTARIO_AZIENDA) +
                     pds::dec(nc, ab::AB_NC_CONTRIBUTO_AGGIUNTIVO_FONDO);
    if (pds::intero(busta, bu::BU_ANNO) >= ANNO_PREMI_FONDO)
        totaleAzienda += pds::dec(nc, ab::AB_NC_PREMIO_FONDO_PRVBEN) +
                         pds::dec(nc, ab::AB_NC_PREMIO_FONDO_PRVPRE);
    totaleDipendente += pds::dec(nc, ab::AB_NC_VOLONTARIO_DIPENDENTE);
    pds::setDec(nc, ab::AB_NC_TOTALE_FONDI_AZIENDA, totaleAzienda);
    pds::setDec(nc, ab::AB_NC_TOTALE_FONDI_DIPENDENTE, totaleDipendente);
    pds::setDec(nc, ab::AB_NC_TOTALE_FONDI, totaleAzienda + totaleDipendente);
}

// Entry for callers that may have no record at hand: a null pointer changes nothing.
void sbFondoPensione_RicalcoloTotaliW32(const char* busta, char* nuovoConguaglio) {
    if (busta == nullptr || nuovoConguaglio == nullptr) return;
    sbFondoPensione_RicalcoloTotali(busta, nuovoConguaglio);
}

// Sets the row's unit amount and returns 1; with a zero divisor it returns 0 and leaves the row
// alone.
int fnTariffaCausaleFerie(CalcoloBustaContext* ctx, int riga) {
    const int divisore = ctx->tabelle.interoContratto;
    if (divisore == 0) return 0;
    const char* a = ctx->anagraficaDipendente;
    char* r = ctx->righeCausali[riga];
    const std::string_view codice(ctx->tabelle.codiceRetribuzioneQualifica, 2);
    const bool orePerGiorno = pds::lettera(r, rcb::RCB_UNITA) == 'H';
    Dec mese = pds::dec(ctx->recordBusta, bu::BU_RETRIBUZIONE_MENSILE);
    // The monthly pay is first brought to the employee's own quantity: 1730 over 173 hours at 86.5
    // gives 865.
    if (codice == "O2" || codice == "I2" || pds::lettera(a, dip::DIP_FLAG_PART_TIME) == 'S')
        mese = dividi(mese, pds::dec(a, dip::DIP_ORE_TEMPO_PIENO)) *
               pds::dec(a, dip::DIP_ORE_MENSILI_PROPRIE);
    const Dec d = Dec::daIntero(divisore);
    // A monthly pay of 2600 with divisor 26 gives 100 a day, or 2600 / (26 x 8) = 12.5 an hour.
    pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO,
                dividi(mese, orePerGiorno ? d * pds::dec(a, dip::DIP_ORE_GIORNALIERE) : d));
    return 1;
}

}  // namespace kal::payslip
