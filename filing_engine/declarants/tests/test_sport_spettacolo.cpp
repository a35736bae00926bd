// The entertainment and sports worker sections: the table of amounts by code, the pay-type
// conversion and the worker's 'O' section record.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/declarants/sport_spettacolo_o.hpp"
#include "filing_engine/declarants/sport_spettacolo_tabella.hpp"
#include "filing_engine/employees/sport_spettacolo_tipo_paga.hpp"
#include "platform/base/file.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/tabella_spettacolo.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_s.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/decimali_salvati_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

using kal::testing::dec;
using prova::dec7;
namespace ab = pds::abuste;
namespace vs = pds::tabella_spettacolo;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace ts = pds::tele_s;

using core::Dec;

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

using testing::importoSalvato;

class TabellaSpettacolo : public ::testing::Test {
  protected:
    TabellaSpettacolo() {
        radice.cartellaDati("/usr/lav/base");
        prova::registraAziendaLavoro(prova::AZIENDA);
        sbAvviaReport(testing::RegistroReport::callback, 0);
        sbAzzeraTabellaImportiSpettacolo(tabella.data(), NUMERO_VOCI_SPETTACOLO);
    }
    ~TabellaSpettacolo() override { fnChiudiReport(); }

    void usa(int indice, const char* codice, int mese, const char* importo) {
        char* voce = tabella.data() + indice * LUNGHEZZA_VOCE_SPETTACOLO;
        std::memcpy(voce, codice, 2);
        pds::setIntero(voce, vs::VS_MESE, mese);
        dec7(importo).copy(pds::posto(voce, vs::VS_IMPORTO), 7);
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    testing::RegistroReport report;
    std::string tabella = std::string(NUMERO_VOCI_SPETTACOLO * LUNGHEZZA_VOCE_SPETTACOLO, 'x');
    std::string chiave = prova::recordTele("mtele", "DC", 2024, 3, POSIZIONE, LAVORATORE);
};

TEST_F(TabellaSpettacolo, AzzerataELibera) {
    for (int i = 0; i < NUMERO_VOCI_SPETTACOLO; ++i) {
        const char* voce = tabella.data() + i * LUNGHEZZA_VOCE_SPETTACOLO;
        EXPECT_EQ(fnIsVoceSpettacoloLibera(voce), 1);
        EXPECT_EQ(pds::testo(voce, vs::VS_44), " ");
        EXPECT_EQ(pds::testo(voce, vs::VS_TIPO_CONTRIBUZIONE), " ");
        EXPECT_TRUE(pds::dec(voce, vs::VS_IMPORTO).zero());
    }
    EXPECT_TRUE(fnTotaleTabellaSpettacolo(tabella.data()).zero());
}

TEST_F(TabellaSpettacolo, CercaPerCodiceEMese) {
    usa(0, "IM", 2, "10");
    usa(1, "IM", 3, "20");
    usa(2, "TR", 3, "5");
    struct Caso {
        const char* codice;
        int mese;
        int indice;
    } const casi[] = {{"IM", 3, 1}, {"IM", 2, 0}, {"IM", -1, 0},
                      {"TR", 3, 2}, {"QR", 3, 3}, {"IM", 4, 3}};
    for (const Caso& c : casi)
        EXPECT_EQ(fnCercaVoceSpettacolo(tabella.data(), c.codice, c.mese, 0, 0, prova::AZIENDA,
                                        chiave.data()),
                  c.indice)
            << c.codice << " " << c.mese;
    EXPECT_EQ(fnTotaleTabellaSpettacolo(tabella.data()), *Dec::daTesto("35"));
    EXPECT_TRUE(report.righe().empty());
}

TEST_F(TabellaSpettacolo, IlTrentunesimoCodiceNonEntraMaSiSegnala) {
    for (int i = 0; i < NUMERO_VOCI_SPETTACOLO; ++i)
        usa(i, "IM", i + 1, "1");
    EXPECT_EQ(fnCercaVoceSpettacolo(tabella.data(), "IM", 30, 0, 0, prova::AZIENDA, chiave.data()),
              29);
    EXPECT_EQ(fnCercaVoceSpettacolo(tabella.data(), "IM", 31, 0, 0, prova::AZIENDA, chiave.data()),
              -1);
    // The message is wrapped and justified: its words are compared with single blanks.
    std::string messaggio;
    for (const std::string& riga : report.righe())
        for (char c : riga + " ")
            if (c != ' ' || (!messaggio.empty() && messaggio.back() != ' ')) messaggio += c;
    const bool segnalato = messaggio.find(LAVORATORE) != std::string::npos &&
                           messaggio.find("codice IM") != std::string::npos;
    EXPECT_TRUE(segnalato);
}

TEST(TipoPagaSpettacolo, Conversione) {
    struct Caso {
        const char* nome;
        char tipoPaga;      // 170
        char partTime;      // payslip 187
        char tipoPartTime;  // 312
        char modo;          // 664
        const char* atteso;
    };
    // Amount 100; hourly divisor 8, daily divisor 25, part-time hours 20; factor 4, days 10,
    // rate factor 2.
    const Caso casi[] = {
        {"orario", '1', 'F', ' ', ' ', "50.00"},
        {"giornaliero", '2', 'F', ' ', ' ', "40.00"},
        {"part-time I", '3', 'P', 'I', ' ', "250.00"},
        {"part-time R", '3', 'P', 'R', ' ', "50.00"},
        {"part-time altro", '3', 'P', ' ', ' ', "12.50"},
        {"modo blank", '3', 'F', ' ', ' ', "40.00"},
        {"modo N", '3', 'F', ' ', 'N', "40.00"},
        {"modo R", '3', 'F', ' ', 'R', "8.00"},
        {"modo altro", '3', 'F', ' ', 'X', "100.00"},
    };
    for (const Caso& c : casi) {
        std::string d(2048, ' ');
        *pds::posto(d.data(), dip::DIP_CLASSE_ORARIO) = c.tipoPaga;
        *pds::posto(d.data(), dip::DIP_TIPO_PART_TIME) = c.tipoPartTime;
        *pds::posto(d.data(), dip::DIP_MODO_RIPROPORZIONE) = c.modo;
        pds::setDec(d.data(), dip::DIP_ORE_TEMPO_PIENO, dec("8"));
        pds::setDec(d.data(), dip::DIP_ORE_MENSILI, dec("25"));
        pds::setDec(d.data(), dip::DIP_ORE_MENSILI_PROPRIE, dec("20"));
        std::string b(2048, ' ');
        *pds::posto(b.data(), bu::BU_PART_TIME) = c.partTime;
        char importo[7];
        Dec::daIntero(100).salva(importo, 7);
        sbConvertiImportoTipoPaga(d.data(), b.data(), dec7("4").data(), dec7("10").data(),
                                  dec7("2").data(), importo);
        EXPECT_EQ(importoSalvato(importo), c.atteso) << c.nome;
    }
    // A zero divisor leaves the amount as it is.
    std::string d(2048, '\0');
    *pds::posto(d.data(), dip::DIP_CLASSE_ORARIO) = '1';
    char importo[7];
    Dec::daIntero(100).salva(importo, 7);
    sbConvertiImportoTipoPaga(d.data(), std::string(2048, ' ').data(), dec7("4").data(),
                              dec7("10").data(), dec7("2").data(), importo);
    EXPECT_EQ(importoSalvato(importo), "100.00");
}

TEST(TipoPagaSpettacolo, CategoriePM_MF) {
    std::string d(2048, '\0');
    EXPECT_EQ(fnIsCategoriaPM_MF(d.data(), "PM"), 0);
    pds::setIntero(d.data(), dip::DIP_CODICE_IPSEMA, 1);
    EXPECT_EQ(fnIsCategoriaPM_MF(d.data(), "PM"), 1);
    EXPECT_EQ(fnIsCategoriaPM_MF(d.data(), "MF"), 1);
    EXPECT_EQ(fnIsCategoriaPM_MF(d.data(), "SX"), 0);
}

class RecordSpettacoloO : public ::testing::Test {
  protected:
    RecordSpettacoloO() {
        radice.cartellaDati("/usr/lav/0001");
        radice.cartellaDati("/usr/pag/base");
        prova::creaDaModello("tele_s");
        kal::testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        // Contract "01" level 'A': divisor 1, so the other data's 1819 gives the days.
        kal::testing::aggiungiRecord("/usr/pag/base/tabco", testing::CostruttoreRecord("tabco")
                                                                .testo("TC_TIPO", "1")
                                                                .testo("TC_CONTRATTO", "01")
                                                                .testo("TC_LIVELLO", "A")
                                                                .decimale("TC_ORE_GIORNALIERE", "1")
                                                                .dati());
        sbAzzeraTabellaImportiSpettacolo(tabella.data(), NUMERO_VOCI_SPETTACOLO);
        sbAzzeraTabellaImportiSpettacolo(seconda.data(), NUMERO_VOCI_SPETTACOLO);
        pds::setTesto(dipendente.data(), dip::DIP_TIPO_RETRIBUZIONE, "RN");
        pds::setTesto(dipendente.data(), dip::DIP_ORE_DICHIARATE, "S");
        voci.assign(2048, '\0');
        MarcatoreSezioniSpettacolo = ' ';
    }

    // A base payslip of the period 1-10 March 2024 (days 45355-45364), contract 01/A.
    std::string busta(int32_t inizio = 45355, int32_t fine = 45364) const {
        std::string b(2048, ' ');
        pds::setTesto(b.data(), bu::BU_GENERE, "B");
        pds::setTesto(b.data(), bu::BU_CONTRATTO, "01");
        pds::setTesto(b.data(), bu::BU_LIVELLO, "A");
        pds::setData(b.data(), bu::BU_PERIODO_INIZIO, inizio);
        pds::setData(b.data(), bu::BU_PERIODO_FINE, fine);
        return b;
    }

    std::string altriDati(const char* giorni, const char* importoEnte) const {
        std::string a(2048, '\0');
        pds::setDec(a.data(), ab::AB_ORE_MESE, dec(giorni));
        pds::setDec(a.data(), ab::AB_IMPONIBILI_ENTI, dec(importoEnte), 2);
        return a;
    }

    int scrivi(const std::string& b, const std::string& a) {
        return fnScriviRecordTeleS_O(tabella.data(), seconda.data(), chiave.data(), teleP.data(),
                                     parametri.data(), nullptr, dipendente.data(), b.data(),
                                     a.data(), voci.data(), 2);
    }

    static std::vector<std::string> records() { return prova::tutti("/usr/lav/0001/tele_s"); }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string tabella = std::string(NUMERO_VOCI_SPETTACOLO * LUNGHEZZA_VOCE_SPETTACOLO, ' ');
    std::string seconda = tabella;
    // The worker's month record, whose surname lies where the rows keep the pay-data number,
    // and his pay-data record.
    std::string chiave = [] {
        std::string r = prova::recordTele("mtele", "DC", 2024, 3, POSIZIONE, LAVORATORE, 1);
        pds::setTesto(r.data(), pds::mtele::MT_COGNOME, "GALLI");
        return r;
    }();
    std::string teleP = prova::recordTele("tele_p", "PC", 2024, 3, POSIZIONE, LAVORATORE, 1, 1);
    std::string parametri = prova::parametri(2024, 3);
    std::string dipendente = std::string(2048, ' ');
    std::string voci;
};

TEST_F(RecordSpettacoloO, ScriveGiorniPeriodoEImponibile) {
    ASSERT_EQ(scrivi(busta(), altriDati("12", "1000")), 0);
    auto r = records();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(pds::testo(r[0].data(), ts::TS_TIPO), "OC");
    EXPECT_EQ(pds::testo(r[0].data(), ts::TS_277), "RN");
    // Under the pay-data record, where the editor lists the row.
    EXPECT_EQ(pds::intero(r[0].data(), ts::TSDATRET), 1);
    EXPECT_EQ(pds::intero(r[0].data(), ts::TS_PROGRESSIVO_3), 1);
    EXPECT_EQ(pds::intero(r[0].data(), ts::TS_GIORNI_PERIODO), 10);
    EXPECT_EQ(pds::intero(r[0].data(), ts::TS_226), 1200);
    EXPECT_EQ(kal::testing::importo(r[0].data(), ts::TS_IMPORTO), "1000.00");
    EXPECT_EQ(MarcatoreSezioniSpettacolo, 'S');

    // A second payslip of the month adds to the same record and widens its period; the
    // hundredths of days stop at 2600.
    ASSERT_EQ(scrivi(busta(45365, 45385), altriDati("20", "500")), 0);
    r = records();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(pds::data(r[0].data(), ts::TS_DATA_INIZIO), 45355);
    EXPECT_EQ(pds::data(r[0].data(), ts::TS_DATA_FINE), 45385);
    EXPECT_EQ(pds::intero(r[0].data(), ts::TS_GIORNI_PERIODO), 31);
    EXPECT_EQ(pds::intero(r[0].data(), ts::TS_226), 2600);
    EXPECT_EQ(kal::testing::importo(r[0].data(), ts::TS_IMPORTO), "1500.00");
}

TEST_F(RecordSpettacoloO, IlCodiceDeiTabellatiSiSottrae) {
    pds::setTesto(tabella.data(), vs::VS_CODICE, "TR");
    pds::setDec(tabella.data(), vs::VS_IMPORTO, dec("300"));
    pds::setTesto(seconda.data(), vs::VS_CODICE, "IM");
    pds::setDec(seconda.data(), vs::VS_IMPORTO, dec("200"));
    ASSERT_EQ(scrivi(busta(), altriDati("12", "1000")), 0);
    const auto r = records();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(kal::testing::importo(r[0].data(), ts::TS_IMPORTO), "500.00");
}

TEST_F(RecordSpettacoloO, ImponibileNegativoNonScriveNulla) {
    pds::setTesto(tabella.data(), vs::VS_CODICE, "TR");
    pds::setDec(tabella.data(), vs::VS_IMPORTO, dec("1200"));
    EXPECT_EQ(scrivi(busta(), altriDati("12", "1000")), 0);
    EXPECT_TRUE(records().empty());
    EXPECT_EQ(MarcatoreSezioniSpettacolo, ' ');
}

TEST_F(RecordSpettacoloO, SoloPerLeRetribuzioniRegolari) {
    pds::setTesto(dipendente.data(), dip::DIP_TIPO_RETRIBUZIONE, "XX");
    EXPECT_EQ(scrivi(busta(), altriDati("12", "1000")), 0);
    EXPECT_TRUE(records().empty());
}

TEST_F(RecordSpettacoloO, SenzaGiorniNePeriodoNonScrive) {
    pds::setTesto(dipendente.data(), dip::DIP_ORE_DICHIARATE, " ");
    EXPECT_EQ(scrivi(busta(0, 0), altriDati("12", "1000")), 0);
    EXPECT_TRUE(records().empty());
}

}  // namespace
}  // namespace kal::filing
