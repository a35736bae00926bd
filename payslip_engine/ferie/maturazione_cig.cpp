#include "payslip_engine/ferie/maturazione_cig.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/cig/maturazione_cig.hpp"
#include "payslip_engine/cig/maturazione_gratifiche_cig.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contesto/libro_ferie_busta.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/ferie/ferie_non_godute.hpp"
#include "payslip_engine/ferie/maturazione_ferie_busta.hpp"
#include "payslip_engine/testata/categoria_assenza.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace rcb = pds::riga_causale_busta;
namespace tc = pds::tabco;
using core::Dec;

// The balances of a kind in the context, in their order (see FeriePermessiContesto).
constexpr int ANNUO = 0;

constexpr int MENSILE = 1;

constexpr int RIDUZIONE = 7;

constexpr char TIPI[3] = {'F', 'P', 'A'};

const pds::Campo* const CAMPI_RIDUZIONE[3] = {&bu::BU_RIDUZIONE_MATURAZIONE_FERIE,
                                              &bu::BU_RIDUZIONE_MATURAZIONE_PERMESSI,
                                              &bu::BU_RIDUZIONE_MATURAZIONE_ALTRI};

const pds::Campo* const INIZIO_ANNO[3] = {
    &pds::ditte::DT_INIZIO_FERIE, &pds::ditte::DT_INIZIO_PERMESSI, &pds::ditte::DT_INIZIO_ALTRI};

const pds::Campo* const FLAG_CIG[3] = {&tc::TC_CIG_FERIE, &tc::TC_CIG_PERMESSI, &tc::TC_CIG_ALTRI};

bool rigaCig(const char* r) {
    return fnIsCausaleCIG(pds::posto(r, rcb::RCB_PERSONALIZZAZIONE)) == 1;
}

// The employee's hour base of a month, as the re-proportioning takes it: the part-time monthly
// hours of a fixed-pay part-timer, else the monthly hours.
Dec baseOreMese(const CalcoloBustaContext* ctx) {
    const char* dip = ctx->anagraficaDipendente;
    const Dec partTime = pds::dec(dip, di::DIP_ORE_MENSILI_PROPRIE);
    const bool importoFisso = ctx->tabelle.codiceRetribuzioneQualifica[1] == '2' ||
                              pds::lettera(dip, di::DIP_FLAG_PART_TIME) == 'S';
    return !partTime.zero() && importoFisso ? partTime : pds::dec(dip, di::DIP_ORE_TEMPO_PIENO);
}

// The payslip is left alone where the accrual is (status, cooperative member, company option).
bool esclusa(CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    const char* dip = ctx->anagraficaDipendente;
    const char stato = pds::lettera(busta, bu::BU_STATO_RAPPORTO);
    return (stato == '5' && fnIsBustaSecondaria(busta) == 0) || stato == '2' || stato == '7' ||
           (pds::lettera(dip, di::DIP_TIPO_DIPENDENTE) == 'D' &&
            pds::lettera(dip, di::DIP_TIPO_COLLABORATORE) == '1') ||
           fnOpzioneDittaDataDipendenteMese(ctx) != 0;
}

// 1 when the pay period ends on the last day of its month, or on the termination date.
bool periodoChiuso(const char* busta) {
    const int32_t fine = pds::data(busta, bu::BU_PERIODO_FINE);
    if (fine == 0) return false;
    const core::DataCivile d = core::dataDaNumero(fine);
    return d.giorno == fnGiorniMese(d.mese, d.anno) ||
           pds::data(busta, bu::BU_DATA_CESSAZIONE) == fine;
}

// The common accrual option of the month's CIG events ('1' to '4'; '3' when they differ; blank
// without events).
char opzioneEventi(CalcoloBustaContext* ctx) {
    char percorso[260] = {};
    if (fnPathArchivioEvCigBs(0, percorso) <= 0) return ' ';
    char opzione = ' ';
    std::vector<char> evento(DIMENSIONE_RECORD, '\0');
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        if (!rigaCig(riga(ctx, n))) continue;
        if (fnLeggiRecordEvCigBs(percorso, ctx->recordBusta, codiceRiga(ctx, n), evento.data()) !=
                1 ||
            pds::lettera(evento.data(), pds::evcigbs::EB_FLAG_96) == 'S')
            continue;
        const char o = pds::lettera(evento.data(), pds::evcigbs::EB_MATURAZIONE_RATEI);
        if (o < '1' || o > '4') continue;
        opzione = opzione == ' ' || opzione == o ? o : '3';
    }
    return opzione;
}

// The quantity of the rows of CIG hours (other than the INFAMT sickness integration), rows in
// days taken at the daily hours.
Dec oreRigheCig(const CalcoloBustaContext* ctx) {
    const Dec giornaliere = pds::dec(ctx->anagraficaDipendente, di::DIP_ORE_GIORNALIERE);
    Dec ore;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const char* r = riga(ctx, n);
        if (!rigaCig(r) || pds::inizia(r, rcb::RCB_PERSONALIZZAZIONE, "INFAMT")) continue;
        const Dec q = pds::dec(r, rcb::RCB_ORE);
        ore += pds::lettera(r, rcb::RCB_UNITA) == 'G' ? q * giornaliere : q;
    }
    return ore;
}

// The hours of the CIG events of the earlier payslips of the month for holidays and leave, each
// item by its event's holiday class (class 4 counts the item's hours, days at the daily hours).
// This payslip's own items are its CIG rows, already counted.
Dec oreEventiCig(CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    if (numero < 1) return Dec{};
    char classe = ' ', classeOut = ' ';
    char accumulatore[7] = {};
    BloccoGratificheBusta blocco;
    blocco.ditta = ctx->recordDitta;
    blocco.anagrafica = ctx->anagraficaDipendente;
    blocco.classeOut = &classeOut;
    blocco.accumulatoreFerie = accumulatore;
    blocco.classe = &classe;
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE),
        pds::intero(busta, bu::BU_DIPENDENTE), "B", -1, pds::intero(busta, bu::BU_MESE),
        pds::lettera(busta, bu::BU_GENERE), numero, 0, fnGratificheBusta_Callback, &blocco);
    return Dec::carica(accumulatore, 7);
}

}  // namespace

int fnRiduzioneMaturazioneCig(CalcoloBustaContext* ctx, const char* riportata, const char* annuo,
                              char* riduzione, const char* ore, char unita, char flagCig) {
    if (flagCig != 'S') {
        Dec{}.salva(riduzione, 7);
        return 0;
    }
    const char* dip = ctx->anagraficaDipendente;
    const Dec base = baseOreMese(ctx);
    const Dec giorniMese = pds::dec(dip, di::DIP_ORE_MENSILI);
    const Dec h = ore != nullptr ? Dec::carica(ore, 7) : base;
    Dec q;
    if (unita == 'H') {
        q = h < base ? h : base;
    } else if (ore == nullptr || !(h < base)) {
        q = giorniMese;
    } else {
        bool zero = false;
        q = Dec::dividi(h, pds::dec(dip, di::DIP_ORE_GIORNALIERE), &zero);
        if (zero) q = Dec{};
        if (giorniMese < q) q = giorniMese;
    }
    const char* busta = ctx->recordBusta;
    if (fnNuovaGestioneFeriePermessi(pds::intero(busta, bu::BU_ANNO)) == 1) {
        q.salva(riduzione, 7);
        sbRiproporzionaMaturazione(ctx, annuo, riduzione, unita);
        return 1;
    }
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    auto nelMese = [&](const pds::Campo& c, int& giorno) {
        const int32_t n = pds::data(busta, c);
        if (n <= 0) return false;
        const core::DataCivile d = core::dataDaNumero(n);
        giorno = d.giorno;
        return d.anno == anno && d.mese == mese;
    };
    int giorno = 0;
    const bool entrataTardi = nelMese(bu::BU_DATA_ASSUNZIONE, giorno) && giorno > 14;
    const bool uscitaPresto = nelMese(bu::BU_DATA_CESSAZIONE, giorno) && giorno < 15;
    const Dec r = Dec::carica(riportata, 7);
    (entrataTardi || uscitaPresto ? r : r + q).salva(riduzione, 7);
    return 1;
}

int fnMaturazioneFeriePermessiDuranteCig(CalcoloBustaContext* ctx, int modo, char* altriDati) {
    if (esclusa(ctx)) return 0;
    // A month without wage-supplement items: nothing to reduce.
    bool conCig = false;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0 && !conCig; ++n)
        conCig = rigaCig(riga(ctx, n));
    if (!conCig) return 0;

    char* busta = ctx->recordBusta;
    const char* dip = ctx->anagraficaDipendente;
    sbCaricaFeriePermessiRiportati(ctx, altriDati);
    FeriePermessiContesto& fp = ctx->feriePermessi;
    auto riporta = [&] {
        for (int k = 0; k < 3; ++k)
            pds::setDec(busta, *CAMPI_RIDUZIONE[k], Dec::carica(fp.correnti[k][RIDUZIONE], 7));
    };
    // The reductions start from those carried in, except where the ledger year starts with this
    // month: its start has already taken them into the balances.
    char riportate[3][7];
    const bool sospesoMese = fnPeriodoSospensioneMese(ctx) == 1;
    for (int k = 0; k < 3; ++k) {
        const bool avvio = !sospesoMese && pds::intero(ctx->recordDitta, *INIZIO_ANNO[k]) ==
                                               pds::intero(busta, bu::BU_MESE);
        std::memcpy(riportate[k], fp.riportati[k][RIDUZIONE], 7);
        if (avvio) Dec{}.salva(riportate[k], 7);
        std::memcpy(fp.correnti[k][RIDUZIONE], riportate[k], 7);
    }

    std::vector<char> contratto(DIMENSIONE_RECORD, ' ');
    std::memcpy(pds::posto(contratto.data(), tc::TC_CONTRATTO), pds::posto(dip, di::DIP_CONTRATTO),
                tc::TC_CONTRATTO.lunghezza);
    std::memcpy(pds::posto(contratto.data(), tc::TC_LIVELLO), pds::posto(dip, di::DIP_LIVELLO),
                tc::TC_LIVELLO.lunghezza);
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, '1', "/usr/pag/base/tabco", contratto.data(),
                                            1) != 1) {
        riporta();
        return 0;
    }
    char flag[3];
    for (int k = 0; k < 3; ++k)
        flag[k] = pds::lettera(contratto.data(), *FLAG_CIG[k]);

    // The events' accrual option, for a base payslip that closes its month with an accrual.
    char opzione = ' ';
    const bool maturazione = !Dec::carica(fp.correnti[0][MENSILE], 7).zero() ||
                             !Dec::carica(fp.correnti[1][MENSILE], 7).zero();
    if (pds::lettera(busta, bu::BU_GENERE) == 'B' && periodoChiuso(busta) && maturazione) {
        opzione = opzioneEventi(ctx);
        if (opzione == '1') std::memset(flag, 'N', sizeof flag);
        if (opzione >= '2' && opzione <= '4') std::memset(flag, 'S', sizeof flag);
    }

    char oreEvento[7];
    const int meseIntero = fnGiorniEventoCigMese(ctx, oreEvento);
    const bool perOre = !sospesoMese && meseIntero == 0 &&
                        fnCategoriaPersonalizzazioneAssenza(ctx, -1, 0, 1) == 0 &&
                        (opzione == '4' || opzione == ' ');
    char ore[7] = {};
    if (perOre) {
        // A worker on military service keeps his reductions.
        if (pds::lettera(dip, di::DIP_CLASSE_LAVORATORE) == '4') {
            riporta();
            return 0;
        }
        if (opzione == '4') {
            // With the events' hours of the earlier payslips of the month, as the accrual of the
            // additional pays counts them.
            (oreRigheCig(ctx) + oreEventiCig(ctx)).salva(ore, 7);
        } else {
            oreRigheCig(ctx).salva(ore, 7);
        }
    }
    bool ridotta = false;
    for (int k = 0; k < 3; ++k) {
        char riduzione[7];
        if (fnRiduzioneMaturazioneCig(ctx, riportate[k], fp.correnti[k][ANNUO], riduzione,
                                      perOre ? ore : nullptr, fnUnitaTipoFeper(dip, TIPI[k]),
                                      flag[k]) == 1)
            ridotta = true;
        std::memcpy(fp.correnti[k][RIDUZIONE], riduzione, 7);
    }
    riporta();
    // Asked to, the accrual runs again on the new reductions.
    if (ridotta && modo == 2 && pds::lettera(busta, bu::BU_GENERE) == 'B' &&
        pds::lettera(busta, bu::BU_FLAG_CALCOLO) == 'S' &&
        sbMaturazioneFeriePermessi(ctx, altriDati) == -1)
        return 1;
    // On the payslip that ends the employment the holidays and leave not taken are paid on the
    // balances the reductions leave.
    if (ridotta && modo != 0 && pds::lettera(busta, bu::BU_GENERE) == 'B' &&
        pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S')
        sbPagamentoFeriePermessiNonGoduti(ctx, altriDati, 0);
    return 0;
}

}  // namespace kal::payslip
