// The sickness and maternity statements of a payslip as pay-item rows: a March 2024 sickness
// worked by hand (INPS 50 % from the 4th to the 20th day and 66.66 % from the 21st, the employer
// up to the contract's percentage, the three waiting days at 100 %), a maternity topped up to the
// whole daily pay, the rows of an earlier run rebuilt, and what is refused.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/contesto/busta_successiva_mese.hpp"
#include "payslip_engine/eventi/assenze_malattia_mensili.hpp"
#include "payslip_engine/eventi/integrazione_malattia.hpp"
#include "payslip_engine/fondi/integrazione_malattia.hpp"
#include "payslip_engine/regole_comuni/assenze_malattia_mensili.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace pm = pds::prospetto_malattia;
namespace rcb = pds::riga_causale_busta;
using testing::dec;
using testing::giorno;

constexpr int INTEGRAZIONE = 310;  // the contract's integration item

class IntegrazioneMalattia : public ::testing::Test {
  protected:
    IntegrazioneMalattia() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        prova::scriviDefinizioni(definizioni());
        testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        // The commerce contract: integration item 310, first-day hours in mode '1'.
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        std::string c(2048, ' ');
        pds::setLettera(c, pds::tabco::TC_TIPO, '3');
        pds::setIntero(c, pds::tabco::TC_CONTRATTO_NUMERO, 5);
        pds::setLettera(c, pds::tabco::TC_LIVELLO, 'I');
        pds::setIntero(c, pds::tabco::TC_SEZIONE_I_453, INTEGRAZIONE);
        pds::setLettera(c, pds::tabco::TC_MESI_MN, '1');
        for (int i = 0; i < 13; ++i) pds::setIntero(c, pds::tabco::TC_CAUSALI_INTEGRAZIONE, 0, i);
        pds::setIntero(c, pds::tabco::TC_CAUSALI_INTEGRAZIONE, 420, 3);  // its optional maternity
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", c), 0);

        char* m = ctx->anagraficaDipendente;
        core::salvaInt16(pds::posto(m, di::DIP_CONTRATTO), 5);
        pds::setLettera(m, di::DIP_CLASSE_ORARIO, '3');  // paid by the month
        pds::setDec(m, di::DIP_ORE_GIORNALIERE, dec("8"));
        pds::setLettera(ctx->datiSupplementariDipendente, pds::dipa::DA_UNITA_EVENTI, ' ');
        std::memcpy(ctx->tabelle.codiceRetribuzioneQualifica, "O1", 2);
        // 2,400.00 a month: 80.00 a day over the 30 days INPS counts for monthly pay.
        pds::setDec(ctx.busta(), bu::BU_PAGA_GIORNALIERA, dec("80"));
        pds::setDec(ctx.busta(), bu::BU_PAGA_ORARIA, dec("13.87283"));
        pds::setLettera(ctx.busta(), bu::BU_MALATTIA, 'S');
        ctx->modoCalcolo = 0;
    }
    // The integration item first, then the INPS items and the first-day items.
    static std::vector<pds::Record> definizioni() {
        pds::Record facoltativa = prova::definizione(420, "INFAMT", '+', 'G');
        pds::setTesto(facoltativa.dati(), pds::causa::CA_CODICE_DM10, "L061");
        return {prova::definizione(INTEGRAZIONE, "INTMAL", '+', 'G'),
                facoltativa,
                prova::definizione(401, "INMLRP", '+', 'H'),
                prova::definizione(402, "INMLRP", '+', 'G'),
                prova::definizione(403, "INRCSP", '+', 'G'),
                prova::definizione(404, "INAOMT", '+', 'G'),
                prova::definizione(405, "ITMLDT", '+', 'G'),
                prova::definizione(406, "HHLMAL", '-', 'H'),
                prova::definizione(407, "GGLMAL", '-', 'G'),
                prova::definizione(20, "STRAOR", '+', 'H')};
    }
    // A statement of the payslip for days `dal`-`al` of March.
    std::string prospetto(int numero, char tipo, int dal, int al, int giorniIntegrazione,
                          const char* percentuale, int giorniInps, const char* indennita,
                          char genere = 'M') {
        std::string p(2048, '\0');
        pds::setLettera(p, pm::PM_TIPO, 'B');
        pds::setIntero(p, pm::PM_ANNO, 2024);
        pds::setIntero(p, pm::PM_DIPENDENTE, 12);
        pds::setIntero(p, pm::PM_MESE, 3);
        pds::setLettera(p, pm::PM_GENERE, genere);
        pds::setIntero(p, pm::PM_NUMERO, numero);
        std::memcpy(pds::posto(p.data(), pm::PM_BUSTA_COLLEGATA), ctx.busta(),
                    pm::PM_BUSTA_COLLEGATA.lunghezza);
        pds::setData(p, pm::PM_INIZIO_EVENTO, giorno(2024, 3, 1));
        pds::setData(p, pm::PM_INIZIO_PERIODO, giorno(2024, 3, dal));
        pds::setData(p, pm::PM_FINE_PERIODO, giorno(2024, 3, al));
        pds::setLettera(p, pm::PM_TIPO_EVENTO, tipo);
        pds::setLettera(p, pm::PM_RICADUTA, ' ');
        pds::setIntero(p, pm::PM_MESE_CALENDARIO, 3);
        pds::setIntero(p, pm::PM_ANNO_CALENDARIO, 2024);
        pds::setDec(p, pm::PM_PAGA_GIORNALIERA, dec("80"));
        pds::setLettera(p, pm::PM_INTEGRAZIONE, 'S');
        pds::setIntero(p, pm::PM_GIORNI_INTEGRAZIONE, giorniIntegrazione);
        pds::setDec(p, pm::PM_PERCENTUALE_INTEGRAZIONE, dec(percentuale));
        pds::setIntero(p, pm::PM_GIORNI_INPS, giorniInps);
        pds::setDec(p, pm::PM_INDENNITA_INPS, dec(indennita));
        pds::setLettera(p, pm::PM_SENZA_ASSENZE_MENSILI, '2');
        return p;
    }
    void registra(const std::string& p) {
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", p), 0);
    }
    void calcola() {
        dec("0").salva(accumulatore, 7);
        sbIntegrazioneMalattia(ctx.get(), accumulatore, nullptr);
    }
    // "code personalisation quantity percentage rate amount" of each used row.
    std::vector<std::string> righe() {
        std::vector<std::string> v;
        for (int n = 0; n < 40 && codiceRiga(ctx.get(), n) >= 1; ++n) {
            const char* r = riga(ctx.get(), n);
            v.push_back(std::to_string(codiceRiga(ctx.get(), n)) + " " +
                        std::string(pds::testo(r, rcb::RCB_PERSONALIZZAZIONE)) + " " +
                        testing::importo(r, rcb::RCB_ORE) + " " +
                        testing::importo(r, rcb::RCB_PERCENTUALE) + " " +
                        testing::importo(r, rcb::RCB_IMPORTO_UNITARIO) + " " +
                        testing::importo(r, rcb::RCB_IMPORTO));
        }
        return v;
    }
    std::string totale(const char* t) { return core::Dec::carica(t, 7).testo(2); }

    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
    char accumulatore[7] = {};
};

using Righe = std::vector<std::string>;

TEST_F(IntegrazioneMalattia, MalattiaDiMarzo2024ConCarenzaEQuoteInps) {
    // Sickness from 1 to 25 March: days 1-3 waiting, paid by the employer at 100 %; days 4-20
    // INPS 50 % (17 x 80.00 x 50 % = 680.00) topped up to 75 % (25 %); days 21-25 INPS 66.66 %
    // (5 x 80.00 x 66.66 % = 266.64) topped up to 100 % (33.34 %).
    registra(prospetto(1, '1', 1, 3, 3, "100", 0, "0"));
    registra(prospetto(2, '1', 4, 20, 17, "25", 17, "680"));
    registra(prospetto(3, '1', 21, 25, 5, "33.34", 5, "266.64"));
    calcola();
    EXPECT_EQ(righe(), (Righe{"310 INTMAL 3.00 100.00 80.00 240.00",
                              "310 INTMAL 17.00 25.00 80.00 340.00",
                              "402 INMLRP 22.00 0.00 0.00 946.64",
                              "310 INTMAL 5.00 33.34 80.00 133.36"}));
    EXPECT_EQ(totale(ctx->malattiaFondi.indennitaMalattia), "946.64");
    EXPECT_EQ(totale(ctx->malattiaFondi.indennitaMaternita), "0.00");
    EXPECT_EQ(totale(ctx->malattiaFondi.percentualeIntegrazione), "33.34");
    EXPECT_EQ(pds::lettera(ctx.busta(), bu::BU_MALATTIA), 'S');
    // At immission the accumulator takes the sickness hours: 25 integration days x 8 hours.
    EXPECT_EQ(totale(accumulatore), "200.00");
    // Each day is paid once: INPS and the employer together give 75 % and then 100 %.
    // 4-20: 680.00 + 340.00 = 1,020.00 = 17 x 80.00 x 75 %; 21-25: 266.64 + 133.36 = 400.00.

    // A second run rebuilds the same rows rather than adding to them.
    calcola();
    EXPECT_EQ(righe().size(), 4u);
    EXPECT_EQ(righe()[2], "402 INMLRP 22.00 0.00 0.00 946.64");
}

TEST_F(IntegrazioneMalattia, MalattiaDiCinqueGiorniDelImpiegatoDelCommercio) {
    // The clerk of 2,150.00 a month ill from Monday 11 to Friday 15 March 2024: INPS's daily pay
    // of a monthly-paid employee is 2,150.00 / 30 = 71.66667. Days 11-13 are the waiting days
    // (the employer's MCAREN row); on days 14-15 INPS pays 50 %, 2 x 71.66667 x 50 % = 71.67,
    // advanced by the employer, who tops it up to 75 % by the contract: 2 x 71.66667 x 25 % =
    // 35.83.
    pds::setDec(ctx.busta(), bu::BU_PAGA_GIORNALIERA, dec("71.66667"));
    std::string p = prospetto(1, '1', 14, 15, 2, "25", 2, "71.67");
    pds::setData(p, pm::PM_INIZIO_EVENTO, giorno(2024, 3, 11));
    pds::setDec(p, pm::PM_PAGA_GIORNALIERA, dec("71.66667"));
    registra(p);
    calcola();
    EXPECT_EQ(righe(),
              (Righe{"310 INTMAL 2.00 25.00 71.67 35.83", "402 INMLRP 2.00 0.00 0.00 71.67"}));
    EXPECT_EQ(totale(ctx->malattiaFondi.indennitaMalattia), "71.67");
    // The two integrated days at 8 hours: 16 hours of sickness for the building fund's step.
    EXPECT_EQ(totale(accumulatore), "16.00");
}

// The same five days of an hourly worker of a company that keeps attendance, recalculated: the
// sheet books 6 hours of sickness a day (11-15 March), so INPS's two days after the waiting
// period (14-15) make 12.00 hours, not 2 x 8 = 16.00; a statement taken as registered keeps the
// 16.00 hours its days give.
TEST_F(IntegrazioneMalattia, OreInpsRicontateDalFoglioPresenze) {
    testing::creaArchivio("pres", "pres");
    const char* nomi[] = {"LUN", "MAR", "MER", "GIO", "VEN"};
    for (int g = 11; g <= 15; ++g) {
        std::string r(pds::pres::tracciato.lunghezza, '\0');
        pds::setLettera(r, pds::pres::PR_TIPO, 'A');
        pds::setIntero(r, pds::pres::PR_ANNO, 2024);
        pds::setIntero(r, pds::pres::PR_MESE, 3);
        pds::setIntero(r, pds::pres::PR_GIORNO, g);
        pds::setIntero(r, pds::pres::PR_DIPENDENTE, 12);
        pds::setTesto(r, pds::pres::PR_GIORNO_SETTIMANA, nomi[g - 11]);
        pds::setLettera(r, pds::pres::PR_FESTIVO, 'N');
        pds::setIntero(r, pds::pres::PR_EVENTO, 3, 0);
        pds::setDec(r, pds::pres::PR_ORE_EVENTO, dec("6"), 0);
        pds::setTesto(r, pds::pres::PR_MARCA_EVENTO, "MAL", 0);
        ASSERT_EQ(testing::aggiungiRecord("pres", r), 0);
    }
    pds::setLettera(ctx->anagraficaDipendente, di::DIP_CLASSE_ORARIO, '1');  // paid by the hour
    ctx->modoCalcolo = 1;
    ctx->gestionePresenze = 1;
    for (char registrati : {' ', 'S'}) {
        SCOPED_TRACE(registrati);
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        std::string p = prospetto(1, '1', 14, 15, 0, "0", 2, "71.67");
        pds::setData(p, pm::PM_INIZIO_EVENTO, giorno(2024, 3, 11));
        pds::setLettera(p, pm::PM_GIORNI_COME_REGISTRATI, registrati);
        registra(p);
        calcola();
        const Righe r = righe();
        ASSERT_FALSE(r.empty());
        EXPECT_EQ(r.back(), registrati == 'S' ? "401 INMLRP 16.00 0.00 0.00 71.67"
                                              : "401 INMLRP 12.00 0.00 0.00 71.67");
    }
}

TEST_F(IntegrazioneMalattia, MaternitaIntegrataAlCentoPerCento) {
    // Compulsory maternity, 1-15 March: INPS 80 % (15 x 80.00 x 80 % = 960.00), the employer
    // 20 %, so the day is paid whole.
    std::string p = prospetto(1, '2', 1, 15, 15, "20", 15, "960", 'N');
    registra(p);
    calcola();
    EXPECT_EQ(righe(), (Righe{"310 INTMAL 15.00 20.00 80.00 240.00",
                              "404 INAOMT 15.00 0.00 0.00 960.00"}));
    EXPECT_EQ(totale(ctx->malattiaFondi.indennitaMaternita), "960.00");
    EXPECT_EQ(totale(ctx->malattiaFondi.indennitaMalattia), "0.00");
}

TEST_F(IntegrazioneMalattia, SenzaProspettiLeRigheDeiProspettiSpariscono) {
    prova::riga(ctx.get(), 0, 'C', 402, "INMLRP");
    prova::riga(ctx.get(), 1, 'C', 20, "STRAOR");
    prova::riga(ctx.get(), 2, 'C', 9, "CARENZ");
    calcola();
    EXPECT_EQ(righe(), (Righe{"20 STRAOR 0.00 0.00 0.00 0.00"}));
    EXPECT_EQ(pds::lettera(ctx.busta(), bu::BU_MALATTIA), 'N');
    EXPECT_EQ(totale(ctx->malattiaFondi.totaleProspettiMalattia), "0.00");
    // A statement of another payslip of the month does not count.
    std::string altra = prospetto(1, '1', 4, 20, 17, "25", 17, "680");
    pds::setLettera(altra, pm::PM_BUSTA_COLLEGATA, 'X');
    registra(altra);
    calcola();
    EXPECT_EQ(pds::lettera(ctx.busta(), bu::BU_MALATTIA), 'N');
}

TEST_F(IntegrazioneMalattia, IndennitaNonInBustaRicadutaEOrePrimoGiorno) {
    // The INPS indemnity paid directly by INPS: no INPS row, no total; the integration stays.
    std::string p = prospetto(1, '1', 4, 20, 17, "25", 17, "680");
    pds::setLettera(p, pm::PM_INDENNITA_NON_IN_BUSTA, 'S');
    registra(p);
    // A relapse of type '4' takes INRCSP; 4 hours lost on the first day of the event.
    std::string r = prospetto(2, '4', 21, 25, 5, "33.34", 5, "266.64");
    pds::setLettera(r, pm::PM_RICADUTA, 'R');
    pds::setDec(r, pm::PM_ORE_PRIMO_GIORNO, dec("4"));
    registra(r);
    calcola();
    // 5 days less 4 / 8 hours: 4.5 days integrated; the first-day row in days (4 / 8).
    EXPECT_EQ(righe(), (Righe{"310 INTMAL 17.00 25.00 80.00 340.00",
                              "310 INTMAL 4.50 33.34 80.00 120.02",
                              "403 INRCSP 5.00 0.00 0.00 266.64",
                              "407 GGLMAL 0.50 0.00 0.00 0.00"}));
    EXPECT_EQ(totale(ctx->malattiaFondi.indennitaMalattia), "266.64");
    // Sickness hours: 17 x 8 = 136, then 5 x 8 less the 4 hours of the first day = 36.
    EXPECT_EQ(totale(accumulatore), "172.00");
}

TEST_F(IntegrazioneMalattia, RigheDiAssenzaMensiliDelDipendenteAImportoFissoMensile) {
    // A part-timer paid 104 hours a month as a fixed monthly amount (26 days of 4 hours), absent
    // through sickness: the days or hours of the absence come off his fixed pay as absence rows.
    prova::scriviDefinizioni(
        {prova::definizione(430, "ASMALG", '-', 'G'), prova::definizione(431, "ASMALH", '-', 'H'),
         prova::definizione(432, "ASMMPG", '-', 'G'), prova::definizione(433, "ASMMPH", '-', 'H')});
    char* m = ctx->anagraficaDipendente;
    std::memcpy(ctx->tabelle.codiceRetribuzioneQualifica, "O2", 2);
    pds::setDec(m, di::DIP_ORE_MENSILI_PROPRIE, dec("104"));
    pds::setDec(m, di::DIP_ORE_GIORNALIERE, dec("4"));
    pds::setDec(m, di::DIP_ORE_MENSILI, dec("26"));
    pds::setDec(m, di::DIP_ORE_TEMPO_PIENO, dec("173"));
    pds::setLettera(m, di::DIP_MODO_RIPROPORZIONE, 'S');
    struct Caso {
        const char* nome;
        char tipoFisso;  // 'I': absences in whole days
        int mese, dal, al;
        int presenze;  // days on the attendance sheet
        char senzaAssenze;
        Righe attese;
    };
    const Caso casi[] = {
        {"tutto marzo, in giorni", 'I', 3, 1, 31, 0, ' ', {"430 ASMALG 26.00 0.00 0.00 0.00"}},
        {"tutto marzo, due giorni lavorati",
         'I',
         3,
         1,
         31,
         2,
         ' ',
         {"430 ASMALG 24.00 0.00 0.00 0.00"}},
        {"tutto marzo, in ore", 'R', 3, 1, 31, 2, ' ', {"431 ASMALH 96.00 0.00 0.00 0.00"}},
        {"tutto febbraio, mese precedente",
         'I',
         2,
         1,
         29,
         0,
         ' ',
         {"432 ASMMPG 26.00 0.00 0.00 0.00"}},
        {"prospetto senza righe di assenza", 'I', 3, 1, 31, 0, '2', {}},
    };
    for (const Caso& c : casi) {
        for (int n = 0; n < 40; ++n)
            sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);
        pds::setLettera(m, di::DIP_TIPO_PART_TIME, c.tipoFisso);
        pds::setIntero(ctx.busta(), bu::BU_GIORNI, c.presenze);
        std::string p = prospetto(1, '1', 1, 1, 0, "0", 0, "0");
        pds::setData(p, pm::PM_INIZIO_EVENTO, core::numeroGiorno(2024, c.mese, c.dal));
        pds::setData(p, pm::PM_INIZIO_PERIODO, core::numeroGiorno(2024, c.mese, c.dal));
        pds::setData(p, pm::PM_FINE_PERIODO, core::numeroGiorno(2024, c.mese, c.al));
        pds::setLettera(p, pm::PM_SENZA_ASSENZE_MENSILI, c.senzaAssenze);
        char lavoro[21] = {};
        sbRigheAssenzaMalattiaMensili(ctx.get(), p.data(), lavoro, 'G', ' ');
        EXPECT_EQ(righe(), c.attese) << c.nome;
    }
    // A sickness from Monday 26 February to Friday 8 March, over the standard calendar with
    // Saturdays off: the waiting days 26-28 February and the 29th come off February's pay
    // (ASMMPG 4); in March the days 1-8 but Sunday (the Saturday counts with a divisor of 26
    // days): ASMALG 7.
    {
        testing::creaArchivio("calenda", "/usr/pag/base/calenda");
        testing::creaArchivio("orari", "/usr/pag/base/orari");
        char cal[768];
        ASSERT_EQ(fnCreaCalendarioStandard(2024, 1, 0, 0, cal), 0);
        pds::setIntero(cal, pds::calenda::CA_CODICE, 5);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(cal, 768)), 0);
        pds::setIntero(m, di::DIP_CODICE_ORARIO, 5);
        ctx->codiceCalendario = -1;
        for (int n = 0; n < 40; ++n)
            sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);
        pds::setLettera(m, di::DIP_TIPO_PART_TIME, 'I');
        pds::setIntero(ctx.busta(), bu::BU_GIORNI, 0);
        std::string p = prospetto(1, '1', 1, 8, 0, "0", 0, "0");
        pds::setData(p, pm::PM_INIZIO_EVENTO, core::numeroGiorno(2024, 2, 26));
        pds::setData(p, pm::PM_INIZIO_PERIODO, core::numeroGiorno(2024, 2, 26));
        pds::setLettera(p, pm::PM_SENZA_ASSENZE_MENSILI, ' ');
        char lavoro[21] = {};
        sbRigheAssenzaMalattiaMensili(ctx.get(), p.data(), lavoro, 'G', 'G');
        EXPECT_EQ(righe(),
                  (Righe{"432 ASMMPG 4.00 0.00 0.00 0.00", "430 ASMALG 7.00 0.00 0.00 0.00"}));
    }
    // A quantity above the month's divisor is capped at it; a zero one leaves no row.
    for (int n = 0; n < 40; ++n)
        sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);
    std::string p = prospetto(1, '1', 1, 31, 0, "0", 0, "0");
    char lavoro[21] = {};
    char q[7];
    dec("30").salva(q, 7);
    EXPECT_EQ(fnAggiungiRigaAssenzaMalattia(ctx.get(), p.data(), lavoro, "ASMALG", q), 1);
    EXPECT_EQ(righe(), (Righe{"430 ASMALG 26.00 0.00 0.00 0.00"}));
    EXPECT_EQ(fnDipendenteConImportoFissoMese(ctx.get()), 1);
    pds::setLettera(m, di::DIP_MODO_RIPROPORZIONE, 'N');
    EXPECT_EQ(fnDipendenteConImportoFissoMese(ctx.get()), 0);
}

// A building worker ill from Monday 4 to Wednesday 6 March 2024, three days the employer tops
// up, on a fund table with rates: the daily value of his pay elements is the base pay 1,664.00
// over the daily divisor of 26, 64.00. With the rate given on the statement (40.00 a day) the
// row is 3 x 40.00 = 120.00; with the rate worked out from the contract it is that daily value
// at the statement's 50 %: 32.00 a day, 3 x 32.00 = 96.00. The row's base stays clear.
TEST_F(IntegrazioneMalattia, IntegrazioneDelLavoratoreEdile) {
    std::vector<pds::Record> d = definizioni();
    for (int k = 0; k < 4; ++k)
        pds::setDec(d[0].dati(), pds::causa::CA_PERCENTUALE, dec("100"), k);
    prova::scriviDefinizioni(d);
    testing::creaArchivio("tabcae", "/usr/pag/base/tabcae");
    std::string t(2048, '\0');
    pds::setLettera(t, pds::tabcae::TCE_TIPO, pds::tabcae::TIPO_PRINCIPALE);
    pds::setIntero(t, pds::tabcae::TCE_CODICE, 41);
    pds::setDec(t, pds::tabcae::TCE_ALIQUOTE_2, dec("2.25"), 0);  // the fund carries rates
    pds::setTesto(t, pds::tabcae::TCE_RETFIG_IMPONIBILI, "N  1");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcae", t), 0);
    testing::creaArchivio("calenda", "/usr/pag/base/calenda");
    char cal[768];
    ASSERT_EQ(fnCreaCalendarioStandard(2024, 1, 0, 0, cal), 0);
    pds::setIntero(cal, pds::calenda::CA_CODICE, 5);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(cal, 768)), 0);
    char* m = ctx->anagraficaDipendente;
    pds::setIntero(m, di::DIP_CODICE_ORARIO, 5);
    pds::setDec(m, di::DIP_ORE_MENSILI, dec("26"));
    pds::setDec(m, di::DIP_ORE_TEMPO_PIENO, dec("173"));
    ctx->codiceCalendario = -1;
    pds::setIntero(ctx.busta(), bu::BU_CODICE_CASSA_EDILE, 41);
    pds::setDec(ctx.busta(), bu::BU_PAGA_BASE, dec("1664"));
    const struct {
        char daContratto;
        const char* riga;
    } casi[] = {
        {'S', "310 INTMAL 3.00 0.00 40.00 120.00"},
        {'N', "310 INTMAL 3.00 0.00 32.00 96.00"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.daContratto);
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        for (int n = 0; n < 40; ++n)
            sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);
        std::string p = prospetto(1, '1', 4, 6, 3, "50", 0, "0");
        pds::setData(p, pm::PM_INIZIO_EVENTO, giorno(2024, 3, 4));
        pds::setDec(p, pm::PM_ALIQUOTA_EDILI, dec("40"));
        pds::setLettera(p, pm::PM_ALIQUOTA_EDILI_DA_CONTRATTO, c.daContratto);
        registra(p);
        calcola();
        const Righe r = righe();
        ASSERT_FALSE(r.empty());
        EXPECT_EQ(r[0], c.riga);
    }
}

TEST_F(IntegrazioneMalattia, VociDelContratto) {
    // The contract's own slots: ITMLDT in its second slot for a fixed-amount employee; none for
    // a personalisation it does not name.
    EXPECT_EQ(fnPosizioneCausaleIntegrazioneContratto(ctx.get(), "INMLRP"), 0);
    EXPECT_EQ(fnPosizioneCausaleIntegrazioneContratto(ctx.get(), "ITMLDT"), 7);
    EXPECT_EQ(fnPosizioneCausaleIntegrazioneContratto(ctx.get(), "GGLMAL"), 9);
    EXPECT_EQ(fnPosizioneCausaleIntegrazioneContratto(ctx.get(), "CAREN1"), -1);
    std::memcpy(ctx->tabelle.codiceRetribuzioneQualifica, "O2", 2);
    pds::setDec(ctx->anagraficaDipendente, di::DIP_ORE_MENSILI_PROPRIE, dec("173"));
    EXPECT_EQ(fnPosizioneCausaleIntegrazioneContratto(ctx.get(), "ITMLDT"), 12);
    EXPECT_EQ(fnPosizioneCausaleIntegrazioneContratto(ctx.get(), "ITMTDT"), 11);
    // A contract without its own item for the personalisation: none.
    char def[2048];
    int codice = -1;
    std::string p = prospetto(1, '3', 1, 5, 5, "0", 5, "100");
    EXPECT_EQ(fnCausaleIntegrazioneContratto(ctx.get(), "INMLRP", &codice, def, p.data()), 0);
    EXPECT_EQ(codice, 0);
    // The contract's optional-maternity item has INPS code L061: taken only when the statement
    // asks for it.
    EXPECT_EQ(fnCausaleIntegrazioneContratto(ctx.get(), "INFAMT", &codice, def, p.data()), 0);
    EXPECT_EQ(codice, 0);
    pds::setLettera(p, pm::PM_MATERNITA_L061, '2');
    EXPECT_EQ(fnCausaleIntegrazioneContratto(ctx.get(), "INFAMT", &codice, def, p.data()), 1);
    EXPECT_EQ(codice, 420);
}

}  // namespace
}  // namespace kal::payslip
