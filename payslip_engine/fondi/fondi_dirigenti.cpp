/*
 * Works out the managers' fund amounts of one payslip from the rates held in the context and
 * writes them, fund by fund, into the payslip's other data. The year's figures come first:
 * sbCaricaProgressiviDirigente joins what the posted payslips left on the yearly records with what
 * the earlier unposted ones charged, and marks the context as loaded. sbCalcolaFondiDirigenti uses
 * up that mark, filters the funds by sector record and payslip kind, and hands each one to the
 * routine of its type, which returns its result in an Esito. The solidarity contribution comes
 * last because it is taken on the company amount just stored.
 */
#include "payslip_engine/fondi/fondi_dirigenti.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/pag/tcosol.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace tb = pds::tabae;
using core::Dec;

constexpr const char* ARCHIVIO_TABAE = "/usr/pag/base/tabae";
constexpr const char* ARCHIVIO_TABQU = "/usr/pag/base/tabqu";
constexpr const char* ARCHIVIO_TCOSOL = "/usr/pag/base/tcosol";
constexpr int FONDI = 8;

// The amounts of a fund as the context copied them from the rate record 'B'.
enum Importo { LIMITE_INFERIORE, LIMITE_SUPERIORE, ALIQUOTA_DIPENDENTE, ALIQUOTA_AZIENDA,
               // The order matters: each name is the position of an amount in Fondo::importi,
               // which is filled position by position from the context. MINIMALE is 6, hence the
               // seven elements.
               ALIQUOTA_DIPENDENTE_PRIMA_FASCIA, ALIQUOTA_AZIENDA_PRIMA_FASCIA, MINIMALE };

struct Fondo {
    Dec importi[7];
    char tipo;
    int periodicita;
    Dec percentualeSolidarieta;
    Dec giaBase, giaDipendente, giaAzienda;
};

Fondo fondoDalContesto(const CalcoloBustaContext* ctx, int k) {
    const TabellePeriodo::VoceAliquota& v = ctx->tabelle.aliquote[k];
    Fondo f{};
    for (int i = 0; i < 7; ++i) f.importi[i] = Dec::carica(v.importi[i], 7);
    f.tipo = v.carattere;
    f.periodicita = v.intero;
    f.percentualeSolidarieta = Dec::carica(v.aliquotaSolidarieta, 7);
    const auto& gia = ctx->malattiaFondi.giaAddebitatoFondo[k];
    f.giaBase = Dec::carica(gia[0], 7);
    f.giaDipendente = Dec::carica(gia[1], 7);
    f.giaAzienda = Dec::carica(gia[2], 7);
    return f;
}

using valori::arrotonda;
// Rounds each percentage by itself, so a contribution made of two bands is the sum of two rounded
// amounts.
Dec percento(Dec base, Dec aliquota) { return arrotonda(valori::perc(base, aliquota), 0); }

bool descrizioneNegri(const char* tabae, int k) {
    std::string d(pds::testo(tabae, tb::TB_B_DESCRIZIONE_RITENUTA, k));
    for (char& c : d) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return d.find("NEGRI") != std::string::npos;
}

// The fund applies to the payslip: base payslips and additional payslips of sub-kind 'N', 'T'
// and 'Q' each have their mark.
bool fondoApplicabile(const char* tabae, int k, char genere, char sottogenere) {
    // Each fund has four marks in a row, so fund index 2 on a 'T' payslip reads mark 4 * 2 + 2 =
    // 10. Any other kind or sub-kind leaves n at -1 and the fund does not apply.
    int n = -1;
    if (genere == 'B') n = 0;
    else if (genere == 'A' && sottogenere == 'N') n = 1;
    else if (genere == 'A' && sottogenere == 'T') n = 2;
    else if (genere == 'A' && sottogenere == 'Q') n = 3;
    return n >= 0 && pds::lettera(tabae, tb::TB_B_APPLICAZIONE_FONDO, 4 * k + n) == 'S';
}

// Periodicity 0 means no charge, 13 means the months listed in the sector record (none when that
// record was not read), and any other value is an interval: 3 charges in months 3, 6, 9 and 12.
bool meseDiAddebito(const char* tabae, bool tabaeLetta, int k, int periodicita, int mese) {
    if (periodicita == 0) return false;
    if (periodicita == 13) {
        if (!tabaeLetta) return false;
        for (int n = 0; n < 4; ++n)
            if (pds::intero(tabae, tb::TB_B_MESI_FONDO, 4 * k + n) == mese) return true;
        return false;
    }
    return mese % periodicita == 0;
}

struct Esito {
    Dec base, dipendente, azienda;
};

// Fixed amounts within the pay band.
bool fondoFisso(const Fondo& f, Dec m, Esito& e) {
    // A limit of zero does not bound the band: with 1000 and 0, a pay of 900 is refused and one of
    // 5000 gives a base of 4000.
    const Dec inf = f.importi[LIMITE_INFERIORE];
    const Dec sup = f.importi[LIMITE_SUPERIORE];
    if ((!inf.zero() && m < inf) || (!sup.zero() && m > sup)) return false;
    e.base = arrotonda(m - inf, 1);
    // For this type the rate fields hold amounts, not percentages, so the base has no effect on
    // them.
    e.dipendente = arrotonda(f.importi[ALIQUOTA_DIPENDENTE], 0);
    e.azienda = arrotonda(f.importi[ALIQUOTA_AZIENDA], 0);
    return true;
}

// Pay at or below the lower limit gives zero; above it, only the part up to the upper limit
// counts. With limits 1000 and 3000, a pay of 3500 gives 2000.
Dec baseMensileFascia(const Fondo& f, Dec m) {
    const Dec inf = f.importi[LIMITE_INFERIORE];
    if (m <= inf) return Dec{};
    return arrotonda(std::min(m, f.importi[LIMITE_SUPERIORE]) - inf, 1);
}

// Percentages of the pay between the two limits; in the settlement month the year's band is
// worked out on the year's base and what was charged during the year is taken off.
void fondoFascia(const Fondo& f, Dec m, bool saldo, int n, Dec progressivo, Esito& e) {
    if (!saldo) {
        e.base = baseMensileFascia(f, m);
        if (e.base.zero()) return;
        e.dipendente = percento(e.base, f.importi[ALIQUOTA_DIPENDENTE]);
        e.azienda = percento(e.base, f.importi[ALIQUOTA_AZIENDA]);
        return;
    }
    // The limits grow with the months counted. With 1000 and 3000 over 12 months they are 12000
    // and 36000; a yearly pay of 30000 leaves 18000 in the band, which at 2 percent is 360, and
    // with 350 already charged 10 is due.
    const Dec mesi = Dec::daIntero(n);
    const Dec inf = f.importi[LIMITE_INFERIORE] * mesi;
    const Dec sup = f.importi[LIMITE_SUPERIORE] * mesi;
    const Dec annuo = progressivo + m;
    if (annuo < inf) {
        // The year's pay stayed below the band, so what was charged is given back as a negative
        // amount.
        e.dipendente = -f.giaDipendente;
        e.azienda = -f.giaAzienda;
    } else {
        const Dec x = std::min(annuo, sup) - inf;
        e.dipendente = percento(x, f.importi[ALIQUOTA_DIPENDENTE]) - f.giaDipendente;
        e.azienda = percento(x, f.importi[ALIQUOTA_AZIENDA]) - f.giaAzienda;
    }
    e.base = baseMensileFascia(f, m);
}

// Yearly bands with a minimum: the base brings the year's charged base to the band reached by
// the year's progressive base, and the year's amounts less those already charged are due.
void fondoMinimale(const Fondo& f, Dec m, int n, Dec progressivo, Esito& e) {
    // An additional payslip can come before any base payslip is counted; taking zero months as one
    // keeps the limits from dropping to zero.
    const Dec mesi = Dec::daIntero(n == 0 ? 1 : n);
    const Dec sup = f.importi[LIMITE_SUPERIORE] * mesi;
    const Dec minimo = f.importi[MINIMALE] * mesi;
    const Dec primaFascia = f.importi[LIMITE_INFERIORE] * mesi;
    const Dec t = progressivo + m;
    // Example for two months with a minimum of 500 and an upper limit of 3000: the yearly limits
    // are 1000 and 6000. A total pay of 700 with 500 already charged brings the base up to the
    // minimum, 1000 - 500 = 500; a total of 2500 gives 2000.
    Dec base;
    if (t <= minimo) base = minimo - f.giaBase;
    else if (t <= sup) base = t - f.giaBase;
    else base = sup - f.giaBase;
    e.base = arrotonda(base, 1);
    const Dec o = f.giaBase + e.base;
    const Dec v = o <= minimo ? minimo : (o <= sup ? o : sup);
    // The whole first band pays its own rates and the rest up to v the ordinary ones: a first band
    // of 400 and v of 2500 put 2100 under the ordinary rate. These are yearly amounts, so the
    // earlier charges come off afterwards.
    e.dipendente = percento(primaFascia, f.importi[ALIQUOTA_DIPENDENTE_PRIMA_FASCIA]) +
                   percento(v - primaFascia, f.importi[ALIQUOTA_DIPENDENTE]);
    e.azienda = percento(primaFascia, f.importi[ALIQUOTA_AZIENDA_PRIMA_FASCIA]) +
                percento(v - primaFascia, f.importi[ALIQUOTA_AZIENDA]);
    e.dipendente -= f.giaDipendente;
    e.azienda -= f.giaAzienda;
}

}  // namespace

void fnContributoSolidarietaFondo(CalcoloBustaContext* ctx, const char* importo, char* risultato,
                                  const char* percentuale) {
    const Dec a = Dec::carica(importo, 7);
    Dec p;
    if (percentuale != nullptr) {
        p = Dec::carica(percentuale, 7);
    } else {
        const int qualifica = pds::intero(ctx->recordBusta, bu::BU_QUALIFICA);
        if (qualifica == 0) return;
        char q[DIMENSIONE_RECORD] = {};
        pds::setData(q, pds::tabqu::TQ_DATA_PERIODO, pds::data(ctx->recordBusta, bu::BU_DATA));
        if (fnLeggiTabellaBusta(qualifica, 1, '2', ARCHIVIO_TABQU, q, 0) != 1) return;
        const int codice = pds::intero(q, pds::tabqu::TQ_CHIAVE_TCOSOL);
        if (codice == 0) return;
        char s[DIMENSIONE_RECORD] = {};
        if (fnLeggiTabellaBusta(codice, 0, 'A', ARCHIVIO_TCOSOL, s, 1) != 1) return;
        if (pds::intero(s, pds::tcosol::TS_SU_IMPONIBILE) != 1) return;
        p = pds::dec(s, pds::tcosol::TS_ALIQUOTA_2);
    }
    // A settlement can make the company amount negative; no contribution is then worked out, and
    // the field keeps the zero that sbCalcolaFondiDirigenti put there.
    if (a <= Dec{} || p <= Dec{}) return;
    percento(a, p).salva(risultato, 7);
}

namespace {

// The year's figures of the payslips not yet posted to the numeric card.
struct FigureNonRiportate {
    int bustePrincipali = 0;
    Dec imponibile;
    Dec base[FONDI], dipendente[FONDI], azienda[FONDI];
};

// Called for the payslips of the walk. Posted ones are skipped because their figures are already
// on the yearly records and would count twice.
int fnSommaBustaDirigente(char* busta, void* dati) {
    if (pds::lettera(busta, bu::BU_AGGIORNA_SCHEDA) == 'S') return 1;
    auto* f = static_cast<FigureNonRiportate*>(dati);
    if (pds::lettera(busta, bu::BU_GENERE) == 'B' && pds::intero(busta, bu::BU_NUMERO) == 0)
        ++f->bustePrincipali;
    // Added before the other data are read, so the pay counts even when that read fails.
    f->imponibile += pds::dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO);
    char altriDati[DIMENSIONE_RECORD];
    if (labor::files::fnLAVAccessoAltriDatiBustaW32(busta, altriDati, 1, 0) != 0) return 1;
    for (int k = 0; k < FONDI; ++k) {
        f->base[k] += pds::dec(altriDati, ab::AB_BASE_FONDO_DIRIGENTI, k);
        f->dipendente[k] += pds::dec(altriDati, ab::AB_QUOTA_DIPENDENTE_FONDO_DIRIGENTI, k);
        // Despite its name this field holds the company amount, as sbCalcolaFondiDirigenti writes
        // it.
        f->azienda[k] += pds::dec(altriDati, ab::AB_IMPONIBILE_ALIQUOTA, k);
    }
    return 1;
}

}  // namespace

void sbCaricaProgressiviDirigente(CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    const int anno = pds::intero(anagrafica, pds::dip::DIP_ANNO);
    const int dipendente = pds::intero(anagrafica, pds::dip::DIP_NUMERO);
    // The numeric card and the other data of the year: what the posted payslips charged.
    char scheda[DIMENSIONE_RECORD] = {};
    const bool conScheda =
        labor::files::fnLAVAccessoNumericaDipendentiW32(scheda, anno, dipendente, 1, 1) == 0;
    char altriAnno[DIMENSIONE_RECORD] = {};
    const bool conAltri =
        labor::files::fnLAVAccessoAltriDatiDipendentiW32(altriAnno, anno, dipendente, 1, 1) == 0;
    // The earlier payslips of the year not yet posted.
    FigureNonRiportate f;
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), 1, pds::intero(busta, bu::BU_DIPENDENTE), "AB", -1,
        pds::intero(busta, bu::BU_MESE), pds::lettera(busta, bu::BU_GENERE),
        pds::intero(busta, bu::BU_NUMERO), 0, fnSommaBustaDirigente, &f);

    MalattiaFondiDirigenti& m = ctx->malattiaFondi;
    const bool principale =
        pds::lettera(busta, bu::BU_GENERE) == 'B' && pds::intero(busta, bu::BU_NUMERO) == 0;
    // Five months on the card, one unposted base payslip and this base payslip number 0 give 7.
    m.mesiDirigente = (conScheda ? pds::intero(scheda, pds::numerica::NU_MESI) : 0) +
                      f.bustePrincipali + (principale ? 1 : 0);
    Dec progressivo = f.imponibile;
    if (conScheda)
        progressivo += pds::dec(scheda, pds::numerica::NU_IMPONIBILE_INPS) +
                       pds::dec(scheda, pds::numerica::NU_IMPONIBILE_INPS_2);
    progressivo.salva(m.imponibileProgressivoDirigente, 7);
    namespace dd = pds::dipd;
    for (int k = 0; k < FONDI; ++k) {
        Dec base = f.base[k], dip = f.dipendente[k], azi = f.azienda[k];
        if (conAltri) {
            base += pds::dec(altriAnno, dd::DD_BASE_FONDO_DIRIGENTI, k);
            dip += pds::dec(altriAnno, dd::DD_DIPENDENTE_FONDO_DIRIGENTI, k);
            azi += pds::dec(altriAnno, dd::DD_AZIENDA_FONDO_DIRIGENTI, k);
        }
        base.salva(m.giaAddebitatoFondo[k][0], 7);
        dip.salva(m.giaAddebitatoFondo[k][1], 7);
        azi.salva(m.giaAddebitatoFondo[k][2], 7);
    }
    m.progressiviDirigenteCaricati = 1;
}

void sbCalcolaFondiDirigenti(CalcoloBustaContext* ctx, char* altriDati) {
    // The year's figures are gathered for each calculation (a batch run reuses the context for
    // the next employee), unless they were gathered for this one already.
    if (ctx->malattiaFondi.progressiviDirigenteCaricati == 0) sbCaricaProgressiviDirigente(ctx);
    // Cleared before the early returns below, so the next calculation gathers its own figures
    // whichever way this one ends.
    ctx->malattiaFondi.progressiviDirigenteCaricati = 0;
    const char* busta = ctx->recordBusta;
    const Dec previdenziale = pds::dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE);
    const Dec nonArrotondato = pds::dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO);
    const Dec m = !previdenziale.zero() && !nonArrotondato.zero() ? nonArrotondato : Dec{};

    const int settore = pds::intero(busta, bu::BU_SETTORE);
    char tabae[DIMENSIONE_RECORD] = {};
    bool tabaeLetta = false;
    if (settore != 0) {
        // This return comes before the fields are cleared, so an unread sector record leaves the
        // other data as they were. Sector zero goes on without the record, and the per-sector
        // filters are skipped.
        if (fnLeggiTabellaBusta(settore, 0, 'B', ARCHIVIO_TABAE, tabae, 1) != 1) return;
        tabaeLetta = true;
    }
    // Clearing comes before the exclusions that follow, so a fund that is skipped, or a payslip
    // left out altogether, shows zeros rather than amounts of an earlier run.
    for (int k = 0; k < FONDI; ++k) {
        pds::setDec(altriDati, ab::AB_BASE_FONDO_DIRIGENTI, Dec{}, k);
        pds::setDec(altriDati, ab::AB_QUOTA_DIPENDENTE_FONDO_DIRIGENTI, Dec{}, k);
        pds::setDec(altriDati, ab::AB_IMPONIBILE_ALIQUOTA, Dec{}, k);
        pds::setDec(altriDati, ab::AB_CONTRIBUTO_ALIQUOTA, Dec{}, k);
    }
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    const char sottogenere = pds::lettera(busta, bu::BU_SOTTOGENERE);
    if (genere == 'A' && sottogenere == 'N' && pds::intero(busta, bu::BU_TIPO_CONGUAGLIO) == 5)
        return;

    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    const bool cessazione = pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S';
    const MalattiaFondiDirigenti& annui = ctx->malattiaFondi;
    const Dec progressivo = Dec::carica(annui.imponibileProgressivoDirigente, 7);

    for (int k = 0; k < FONDI; ++k) {
        const Fondo f = fondoDalContesto(ctx, k);
        if (f.importi[ALIQUOTA_DIPENDENTE].zero() && f.importi[ALIQUOTA_AZIENDA].zero()) continue;
        if (tabaeLetta) {
            if (!fondoApplicabile(tabae, k, genere, sottogenere)) continue;
            // From 2014 that fund is charged by the pension-fund step.
            if (anno >= 2014 && descrizioneNegri(tabae, k)) continue;
        }
        Esito e{};
        bool calcolato = false;
        switch (f.tipo) {
            case 'F':
                // A further base payslip of the month is left out, since the fixed amounts would
                // be charged twice.
                if ((genere == 'A' || (genere == 'B' && numero == 0)) &&
                    (settore == 0 || tabaeLetta) &&
                    meseDiAddebito(tabae, tabaeLetta, k, f.periodicita, mese))
                    calcolato = fondoFisso(f, m, e);
                break;
            case 'L': {
                // For this type the periodicity is the number of the settlement month, not an
                // interval: 12 settles on a December base payslip. A termination settles on
                // whatever payslip carries it.
                const bool saldo = (genere == 'B' && mese == f.periodicita) || cessazione;
                fondoFascia(f, m, saldo, annui.mesiDirigente, progressivo, e);
                calcolato = true;
                break;
            }
            case 'M':
                fondoMinimale(f, m, annui.mesiDirigente, progressivo, e);
                calcolato = true;
                break;
            default:
                break;
        }
        if (!calcolato) continue;
        pds::setDec(altriDati, ab::AB_BASE_FONDO_DIRIGENTI, e.base, k);
        pds::setDec(altriDati, ab::AB_QUOTA_DIPENDENTE_FONDO_DIRIGENTI, e.dipendente, k);
        pds::setDec(altriDati, ab::AB_IMPONIBILE_ALIQUOTA, e.azienda, k);
        // Amounts settled on a zero base leave the fund reference untouched.
        if (!e.base.zero())
            pds::setIntero(altriDati, ab::AB_RIFERIMENTO_FONDO_DIRIGENTI,
                           pds::intero(ctx->anagraficaDipendente,
                                       pds::dip::DIP_RIFERIMENTO_FONDO_DIRIGENTI, k),
                           k);
        // Passing a percentage, even zero, keeps fnContributoSolidarietaFondo from looking one up
        // by qualification. It reads the company amount from the record, so that field must be
        // written first.
        char percentuale[7];
        f.percentualeSolidarieta.salva(percentuale, 7);
        fnContributoSolidarietaFondo(ctx, pds::posto(altriDati, ab::AB_IMPONIBILE_ALIQUOTA, k),
                                     pds::posto(altriDati, ab::AB_CONTRIBUTO_ALIQUOTA, k),
                                     percentuale);
    }
}

}  // namespace kal::payslip
