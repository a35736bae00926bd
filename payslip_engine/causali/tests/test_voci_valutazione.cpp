// Pay items valued by their own rules: the family-allowance increase items 10445 and 10446 held
// to the month's amount, the FOINT hourly supplement of the supplementary data, and the 2023
// contribution difference item 10624 of the November payslip.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/assegni/incremento_assegni_dati_f.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/differenza_contributiva_2023.hpp"
#include "payslip_engine/interfaccia/calcolo_causali.hpp"
#include "payslip_engine/testata/esenzione_fondo_pensione.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace da = pds::dipa;
namespace df = pds::dipf;
namespace f = prova::rcb;
using testing::dec;
using testing::importo;

constexpr int DIPENDENTE = 12;

class VociValutazione : public ::testing::Test {
  public:
    VociValutazione() {
        valoriModulo().flagValuta = 1;  // euro
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("tabe", "/usr/pag/base/tabe");
        std::string generale(2048, '\0');
        pds::setLettera(generale, pds::tabe::TE_TIPO, '1');
        pds::setIntero(generale, pds::tabe::TE_NUMERO, 1);
        // The pension fund's 0.50% that the TFR accrual bears.
        pds::setDec(generale.data(), pds::tabe::TE_ALIQUOTA_FONDO_PENSIONE, dec("0.50"));
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/base/tabe", generale), 0);
        for (const char* a : {"dipf", "buste", "abuste", "cbuste"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        // A full-time clerk: 173 monthly hours, 26 days, 8 hours a day, 12.38751 an hour.
        char* a = ctx->anagraficaDipendente;
        pds::setLettera(a, di::DIP_TIPO, 'A');
        pds::setIntero(a, di::DIP_NUMERO, DIPENDENTE);
        pds::setDec(a, di::DIP_ORE_MENSILI, dec("26"));
        pds::setDec(a, di::DIP_ORE_TEMPO_PIENO, dec("173"));
        pds::setDec(a, di::DIP_ORE_GIORNALIERE, dec("8"));
        ctx->testata.tipoPaga = '1';
        char* b = ctx.busta();
        pds::setDec(b, bu::BU_PAGA_BASE, dec("2143.04"));
        pds::setDec(b, bu::BU_RETRIBUZIONE_MENSILE, dec("2143.04"));
        pds::setDec(b, bu::BU_PAGA_ORARIA, dec("12.38751"));
        pds::setDec(b, bu::BU_PAGA_GIORNALIERA, dec("82.42462"));
        pds::setLettera(b, bu::BU_FLAG_CALCOLO, 'S');
        pds::setIntero(b, bu::BU_GIORNI, 21);
    }
    ~VociValutazione() override { valoriModulo().flagValuta = 0; }

    void periodo(int anno, int mese) {
        pds::setIntero(ctx.busta(), bu::BU_ANNO, anno);
        pds::setIntero(ctx.busta(), bu::BU_MESE, mese);
    }
    char* rigaC(int n, int codice, const std::string& personalizzazione, char unita,
                const char* quantita, char segno = '+') {
        prova::riga(ctx.get(), n, 'C', codice, personalizzazione);
        char* r = ctx->righeCausali[n];
        pds::setLettera(r, f::RCB_TIPO_CALCOLO, 'N');
        pds::setLettera(r, f::RCB_UNITA, unita);
        pds::setLettera(r, f::RCB_SEGNO, segno);
        pds::setDec(r, f::RCB_ORE, dec(quantita));
        pds::setLettera(r, f::RCB_CODICE_FISCALE, '1');
        pds::setLettera(r, f::RCB_CODICE_PREVIDENZIALE, '1');
        pds::setLettera(r, f::RCB_CODICE_TFR, '1');
        pds::setLettera(r, f::RCB_CATEGORIA, '0');
        pds::setLettera(r, f::RCB_TIPO_VALORIZZAZIONE, '0');
        pds::setLettera(r, f::RCB_ESPOSIZIONE, '0');
        for (int i = 0; i < f::RCB_PERCENTUALI_PAGA.ripetizioni; ++i)
            pds::setDec(r, f::RCB_PERCENTUALI_PAGA, dec("100"), i);
        return r;
    }
    void svuotaRighe() {
        for (int n = 0; n < RIGHE_CONTESTO; ++n)
            sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);
    }

    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
    std::string altri = std::string(3000, '\0');
};

// The F data of 2021 for two children: the first increase 75.00 a month (2.88462 a day), the
// second 30.00 (1.15385 a day), for November 2021 and, in the same record, January 2022 at 70.00.
TEST_F(VociValutazione, IncrementoAssegniEntroIlMassimaleDelMese) {
    std::string datiF = pds::Record(df::tracciato).immagine();
    pds::setLettera(datiF, df::DF_TIPO, 'A');
    pds::setIntero(datiF, df::DF_NUMERO, DIPENDENTE);
    pds::setIntero(datiF, df::DF_ANNO, 2021);
    pds::setDec(datiF.data(), df::DF_INCREMENTO_MENSILE, dec("75"), 11 - 7);
    pds::setDec(datiF.data(), df::DF_INCREMENTO_GIORNALIERO, dec("2.88462"), 11 - 7);
    pds::setDec(datiF.data(), df::DF_SECONDO_INCREMENTO_MENSILE, dec("30"), 11 - 7);
    pds::setDec(datiF.data(), df::DF_SECONDO_INCREMENTO_GIORNALIERO, dec("1.15385"), 11 - 7);
    pds::setDec(datiF.data(), df::DF_INCREMENTO_MENSILE_GENNAIO, dec("70"), 0);
    pds::setDec(datiF.data(), df::DF_INCREMENTO_GIORNALIERO_GENNAIO, dec("2.69231"), 0);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipf", datiF), 0);

    struct Caso {
        const char* perche;
        int anno, mese, codice;
        char segno;
        const char* giorni;
        const char* unitario;
        const char* atteso;
    };
    const Caso casi[] = {
        {"13 days at the daily amount stay below the month's 75.00", 2021, 11, 10445, '+', "13",
         "2.88462", "37.50"},
        {"a whole month (26 days) pays the month's amount even below it", 2021, 11, 10445, '+',
         "26", "2.80", "75.00"},
        {"an amount above the month's is held to it", 2021, 11, 10445, '+', "20", "4.00", "75.00"},
        {"a '-' second increase above its 30.00 is held to it, negative", 2021, 11, 10446, '-',
         "20", "2.00", "-30.00"},
        {"a '-' second increase below its ceiling keeps its amount", 2021, 11, 10446, '-', "5",
         "2.00", "-10.00"},
        {"January 2022 takes the ceiling of the record of 2021", 2022, 1, 10445, '+', "20", "4.00",
         "70.00"},
        {"a month without amounts (March 2022) leaves the item as valued", 2022, 3, 10445, '+',
         "20", "4.00", "80.00"},
    };
    for (const Caso& c : casi) {
        svuotaRighe();
        periodo(c.anno, c.mese);
        char* r = rigaC(0, c.codice, "      ", 'G', c.giorni, c.segno);
        pds::setDec(r, f::RCB_IMPORTO_UNITARIO, dec(c.unitario));
        pds::setLettera(r, f::RCB_BLOCCATA, 1);
        fnCalcolaCausaliBusta(ctx.get(), altri.data(), 0);
        EXPECT_EQ(importo(riga(ctx.get(), 0), f::RCB_IMPORTO), c.atteso) << c.perche;
    }
    // The two ceilings as the valuation reads them.
    char massimale[7], giornaliero[7];
    EXPECT_EQ(fnImportiIncrementoDatiFSecondaVoce(2021, 11, DIPENDENTE, massimale, giornaliero), 1);
    EXPECT_EQ(core::Dec::carica(giornaliero, 7).testo(5), "1.15385");
    EXPECT_EQ(fnImportiIncrementoDatiFSecondaVoce(2022, 1, DIPENDENTE, massimale, nullptr), 0);
    EXPECT_EQ(core::Dec::carica(massimale, 7).testo(2), "0.00");
}

TEST_F(VociValutazione, IntegrazioneFOINTDaiDatiSupplementari) {
    struct Caso {
        const char* perche;
        char attiva, tipo, calcolo, conPercentuale;
        const char* fisso;
        char unita;
        const char* quantita;
        const char* unitarioAtteso;  // "" : the row is removed
        const char* importoAtteso;
    };
    const Caso casi[] = {
        {"a fixed 1.50 an hour for 10 hours", 'S', 'I', ' ', ' ', "1.50", 'H', "10", "1.50000",
         "15.00"},
        {"a daily item counts its days at 8 hours", 'S', 'I', ' ', ' ', "1.50", 'G', "2", "1.50000",
         "24.00"},
        {"the payslip's hourly pay at the data's 50%", 'S', 'P', '1', 'P', "0", 'H', "10",
         "12.38751", "61.94"},
        {"switched off: no amount, the row goes", 'N', 'I', ' ', ' ', "1.50", 'H', "10", "", ""},
        {"a contract level's pay without the contract record: no amount, the row goes", 'S', 'P',
         '2', ' ', "0", 'H', "10", "", ""},
        {"an apprentice level's pay without the contract record: the row goes", 'S', 'P', '3', ' ',
         "0", 'H', "10", "", ""},
    };
    for (const Caso& c : casi) {
        svuotaRighe();
        char* s = ctx->datiSupplementariDipendente;
        std::memset(s, 0, DIMENSIONE_RECORD);
        pds::setLettera(s, da::DA_FOINT, c.attiva);
        pds::setLettera(s, da::DA_FOINT_TIPO, c.tipo);
        pds::setLettera(s, da::DA_FOINT_CALCOLO, c.calcolo);
        pds::setDec(s, da::DA_FOINT_IMPORTO, dec(c.fisso));
        pds::setLettera(s, da::DA_FOINT_CON_PERCENTUALE, c.conPercentuale);
        pds::setDec(s, da::DA_FOINT_PERCENTUALE, dec("50"));
        rigaC(0, 420, "FOINT ", c.unita, c.quantita);
        fnCalcolaCausaliBusta(ctx.get(), altri.data(), 0);
        const char* r = riga(ctx.get(), 0);
        if (*c.unitarioAtteso == '\0') {
            EXPECT_EQ(codiceRiga(ctx.get(), 0), 0) << c.perche;
            continue;
        }
        ASSERT_EQ(codiceRiga(ctx.get(), 0), 420) << c.perche;
        EXPECT_EQ(pds::dec(r, f::RCB_IMPORTO_UNITARIO).testo(5), c.unitarioAtteso) << c.perche;
        EXPECT_EQ(importo(r, f::RCB_IMPORTO), c.importoAtteso) << c.perche;
    }
}

// An entertainment worker whose employee rate rose from 9.19% (July, September's additional
// payslip) to 9.49% in November 2023; August was already withheld at 9.49%.
TEST_F(VociValutazione, DifferenzaContributivaDiNovembre2023) {
    prova::scriviDefinizioni({prova::definizione(10624, "      ", '+', 'M')});
    auto storica = [](int mese, char genere, const char* aliquota, const char* base) {
        std::string b = pds::Record(bu::tracciato).immagine();
        pds::setLettera(b, bu::BU_TIPO, 'B');
        pds::setIntero(b, bu::BU_ANNO, 2023);
        pds::setIntero(b, bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setIntero(b, bu::BU_MESE, mese);
        pds::setLettera(b, bu::BU_GENERE, genere);
        pds::setDec(b.data(), bu::BU_ALIQUOTA, dec(aliquota));
        pds::setDec(b.data(), bu::BU_IMPONIBILE_CONTRIBUTI, dec(base));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
    };
    storica(7, 'B', "9.19", "2150");
    storica(8, 'B', "9.49", "2150");
    storica(9, 'A', "9.19", "500");
    storica(10, 'B', "9.49", "2150");
    std::string datiF = pds::Record(df::tracciato).immagine();
    pds::setLettera(datiF, df::DF_TIPO, 'A');
    pds::setIntero(datiF, df::DF_NUMERO, DIPENDENTE);
    pds::setIntero(datiF, df::DF_ANNO, 2023);
    pds::setTesto(datiF, df::DF_CODICE, "FPLS");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipf", datiF), 0);

    struct Caso {
        const char* perche;
        int mese;
        char genere;
        int numero;
        char spettacolo;
        const char* atteso;  // "" : no item 10624
    };
    // 0.30% of 2,150.00 (6.45) and of 500.00 (1.50).
    const Caso casi[] = {
        {"the November base payslip recovers July and September", 11, 'B', 0, 'S', "7.95"},
        {"a November additional payslip never takes it", 11, 'A', 0, 'S', ""},
        {"nor a second base payslip of November", 11, 'B', 1, 'S', ""},
        {"nor December", 12, 'B', 0, 'S', ""},
        {"nor a worker outside the entertainment entity", 11, 'B', 0, 'N', ""},
    };
    for (const Caso& c : casi) {
        svuotaRighe();
        // An unlocked item left by an earlier calculation goes in every case.
        rigaC(0, 10624, "      ", 'M', "0");
        pds::setDec(riga(ctx.get(), 0), f::RCB_IMPORTO, dec("99"));
        periodo(2023, c.mese);
        pds::setLettera(ctx.busta(), bu::BU_GENERE, c.genere);
        pds::setIntero(ctx.busta(), bu::BU_NUMERO, c.numero);
        pds::setDec(ctx.busta(), bu::BU_ALIQUOTA, dec("9.49"));
        char* a = ctx->anagraficaDipendente;
        pds::setIntero(a, di::DIP_ANNO, 2023);
        pds::setLettera(a, di::DIP_SPETTACOLO, c.spettacolo);
        pds::setLettera(a, di::DIP_GRUPPO_LAVORATORE, '2');
        if (fnDifferenzaContributivaDovuta(ctx.get(), a, ctx.busta()) != 0)
            sbCalcolaDifferenzaContributiva(ctx.get(), a, ctx.busta());
        if (*c.atteso == '\0') {
            EXPECT_EQ(codiceRiga(ctx.get(), 0), 0) << c.perche;
            continue;
        }
        ASSERT_EQ(codiceRiga(ctx.get(), 0), 10624) << c.perche;
        EXPECT_EQ(importo(riga(ctx.get(), 0), f::RCB_IMPORTO), c.atteso) << c.perche;
        EXPECT_EQ(pds::lettera(riga(ctx.get(), 0), f::RCB_TIPO), 'C') << c.perche;
        EXPECT_EQ(pds::lettera(riga(ctx.get(), 0), f::RCB_BLOCCATA), 1) << c.perche;
    }
}

// An OREPER row of 40 hours at 9.00 (360.00): its TFR accrual 360.00 / 13.5 = 26.66667, less the
// pension fund's 0.50% of 360.00 (1.80), reduced by the INPS exemption.
TEST_F(VociValutazione, QuotaTFRDelleOreRidotteAlNettoDelFondoPensione) {
    std::string rbuste(4096, '\0');
    ctx->recordRBuste = rbuste.data();
    struct Caso {
        const char* perche;
        int tabellaFondo;
        const char* esenzione;
        bool oreDopoLaBusta;
        char classeOrario;
        char partTime;
        const char* riferimento;
        const char* quota;
    };
    const Caso casi[] = {
        {"no exemption: the whole fund share comes off", 3, "0", false, '1', 'N', "2143.04000",
         "24.86667"},
        {"half exemption halves the fund's rate", 3, "50", false, '1', 'N', "2143.04000",
         "25.76667"},
        {"a full exemption leaves the accrual whole", 3, "100", false, '1', 'N', "2143.04000",
         "26.66667"},
        {"a monthly-paid full-timer's reference is held to his monthly pay", 3, "0", false, ' ',
         'N', "2143.04000", "24.86667"},
        {"a part-timer's reference to his share of it", 3, "0", false, ' ', 'S', "1071.51962",
         "24.86667"},
        {"no fund table: nothing", 0, "0", false, '1', 'N', "0.00000", "0.00000"},
        {"hours from a date after the payslip's: nothing", 3, "0", true, '1', 'N', "0.00000",
         "0.00000"},
    };
    for (const Caso& c : casi) {
        svuotaRighe();
        std::fill(rbuste.begin(), rbuste.end(), '\0');
        pds::setIntero(rbuste.data(), pds::rbuste::RB_TABELLA_FONDO, c.tabellaFondo);
        char* r = rigaC(0, 311, "OREPER", 'H', "40");
        pds::setTesto(r, f::RCB_DESCRIZIONE, "Ore ridotte");
        pds::setDec(r, f::RCB_IMPORTO_UNITARIO, dec("9"));
        pds::setDec(r, f::RCB_IMPORTO, dec("360"));
        char* a = ctx->anagraficaDipendente;
        pds::setData(ctx.busta(), bu::BU_DATA, core::numeroGiorno(2024, 3, 31));
        pds::setData(a, di::DIP_DECORRENZA_ORE_ULTERIORI,
                     core::numeroGiorno(2024, c.oreDopoLaBusta ? 4 : 1, 1));
        pds::setLettera(a, di::DIP_CLASSE_ORARIO, c.classeOrario);
        pds::setLettera(a, di::DIP_FLAG_PART_TIME, c.partTime);
        pds::setDec(a, di::DIP_ORE_MENSILI_PROPRIE, dec(c.partTime == 'S' ? "86.5" : "0"));
        pds::setDec(ctx.busta(), bu::BU_TOTALE_ELEMENTI_TESTATA, dec("2143.04"));
        pds::setDec(ctx.busta(), bu::BU_ORE_GIORNALIERE, dec("8"));
        dec(c.esenzione).salva(ctx->tabelle.percentualeQualifica, 7);
        sbEsenzioneInpsFondoPensione(ctx.get());
        EXPECT_EQ(pds::dec(rbuste.data(), pds::rbuste::RB_RIFERIMENTO_OREPER).testo(5),
                  c.riferimento)
            << c.perche;
        EXPECT_EQ(pds::dec(rbuste.data(), pds::rbuste::RB_QUOTA_TFR_OREPER).testo(5), c.quota)
            << c.perche;
    }
}

}  // namespace
}  // namespace kal::payslip
