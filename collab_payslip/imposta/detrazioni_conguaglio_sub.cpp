#include "collab_payslip/imposta/detrazioni_conguaglio_sub.hpp"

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

// The charges of the other data that give a credit: the amounts of the table of credits.
bool caricaOneriDetraibili(const char* altri) {
    static constexpr const pds::Campo* fonti[] = {
        &dd::DD_ONERI_EROSAN, &dd::DD_ONERI_SPEDEA,    &dd::DD_ONERI_INTABI,
        &dd::DD_ONERI_INTIMM, &dd::DD_ONERI_INTEDI,    &dd::DD_ONERI_INTPRE,
        &dd::DD_ONERI_PREASS, &dd::DD_ONERI_PREMI_240, &dd::DD_ONERI_SPECOR,
        &dd::DD_ONERI_SPEFUN, &dd::DD_ONERI_ALTONE,    &dd::DD_ONERI_275,
        &dd::DD_ONERI_282,    &dd::DD_ONERI_289,       &dd::DD_ONERI_296,
        &dd::DD_ONERI_775,    &dd::DD_ONERI_782,       &dd::DD_ONERI_SANITARI_1350,
        &dd::DD_ONERI_SPEVET, &dd::DD_ONERI_1371,      &dd::DD_ONERI_1378,
        &dd::DD_ONERI_1385,   &dd::DD_ONERI_1392,      &dd::DD_ONERI_SPECAN,
        &dd::DD_ONERI_SPERAT, &dd::DD_ONERI_SPEINT};
    for (const pds::Campo* c : fonti)
        if (!pds::dec(altri, *c).zero()) return true;
    return false;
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
            for (std::string_view p : causaliDetraibili)
                if (personalizzazioneE(riga, p)) {
                    sbRifiutaCalcoloSub(ctx,
                                        "Gli oneri detraibili del conguaglio del collaboratore "
                                        "non sono ancora disponibili");
                    return 0;
                }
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
    if (labor::files::fnLAVAccessoAltriDatiDipendentiW32(altri.data(), pds::intero(b, sb::SB_ANNO),
                                                         pds::intero(b, sb::SB_COLLABORATORE), 1,
                                                         1) != 0)
        return 1;
    if (caricaOneriDetraibili(altri.data())) {
        sbRifiutaCalcoloSub(ctx,
                            "Gli oneri detraibili del conguaglio del collaboratore non sono "
                            "ancora disponibili");
        return 0;
    }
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

int fnDeduzioneNoTaxAreaSub(CalcoloBustaSubContext* ctx, char* busta, char* e, int /*giorni*/,
                            int /*riservato*/) {
    if (pds::intero(busta, sb::SB_ANNO_DETRAZIONI) < 2003) return 0;
    const char tipo = pds::lettera(busta, sb::SB_DETRAZIONI_ANAGRAFICA);
    if (tipo != 'D' && tipo != 'P' && tipo != 'A') {
        Dec limite = val(e, sc::SC_IMPONIBILE_DOPO_ONERI) - val(e, sc::SC_ONERI_DEDUCIBILI) -
                     val(e, sc::SC_CONTRIBUTO_SOLIDARIETA);
        if (limite.segno() < 0) limite = Dec{};
        pds::setDec(e, sc::SC_REDDITO_NETTO_ONERI, limite);
        return 0;
    }
    sbRifiutaCalcoloSub(ctx,
                        "La deduzione No Tax Area del conguaglio del collaboratore non e' "
                        "disponibile");
    return 0;
}

int fnConguaglioNoTaxFamilySub(CalcoloBustaSubContext* ctx, char* /*e*/, int /*riservato*/) {
    // The family deduction from income held for the years 2005 and 2006 only: from 2007 the
    // family deductions from tax took its place.
    const int annoDetrazioni = pds::intero(ctx->busta, sb::SB_ANNO_DETRAZIONI);
    if (annoDetrazioni <= 2004 || annoDetrazioni >= 2007) return 0;
    if (pds::lettera(ctx->anagrafica, sd::SD_DETRAZIONI_FAMILIARI) != 'S') return 0;
    sbRifiutaCalcoloSub(ctx,
                        "Le detrazioni per familiari a carico del collaboratore non sono "
                        "ancora disponibili nel conguaglio");
    return 1;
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
