#include "payslip_engine/imposta/oneri_deducibili.hpp"

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/fondi/fondi_tabae.hpp"
#include "payslip_engine/testata/guardie_fiscali.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/enbilbus.hpp"
#include "platform/labor/conversione_euro.hpp"
#include "platform/labor/enti_bilaterali.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/limite_condiviso.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

using core::Dec;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace da = pds::dipa;
namespace dc = pds::dipc;
namespace dd = pds::dipd;
namespace dz = pds::detraz;
namespace rcb = pds::riga_causale_busta;
namespace bil = labor::bilaterali;

constexpr int DIMENSIONE_DATI = 2048;
constexpr int DIMENSIONE_DATI_C = 4096;
// The charges table holds its limits from 2015: earlier years take the 2015 record.
constexpr int PRIMO_ANNO_TABELLA_ONERI = 2015;
// From 2014 the insurance premiums take in the contributions to the sector's funds, and the
// APAST items stop counting with them.
constexpr int PRIMO_ANNO_FONDI_SETTORE = 2014;
// The contributions for domestic workers are a deductible category from 2018.
constexpr int PRIMO_ANNO_ADDETTI_DOMESTICI = 2018;
// The medical expenses of family members not dependent, with an exempt illness, count up to this
// amount.
constexpr Dec LIMITE_SPESE_SANITARIE_FAMILIARI = Dec::daScalato(619'748'000);

constexpr const char* DESCRIZIONE_PRECEDENTI =
    "Causali oneri deducibili buste precedenti non aggiornate";
constexpr const char* DESCRIZIONE_ENTI = "Conguaglio oneri deducibili enti bilaterali";
constexpr const char* DA_TABELLA = ", da tabella Deduz.,Detraz e scaglioni di Red.";

// The kinds of tax-deductible charge that pay items of the payslip carry.
enum Onere {
    EROSAN,
    SPEDEA,
    PREASS,
    INTABI,
    INTIMM,
    INTEDI,
    INTPRE,
    SPECOR,
    SPEFUN,
    ALTONE,
    SPECAN,
    SPEVET,
    SPERAT,
    SPEINT,
    NUMERO_ONERI
};

struct CodiceOnere {
    std::string_view codice;
    Onere onere;
};
constexpr CodiceOnere CODICI_DETRAIBILI[] = {
    {"EROSAN", EROSAN}, {"SPEDEA", SPEDEA}, {"PREASS", PREASS}, {"INTABI", INTABI},
    {"INTIMM", INTIMM}, {"INTEDI", INTEDI}, {"INTPRE", INTPRE}, {"SPECOR", SPECOR},
    {"SPEFUN", SPEFUN}, {"ALTONE", ALTONE}, {"SPECAN", SPECAN}, {"SPEVET", SPEVET},
    {"SPERAT", SPERAT}, {"SPEINT", SPEINT}};
constexpr std::string_view CODICI_DEDUCIBILI[] = {"CONOBL", "ASSCON", "ONEDED"};

// The amounts of the other data that a company still in lire keeps in lire for the year before.
constexpr const pds::Campo* CAMPI_IN_LIRE[] = {
    &dd::DD_ONERI_EROSAN,  &dd::DD_ONERI_SPEDEA,    &dd::DD_ONERI_INTABI,
    &dd::DD_ONERI_INTIMM,  &dd::DD_ONERI_INTEDI,    &dd::DD_ONERI_INTPRE,
    &dd::DD_ONERI_PREASS,  &dd::DD_ONERI_PREMI_240, &dd::DD_ONERI_SPECOR,
    &dd::DD_ONERI_SPEFUN,  &dd::DD_ONERI_ALTONE,    &dd::DD_ONERI_275,
    &dd::DD_ONERI_282,     &dd::DD_ONERI_289,       &dd::DD_ONERI_296,
    &dd::DD_DEDUCIBILI_01, &dd::DD_DEDUCIBILI_04,   &dd::DD_DEDUCIBILI_07,
    &dd::DD_DEDUCIBILI_05, &dd::DD_DEDUCIBILI_02,   &dd::DD_DEDUCIBILI_11,
    &dd::DD_ONERI_775,     &dd::DD_ONERI_782,       &dd::DD_ONERI_SANITARI_1350,
    &dd::DD_ONERI_SPEVET,  &dd::DD_ONERI_1371,      &dd::DD_ONERI_1378,
    &dd::DD_ONERI_1385,    &dd::DD_ONERI_1392,      &dd::DD_ONERI_SPECAN,
    &dd::DD_DEDUCIBILI_10, &dd::DD_ONERI_SPERAT,    &dd::DD_ONERI_SPEINT,
    &dd::DD_DEDUCIBILI_09, &dd::DD_IMPORTO_1606};

// A deductible category of the employee's data: where its amount is recorded, its limit in the
// charges table and the short description of its log steps.
enum class Fonte { AltriDati, DatiC };
struct Categoria {
    Fonte fonte;
    const pds::Campo& importo;
    const pds::Campo& limite;
    const char* descrizione;
};
const Categoria CAT_01{Fonte::AltriDati, dd::DD_DEDUCIBILI_01, dz::DZ_LIMITE_DEDUCIBILI_01,
                       "01 - Contributi previdenziali e assistenziali versati"};
const Categoria CAT_02{Fonte::AltriDati, dd::DD_DEDUCIBILI_02, dz::DZ_LIMITE_DEDUCIBILI_02,
                       "02 - Assegni periodici corrisposti al coniuge"};
const Categoria CAT_03{Fonte::DatiC, dc::DC_DEDUCIBILI_03, dz::DZ_LIMITE_DEDUCIBILI_03,
                       "03 - Contributi per gli addetti ai servizi domestici e familiari"};
const Categoria CAT_04{Fonte::AltriDati, dd::DD_DEDUCIBILI_04, dz::DZ_LIMITE_DEDUCIBILI_04,
                       "04 - Erogazioni liberali a favore di istituzioni religiose"};
const Categoria CAT_05{
    Fonte::AltriDati, dd::DD_DEDUCIBILI_05, dz::DZ_LIMITE_DEDUCIBILI_05,
    "05 - Spese mediche e di assistenza specifica per persone con disabilit\xe0"};
const Categoria CAT_06{
    Fonte::AltriDati, dd::DD_DEDUCIBILI_06, dz::DZ_LIMITE_DEDUCIBILI_06,
    "06 - Contributi versati ai fondi integrativi al Servizio sanitario nazionale"};
const Categoria CAT_07{
    Fonte::AltriDati, dd::DD_DEDUCIBILI_07, dz::DZ_LIMITE_DEDUCIBILI_07,
    "07 - Contributi, donazioni e oblaz. erogate alle organizzaz. non governative"};
const Categoria CAT_09{
    Fonte::AltriDati, dd::DD_DEDUCIBILI_09, dz::DZ_LIMITE_DEDUCIBILI_09,
    "09 - Erogazioni in denaro a favore di enti universitari, di ricerca pubblica"};
const Categoria CAT_10{
    Fonte::AltriDati, dd::DD_DEDUCIBILI_10, dz::DZ_LIMITE_DEDUCIBILI_10,
    "10 - Somme che in preced. periodi d'imposta sono state assogg. a tassazione"};
const Categoria CAT_11{Fonte::AltriDati, dd::DD_DEDUCIBILI_11, dz::DZ_LIMITE_DEDUCIBILI_11,
                       "11 - Altri oneri deducibili"};
// The order in which the categories leave the taxable income, and the order in which they join
// the deductible total.
const Categoria* const ORDINE_IMPONIBILE[] = {&CAT_01, &CAT_03, &CAT_04, &CAT_07, &CAT_05,
                                              &CAT_02, &CAT_11, &CAT_06, &CAT_09, &CAT_10};
const Categoria* const ORDINE_ONERI[] = {&CAT_01, &CAT_03, &CAT_04, &CAT_07, &CAT_05,
                                         &CAT_02, &CAT_09, &CAT_10, &CAT_11, &CAT_06};

LogCalcoliArg campoLog(const pds::Campo& c) {
    return {c.offset, 0, calclog::ARG_NUMERO};
}
LogCalcoliArg testoLog(const char* t) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, t);
}

// field += importo, or -= when `togli`, logged under the column with the description.
void passo(CalcoloBustaContext* ctx, int colonna, char* record, const pds::Campo& campo,
           Dec importo, const char* descrizione, bool togli = false) {
    char x[7];
    importo.salva(x, 7);
    if (togli)
        meno_dec_log(ctx, colonna, "", record, campoLog(campo), x, testoLog(descrizione), record,
                     campoLog(campo));
    else
        piu_dec_log(ctx, colonna, "", record, campoLog(campo), x, testoLog(descrizione), record,
                    campoLog(campo));
}

Dec entro(Dec totale, Dec limite) {
    return totale > limite ? limite : totale;
}
// A limit of the table that a count of the employee's data multiplies when it is set.
Dec perNumero(Dec limite, int numero) {
    return numero != 0 ? limite * Dec::daIntero(numero) : limite;
}

std::string testoRiga(const char* r) {
    std::string t(pds::testo(r, rcb::RCB_DESCRIZIONE));
    while (!t.empty() && (t.back() == ' ' || t.back() == '\0'))
        t.pop_back();
    return t;
}

}  // namespace

int fnVisitaBustaOneriDeducibili(char* busta, void* dati) {
    char* totale = static_cast<char*>(dati);
    if (fnIsBustaAggiornata(busta) != 0) return 1;
    std::vector<char> causali(static_cast<std::size_t>(pds::cbuste::tracciato.lunghezza), '\0');
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) != 0) return 1;
    for (std::string_view codice : CODICI_DEDUCIBILI) {
        char importo[7] = {};
        const std::string classe(codice);
        labor::files::fnLAVLeggiImportoCausaleW32(causali.data(), importo, classe.c_str(), 0);
        valori::aggiungi(totale, valori::leggi(importo));
    }
    return 1;
}

void sbTotaleOneriDeducibiliBustePrecedenti(const char* busta, char* totale) {
    Dec{}.salva(totale, 7);
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), 1, pds::intero(busta, bu::BU_DIPENDENTE), "AB", -1,
        pds::intero(busta, bu::BU_MESE), pds::lettera(busta, bu::BU_GENERE),
        pds::intero(busta, bu::BU_NUMERO), -1, fnVisitaBustaOneriDeducibili, totale);
}

namespace {

// One count of the deductible and tax-deductible charges: the records it reads and fills, the
// log columns and what each step leaves for the later ones.
struct ConteggioOneri {
    CalcoloBustaContext* ctx;
    char* altriDati;
    char* conguaglio;
    char* busta;
    bool ritenute;
    int anno;
    int mese;
    int meseDitta;
    bool cessazione;
    int oneri = 0;
    int imponibile = 0;
    LogCalcoliBinding log{};
    Dec totali[NUMERO_ONERI] = {};
    std::vector<char> tabella = std::vector<char>(DIMENSIONE_DATI, '\0');
    int dipendente = 0;
    std::vector<char> altri = std::vector<char>(DIMENSIONE_DATI, '\0');
    std::vector<char> supplementari = std::vector<char>(DIMENSIONE_DATI, '\0');
    std::vector<char> datiC = std::vector<char>(DIMENSIONE_DATI_C, '\0');
    bool soloCausali = false;

    // A deductible charge taken at once: off the taxable income in the withholding run, into the
    // deductible total in every run.
    void deducibile(Dec importo, const char* descrizione) const {
        if (ritenute)
            passo(ctx, imponibile, conguaglio, ab::AB_NC_IMPONIBILE_CONGUAGLIO, importo,
                  descrizione, true);
        passo(ctx, oneri, conguaglio, ab::AB_NC_ONERI_DEDUCIBILI_ANNUI, importo, descrizione);
    }
    void imponibileConNoTax() const {
        pds::setDec(busta, bu::BU_IMPONIBILE_ADDIZIONALI,
                    pds::dec(conguaglio, ab::AB_NC_IMPONIBILE_CONGUAGLIO) +
                        pds::dec(conguaglio, ab::AB_NC_DEDUZIONE_NOTAX));
    }
    // A limit of the charges table.
    Dec t(const pds::Campo& c) const { return pds::dec(tabella.data(), c); }
    // The amounts of the other data, the supplementary data and the data C, none when the run
    // counts only the pay items.
    Dec od(const pds::Campo& c) const { return soloCausali ? Dec{} : pds::dec(altri.data(), c); }
    Dec sd(const pds::Campo& c) const {
        return soloCausali ? Dec{} : pds::dec(supplementari.data(), c);
    }
    Dec dC(const pds::Campo& c) const { return soloCausali ? Dec{} : pds::dec(datiC.data(), c); }
};

// The columns of the deductible charges and of the taxable income, cleared.
void sbColonneOneri(ConteggioOneri& x) {
    char colonnaOneri = ',';
    char colonnaImponibile = 'Q';
    fnColonnaProgressiviPerCessazione(x.ctx, &colonnaOneri);
    fnColonnaProgressiviPerCessazione(x.ctx, &colonnaImponibile);
    x.oneri = static_cast<unsigned char>(colonnaOneri);
    x.imponibile = static_cast<unsigned char>(colonnaImponibile);
    x.log = fnLogCalcoliContesto(x.ctx);
    pds::setDec(x.conguaglio, ab::AB_NC_ONERI_DEDUCIBILI_ANNUI, Dec{});
    calclog::cancella_campo_log(x.log, x.oneri);
    pds::setDec(x.conguaglio, ab::AB_NC_DETRAZIONE_ONERI_DETRAIBILI, Dec{});
}

// The deductible pay items of the earlier payslips not yet on the numeric sheet.
void sbOneriBustePrecedenti(ConteggioOneri& x) {
    char precedenti[7];
    sbTotaleOneriDeducibiliBustePrecedenti(x.busta, precedenti);
    x.deducibile(valori::leggi(precedenti), DESCRIZIONE_PRECEDENTI);
}

// The payslip's pay items: the tax-deductible ones join their kind's total, the deductible ones
// are taken at once.
void sbCausaliOneriBusta(ConteggioOneri& x) {
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        const char* r = x.ctx->righeCausali[n];
        if (leggiParola(r, rcb::RCB_CODICE) == 0) break;
        const Dec importo = valori::importo(r);
        bool trovata = false;
        for (const CodiceOnere& c : CODICI_DETRAIBILI) {
            if (valori::personalizzazione(r, c.codice) ||
                (c.onere == PREASS && x.anno < PRIMO_ANNO_FONDI_SETTORE &&
                 valori::personalizzazione(r, "APAST"))) {
                x.totali[c.onere] += importo;
                trovata = true;
                break;
            }
        }
        if (trovata || !valori::unaDelle(r, {"CONOBL", "ASSCON", "ONEDED"})) continue;
        const bool assicurativo = valori::personalizzazione(r, "ASSCON");
        const std::string descrizione = testoRiga(r);
        x.deducibile(assicurativo && importo.segno() < 0 ? -importo : importo, descrizione.c_str());
    }
}

// The sector's fund contributions join the insurance premiums.
void sbFondiSettorePremi(ConteggioOneri& x) {
    if (x.anno < PRIMO_ANNO_FONDI_SETTORE) return;
    char premi[7];
    valori::scrivi(premi, x.totali[PREASS]);
    sbSommaFondiTabae(x.busta, x.altriDati, premi);
    x.totali[PREASS] = valori::leggi(premi);
}

// The charges table of the master's year: false when it cannot be read.
bool fnTabellaOneri(ConteggioOneri& x) {
    const int annoAnagrafica = pds::intero(x.ctx->anagraficaDipendente, pds::dip::DIP_ANNO);
    return labor::svc4::LeggiArchivioLire_Euro(
               annoAnagrafica < PRIMO_ANNO_TABELLA_ONERI ? PRIMO_ANNO_TABELLA_ONERI
                                                         : annoAnagrafica,
               0, 'O', "/usr/base/detraz", x.tabella.data(), 1) == 1;
}

// The other data, the supplementary data and the data C of the year the adjustment settles: the
// payslip's own in the company's adjustment month (January and February settle the year
// before), in December for a company without one, and on termination; the year before
// otherwise. False when one cannot be read.
bool fnDatiAnnoConguaglio(ConteggioOneri& x) {
    const bool annoCorrente = (x.mese == x.meseDitta && x.mese != 1 && x.mese != 2) ||
                              (x.mese == 12 && x.meseDitta == 0) || x.cessazione;
    const int annoDati = annoCorrente ? x.anno : x.anno - 1;
    x.dipendente = pds::intero(x.busta, bu::BU_DIPENDENTE);
    if (labor::files::fnLAVAccessoAltriDatiDipendentiW32(x.altri.data(), annoDati, x.dipendente,
                                                         1, 0) != 0)
        return false;
    const int valuta = valoriModulo().flagValuta;
    if (!annoCorrente && valuta != 0 && valuta == x.anno && valuta > annoDati)
        for (const pds::Campo* c : CAMPI_IN_LIRE)
            labor::svc4::ConvertiCampoinEURO(pds::posto(x.altri.data(), *c), 2);
    return labor::files::fnLAVAccessoDatiSupplementariDipendentiW32(
               x.supplementari.data(), annoDati, x.dipendente, 1, 0) == 0 &&
           labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
               x.datiC.data(), annoDati, x.dipendente, 1, 0) == 0;
}

// The tax-deductible lines, each within its limit, and the deduction on their total.
void sbOneriDetraibili(ConteggioOneri& x) {
    const Dec* totali = x.totali;
    const char* altri = x.altri.data();
    const char* supplementari = x.supplementari.data();
    char* conguaglio = x.conguaglio;
    const Dec franchigia = x.t(dz::DZ_FRANCHIGIA_SPESE_SANITARIE);
    const Dec sanitarie = totali[EROSAN] + x.od(dd::DD_ONERI_EROSAN);
    const Dec riga1 = sanitarie > franchigia ? sanitarie - franchigia : Dec{};
    Dec riga2 = entro(x.od(dd::DD_ONERI_SANITARI_1350), LIMITE_SPESE_SANITARIE_FAMILIARI);
    if (riga1.zero()) riga2 -= franchigia - sanitarie;
    if (riga2.segno() < 0) riga2 = Dec{};
    const Dec veterinarie = totali[SPEVET] + x.od(dd::DD_ONERI_SPEVET);
    const Dec soglia = x.t(dz::DZ_SOGLIA_SPESE_VETERINARIE);
    const Dec riga5 = veterinarie < soglia
                          ? Dec{}
                          : entro(veterinarie, x.t(dz::DZ_LIMITE_SPESE_VETERINARIE)) - soglia;
    const Dec riga9 =
        entro(totali[PREASS] + x.od(dd::DD_ONERI_PREASS) +
                  valori::leggi(x.ctx->imponibileAnnuo.contributiAssistenzaAggiuntive),
              x.t(dz::DZ_LIMITE_PREMI_ASSICURATIVI));
    const Dec spazioPremi = x.t(dz::DZ_LIMITE_PREMI_COMPLESSIVO) - riga9;
    Dec riga10 =
        spazioPremi.segno() > 0 ? entro(x.od(dd::DD_ONERI_PREMI_240), spazioPremi) : Dec{};
    if (riga10.segno() < 0) riga10 = Dec{};
    const int funerali = pds::intero(altri, dd::DD_MOLTIPLICATORE_361);
    char condivisa[7];
    {
        char primo[7];
        char secondo[7];
        valori::scrivi(primo, x.od(dd::DD_ONERI_289));
        valori::scrivi(secondo, x.sd(da::DA_ONERI_319));
        labor::sbImportoConLimiteCondiviso(primo, secondo, x.tabella.data(), condivisa, 0);
    }
    const Dec righe[] = {
        riga1,
        riga2,
        totali[SPEDEA] + x.od(dd::DD_ONERI_SPEDEA),
        entro(totali[INTABI] + x.od(dd::DD_ONERI_INTABI), x.t(dz::DZ_LIMITE_INTERESSI_ABITAZIONE)),
        riga5,
        entro(totali[INTIMM] + x.od(dd::DD_ONERI_INTIMM), x.t(dz::DZ_LIMITE_ONERI_94)),
        entro(totali[INTEDI] + x.od(dd::DD_ONERI_INTEDI), x.t(dz::DZ_LIMITE_ONERI_108)),
        totali[INTPRE] + x.od(dd::DD_ONERI_INTPRE),
        riga9,
        riga10,
        totali[SPECOR] + x.od(dd::DD_ONERI_SPECOR),
        entro(totali[SPEFUN] + x.od(dd::DD_ONERI_SPEFUN),
              perNumero(x.t(dz::DZ_LIMITE_SPESE_FUNEBRI), funerali > 0 ? funerali : 0)),
        totali[ALTONE] + x.od(dd::DD_ONERI_ALTONE),
        entro(x.od(dd::DD_ONERI_296), x.t(dz::DZ_LIMITE_ONERI_248)),
        x.od(dd::DD_ONERI_1371),
        x.od(dd::DD_ONERI_1378),
        x.od(dd::DD_ONERI_1385),
        x.od(dd::DD_ONERI_1392),
        entro(x.od(dd::DD_ONERI_275), x.t(dz::DZ_LIMITE_ONERI_66)),
        entro(x.od(dd::DD_ONERI_282), x.t(dz::DZ_LIMITE_ONERI_122)),
        valori::leggi(condivisa),
        entro(x.od(dd::DD_ONERI_775), x.t(dz::DZ_LIMITE_ONERI_234)),
        x.od(dd::DD_ONERI_782),
        totali[SPECAN] + x.od(dd::DD_ONERI_SPECAN),
        totali[SPERAT] + x.od(dd::DD_ONERI_SPERAT),
        totali[SPEINT] + x.od(dd::DD_ONERI_SPEINT),
        entro(x.sd(da::DA_ONERI_284), x.t(dz::DZ_LIMITE_ONERI_192)),
        entro(x.sd(da::DA_ONERI_291), x.t(dz::DZ_LIMITE_ONERI_164)),
        entro(x.sd(da::DA_ONERI_298),
              perNumero(x.t(dz::DZ_LIMITE_ONERI_178),
                        pds::intero(supplementari, da::DA_MOLTIPLICATORE_278))),
        entro(x.sd(da::DA_ONERI_305), x.t(dz::DZ_LIMITE_ONERI_206)),
        x.sd(da::DA_ONERI_312),
        entro(x.od(dd::DD_ONERI_1448),
              perNumero(x.t(dz::DZ_LIMITE_ONERI_136),
                        pds::intero(altri, dd::DD_MOLTIPLICATORE_1581))),
        x.od(dd::DD_ONERI_789),
        x.sd(da::DA_ONERI_494),
        entro(x.od(dd::DD_ONERI_389),
              perNumero(x.t(dz::DZ_LIMITE_ONERI_290),
                        pds::intero(altri, dd::DD_MOLTIPLICATORE_1823))),
        entro(x.dC(dc::DC_ONERI_1859), x.t(dz::DZ_LIMITE_ONERI_696)),
        x.dC(dc::DC_ONERI_1866),
        x.dC(dc::DC_ONERI_1873),
    };
    Dec detraibili;
    for (const Dec& r : righe)
        detraibili += r;
    pds::setDec(
        conguaglio, ab::AB_NC_ONERI_DETRAIBILI_ANNUI,
        valori::arrotonda(pds::dec(conguaglio, ab::AB_NC_ONERI_DETRAIBILI_ANNUI) + detraibili, 0));
    Dec detrazione =
        valori::arrotonda(valori::perc(pds::dec(conguaglio, ab::AB_NC_ONERI_DETRAIBILI_ANNUI),
                                       x.t(dz::DZ_ALIQUOTA_ONERI_DETRAIBILI)),
                          0);
    if (pds::lettera(altri, dd::DD_DETRAZIONE_FISSA_ONERI) == 'S')
        detrazione += x.t(dz::DZ_DETRAZIONE_FISSA_ONERI);
    pds::setDec(conguaglio, ab::AB_NC_DETRAZIONE_ONERI_DETRAIBILI, detrazione);
}

// The deductible categories of the employee's data, each up to its limit: off the taxable income
// in the withholding run, then into the deductible total.
void sbCategorieDeducibili(ConteggioOneri& x) {
    struct Importo {
        Dec valore;
        std::string descrizione;
    };
    auto importoDi = [&](const Categoria& c) {
        const Dec registrato =
            pds::dec(c.fonte == Fonte::DatiC ? x.datiC.data() : x.altri.data(), c.importo);
        const Dec limite = x.t(c.limite);
        if (registrato > limite) return Importo{limite, std::string(c.descrizione) + DA_TABELLA};
        return Importo{registrato, c.descrizione};
    };
    auto applicata = [&](const Categoria* c) {
        return c != &CAT_03 || x.anno >= PRIMO_ANNO_ADDETTI_DOMESTICI;
    };
    if (x.ritenute)
        for (const Categoria* c : ORDINE_IMPONIBILE)
            if (applicata(c)) {
                const Importo i = importoDi(*c);
                passo(x.ctx, x.imponibile, x.conguaglio, ab::AB_NC_IMPONIBILE_CONGUAGLIO, i.valore,
                      i.descrizione.c_str(), true);
            }
    for (const Categoria* c : ORDINE_ONERI)
        if (applicata(c)) {
            const Importo i = importoDi(*c);
            passo(x.ctx, x.oneri, x.conguaglio, ab::AB_NC_ONERI_DEDUCIBILI_ANNUI, i.valore,
                  i.descrizione.c_str());
        }
}

// The deductible contributions to the bilateral bodies, taken at once.
void sbEntiBilateraliDeducibili(ConteggioOneri& x) {
    char* busta = x.busta;
    bil::StrutturaENBILBUS s;
    bil::sbInizializzaStrutturaENBILBUS_W32(&s);
    s.TipoRecord = pds::lettera(busta, bu::BU_TIPO);
    s.Anno = x.anno;
    s.Dipendente = x.dipendente;
    s.Mese = x.mese;
    s.Genere = pds::lettera(busta, bu::BU_GENERE);
    s.Numero = pds::intero(busta, bu::BU_NUMERO);
    s.Ditta = std::atoi(x.ctx->codiceDittaTesto);
    std::vector<char> enti(DIMENSIONE_DATI, '\0');
    bil::fnSommaCampiNumericiENBILBUS_W32(&s, enti.data());
    x.deducibile(pds::dec(enti.data(), pds::enbilbus::EN_TOTALE_ANNUO), DESCRIZIONE_ENTI);
}

}  // namespace

int fnCalcolaOneriDeducibiliDetraibili(CalcoloBustaContext* ctx, char* altriDati, int tipo,
                                       char* conguaglio, int /*riservato*/) {
    if (ctx == nullptr || conguaglio == nullptr) return 1;
    char* busta = ctx->recordBusta;
    ConteggioOneri x{ctx,
                     altriDati,
                     conguaglio,
                     busta,
                     tipo == ONERI_DEDUCIBILI_RITENUTE,
                     pds::intero(busta, bu::BU_ANNO),
                     pds::intero(busta, bu::BU_MESE),
                     pds::intero(ctx->recordDitta, pds::ditte::DT_MESE_CONGUAGLIO),
                     pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S'};
    sbColonneOneri(x);
    sbOneriBustePrecedenti(x);
    sbCausaliOneriBusta(x);
    sbFondiSettorePremi(x);
    x.imponibileConNoTax();
    if (!fnTabellaOneri(x) || !fnDatiAnnoConguaglio(x)) return 1;
    // The withholding run of a second adjustment, or of a December termination in a company
    // adjusting in November, counts only the pay items.
    x.soloCausali = x.ritenute && (ctx->terzoSegnoConguaglio == 'S' ||
                                   (x.meseDitta == 11 && x.mese == 12 && x.cessazione));
    sbOneriDetraibili(x);
    if (!x.soloCausali) {
        sbCategorieDeducibili(x);
        sbEntiBilateraliDeducibili(x);
    }
    x.imponibileConNoTax();
    // No deductible charge at all leaves the column empty.
    if (pds::dec(conguaglio, ab::AB_NC_ONERI_DEDUCIBILI_ANNUI).zero())
        calclog::cancella_campo_log(x.log, x.oneri);
    return 0;
}

}  // namespace kal::payslip
