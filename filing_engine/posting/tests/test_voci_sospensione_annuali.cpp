// The company-relief items of the relief table and of agricultural positions, the items of
// agricultural payslips and the yearly contribution of the general table, through the posting
// engine.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voci_sospensione_annuali.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/campi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using base::GenereMessaggio;
using core::Dec;

// The archive paths below spell this number out as folder 0001, so a different company number
// needs different paths as well.
constexpr int AZIENDA = 1;
constexpr int DIPENDENTE = 7;
constexpr int ANNO = 2024;

namespace bu = pds::buste;
namespace dp = pds::dip;
namespace dt = pds::ditte;
namespace tc = pds::tabco;
namespace te = pds::tabe;
namespace tq = pds::tabqu;

using testing::impostaDecimale;

// Builds a temporary data tree with the archives the posting functions read, plus in-memory
// company, employee and mtele records. GoogleTest constructs a new fixture for each TEST_F, so
// records appended by one test do not reach the next; within a test, the looping cases copy a
// record or rewrite the fields they vary.
class VociSospensioneAnnuali : public ::testing::Test {
  protected:
    VociSospensioneAnnuali() {
        // The folders come first because the archives below are created inside them.
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        kal::testing::creaArchivio("tele_ril", "/usr/lav/0001/tele_ril");
        fnCambiaCartellaAzienda(AZIENDA, "pag");
        for (const char* a : {"buste", "cbuste", "dip"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"codm10", "causa", "tabco", "posagr", "tabe"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        // One codm10 record for each code the tests expect to see posted. SG03 is missing on
        // purpose: the third slot of the relief table below is blank.
        for (const char* codice :
             {"52  ", "53  ", "L063", "M053", "L060", "SG01", "SG02", "SG04", "SG05", "AN01"}) {
            namespace cd = pds::codm10;
            std::string r(cd::tracciato.lunghezza, ' ');
            pds::setTesto(r.data(), cd::CDM_CODICE, codice);
            for (const pds::Campo* flag : {&cd::CDM_FLAG_LAVORATORI, &cd::CDM_UNITA,
                                           &cd::CDM_FLAG_IMPONIBILE, &cd::CDM_FLAG_IMPORTO})
                pds::setTesto(r.data(), *flag, "X");
            pds::setIntero(r.data(), cd::CDM_SEZIONE, 9);
            kal::testing::aggiungiRecord("/usr/pag/base/codm10", r);
        }
        // The relief table of contract "AB" level "1".
        testing::CostruttoreRecord tabco("tabco");
        // This key has to match the contract "AB" and level "1" written in the company record
        // below, or the relief cases would find no table.
        tabco.testo("TC_TIPO", "1").testo("TC_CONTRATTO", "AB").testo("TC_LIVELLO", "1");
        // The slot decides the code: the cases below get slot 1 for class 1, slot 2 for a D
        // qualification in class 1, slot 4 for another class and slot 5 for an agricultural
        // position.
        const char* codici[] = {"SG01", "SG02", "    ", "SG04", "SG05"};
        for (int e = 1; e <= 5; ++e)
            tabco.testo("TC_CODICE_SGRAVIO", codici[e - 1], e);
        // Four different rates, so that on a base of 1,000 the posted amount shows which one was
        // chosen: 10 gives 100.00, 20 gives 200.00, 30 gives 300.00.
        tabco.decimale("TC_SGRAVIO_CLASSE_1", "10")
            .decimale("TC_SGRAVIO_ALTRE_CLASSI", "20")
            .decimale("TC_SGRAVIO_D_CLASSE_1", "30")
            .decimale("TC_SGRAVIO_D_ALTRE_CLASSI", "40");
        kal::testing::aggiungiRecord("/usr/pag/base/tabco", tabco.dati());
        // Position 4 of company 1 at 50 per cent: the lookup test reads it directly, and the
        // agricultural relief test uses it as the final multiplier.
        kal::testing::aggiungiRecord("/usr/pag/base/posagr", testing::CostruttoreRecord("posagr")
                                                                 .testo("PA_TIPO", "A")
                                                                 .intero("PA_DITTA", AZIENDA)
                                                                 .intero("PA_POSIZIONE", 4)
                                                                 .decimale("PA_ALIQUOTA", "50")
                                                                 .dati());
        azienda.assign(2048, ' ');
        pds::setIntero(azienda.data(), dt::DT_DITTA, AZIENDA);
        pds::setTesto(azienda.data(), dt::DT_CONTRATTO_SGRAVI, "AB");
        pds::setTesto(azienda.data(), dt::DT_LIVELLO_SGRAVI, "1");
        pds::setTesto(azienda.data(), dt::DT_TABELLA_SGRAVI_CONTRATTO, "S");
        pds::setTesto(azienda.data(), dt::DT_CLASSE_SGRAVIO, "1");
        dipendente.assign(2048, ' ');
        pds::setIntero(dipendente.data(), dp::DIP_NUMERO, DIPENDENTE);
        // Written explicitly because the record is filled with blanks, not zeros. Zero means no
        // agricultural position and leads to the contract table's ordinary slots; SgravioAgricolo
        // sets 4 instead.
        pds::setIntero(dipendente.data(), dp::DIP_POSIZIONE_AGRICOLA, 0);
        pds::setTesto(dipendente.data(), dp::DIP_SGRAVI_TABCO, "S");
        mtele = testing::CostruttoreRecord("mtele")
                    .testo("MT_TIPO", "DC")
                    .testo("MT_POSIZIONE", "1234567890")
                    .testo("MT_LAVORATORE", "TSTRSS80A01H501D")
                    .intero("MT_PROGRESSIVO", 1)
                    .dati();
        // This array lives outside the fixture and outlasts it, so it is blanked here to keep
        // marks left by one test out of the next.
        std::memset(IndicatoriSezioniLavoratore, ' ', sizeof IndicatoriSezioniLavoratore);
    }

    // Run parameters for the given month of 2024, company 1 and employee 7. The tests pair them
    // with mteleDi of the same month.
    std::string parametri(int mese) const {
        std::string p(512, ' ');
        pds::setIntero(p.data(), pds::parametri::PAR_ANNO, ANNO);
        pds::setIntero(p.data(), pds::parametri::PAR_MESE, static_cast<int16_t>(mese));
        pds::setIntero(p.data(), pds::parametri::PAR_AZIENDA, AZIENDA);
        pds::setIntero(p.data(), pds::parametri::PAR_DIPENDENTE, DIPENDENTE);
        pds::setIntero(p.data(), pds::parametri::PAR_LAVORO_3, 1);
        return p;
    }
    // Works on a copy, so the fixture's mtele stays without a period and can serve several months.
    std::string mteleDi(int mese) const {
        std::string m = mtele;
        pds::setIntero(m.data(), pds::mtele::MT_MESE, mese);
        pds::setIntero(m.data(), pds::mtele::MT_ANNO, ANNO);
        return m;
    }
    // A March 2024 payslip with a contribution base of 1,000, which makes a rate of 10 per cent
    // show up as 100.00. The month is fixed, so callers use it with parametri(3).
    static std::string busta(char genere) {
        std::string b = testing::CostruttoreRecord("buste")
                            .testo("BU_TIPO", "B")
                            .intero("BU_ANNO", ANNO)
                            .intero("BU_DIPENDENTE", DIPENDENTE)
                            .intero("BU_MESE", 3)
                            .testo("BU_GENERE", std::string(1, genere))
                            .dati();
        impostaDecimale(b, bu::BU_IMPONIBILE_CONTRIBUTI, "1000");
        return b;
    }
    // Called at the start of each looped case, since the expected strings list that case's items
    // alone.
    static void nuovoTeleDA() { kal::testing::creaArchivio("tele_da", "/usr/lav/0001/tele_da"); }

    testing::RadiceTemporanea radice{false};
    testing::PromptScriptato prompt;
    std::string azienda, dipendente, mtele;
};

TEST_F(VociSospensioneAnnuali, PosizioneAgricola) {
    // Seven bytes, the same length that Dec::carica is given to read the rate back.
    char aliquota[7];
    EXPECT_EQ(fnLeggiPosizioneAgricolaPag(AZIENDA, 4, aliquota), 0);
    EXPECT_EQ(Dec::carica(aliquota, 7).testo(2), "50.00");
    // The message is scripted before the call that raises it; esaurito() then confirms that it was
    // really shown. A missing position returns 1, a found one 0.
    prompt.atteso(GenereMessaggio::Errore,
                  "Azienda: 1 - Pos.Agricola <9> non presente in archivio");
    EXPECT_EQ(fnLeggiPosizioneAgricolaPag(AZIENDA, 9, aliquota), 1);
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(VociSospensioneAnnuali, SgraviDellaTabellaContratti) {
    struct Caso {
        const char* nome;
        const char* tipoQualifica;  // qualification 70-71
        const char* percentuale;    // qualification 121
        char classeDipendente;
        char sgraviAzienda;
        const char* atteso;
    };
    // The base is 1,000 throughout. A blank employee class falls back on the company's class 1,
    // while '2' overrides it and moves from SG01 at 10 per cent to SG04 at 20. A 50 per cent
    // reduction halves the rate, 10 to 5, hence 50.00. When the reduction reaches 100 no item is
    // written at all, rather than one of 0.00.
    const Caso casi[] = {
        {"classe 1 dell'azienda", "C ", "0", ' ', 'S', "SG01 100.00;"},
        {"classe del dipendente", "C ", "0", '2', 'S', "SG04 200.00;"},
        {"qualifica D", "D ", "0", ' ', 'S', "SG02 300.00;"},
        {"aliquota ridotta al 50%", "C3", "50", ' ', 'S', "SG01 50.00;"},
        {"ridotta al 100%: nulla", "C3", "100", ' ', 'S', ""},
        {"tipo 4: nulla", "C4", "0", ' ', 'S', ""},
        {"senza contribuzione: nulla", "A ", "0", ' ', 'S', ""},
        {"azienda senza sgravi: nulla", "C ", "0", ' ', 'N', ""},
    };
    const std::string p = parametri(3), m = mteleDi(3);
    const std::string b = busta('B');
    const char applicata[7] = {};
    for (const Caso& c : casi) {
        nuovoTeleDA();
        std::string qualifica(2048, ' ');
        pds::setTesto(qualifica.data(), tq::TQ_70, c.tipoQualifica);
        impostaDecimale(qualifica, tq::TQ_PERCENTUALE_RIDUZIONE, c.percentuale);
        // Employee and company are copied per case, so a class or flag set here does not carry
        // over to the next one.
        std::string dip = dipendente;
        pds::setTesto(dip.data(), dp::DIP_CLASSE_SGRAVIO, std::string(1, c.classeDipendente));
        std::string az = azienda;
        pds::setTesto(az.data(), dt::DT_TABELLA_SGRAVI_CONTRATTO, std::string(1, c.sgraviAzienda));
        // Run again before each posting: SG01 is expected in more than one case, so codes noted
        // for an earlier case must not count in this one.
        fnCreaArchivioCodiciPostati();
        sbPostaSgraviTabco(p.data(), m.data(), az.data(), dip.data(), nullptr, b.data(),
                           qualifica.data(), applicata);
        EXPECT_EQ(prova::vociTeleDA(false), c.atteso) << c.nome;
    }
}

TEST_F(VociSospensioneAnnuali, SgravioAgricolo) {
    nuovoTeleDA();
    std::string az = azienda;
    // Class 2 would lead to SG04 in the contract table; the non-zero agricultural position leads
    // to SG05 instead.
    pds::setTesto(az.data(), dt::DT_CLASSE_SGRAVIO, "2");
    std::string dip = dipendente;
    pds::setIntero(dip.data(), dp::DIP_POSIZIONE_AGRICOLA, 4);
    std::string b = busta('B');
    impostaDecimale(b, bu::BU_ALIQUOTA_2, "30");  // the first reference rate
    impostaDecimale(b, bu::BU_ALIQUOTA, "10");
    char applicata[7];
    // The rate already applied, 5, comes off the reference rate together with the payslip's own
    // 10: 30 - 5 - 10 = 15 per cent, or 150.00, halved by the position's 50 per cent.
    Dec::daTesto("5").value().salva(applicata, 7);
    const std::string qualifica(2048, ' ');
    const std::string p = parametri(3), m = mteleDi(3);
    fnCreaArchivioCodiciPostati();
    sbPostaSgraviTabco(p.data(), m.data(), az.data(), dip.data(), nullptr, b.data(),
                       qualifica.data(), applicata);
    // 1,000 x (30 - 5 - 10) % x 50 %.
    EXPECT_EQ(prova::vociTeleDA(false), "SG05 75.00;");
}

TEST_F(VociSospensioneAnnuali, VociDellaBustaAgricola) {
    struct Caso {
        const char* nome;
        char tipo;           // 39
        int divisore;        // 444
        int moltiplicatore;  // 858
        const char* a;       // 448
        const char* b;       // 743
        // For type 2 this picks the code that carries amount b: '1' gives M053, '2' gives L060.
        char finale;         // 1069
        char niente;         // 1123
        const char* atteso;
    };
    // In type 2 the share is a x multiplier / divisor, posted as L063, and 53 gets a - b less that
    // share: 100 x 1 / 4 = 25, then 70 - 25 = 45. When the share is 100 and the rest is 20, 53
    // disappears and the 80 in excess uses up b, leaving M053 at 0.00. A zero divisor with a
    // multiplier gives a share of 0.00 that is still posted; with both at zero there is no L063.
    const Caso casi[] = {
        {"tipo 1: 52", '1', 0, 0, "100", "0", ' ', ' ', "52   100.00;"},
        {"tipo 2 senza quota: 53 anche negativo", '2', 0, 0, "100", "150", '1', ' ',
         "53   -50.00;M053 150.00;"},
        {"tipo 2 con quota minore del resto", '2', 4, 1, "100", "30", '2', ' ',
         "L063 25.00;53   45.00;L060 30.00;"},
        {"tipo 2 con quota maggiore del resto", '2', 1, 1, "100", "80", '1', ' ',
         "L063 100.00;M053 0.00;"},
        {"tipo 2 senza divisore", '2', 0, 1, "100", "30", '2', ' ',
         "L063 0.00;53   70.00;L060 30.00;"},
        {"tipo 3: nulla", '3', 0, 0, "100", "0", ' ', ' ', ""},
        {"1123 S: nulla", '1', 0, 0, "100", "0", ' ', 'S', ""},
    };
    const std::string p = parametri(3), m = mteleDi(3);
    for (const Caso& c : casi) {
        nuovoTeleDA();
        std::string b = busta('M');
        pds::setTesto(b.data(), bu::BU_TIPO_EVENTO_M, std::string(1, c.tipo));
        pds::setIntero(b.data(), bu::BU_DIVISORE_AGRICOLO, c.divisore);
        pds::setIntero(b.data(), bu::BU_MOLTIPLICATORE_AGRICOLO, c.moltiplicatore);
        impostaDecimale(b, bu::BU_IMPORTO_AGRICOLO_A, c.a);
        impostaDecimale(b, bu::BU_IMPORTO_AGRICOLO_B, c.b);
        pds::setTesto(b.data(), bu::BU_SOTTOTIPO_ASSENZA, std::string(1, c.finale));
        pds::setTesto(b.data(), bu::BU_AGRICOLO_SENZA_VOCI, std::string(1, c.niente));
        // Declared inside the loop because it is passed by address: each case starts again from 1.
        int flag = 1;
        fnCreaArchivioCodiciPostati();
        sbPostaVociAgricole(p.data(), m.data(), b.data(), nullptr, &flag);
        EXPECT_EQ(prova::vociTeleDA(false), c.atteso) << c.nome;
    }
}

TEST_F(VociSospensioneAnnuali, ContributoAnnuale) {
    std::string tabe =
        testing::CostruttoreRecord("tabe").testo("TE_TIPO", "1").intero("TE_NUMERO", 1).dati();
    // The contribution falls due in March alone: the cases run in month 3 and month 4 to show both
    // sides. With one employee, 500 x 2 per cent gives 10.00.
    pds::setIntero(tabe.data(), te::TE_MESE_ANNUALE, 3);
    pds::setTesto(tabe.data(), te::TE_CODICE_ANNUALE, "AN01");
    impostaDecimale(tabe, te::TE_IMPONIBILE_ANNUALE, "500");
    impostaDecimale(tabe, te::TE_ALIQUOTA_ANNUALE, "2");
    kal::testing::aggiungiRecord("/usr/pag/base/tabe", tabe);
    // The employee's record of the year before: hired in 2020, flagged for the contribution.
    std::vector<char> precedente(2048, ' ');
    pds::setData(precedente.data(), dp::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2020, 5, 1));
    // A zero date stands for still employed; the blanks that fill the record would not read as an
    // empty date.
    pds::setData(precedente.data(), dp::DIP_DATA_CESSAZIONE, 0);
    pds::setTesto(precedente.data(), dp::DIP_CONTRIBUTO_ANNUALE, "S");
    // Stored under ANNO - 1, not the run's year. Fatal on failure, because without this record the
    // posting case below could not be judged.
    ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaDipendentiW32(
                  precedente.data(), ANNO - 1, DIPENDENTE, labor::files::MODO_SCRIVI, 0),
              0);
    std::string az = azienda;
    impostaDecimale(az, dt::DT_IMPONIBILE_ANNUALE, "0");  // no yearly base of its own: the table's
    struct Caso {
        const char* nome;
        int mese;
        char flagAzienda;
        const char* atteso;
    };
    // The company flag works against intuition: 'N' lets the item through, while a blank stops it
    // even in the right month.
    const Caso casi[] = {
        {"nel mese della tabella", 3, 'N', "AN01 10.00;"},
        {"in un altro mese", 4, 'N', ""},
        {"azienda senza contributo", 3, ' ', ""},
    };
    for (const Caso& c : casi) {
        nuovoTeleDA();
        pds::setTesto(az.data(), dt::DT_CONTRIBUTO_ANNUALE, std::string(1, c.flagAzienda));
        const std::string p = parametri(c.mese), m = mteleDi(c.mese);
        sbPostaContributoAnnuale(p.data(), m.data(), az.data(), dipendente.data(), nullptr,
                                 nullptr);
        EXPECT_EQ(prova::vociTeleDA(false), c.atteso) << c.nome;
    }
}

// A zero company base hands over to the table's, multiplied by the number of workers: 500 x 3 =
// 1,500, and 2 per cent of it is 30. A company base of 100 takes precedence over the table's 500.
TEST(ImportoAnnualeTabe, BaseDellAziendaOQuellaDellaTabella) {
    std::string tabe(2048, ' '), azienda(2048, ' '), p(512, ' ');
    pds::setIntero(p.data(), pds::parametri::PAR_MESE, 6);
    pds::setIntero(tabe.data(), te::TE_MESE_ANNUALE, 6);
    impostaDecimale(tabe, te::TE_IMPONIBILE_ANNUALE, "500");
    impostaDecimale(tabe, te::TE_ALIQUOTA_ANNUALE, "2");
    impostaDecimale(azienda, dt::DT_IMPONIBILE_ANNUALE, "0");
    char base[7], contributo[7];
    EXPECT_EQ(fnImportoAnnualeTabe(p.data(), azienda.data(), tabe.data(), 3, base, contributo), 1);
    EXPECT_EQ(Dec::carica(base, 7).testo(2), "1500.00");
    EXPECT_EQ(Dec::carica(contributo, 7).testo(2), "30.00");
    impostaDecimale(azienda, dt::DT_IMPONIBILE_ANNUALE, "100");
    fnImportoAnnualeTabe(p.data(), azienda.data(), tabe.data(), 1, base, contributo);
    EXPECT_EQ(Dec::carica(base, 7).testo(2), "100.00");
    // The month no longer matches the run's June, so the result is 0. The base buffer still holds
    // 100 from the previous call, so reading zero proves that the function clears it.
    pds::setIntero(tabe.data(), te::TE_MESE_ANNUALE, 7);
    EXPECT_EQ(fnImportoAnnualeTabe(p.data(), azienda.data(), tabe.data(), 1, base, contributo), 0);
    EXPECT_TRUE(Dec::carica(base, 7).zero());
}

}  // namespace
}  // namespace kal::filing
