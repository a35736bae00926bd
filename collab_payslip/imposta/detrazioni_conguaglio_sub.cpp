#include "collab_payslip/imposta/detrazioni_conguaglio_sub.hpp"

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/log_calcoli_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "collab_payslip/imposta/addizionale_regionale_sub.hpp"
#include "collab_payslip/imposta/conguaglio_sub.hpp"
#include "collab_payslip/imposta/detrazioni_sub.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dati_conguaglio.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/ditte.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/limite_condiviso.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sc = pds::sub_dati_conguaglio;
namespace sd = pds::sub_dip;
namespace sdi = pds::sub_ditte;
namespace dd = pds::dipd;
namespace dz = pds::detraz;

// The charges table of "/usr/base/detraz".
constexpr int CODICE_DETRAZ_ONERI = 'O';

Dec val(const char* r, const pds::Campo& c) {
    return pds::dec(r, c);
}

// The pay items of deductible charges, and those of charges that give a credit.
constexpr std::string_view causaliDeducibili[] = {"CONOBL", "ASSCON", "ONEDED"};
constexpr std::string_view causaliDetraibili[] = {"EROSAN", "SPEDEA", "PREASS", "INTABI", "INTIMM",
                                                  "INTEDI", "INTPRE", "SPECOR", "SPEFUN", "ALTONE",
                                                  "SPECAN", "SPEVET", "SPERAT", "SPEINT"};

// A deductible charge code of the collaborator's other data, with its limit in the charges table.
struct CodiceDeducibile {
    const pds::Campo* importo;
    const pds::Campo* limite;
    const char* testo;
    bool dal2018;
};
constexpr CodiceDeducibile codici[] = {
    {&dd::DD_DEDUCIBILI_01, &dz::DZ_LIMITE_DEDUCIBILI_01,
     "01 - Contributi previdenziali e assistenziali versati", false},
    {&dd::DD_DEDUCIBILI_03, &dz::DZ_LIMITE_DEDUCIBILI_03,
     "03 - Contributi per gli addetti ai servizi domestici e familiari", true},
    {&dd::DD_DEDUCIBILI_04, &dz::DZ_LIMITE_DEDUCIBILI_04,
     "04 - Erogazioni liberali a favore di istituzioni religiose", false},
    {&dd::DD_DEDUCIBILI_07, &dz::DZ_LIMITE_DEDUCIBILI_07,
     "07 - Contributi, donazioni e oblaz. erogate alle organizzaz. non governative", false},
    {&dd::DD_DEDUCIBILI_05, &dz::DZ_LIMITE_DEDUCIBILI_05,
     "05 - Spese mediche e di assistenza specifica per persone con disabilit\xe0", false},
    {&dd::DD_DEDUCIBILI_02, &dz::DZ_LIMITE_DEDUCIBILI_02,
     "02 - Assegni periodici corrisposti al coniuge", false},
    {&dd::DD_DEDUCIBILI_11, &dz::DZ_LIMITE_DEDUCIBILI_11, "11 - Altri oneri deducibili", false},
    {&dd::DD_DEDUCIBILI_06, &dz::DZ_LIMITE_DEDUCIBILI_06,
     "06 - Contributi versati ai fondi integrativi al Servizio sanitario nazionale", false},
    {&dd::DD_DEDUCIBILI_09, &dz::DZ_LIMITE_DEDUCIBILI_09,
     "09 - Erogazioni in denaro a favore di enti universitari, di ricerca pubblica", false},
    {&dd::DD_DEDUCIBILI_10, &dz::DZ_LIMITE_DEDUCIBILI_10,
     "10 - Somme che in preced. periodi d'imposta sono state assogg. a tassazione", false},
};

std::string testoLungo(const CodiceDeducibile& c) {
    if (c.importo == &dd::DD_DEDUCIBILI_05)
        return "05 - Spese mediche e di assistenza specifica per persone con disabilit\xe0"
               ", da tabella IRDeduz.,Detraz e scaglioni di Red.PEF";
    return std::string(c.testo) + ", da tabella Deduz.,Detraz e scaglioni di Red.";
}

// The medical expenses of other persons are taken up to this amount.
const Dec LIMITE_SPESE_SANITARIE_ALTRI = Dec::daScalato(619'748'000);

Dec entro(Dec importo, Dec limite) {
    return importo > limite ? limite : importo;
}

// A limit that a count of the other data multiplies (once when the count is 0).
Dec perNumero(Dec limite, int numero) {
    return numero > 0 ? limite * Dec::daIntero(numero) : limite;
}

// The total of the charges that give a credit: each figure of the year, from the payslip's items
// (`voci`, in the order of `causaliDetraibili`) and the collaborator's other data, within its own
// limit, franchise or multiplier of the charges table.
Dec totaleOneriDetraibili(const Dec* voci, const char* altri, const char* tabella) {
    auto od = [altri](const pds::Campo& c) { return pds::dec(altri, c); };
    auto lim = [tabella](const pds::Campo& c) { return pds::dec(tabella, c); };
    enum { EROSAN, SPEDEA, PREASS, INTABI, INTIMM, INTEDI, INTPRE, SPECOR, SPEFUN, ALTONE, SPECAN,
           SPEVET, SPERAT, SPEINT };
    const Dec franchigia = lim(dz::DZ_FRANCHIGIA_SPESE_SANITARIE);
    const Dec sanitarie = voci[EROSAN] + od(dd::DD_ONERI_EROSAN);
    const Dec mediche = sanitarie > franchigia ? sanitarie - franchigia : Dec{};
    Dec altrePersone = entro(od(dd::DD_ONERI_SANITARI_1350), LIMITE_SPESE_SANITARIE_ALTRI);
    if (mediche.zero()) altrePersone = altrePersone - (franchigia - sanitarie);
    if (altrePersone.segno() < 0) altrePersone = Dec{};
    const Dec premi = entro(voci[PREASS] + od(dd::DD_ONERI_PREASS),
                            lim(dz::DZ_LIMITE_PREMI_ASSICURATIVI));
    const Dec spazioPremi = lim(dz::DZ_LIMITE_PREMI_COMPLESSIVO) - premi;
    const Dec altriPremi =
        spazioPremi.segno() > 0 ? entro(od(dd::DD_ONERI_PREMI_240), spazioPremi) : Dec{};
    const Dec veterinarie = voci[SPEVET] + od(dd::DD_ONERI_SPEVET);
    const Dec sogliaVeterinarie = lim(dz::DZ_SOGLIA_SPESE_VETERINARIE);
    const Dec spesaVeterinaria =
        veterinarie < sogliaVeterinarie
            ? Dec{}
            : entro(veterinarie, lim(dz::DZ_LIMITE_SPESE_VETERINARIE)) - sogliaVeterinarie;
    char primo[7], secondo[7], condivisa[7];
    od(dd::DD_ONERI_289).salva(primo, 7);
    od(dd::DD_SUB_ONERI_35).salva(secondo, 7);
    labor::sbImportoConLimiteCondiviso(primo, secondo, tabella, condivisa, 0);
    const Dec figure[] = {
        mediche,
        altrePersone,
        voci[SPEDEA] + od(dd::DD_ONERI_SPEDEA),
        entro(voci[INTABI] + od(dd::DD_ONERI_INTABI), lim(dz::DZ_LIMITE_INTERESSI_ABITAZIONE)),
        entro(voci[INTIMM] + od(dd::DD_ONERI_INTIMM), lim(dz::DZ_LIMITE_ONERI_94)),
        entro(voci[INTEDI] + od(dd::DD_ONERI_INTEDI), lim(dz::DZ_LIMITE_ONERI_108)),
        voci[INTPRE] + od(dd::DD_ONERI_INTPRE),
        premi,
        altriPremi,
        voci[SPECOR] + od(dd::DD_ONERI_SPECOR),
        entro(voci[SPEFUN] + od(dd::DD_ONERI_SPEFUN),
              perNumero(lim(dz::DZ_LIMITE_SPESE_FUNEBRI),
                        pds::intero(altri, dd::DD_MOLTIPLICATORE_361))),
        voci[ALTONE] + od(dd::DD_ONERI_ALTONE),
        entro(od(dd::DD_ONERI_296), lim(dz::DZ_LIMITE_ONERI_248)),
        od(dd::DD_ONERI_1371),
        od(dd::DD_ONERI_1378),
        od(dd::DD_ONERI_1385),
        od(dd::DD_ONERI_1392),
        entro(od(dd::DD_ONERI_275), lim(dz::DZ_LIMITE_ONERI_66)),
        entro(od(dd::DD_ONERI_282), lim(dz::DZ_LIMITE_ONERI_122)),
        Dec::carica(condivisa, 7),
        entro(od(dd::DD_ONERI_775), lim(dz::DZ_LIMITE_ONERI_234)),
        od(dd::DD_ONERI_782),
        voci[SPECAN] + od(dd::DD_ONERI_SPECAN),
        voci[SPERAT] + od(dd::DD_ONERI_SPERAT),
        voci[SPEINT] + od(dd::DD_ONERI_SPEINT),
        spesaVeterinaria,
        entro(od(dd::DD_SUB_ONERI_49), lim(dz::DZ_LIMITE_ONERI_192)),
        entro(od(dd::DD_SUB_ONERI_56), lim(dz::DZ_LIMITE_ONERI_164)),
        entro(od(dd::DD_SUB_ONERI_63), perNumero(lim(dz::DZ_LIMITE_ONERI_178),
                                                 pds::intero(altri, dd::DD_SUB_MOLTIPLICATORE_70))),
        entro(od(dd::DD_SUB_ONERI_78), lim(dz::DZ_LIMITE_ONERI_206)),
        od(dd::DD_SUB_ONERI_85),
        entro(od(dd::DD_SUB_ONERI_1525), perNumero(lim(dz::DZ_LIMITE_ONERI_136),
                                                   pds::intero(altri, dd::DD_MOLTIPLICATORE_1581))),
        od(dd::DD_SUB_ONERI_21),
        od(dd::DD_SUB_ONERI_106),
        entro(od(dd::DD_ONERI_389), perNumero(lim(dz::DZ_LIMITE_ONERI_290),
                                              pds::intero(altri, dd::DD_SUB_MOLTIPLICATORE_72))),
        entro(od(dd::DD_SUB_ONERI_1553), lim(dz::DZ_LIMITE_ONERI_696)),
        od(dd::DD_SUB_ONERI_1560),
        od(dd::DD_SUB_ONERI_1609),
    };
    Dec totale;
    for (const Dec& f : figure)
        totale = totale + f;
    return totale;
}

// The year whose other data and tables the credit figures read.
int annoCrediti(const CalcoloBustaSubContext* ctx) {
    return pds::intero(ctx->busta, sb::SB_ANNO);
}

}  // namespace

int fnSommaOneriDeducibiliBustaSub(char* busta, void* dati) {
    if (pds::lettera(busta, sb::SB_AGGIORNATA) == 'S') return 1;
    auto* s = static_cast<OneriBustePrecedenti*>(dati);
    if (!fnImportoCausaliBustaRegistrataSub(busta, causaliDeducibili, false, s->totale))
        s->illeggibili = true;
    return 1;
}

OneriBustePrecedenti fnOneriDeducibiliBustePrecedenti(const CalcoloBustaSubContext* ctx) {
    const char* b = ctx->busta;
    OneriBustePrecedenti s;
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(b, sb::SB_ANNO), 1, pds::intero(b, sb::SB_COLLABORATORE), "AB", -1,
        pds::intero(b, sb::SB_MESE), pds::lettera(b, sb::SB_GENERE), pds::intero(b, sb::SB_NUMERO),
        0, fnSommaOneriDeducibiliBustaSub, &s);
    return s;
}

int sbOneriDeducibiliSub(CalcoloBustaSubContext* ctx, int tipo, char* t, int /*modo*/) {
    char* b = ctx->busta;
    char* e = ctx->datiConguaglio;
    const int sez24 = fnSezioneConguaglioSub(ctx, SEZIONE_ONERI_CONGUAGLIO);
    const int sez25 = fnSezioneConguaglioSub(ctx, SEZIONE_IMPONIBILE_CONGUAGLIO);
    pds::setDec(t, sc::SC_ONERI_DEDUCIBILI, Dec{});
    sbCancellaSezioneLog(ctx, sez24);
    pds::setDec(t, sc::SC_CREDITO_ONERI, Dec{});
    const int mese = pds::intero(b, sb::SB_MESE);
    const int meseDitta = pds::intero(ctx->ditta, sdi::DS_MESE_CONGUAGLIO);
    const bool causali = tipo == 5 || pds::lettera(b, sb::SB_FINE_COLLABORAZIONE) == 'S' ||
                         (pds::lettera(b, sb::SB_CONGUAGLIO_RICHIESTO) == 'S' && mese != 1 &&
                          mese != 2 && (mese == meseDitta || (mese == 12 && meseDitta == 0)));
    auto deduci = [&](Dec importo, const std::string& testo) {
        if (tipo == 0) sbSottraiLog(ctx, sez25, "", t, sc::SC_IMPONIBILE_FISCALE, importo, testo);
        sbSommaLog(ctx, sez24, "", t, sc::SC_ONERI_DEDUCIBILI, importo, testo);
    };
    Dec voci[std::size(causaliDetraibili)];
    if (causali) {
        const OneriBustePrecedenti precedenti = fnOneriDeducibiliBustePrecedenti(ctx);
        if (precedenti.illeggibili) {
            sbRifiutaCalcoloSub(ctx,
                                "Le voci di oneri deducibili delle buste precedenti del "
                                "collaboratore non sono leggibili");
            return 0;
        }
        if (!precedenti.totale.zero())
            deduci(precedenti.totale, "Causali oneri deducibili buste precedenti non aggiornate");
        for (int k = 0; k < NUMERO_RIGHE && codiceRiga(ctx, k) != 0; ++k) {
            const char* riga = ctx->righe[k];
            for (std::string_view p : causaliDeducibili)
                if (personalizzazioneE(riga, p))
                    deduci(importoRiga(riga), "Causale oneri deducibili " + std::string(p));
            for (size_t i = 0; i < std::size(causaliDetraibili); ++i)
                if (personalizzazioneE(riga, causaliDetraibili[i]))
                    voci[i] = voci[i] + importoRiga(riga);
        }
    }
    pds::setDec(b, sb::SB_REDDITO_ADDIZIONALI,
                val(e, sc::SC_IMPONIBILE_FISCALE) + val(e, sc::SC_DEDUZIONE_NO_TAX_AREA));
    const int annoTabella = std::max(pds::intero(ctx->anagrafica, sd::SD_ANNO), 2015);
    std::vector<char> tabella(dz::tracciato.lunghezza, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(annoTabella, 0, CODICE_DETRAZ_ONERI, "/usr/base/detraz",
                                            tabella.data(), 1) <= 0)
        return 1;
    std::vector<char> altri(LUNGHEZZA_RECORD, '\0');
    // The previous year's adjustment made in January or February takes that year's charges.
    const int annoAltri = pds::intero(b, sb::SB_ANNO) -
                          (fnConguaglioAnnoPrecedente(b, ctx->ditta) != 0 &&
                                   pds::lettera(b, sb::SB_FINE_COLLABORAZIONE) != 'S'
                               ? 1
                               : 0);
    if (labor::files::fnLAVAccessoAltriDatiDipendentiW32(
            altri.data(), annoAltri, pds::intero(b, sb::SB_COLLABORATORE), 1, 1) != 0)
        return 1;
    // The credit for the charges: their total at the table's rate, and the fixed credit when the
    // other data ask for it.
    pds::setDec(t, sc::SC_TOTALE_ONERI_DETRAIBILI,
                val(t, sc::SC_TOTALE_ONERI_DETRAIBILI) +
                    totaleOneriDetraibili(voci, altri.data(), tabella.data()));
    Dec credito = fnPercentualeSub(val(t, sc::SC_TOTALE_ONERI_DETRAIBILI),
                                   val(tabella.data(), dz::DZ_ALIQUOTA_ONERI_DETRAIBILI));
    if (pds::lettera(altri.data(), dd::DD_SUB_DETRAZIONE_FISSA_ONERI) == 'S')
        credito = credito + val(tabella.data(), dz::DZ_DETRAZIONE_FISSA_ONERI);
    pds::setDec(t, sc::SC_CREDITO_ONERI, credito);
    const bool dal2018 = pds::intero(b, sb::SB_ANNO) >= 2018;
    for (const CodiceDeducibile& c : codici) {
        if (c.dal2018 && !dal2018) continue;
        Dec importo = val(altri.data(), *c.importo);
        if (importo.zero()) continue;
        const Dec limite = val(tabella.data(), *c.limite);
        const bool limitato = importo > limite;
        if (limitato) importo = limite;
        deduci(importo, limitato ? testoLungo(c) : std::string(c.testo));
    }
    pds::setDec(b, sb::SB_REDDITO_ADDIZIONALI,
                val(e, sc::SC_IMPONIBILE_FISCALE) + val(e, sc::SC_DEDUZIONE_NO_TAX_AREA));
    if (val(t, sc::SC_ONERI_DEDUCIBILI).zero()) sbCancellaSezioneLog(ctx, sez24);
    return 0;
}

void sbCreditiTabellaConguaglioSub(CalcoloBustaSubContext* ctx, int /*tipo*/, char* t) {
    const int anno = annoCrediti(ctx);
    std::vector<char> altri(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVAccessoAltriDatiDipendentiW32(
            altri.data(), anno, pds::intero(ctx->busta, sb::SB_COLLABORATORE), 1, 1) != 0)
        return;
    std::vector<char> tabella(dz::tracciato.lunghezza, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(std::max(anno, 2015), 0, CODICE_DETRAZ_ONERI,
                                            "/usr/base/detraz", tabella.data(), 1) <= 0)
        return;
    struct Figura {
        const pds::Campo* credito;
        int ripetizione;
        const pds::Campo* base;
        const pds::Campo* fonte;
        const pds::Campo* percentuale;
    } figure[] = {
        {&sc::SC_CONTRIBUTO_AGGIUNTIVO, 0, &sc::SC_BASE_CREDITO_1, &dd::DD_BASE_CREDITO_1,
         &dz::DZ_DETRAZIONE_10},
        {&sc::SC_CREDITI_ANNO, 0, &sc::SC_BASE_CREDITO_2, &dd::DD_BASE_CREDITO_2,
         &dz::DZ_DETRAZIONE_17},
        {&sc::SC_CREDITI_ANNO, 1, &sc::SC_BASE_CREDITO_3, &dd::DD_BASE_CREDITO_3,
         &dz::DZ_ALIQUOTA_ONERI_DATI_C_2},
    };
    const int quante = anno >= 2018 ? 3 : 1;
    for (int i = 0; i < quante; ++i) {
        const Figura& f = figure[i];
        pds::setDec(t, *f.credito, Dec{}, f.ripetizione);
        const Dec base = val(t, *f.base) + val(altri.data(), *f.fonte);
        pds::setDec(t, *f.base, base);
        pds::setDec(t, *f.credito, fnPercentualeSub(base, val(tabella.data(), *f.percentuale)),
                    f.ripetizione);
    }
}

int sbDetrazioniConguaglioSub(CalcoloBustaSubContext* ctx, int /*riservato*/, int tipo, char* t,
                              char* /*altriDati*/, int modo) {
    for (const pds::Campo* c :
         {&sc::SC_CREDITO_ONERI, &sc::SC_TOTALE_ONERI_DETRAIBILI, &sc::SC_BASE_CREDITO_1,
          &sc::SC_CONTRIBUTO_AGGIUNTIVO, &sc::SC_BASE_CREDITO_2, &sc::SC_BASE_CREDITO_3})
        pds::setDec(t, *c, Dec{});
    pds::setDec(t, sc::SC_CREDITI_ANNO, Dec{}, 0);
    pds::setDec(t, sc::SC_CREDITI_ANNO, Dec{}, 1);
    if (tipo == 0 || tipo == 4) {
        sbOneriDeducibiliSub(ctx, tipo, t, modo);
        if (ctx->motivoRifiuto[0] != '\0') return 0;
        sbCreditiTabellaConguaglioSub(ctx, tipo, t);
    }
    return sbCalcolaDetrazioniConguaglioSub(ctx, t);
}

}  // namespace kal::collab
