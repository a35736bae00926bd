/*
 * Computes each side's share as hourly pay times charged hours times a rate and turns it into
 * pay-item rows. sbFondoSanitarioCausali drives the step: it clears earlier hours and log entries,
 * places the company share, then the worker's, then the 2019 arrears. The normal step and the
 * arrears run both go through sbCalcolaFondoSanitarioCassaEdile and fondoLato, but the arrears run
 * passes a null context, stored items and its own table of hours. Payslips of one month depend on
 * each other through the hours counted and charged, kept in the S records or in that table.
 */
#include "payslip_engine/fondi/fondo_sanitario_cassa_edile.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/log_cassa_edile.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/fondi/calcolo_cassa_edile.hpp"
#include "payslip_engine/fondi/malattia_cassa_edile.hpp"
#include "payslip_engine/fondi/retribuzioni_convenzionali_cassa_edile.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "payslip_engine/presenze/tabella_eventi.hpp"
#include "payslip_engine/regole_comuni/foglio_presenze.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/regole_comuni/tabella_cassa_edile.hpp"
#include "payslip_engine/testata/contratto_azienda.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/bustece.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/tabella_cassa_edile.hpp"

namespace kal::payslip {

using namespace valori;
using namespace cassa_edile_log;

namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace sb = pds::sbuste;
namespace tce = pds::tabcae;
namespace s5 = labor::svc5;

constexpr int ORE_MINIME = 120;
constexpr int LOG_FONDO_AZIENDA = 210;
constexpr int LOG_FONDO_DIPENDENTE = 212;
// The rate of the arrears of the months before the fund was charged on the payslips.
constexpr Dec ALIQUOTA_ARRETRATI = Dec::daScalato(35000);  // 0.35%
// Must stay equal to the size of `chiave` in OreFondoSanitarioBuste::Voce, since entries are
// compared with and copied from the start of the payslip record at this length.
constexpr std::size_t CHIAVE = 10;

// One pay item of a payslip as the fund reads it: its personalisation and its amount.
struct VoceFondo {
    std::string personalizzazione;
    Dec importo;
};

// The payslip's pay items up to the first free one: the calculation's rows (`fonte` 0) or its
// stored record (1), each stored item's personalisation from its definition. False when the
// stored record cannot be read.
bool vociBusta(const CalcoloBustaContext* ctx, const char* busta, int fonte,
               std::vector<VoceFondo>& voci) {
    // The calculation's rows already carry their personalisation, so this path reads no archive; a
    // null context gives false. Items are appended, so callers pass an empty vector.
    if (fonte == 0) {
        if (ctx == nullptr) return false;
        for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
            const char* r = riga(ctx, n);
            voci.push_back({std::string(pds::testo(r, rcb::RCB_PERSONALIZZAZIONE)), importo(r)});
        }
        return true;
    }
    namespace cb = pds::cbuste;
    char causali[DIMENSIONE_RECORD] = {};
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali, labor::files::MODO_LEGGI, 0) != 0)
        return false;
    for (int n = 0; n < cb::CB_CODICE.ripetizioni; ++n) {
        const int codice = pds::intero(causali, cb::CB_CODICE, n);
        if (codice == 0) break;
        char definizione[DIMENSIONE_RECORD] = {};
        // An item whose definition cannot be read is left out while the rest are still gathered,
        // so the sums and searches built on the list treat it as absent.
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, 32, ARCHIVIO_CAUSA, definizione, 0) != 1)
            continue;
        voci.push_back({std::string(pds::testo(definizione, pds::causa::CA_CLASSE)),
                        pds::dec(causali, cb::CB_IMPORTO, n)});
    }
    return true;
}

bool conPersonalizzazione(const std::vector<VoceFondo>& voci, std::string_view p) {
    for (const VoceFondo& v : voci)
        if (v.personalizzazione == p) return true;
    return false;
}

// The readers of a month use this to leave out the payslip being computed, which the archive may
// already hold from an earlier calculation.
bool stessaBusta(const char* a, const char* b) {
    return pds::intero(a, bu::BU_ANNO) == pds::intero(b, bu::BU_ANNO) &&
           pds::intero(a, bu::BU_MESE) == pds::intero(b, bu::BU_MESE) &&
           pds::intero(a, bu::BU_DIPENDENTE) == pds::intero(b, bu::BU_DIPENDENTE) &&
           pds::lettera(a, bu::BU_GENERE) == pds::lettera(b, bu::BU_GENERE) &&
           pds::intero(a, bu::BU_NUMERO) == pds::intero(b, bu::BU_NUMERO);
}

// Finds the entry whose key equals the payslip's first 10 bytes; with `nuova` it otherwise takes
// the first free entry, one whose key is ten zero bytes. The result is null when the key is
// missing and no new entry is asked for, or when all 30 are taken, so callers test it before use.
OreFondoSanitarioBuste::Voce* voceDellaBusta(OreFondoSanitarioBuste* ore, const char* busta,
                                             bool nuova) {
    for (auto& v : ore->voci)
        if (std::memcmp(v.chiave, busta, CHIAVE) == 0) return &v;
    if (!nuova) return nullptr;
    for (auto& v : ore->voci) {
        if (std::all_of(v.chiave, v.chiave + CHIAVE, [](char c) { return c == 0; })) {
            std::memcpy(v.chiave, busta, CHIAVE);
            return &v;
        }
    }
    return nullptr;
}

// Takes the day number before the first of the next month, so month lengths and leap years need no
// table: February 2020 gives 1 March minus 1, the 29th. December goes through 1 January of the
// following year.
int ultimoGiorno(int anno, int mese) {
    const int successivo =
        mese == 12 ? core::numeroGiorno(anno + 1, 1, 1) : core::numeroGiorno(anno, mese + 1, 1);
    return successivo - 1;
}

// The hourly pay the fund is charged on: for the worker's own table its conventional pay when
// the table names one, else base pay and cost of living per hour, each rounded; for the
// payslip's table base pay and cost of living as they stand; then the employment-fund items per
// hour and the PRESOS items.
Dec pagaOraria(CalcoloBustaContext* ctx, int log, const char* busta, const char* a, const char* t,
               bool tabellaPropria, int codiceTabella, const std::vector<VoceFondo>& voci) {
    const Dec orario = pds::dec(a, dip::DIP_ORE_TEMPO_PIENO);
    // The payslip holds its pay elements as monthly amounts, for workers paid by the hour too
    // (their hourly pay is the month's over the hourly divisor): the fund's hourly pay takes base
    // pay and cost of living each over the divisor, on the worker's own table and on the
    // payslip's alike. Taken as they stand they would be a month's pay charged for every hour.
    char x[7], y[7], r[7];
    const auto orariaArrotondata = [&](const pds::Campo& f, const char* testo) {
        scrivi(x, pds::dec(busta, f));
        scrivi(y, orario);
        div_buf_log(ctx, log, "&", x, testoLog(testo), y, testoLog("Ore mensili"), r, testoLog(""));
        return arrotonda(leggi(r), 0);
    };
    Dec paga;
    RetribuzioniConvenzionaliCassaEdile convenzionale;
    if (tabellaPropria && pds::intero(t, tce::TCE_TABELLA_CONVENZIONALE) != 0)
        sbLeggiRetribuzioniConvenzionali(&convenzionale, codiceTabella, a, busta);
    const Dec fsn = leggi(convenzionale.importi[0]);
    if (tabellaPropria && !fsn.zero())
        paga = fsn;
    else
        paga = orariaArrotondata(bu::BU_PAGA_BASE, "Paga base oraria") +
               orariaArrotondata(bu::BU_CONTINGENZA, "Contingenza oraria");
    // FOSACE is divided by the monthly hours, PRESOS is added as it stands, and repeated items
    // each add their part. With 173 hours, base pay 1730, cost of living 173, a FOSACE of 346 and
    // a PRESOS of 1, the result is 10 + 1 + 2 + 1 = 14.
    for (const VoceFondo& v : voci) {
        if (v.personalizzazione == "FOSACE") paga += dividi(v.importo, orario);
        if (v.personalizzazione == "PRESOS") paga += v.importo;
    }
    return paga;
}

// The hours the fund charges: the hours worked, or, on the month's last payslip, what the
// month's payslips still lack of the monthly minimum; the fixed hours of a fixed-amount worker
// on his own table from October 2020.
Dec oreAddebitate(const CalcoloBustaContext* ctx, const char* busta, const char* a, Dec lavorate,
                  Dec contateAltre, Dec addebitateAltre, bool ultima, bool tabellaPropria,
                  int periodo) {
    const Dec minime = Dec::daIntero(ORE_MINIME);
    Dec ore = lavorate;
    // The hours worked stand when the other payslips were charged above the minimum, when this is
    // not the month's last payslip, or when the month's counted hours reach 120. Otherwise this
    // payslip tops the month up: with 40 hours counted and charged elsewhere and 50 worked here,
    // 90 is short of 120, so 120 - 40 = 80 are charged. With 100 elsewhere and 30 here, 130 is
    // enough and 30 are charged.
    if (!(addebitateAltre > minime || !ultima || contateAltre + lavorate >= minime)) {
        ore = minime - addebitateAltre;
        if (ore < Dec{}) ore = Dec{};
    }
    const bool importoFisso = ctx != nullptr
                                  ? fnDipendenteConImportoFisso(ctx) != 0
                                  : pds::lettera(a, dip::DIP_FLAG_PART_TIME) == 'S' &&
                                        !pds::dec(a, dip::DIP_ORE_MENSILI_PROPRIE).zero();
    // Comes last because the fixed hours replace both the hours worked and any top-up to the
    // minimum. The period is year * 100 + month, so October 2020 is 202010.
    if (tabellaPropria && importoFisso && periodo >= 202010)
        ore = pds::dec(a, dip::DIP_ORE_MENSILI_PROPRIE);
    (void)busta;
    return ore;
}

struct SommaAltreBuste {
    const char* busta;
    const OreFondoSanitarioBuste* ore;
    Dec contate, addebitate;
};
int sommaOreBusta(char* altra, void* dati) {
    auto* s = static_cast<SommaAltreBuste*>(dati);
    // The current payslip is left out because oreAddebitate adds its hours separately; counting it
    // here would double them when it is calculated again.
    if (stessaBusta(altra, s->busta)) return 1;
    // With a table of entries the hours come from it alone: a payslip that the run has passed over
    // or not yet reached adds nothing, and its S record is not consulted.
    if (s->ore != nullptr) {
        if (const auto* v =
                voceDellaBusta(const_cast<OreFondoSanitarioBuste*>(s->ore), altra, false)) {
            s->contate += leggi(v->contate);
            s->addebitate += leggi(v->addebitate);
        }
        return 1;
    }
    char sbuste[4096] = {};
    if (labor::files::fnLAVAccessoDatiArchivioSBusteW32(altra, sbuste, 5, 1) != 0) return 1;
    s->contate += pds::dec(sbuste, sb::SB_ORE_FONDO_SANITARIO);
    s->addebitate += pds::dec(sbuste, sb::SB_ORE_ADDEBITATE_FONDO_SANITARIO);
    return 1;
}

// The fund of one side; the hours go into the S record and the arrears' entry.
Dec fondoLato(CalcoloBustaContext* ctx, OreFondoSanitarioBuste* oreBuste, const char* busta,
              char* sbuste, char* bustece, const char* a, const char* ditta, int modoCalcolo,
              const std::vector<VoceFondo>& voci, int lato) {
    const int azienda = std::atoi(ctx != nullptr ? ctx->codiceDittaTesto : "0");
    const bool nuovo =
        fnIsNuovoCalcoloContributiCassaEdile(busta, bustece, azienda, modoCalcolo) != 0;
    int anno = pds::intero(busta, bu::BU_ANNO);
    int mese = pds::intero(busta, bu::BU_MESE);
    // When both company flags are 'S' the fund's month is the one before the payslip's: a payslip
    // of 1/2021 gives 12/2020. The shifted month sets the month end compared with the payslip's
    // period end and the period compared with 202010, so a November 2020 payslip is then the first
    // under that rule. The hours of the other payslips are still gathered by the payslip's own
    // month.
    if (ditta != nullptr && pds::lettera(ditta, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) == 'S' &&
        pds::lettera(ditta, dt::DT_ORARIO_CALCOLATO) == 'S') {
        if (--mese == 0) {
            mese = 12;
            --anno;
        }
    }
    const int32_t fineMese = ultimoGiorno(anno, mese);
    // The table: the payslip's, all its items; or the worker's own, its first item at the fund's
    // rate for white-collar workers.
    const int dellaBusta = pds::intero(busta, bu::BU_CODICE_CASSA_EDILE);
    const int propria = pds::intero(a, dip::DIP_CASSA_EDILE);
    char t[DIMENSIONE_RECORD];
    // The payslip's table is used only when it is set and the worker has none of his own. In the
    // other cases his own is taken, and with both codes at zero there is no fund.
    const bool tabellaPropria = !(dellaBusta != 0 && propria == 0);
    if (!tabellaPropria) {
        if (!leggiTabellaCassaEdile(dellaBusta, t)) return Dec{};
    } else {
        if (propria == 0 || !leggiTabellaCassaEdile(propria, t)) return Dec{};
        if (pds::dec(t, tce::TCE_ALIQUOTA_FONDO_SANITARIO).zero()) return Dec{};
        // On the worker's own table only the company is charged, so side 2 ends here with zero,
        // before any hours are written.
        if (lato == 2) return Dec{};
    }
    const int log = lato == 1 ? LOG_FONDO_AZIENDA : LOG_FONDO_DIPENDENTE;
    const Dec orario = pds::dec(a, dip::DIP_ORE_TEMPO_PIENO);
    Dec paga = pagaOraria(ctx, log, busta, a, t, tabellaPropria, propria, voci);
    if (lato == 2) paga = dividi(paga, orario);
    const Dec lavorate = pds::dec(busta, bu::BU_ORE_LAVORATE);
    char contate[7], addebitate[7];
    fnOreAltreBusteMeseFondoSanitario(busta, contate, addebitate, oreBuste);
    char l7[7];
    scrivi(l7, lavorate);
    const int conPresenze = ctx != nullptr ? ctx->gestionePresenze : 0;
    // An exempt month returns before the hours are stored, so the S record keeps the zeros that
    // the callers here set beforehand. This side's log field is cleared because pagaOraria has
    // already logged its steps there.
    if (fnEsenteMinimoFondoSanitario(l7, a, busta, conPresenze) == 1) {
        if (ctx != nullptr) calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), log);
        return Dec{};
    }
    // The minimum is applied on the payslip whose period ends with the fund's month. The
    // termination flag counts as well, so the minimum also applies to a worker whose last period
    // ends in mid-month.
    const bool ultima = pds::data(busta, bu::BU_PERIODO_FINE) == fineMese ||
                        pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S';
    const Dec ore = oreAddebitate(ctx, busta, a, lavorate, leggi(contate), leggi(addebitate),
                                  ultima, tabellaPropria, anno * 100 + mese);
    if (sbuste != nullptr) {
        pds::setDec(sbuste, sb::SB_ORE_FONDO_SANITARIO, lavorate);
        pds::setDec(sbuste, sb::SB_ORE_ADDEBITATE_FONDO_SANITARIO, ore);
    }
    if (oreBuste != nullptr) {
        if (auto* v = voceDellaBusta(oreBuste, busta, true)) {
            scrivi(v->contate, lavorate);
            scrivi(v->addebitate, ore);
        }
    }
    const int vociTabella = tabellaPropria ? 1 : tce::VOCI_VERSAMENTO;
    Dec totale;
    for (int i = 0; i < vociTabella; ++i) {
        auto campo = [&](int c) { return t + s5::getSpzVersamentiTabCE_W32(i, c); };
        Dec aliquota;
        if (tabellaPropria) {
            aliquota = pds::dec(t, tce::TCE_ALIQUOTA_FONDO_SANITARIO);
        } else {
            // Only items flagged 'S' are charged, and those without a rate for this side are
            // skipped. The zero test comes before the arrears' rate is put in, so the 0.35%
            // reaches only items that the table charges to this side. The worker's own table keeps
            // its own rate in the arrears too.
            if (*campo(21) != 'S') continue;
            aliquota = Dec::carica(campo(lato == 1 ? 1 : 2), 7);
            if (aliquota.zero()) continue;
            if (oreBuste != nullptr) aliquota = ALIQUOTA_ARRETRATI;
        }
        const Dec base = per(ctx, log, paga,
                             lato == 1 ? "Importo orario c/azienda" : "Importo orario c/dipendente",
                             ore, "Ore lavorate");
        // Each item is rounded before it is summed, so the total equals the sum of the item
        // amounts handed to the fund rows.
        const Dec importoVoce =
            arrotonda(percento(ctx, log, base, "Imponibile fondo sanitario", aliquota,
                               tabellaPropria ? "Fondo sanitario nazionale Impiegati"
                                              : "Contributo totale calcolato"),
                      0);
        totale += importoVoce;
        // Field 18 is read only for the worker's side under the old calculation; the company, and
        // both sides under the new one, use field 17. The surcharge is added only with a context,
        // so the arrears run leaves it alone.
        const char maggiorazione = *campo(lato == 1 || nuovo ? 17 : 18);
        if (ctx != nullptr && maggiorazione == '1') {
            char x[7];
            scrivi(x, importoVoce);
            sbAggiungiMaggiorazioneSanice(lato, x);
        }
        if (nuovo && !importoVoce.zero() && bustece != nullptr) {
            StrutturaContributoCassaEdile linea;
            char b7[7], r7[7], a7[7];
            scrivi(b7, base);
            scrivi(r7, aliquota);
            scrivi(a7, importoVoce);
            const bool fsn =
                tabellaPropria && pds::lettera(t, tce::TCE_FONDO_SANITARIO_AZIENDA) == 'S';
            const std::string etichetta(pds::testo(t, tce::TCE_V00, i));
            sbValorizzaStrutturaContributoCassaEdile(&linea, lato, fsn ? '4' : *campo(36),
                                                     fsn ? 1 : 0, etichetta.c_str(), b7, r7, a7);
            sbValorizzaRigaContributoCassaEdile(bustece, t, &linea, i, lato);
        }
    }
    return totale;
}

// The arrears' run over the worker's payslips: each one that did not charge the fund (no
// SANICE item) and whose table option asks for it gives the company share it owed.
struct SommaFondoSanitario {
    CalcoloBustaContext* ctx;
    // Shared by all payslips of one run, so that later payslips of a month see the hours of the
    // earlier ones.
    OreFondoSanitarioBuste ore;
    Dec totale;
};
int sbSommaFondoSanitarioBusta(char* busta, void* dati) {
    auto* s = static_cast<SommaFondoSanitario*>(dati);
    std::vector<VoceFondo> voci;
    if (!vociBusta(nullptr, busta, 1, voci) || conPersonalizzazione(voci, "SANICE")) return 1;
    const char* a = s->ctx->anagraficaDipendente;
    char opzione = ' ';
    const int o = fnOpzioneTabellaCassaEdileDipendente(a, busta, &opzione);
    // The same option test as in sbFondoSanitarioCausali, so arrears are sought only on payslips
    // that this rule admits: with option 1, only the one numbered 0.
    if (!(o == 0 || (o == 1 && pds::intero(busta, bu::BU_NUMERO) == 0))) return 1;
    char sbuste[4096] = {};
    labor::files::fnLAVAccessoDatiArchivioSBusteW32(busta, sbuste, 5, 1);
    pds::setDec(sbuste, sb::SB_ORE_FONDO_SANITARIO, Dec{});
    pds::setDec(sbuste, sb::SB_ORE_ADDEBITATE_FONDO_SANITARIO, Dec{});
    char r[7];
    // The null context and null bustece keep this payslip's surcharge and fund rows out of the
    // current calculation. Passing s->ore selects the arrears' rate and the table of hours, and
    // the last two arguments ask for stored items and the company side only.
    sbCalcolaFondoSanitarioCassaEdile(nullptr, &s->ore, r, busta, sbuste, nullptr, a,
                                      s->ctx->recordDitta, s->ctx->modoCalcolo, 1, 1);
    s->totale += leggi(r);
    return 1;
}

// The pointers lead to the caller's flags. The reader only ever sets them to 1, so over several
// payslips a flag means that at least one carries the item, and the caller has to zero them first.
struct CausaliMesePrecedente {
    int *sanice, *arrpre, *arrocc, *arfsae;
};
int cercaCausaliBusta(char* busta, void* dati) {
    auto* c = static_cast<CausaliMesePrecedente*>(dati);
    std::vector<VoceFondo> voci;
    if (!vociBusta(nullptr, busta, 1, voci)) return 1;
    if (conPersonalizzazione(voci, "SANICE")) *c->sanice = 1;
    if (conPersonalizzazione(voci, "ARRPRE")) *c->arrpre = 1;
    if (conPersonalizzazione(voci, "ARROCC")) *c->arrocc = 1;
    if (conPersonalizzazione(voci, "ARFSAE")) *c->arfsae = 1;
    return 1;
}

struct StessoPeriodo {
    const char* busta;
    int *stessa, *altra;
};
int contaBustaPeriodo(char* altra, void* dati) {
    auto* p = static_cast<StessoPeriodo*>(dati);
    if (stessaBusta(altra, p->busta)) return 1;
    // The tables are compared by the code on each payslip, so two payslips without a table, both
    // 0, count as having the same one.
    const bool stessa = pds::intero(altra, bu::BU_CODICE_CASSA_EDILE) ==
                        pds::intero(p->busta, bu::BU_CODICE_CASSA_EDILE);
    *(stessa ? p->stessa : p->altra) = 1;
    return 1;
}

}  // namespace

void sbCalcolaFondoSanitarioCassaEdile(CalcoloBustaContext* ctx, OreFondoSanitarioBuste* ore,
                                       char* risultato, const char* busta, char* sbuste,
                                       char* bustece, const char* anagrafica, const char* ditta,
                                       int modoCalcolo, int fonte, int lato) {
    scrivi(risultato, Dec{});
    std::vector<VoceFondo> voci;
    if (!vociBusta(ctx, busta, fonte, voci)) return;
    Dec totale;
    for (const int l : {1, 2}) {
        if (lato != 0 && lato != l) continue;
        totale +=
            fondoLato(ctx, ore, busta, sbuste, bustece, anagrafica, ditta, modoCalcolo, voci, l);
    }
    scrivi(risultato, totale);
}

void fnOreAltreBusteMeseFondoSanitario(const char* busta, char* contate, char* addebitate,
                                       const OreFondoSanitarioBuste* ore) {
    SommaAltreBuste s{busta, ore, {}, {}};
    const int mese = pds::intero(busta, bu::BU_MESE);
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(pds::intero(busta, bu::BU_ANNO), mese,
                                                       pds::intero(busta, bu::BU_DIPENDENTE), "B",
                                                       0, mese, ' ', 0, 0, sommaOreBusta, &s);
    scrivi(contate, s.contate);
    scrivi(addebitate, s.addebitate);
}

int fnEsenteMinimoFondoSanitario(const char* ore, const char* anagrafica, const char* busta,
                                 int conPresenze) {
    if (!leggi(ore).zero() ||
        pds::lettera(anagrafica, dip::DIP_ESENTE_MINIMO_FONDO_SANITARIO) != 'S')
        return 0;
    if (pds::lettera(busta, bu::BU_STATO_RAPPORTO) == '2') return 1;
    return conPresenze != 0 && fnAssenzeCopertoCON151(busta) == 1 ? 1 : 0;
}

int fnAssenzeCopertoCON151(const char* busta) {
    namespace pr = pds::pres;
    namespace ev = pds::eventi;
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) return 0;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    std::vector<char> giorno(static_cast<std::size_t>(pres.lunghezzaRecord()), 0);
    std::vector<char> evento(static_cast<std::size_t>(ev::tracciato.lunghezza), 0);
    int assenze = 0;
    const int giorni = ultimoGiorno(anno, mese) - core::numeroGiorno(anno, mese, 1) + 1;
    for (int g = 1; g <= giorni; ++g) {
        if (leggiGiornoFoglio(pres, giorno, dipendente, anno, mese, g) != 0) continue;
        for (int s = 0; s < pr::PR_EVENTO.ripetizioni; ++s) {
            const int codice = pds::intero(giorno.data(), pr::PR_EVENTO, s);
            if (codice == 0) continue;
            // Each event code leads to its event record, that to a pay item, and that to the
            // personalisation. A break in this chain, or one item other than CON151, settles the
            // whole month as not covered without looking at the later days.
            if (fnLeggiTabellaEventi(codice, evento.data()) != 1) return 0;
            char definizione[DIMENSIONE_RECORD] = {};
            const int voce = pds::intero(evento.data(), ev::EV_CAUSALE);
            if (voce == 0 || labor::svc4::LeggiArchivioLire_Euro(voce, 0, 32, ARCHIVIO_CAUSA,
                                                                 definizione, 0) != 1)
                return 0;
            if (pds::testo(definizione, pds::causa::CA_CLASSE) != "CON151") return 0;
            ++assenze;
        }
    }
    // The count keeps a month without absences from passing as covered, since the loop alone would
    // find nothing against it.
    return assenze > 0 ? 1 : 0;
}

int fnCercaCausaliSaniceMesePrecedente(const char* busta, int* sanice, int* arrpre, int* arrocc,
                                       int* arfsae) {
    *sanice = *arrpre = *arrocc = *arfsae = 0;
    int anno = pds::intero(busta, bu::BU_ANNO);
    int mese = pds::intero(busta, bu::BU_MESE) - 1;
    // January looks back across the year: a payslip of 1/2020 reads 12/2019.
    if (mese == 0) {
        mese = 12;
        --anno;
    }
    CausaliMesePrecedente c{sanice, arrpre, arrocc, arfsae};
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(anno, mese,
                                                       pds::intero(busta, bu::BU_DIPENDENTE), "B",
                                                       0, mese, ' ', 0, 0, cercaCausaliBusta, &c);
    return 0;
}

int fnTotaleCausaliSanice(const CalcoloBustaContext* ctx, const char* busta, char* totale,
                          int fonte) {
    scrivi(totale, Dec{});
    // vociBusta reports a failed read only as false, so the stored record is read here first to
    // obtain the error code to return. The total is already zero by then.
    if (fonte != 0) {
        char causali[DIMENSIONE_RECORD] = {};
        const int errore =
            labor::files::fnLAVLeggiRecordCausaleW32(busta, causali, labor::files::MODO_LEGGI, 0);
        if (errore != 0) return errore;
    }
    std::vector<VoceFondo> voci;
    Dec t;
    if (vociBusta(ctx, busta, fonte, voci))
        for (const VoceFondo& v : voci)
            if (v.personalizzazione == "SANICE" || v.personalizzazione == "ARFSAE") t += v.importo;
    scrivi(totale, t);
    return 0;
}

void fnTotaleCausaliArretratiSanice(const CalcoloBustaContext* ctx, const char* busta, char* totale,
                                    int fonte) {
    std::vector<VoceFondo> voci;
    Dec t;
    if (vociBusta(ctx, busta, fonte, voci))
        for (const VoceFondo& v : voci)
            if (v.personalizzazione == "ARROCC" || v.personalizzazione == "ARRPRE") t += v.importo;
    scrivi(totale, t);
}

void fnSaniceAltreBuste(CalcoloBustaContext* ctx, int anno, int daMese, int aMese,
                        char* risultato) {
    // Each call starts with an empty table of hours, so ranges asked for separately share no
    // entries. A range lies within one year, hence October 2018 to January 2019 takes two calls.
    SommaFondoSanitario s{ctx, {}, {}};
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        anno, daMese, pds::intero(ctx->recordBusta, bu::BU_DIPENDENTE), "B", 0, aMese, ' ', 0, 0,
        sbSommaFondoSanitarioBusta, &s);
    scrivi(risultato, s.totale);
}

int fnBustaStessoPeriodoCassaEdile(const char* busta, int* stessaTabella, int* altraTabella) {
    *stessaTabella = *altraTabella = 0;
    StessoPeriodo p{busta, stessaTabella, altraTabella};
    const int mese = pds::intero(busta, bu::BU_MESE);
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(pds::intero(busta, bu::BU_ANNO), mese,
                                                       pds::intero(busta, bu::BU_DIPENDENTE), "B",
                                                       0, mese, ' ', 0, 0, contaBustaPeriodo, &p);
    return 0;
}

void sbImpostaRigaCausaleFondoSanitario(CalcoloBustaContext* ctx, const char* importoRiga,
                                        const char* personalizzazione) {
    const std::string p(personalizzazione);
    // A negative row number means there is no such row yet. An existing row is reused, so a second
    // calculation replaces its amount instead of adding another row.
    int n = fnTrovaRigaPersonalizzazione(ctx, p.c_str());
    if (n < 0) {
        if (p == "SANICE") {
            char t[DIMENSIONE_RECORD];
            // A new row gets '0' only from 2021 on, when the payslip's fund table can be read and
            // has the company flag 'S'; in every other case it gets '1'. The choice is made only
            // on insertion, so a row already present keeps the character it has.
            const bool opzione = pds::intero(ctx->recordBusta, bu::BU_ANNO) > 2020 &&
                                 leggiTabellaCassaEdile(
                                     pds::intero(ctx->recordBusta, bu::BU_CODICE_CASSA_EDILE), t) &&
                                 pds::lettera(t, tce::TCE_FONDO_SANITARIO_AZIENDA) == 'S';
            const char carattere = opzione ? '0' : '1';
            if (fnInserisciCausalePersonalizzazioneCampo(
                    ctx, p.c_str(), &n, static_cast<int>(p.size()), 78, carattere) == 0 ||
                n < 0)
                return;
        } else if (fnInserisciCausalePersonalizzazione(ctx, p.c_str(), &n,
                                                       static_cast<int>(p.size())) != 1) {
            return;
        }
    }
    char* r = riga(ctx, n);
    // The company's item outside the taxable income marks the S record, whether it is placed now
    // or was already among the rows of a payslip computed again.
    if (p == "SANICE" && pds::lettera(r, rcb::RCB_CODICE_FISCALE) == '0' &&
        ctx->datiSBuste != nullptr)
        pds::setLettera(ctx->datiSBuste, sb::SB_CAUSALE_AZIENDA_INSERITA, 'S');
    pds::setTesto(r, rcb::RCB_PERSONALIZZAZIONE, p);
    // The unit amount keeps the sign it came with, while the amount follows the row's sign: 12 on
    // a '-' row gives a unit amount of 12 and an amount of -12.
    const Dec a = arrotonda(leggi(importoRiga), 0);
    setDec(r, rcb::RCB_IMPORTO_UNITARIO, a);
    setDec(r, rcb::RCB_IMPORTO, pds::lettera(r, rcb::RCB_SEGNO) == '-' ? -a : a);
}

int sbFondoSanitarioCausali(CalcoloBustaContext* ctx) {
    // Runs ahead of the early returns, so the surcharge is reset also for a payslip that does not
    // qualify.
    sbAzzeraMaggiorazioneSanice();
    char* busta = ctx->recordBusta;
    if (pds::lettera(busta, bu::BU_GENERE) != 'B' || pds::intero(busta, bu::BU_ANNO) <= 2018 ||
        pds::lettera(busta, bu::BU_FLAG_CALCOLO) != 'S')
        return 0;
    char opzione = ' ';
    const int o = fnOpzioneTabellaCassaEdileDipendente(ctx->anagraficaDipendente, busta, &opzione);
    if (!(o == 0 || (o == 1 && pds::intero(busta, bu::BU_NUMERO) == 0))) return 0;
    calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), LOG_FONDO_AZIENDA);
    calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), LOG_FONDO_DIPENDENTE);
    // Needed because fondoLato leaves these fields untouched when it returns early; without this,
    // old hours would stay in the S record and be counted for the month's other payslips.
    if (ctx->datiSBuste != nullptr) {
        pds::setDec(ctx->datiSBuste, sb::SB_ORE_FONDO_SANITARIO, Dec{});
        pds::setDec(ctx->datiSBuste, sb::SB_ORE_ADDEBITATE_FONDO_SANITARIO, Dec{});
    }
    const char* a = ctx->anagraficaDipendente;
    char importo[7];
    sbCalcolaFondoSanitarioCassaEdile(ctx, nullptr, importo, busta, ctx->datiSBuste,
                                      ctx->datiBusteCE, a, ctx->recordDitta, ctx->modoCalcolo, 0,
                                      1);
    const Dec azienda = leggi(importo);
    if (!azienda.zero()) sbImpostaRigaCausaleFondoSanitario(ctx, importo, "SANICE");
    sbCalcolaFondoSanitarioCassaEdile(ctx, nullptr, importo, busta, ctx->datiSBuste,
                                      ctx->datiBusteCE, a, ctx->recordDitta, ctx->modoCalcolo, 0,
                                      2);
    if (!leggi(importo).zero()) sbImpostaRigaCausaleFondoSanitario(ctx, importo, "SANICD");
    // The fund became due on the payslips from March 2019: the payslips of January and February
    // 2019 take the months since October 2018 as arrears, February only when it is the month's
    // only payslip.
    const int mese = pds::intero(busta, bu::BU_MESE);
    // Arrears depend on a company share computed for this very payslip: when that is zero, or the
    // payslip is numbered other than 0, none are sought.
    if (pds::intero(busta, bu::BU_ANNO) != 2019 || (mese != 1 && mese != 2) ||
        pds::intero(busta, bu::BU_NUMERO) != 0 || azienda.zero())
        return 0;
    Dec arretrati;
    char parte[7];
    if (mese == 1) {
        fnSaniceAltreBuste(ctx, 2018, 10, 12, parte);
        arretrati = leggi(parte);
    } else {
        int stessa = 0, altra = 0;
        fnBustaStessoPeriodoCassaEdile(busta, &stessa, &altra);
        if (stessa != 0 || altra != 0) return 0;
        fnSaniceAltreBuste(ctx, 2018, 10, 12, parte);
        arretrati = leggi(parte);
        // Payslips of January that carry SANICE are passed over, so this adds only what January
        // left uncharged: 30 from October to December and 5 from an uncharged January payslip give
        // an ARFSAE of 35.
        fnSaniceAltreBuste(ctx, 2019, 1, 1, parte);
        arretrati += leggi(parte);
    }
    if (arretrati.zero()) return 0;
    scrivi(parte, arretrati);
    sbImpostaRigaCausaleFondoSanitario(ctx, parte, "ARFSAE");
    return 0;
}

}  // namespace kal::payslip
