/*
 * Spreads the net amount of the 14th, 15th and 16th pay over the months in which it accrued and
 * writes the result as a quota row on the payslip. sbQuoteTFRMensilitaAggiuntive scans the rows,
 * calls fnQuotaTFRMensilita once for each pay it finds, and hands the three results to
 * sbPulisciQuoteTFRMensilita, which must come last because it removes the rows of the pays that
 * gave 0. The table QUOTE ties each pay to its items and date fields, and a payslip walk with a
 * callback shortens the window when the pay was already paid earlier.
 */
#include "payslip_engine/mensilita_tfr/quote_tfr_mensilita.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/mensilita_tfr/regole_mensilita.hpp"
#include "payslip_engine/mensilita_tfr/valorizza_mensilita.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace bu = pds::buste;
namespace da = pds::dipa;
namespace dd = pds::dipd;
namespace dt = pds::ditte;

// The entries stand in the order 14, 15, 16, because they are reached by the pay number less 14.
// The quota and deduction items are compared over exactly six characters. For the 14th pay the two
// date fields have names about suspended leave, yet they serve as the accrual start and end like
// the others.
struct Quota {
    const char* fonte;
    const char* detrazione;
    const char* detrazionePartTime;
    const char* voce;
    const pds::Campo* inizio;
    const pds::Campo* fine;
    const pds::Campo* meseDitta;
};
const Quota QUOTE[3] = {
    {"QUATT", "DETR14", "DET14P", "STFR14", &da::DA_INIZIO_PERMESSI_SOSPESI,
     &da::DA_FINE_PERMESSI_SOSPESI, &dt::DT_FINE_MATURAZIONE_14},
    {"QUIND", "DETR15", "DET15P", "STFR15", &da::DA_INIZIO_MATURAZIONE_15,
     &da::DA_FINE_MATURAZIONE_15, &dt::DT_FINE_MATURAZIONE_15},
    {"SEDIC", "DETR16", "DET16P", "STFR16", &da::DA_INIZIO_MATURAZIONE_16,
     &da::DA_FINE_MATURAZIONE_16, &dt::DT_FINE_MATURAZIONE_16},
};

using core::DataCivile;

int giorno(int anno, int mese, int g) {
    return core::numeroGiorno(anno, mese, g);
}
int primoMeseSuccessivo(const DataCivile& d) {
    return d.mese == 12 ? giorno(d.anno + 1, 1, 1) : giorno(d.anno, d.mese + 1, 1);
}
// From 10 January 2024 this gives 31 December 2023.
int ultimoMesePrecedente(const DataCivile& d) {
    if (d.mese == 1) return giorno(d.anno - 1, 12, 31);
    return giorno(d.anno, d.mese - 1, core::giorniNelMese(d.anno, d.mese - 1));
}

}  // namespace

int fnDataUltimaMensilitaPagata_Callback(char* busta, void* dati) {
    auto* b = static_cast<BloccoUltimaMensilitaPagata*>(dati);
    // Each match overwrites the start, so the last matching payslip visited decides. A payment in
    // December 2022 moves the start to 1 January 2023.
    if (fnCausaliBustaConMensilitaAggiuntiva(busta, b->causale) == -1) {
        b->inizio = primoMeseSuccessivo(
            {pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE), 1});
        b->trovata = 1;
    }
    return 1;
}

int fnQuotaTFRMensilita(CalcoloBustaContext* ctx, const char* /*anagrafica*/,
                        const char* supplementari, const char* busta, int mensilita) {
    if (mensilita < 14 || mensilita > 16) return 0;
    // Occurrence of the accrued-month fields: 1 for the 14th pay, 2 for the 15th, 3 for the 16th.
    const int k = mensilita - 13;
    const Quota& q = QUOTE[mensilita - 14];
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    char scheda[DIMENSIONE_RECORD] = {};
    if (labor::files::fnLAVAccessoAltriDatiDipendentiW32(scheda, anno, dipendente, 1, 1) != 0)
        return 0;
    const int inizioPeriodo = pds::data(supplementari, *q.inizio);
    const int finePeriodo = pds::data(supplementari, *q.fine);
    if (inizioPeriodo == 0 || finePeriodo == 0) return 0;

    // The pay's net amount: its rows less its deductions.
    Dec netto;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const char* r = riga(ctx, n);
        if (personalizzazione(r, q.fonte)) netto += importo(r);
        const std::string_view p = pds::testo(r, rcb::RCB_PERSONALIZZAZIONE);
        if (p == std::string_view(q.detrazione, 6) ||
            p == std::string_view(q.detrazionePartTime, 6)) {
            // A deduction counts by its size, whatever its sign: 1500 with a row of 200 or of -200
            // leaves 1300.
            const Dec d = importo(r);
            netto -= d < Dec{} ? -d : d;
        }
    }
    if (netto.zero()) return 0;

    // The window: the twelve months up to the payslip's, within the accrual period, the
    // employment and the termination.
    int fine = giorno(anno, mese, core::giorniNelMese(anno, mese));
    fine = std::min(fine, finePeriodo);
    const int cessazione = pds::data(busta, bu::BU_DATA_CESSAZIONE);
    if (cessazione != 0) fine = std::min(fine, cessazione);
    // For June 2023 the window opens on 1 July 2022. December has its own case because its
    // following month would be 13.
    int inizio = mese == 12 ? giorno(anno, 1, 1) : giorno(anno - 1, mese + 1, 1);
    inizio = std::max({inizio, pds::data(busta, bu::BU_DATA_ASSUNZIONE), inizioPeriodo});
    if (inizio > fine) return 0;
    // A month counts with 15 days or more.
    const DataCivile s = core::dataDaNumero(inizio);
    // A start on 16 April leaves 15 days, so April counts; a start on 17 April leaves 14 and the
    // window opens on 1 May.
    if (core::giorniNelMese(s.anno, s.mese) - s.giorno + 1 < 15) inizio = primoMeseSuccessivo(s);
    const DataCivile e0 = core::dataDaNumero(fine);
    // The two roundings can cross: 20 March to 10 April becomes 1 April to 31 March, which gives 0
    // months below and removes the rows.
    if (e0.giorno < 15) fine = ultimoMesePrecedente(e0);

    // The months already covered by an earlier payment of the pay.
    const DataCivile e = core::dataDaNumero(fine);
    BloccoUltimaMensilitaPagata blocco{q.fonte, inizio, 0};
    const DataCivile s1 = core::dataDaNumero(inizio);
    // Years are walked from the latest back and the search stops at the first one with a payment,
    // since an older payment would set the start back and count covered months again. The limit is
    // -1 only when the walk ends in the payslip's own month.
    for (int y = e.anno; y >= s1.anno; --y) {
        const int limite = y == e.anno && y == anno && e.mese == mese ? -1 : 0;
        labor::files::fnLAVFunzioneStandardLetturaBusteW32(
            y, y == s1.anno ? s1.mese : 1, dipendente, "AB", limite, y == e.anno ? e.mese : 12,
            pds::lettera(busta, bu::BU_GENERE), pds::intero(busta, bu::BU_NUMERO), 0,
            fnDataUltimaMensilitaPagata_Callback, &blocco);
        if (blocco.trovata != 0) break;
    }
    const DataCivile s2 = core::dataDaNumero(blocco.inizio);
    // Both end months count: July 2022 to June 2023 is 12. After a payment in December 2022 the
    // start is January 2023 and 6 remain.
    const int mesi = (e.anno - s2.anno) * 12 + e.mese - s2.mese + 1;

    Dec mensile;
    if (mesi > 0) {
        const bool termine = pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S';
        int divisore = pds::intero(scheda, dd::DD_MESI_RATEI_TEMPO_PIENO, k) +
                       pds::intero(scheda, dd::DD_MESI_RATEI_PART_TIME, k);
        // The current month is added to the accrued ones, except on a termination payslip whose
        // termination date falls before the 15th. A net of 1200 with 11 accrued months is divided
        // by 12 and gives 100 a month.
        if (!termine || cessazione == 0 || core::dataDaNumero(cessazione).giorno >= 15) ++divisore;
        // With 6 in the company's month field, a termination payslip of July takes the whole net
        // amount as the monthly value.
        if (termine && mese == pds::intero(ctx->recordDitta, *q.meseDitta) + 1) divisore = 1;
        // Without any accrued month there is nothing to spread.
        if (divisore > 0) {
            char t[7], v[7];
            scrivi(t, netto);
            fnDividiDecimalePerIntero(divisore, t, v);
            mensile = leggi(v);
        }
    }
    if (mesi <= 0 || mensile.zero()) {
        fnRimuoviRigheConPrefissoPersonalizzazione(ctx, q.voce, 6);
        return 0;
    }
    // Without a break the last matching row wins; -1 asks the insertion below for a new row.
    int n = -1;
    for (int i = 0; i < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, i) != 0; ++i)
        if (pds::testo(riga(ctx, i), rcb::RCB_PERSONALIZZAZIONE) == std::string_view(q.voce, 6))
            n = i;
    // A locked row is left as it stands, and no new row is added while the context switch is set.
    if ((n >= 0 && bloccata(riga(ctx, n))) || (n < 0 && ctx->interruttore != 0)) return 0;
    if (fnInserisciCausalePersonalizzazione(ctx, q.voce, &n, 6) == 1 && n >= 0) {
        char* r = riga(ctx, n);
        std::memcpy(pds::posto(r, rcb::RCB_PERSONALIZZAZIONE), q.voce, 6);
        setDec(r, rcb::RCB_IMPORTO_UNITARIO, mensile);
        setDec(r, rcb::RCB_ORE, Dec::daIntero(mesi));
        // The total comes from the stored monthly value, so quantity times unit amount matches the
        // row: 6 months at 100 give 600, or -600 on an item with a minus sign.
        const Dec totale = mensile * Dec::daIntero(mesi);
        setDec(r, rcb::RCB_IMPORTO, pds::lettera(r, rcb::RCB_SEGNO) == '-' ? -totale : totale);
    }
    sbCompattaRigheCausali(ctx);
    return 1;
}

void sbPulisciQuoteTFRMensilita(CalcoloBustaContext* ctx, int esito14, int esito15, int esito16) {
    const int esiti[3] = {esito14, esito15, esito16};
    // A pay with no row on the payslip also has result 0, so a quota row left from an earlier
    // calculation goes as well.
    for (int i = 0; i < 3; ++i)
        if (esiti[i] == 0) fnRimuoviRigheConPrefissoPersonalizzazione(ctx, QUOTE[i].voce, 6);
}

void sbQuoteTFRMensilitaAggiuntive(CalcoloBustaContext* ctx, const char* busta,
                                   const char* anagrafica, const char* supplementari) {
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    // Other payslips are left untouched, clean-up included.
    if (genere != 'B' && !(genere == 'A' && pds::lettera(busta, bu::BU_SOTTOGENERE) != 'N')) return;
    int esiti[3] = {0, 0, 0};
    bool fatte[3] = {false, false, false};
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        for (int i = 0; i < 3; ++i) {
            // One call already sums all the rows of the pay, so further rows of the same pay must
            // not start it again.
            if (fatte[i] || !personalizzazione(riga(ctx, n), QUOTE[i].fonte)) continue;
            fatte[i] = true;
            esiti[i] = fnQuotaTFRMensilita(ctx, anagrafica, supplementari, busta, i + 14);
        }
    }
    sbPulisciQuoteTFRMensilita(ctx, esiti[0], esiti[1], esiti[2]);
}

}  // namespace kal::payslip
