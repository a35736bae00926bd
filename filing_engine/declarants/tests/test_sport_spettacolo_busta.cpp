// The entertainment sections a payslip gives: the sickness amounts by code, the agreement's
// pay items of the events, the injury percentage and the per-payslip builder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/declarants/causale_contratto.hpp"
#include "filing_engine/declarants/eventi_infortunio.hpp"
#include "filing_engine/declarants/percentuale_infortunio.hpp"
#include "filing_engine/declarants/sport_spettacolo_busta.hpp"
#include "filing_engine/declarants/sport_spettacolo_malattia.hpp"
#include "filing_engine/declarants/sport_spettacolo_tabella.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using prova::dec7;

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
constexpr int SETTORE = 5;
constexpr int ENTE = 2;  // the sector's body "0001"
// Item codes of the definitions.
constexpr int MALATTIA = 1, CARENZA = 2, INFORTUNIO = 3, ORDINARIA = 4, MALATTIA_ORE = 5;

std::string testo(const char* campo, int decimali = 2) {
    return Dec::carica(campo, 7).testo(decimali);
}

int32_t data(int anno, int mese, int giorno) {
    return core::numeroGiorno(anno, mese, giorno);
}

// A sector whose third body is "0001", the item definitions and a worker paid "RN" with a
// contract of 8 hours a day, under the mtele record of an entertainment worker of March 2024.
class SezioniSpettacolo : public ::testing::Test {
  protected:
    SezioniSpettacolo() {
        radice.cartellaDati("/usr/lav/0001");
        radice.cartellaDati("/usr/pag/base");
        radice.cartellaDati("/usr/pag/0001");
        prova::creaDaModello("tele_s");
        for (const char* a : {"tabae", "causa", "tabco"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        kal::testing::creaArchivio("infor", "/usr/pag/0001/infor");
        std::string settore(2048, ' ');
        settore[0] = 'A';
        core::salvaInt16(settore.data() + 1, SETTORE);
        settore.replace(459 + 4 * ENTE, 4, "0001");
        kal::testing::aggiungiRecord("/usr/pag/base/tabae", settore);
        for (auto [codice, classe, unita] : {std::tuple{MALATTIA, "ITMLDT", "G"},
                                             {CARENZA, "CAREN ", "G"},
                                             {INFORTUNIO, "CAREIF", "H"},
                                             {ORDINARIA, "ORDIN ", "H"},
                                             {MALATTIA_ORE, "ITMLDT", "H"}})
            kal::testing::aggiungiRecord("/usr/pag/base/causa",
                                         kal::testing::CostruttoreRecord("causa")
                                             .intero("CA_CODICE", codice)
                                             .testo("CA_CLASSE", classe)
                                             .testo("CA_UNITA", unita)
                                             .dati());
        kal::testing::aggiungiRecord("/usr/pag/base/tabco", kal::testing::CostruttoreRecord("tabco")
                                                                .testo("TC_TIPO", "1")
                                                                .testo("TC_CONTRATTO", "01")
                                                                .testo("TC_LIVELLO", "A")
                                                                .decimale("TC_ORE_GIORNALIERE", "1")
                                                                .dati());
        azienda[0] = 'A';
        core::salvaInt16(azienda.data() + 1, 1);
        dipendente.replace(1395, 2, "RN");
        dipendente.replace(618, 2, "SY");
        core::salvaInt16(dipendente.data() + 237, 1);  // days, not hours
        core::salvaInt16(dipendente.data() + 323, 0);
        busta[7] = 'B';
        core::salvaInt16(busta.data() + 1, 2024);
        core::salvaInt16(busta.data() + 5, 3);
        core::salvaInt16(busta.data() + 150, SETTORE);
        core::salvaInt16(busta.data() + 1747, 44);
        busta.replace(1230, 7, dec7("8"));
        busta.replace(164, 2, "01");
        busta[2032] = 'A';
        core::salvaInt32(busta.data() + 1969, data(2024, 3, 1));
        core::salvaInt32(busta.data() + 1973, data(2024, 3, 31));
        core::salvaInt16(altriDati.data() + 394 + 2 * ENTE, 1);
        altriDati.replace(66 + 7 * ENTE, 7, dec7("2000"));
        chiave[210] = 'D';
        chiave[126] = '1';
        chiave[127] = 'F';
        chiave[128] = 'I';
        sbAzzeraTabellaImportiSpettacolo(tabella.data(), NUMERO_VOCI_SPETTACOLO);
        MarcatoreSezioniSpettacolo = ' ';
        MarcatoreCategoriaSpettacolo = ' ';
    }

    void voce(int i, int codice, const char* importo, const char* quantita,
              const char* percentuale = "0", int32_t dal = 0, int32_t al = 0) {
        core::salvaInt16(voci.data() + 10 + 2 * i, static_cast<int16_t>(codice));
        voci.replace(static_cast<std::size_t>(970 + 7 * i), 7, dec7(importo));
        voci.replace(static_cast<std::size_t>(130 + 7 * i), 7, dec7(quantita));
        voci.replace(static_cast<std::size_t>(410 + 7 * i), 7, dec7(percentuale));
        core::salvaInt32(voci.data() + 1709 + 4 * i, dal);
        core::salvaInt32(voci.data() + 1869 + 4 * i, al);
    }

    void malattie(int indice = ENTE) {
        sbTabellaImportiMalattiaSpettacolo(azienda.data(), dipendente.data(), busta.data(),
                                           voci.data(), indice, tabella.data(), chiave.data());
    }

    const char* voceTabella(int i) const { return tabella.data() + i * LUNGHEZZA_VOCE_SPETTACOLO; }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string tabella = std::string(NUMERO_VOCI_SPETTACOLO * LUNGHEZZA_VOCE_SPETTACOLO, ' ');
    std::string chiave = prova::recordTele("mtele", "DC", 2024, 3, POSIZIONE, LAVORATORE);
    std::string parametri = prova::parametri(2024, 3);
    std::string azienda = std::string(2048, ' ');
    std::string dipendente = std::string(2048, ' ');
    std::string busta = std::string(2048, '\0');
    std::string altriDati = std::string(2048, '\0');
    std::string voci = std::string(2048, '\0');
    std::string teleP = std::string(2048, ' ');
};

TEST_F(SezioniSpettacolo, MalattieNellaTabellaPerCodiceEDate) {
    const int32_t dal = data(2024, 3, 4), al = data(2024, 3, 8);
    voce(0, MALATTIA, "300", "2");
    voce(1, MALATTIA, "100", "1");                // same (no) dates: same entry
    voce(2, CARENZA, "50", "1", "50", dal, al);   // 50 percent: an event of its dates
    voce(3, CARENZA, "70", "1", "100", dal, al);  // 100 percent: no event
    voce(4, ORDINARIA, "999", "8");
    voce(5, INFORTUNIO, "40", "16", "0", data(2024, 3, 20), data(2024, 3, 21));  // in hours
    malattie();
    EXPECT_EQ(voceTabella(0)[0], 'I');
    EXPECT_EQ(testo(voceTabella(0) + TS_VOCE_IMPORTO), "400.00");
    EXPECT_EQ(testo(voceTabella(0) + TS_VOCE_QUANTITA), "3.00");
    EXPECT_EQ(core::caricaInt32(voceTabella(0) + TS_VOCE_MESE), 3);
    EXPECT_EQ(core::caricaInt32(voceTabella(0) + TS_VOCE_QUALIFICA), 44);
    EXPECT_EQ(testo(voceTabella(1) + TS_VOCE_IMPORTO), "50.00");
    EXPECT_EQ(testo(voceTabella(2) + TS_VOCE_IMPORTO), "40.00");
    EXPECT_EQ(testo(voceTabella(2) + TS_VOCE_QUANTITA), "2.00");  // 16 hours of 8
    EXPECT_EQ(fnIsVoceSpettacoloLibera(voceTabella(3)), 1);
}

TEST_F(SezioniSpettacolo, MalattieSoloPerLEnteDelloSpettacolo) {
    voce(0, MALATTIA, "300", "2");
    malattie(ENTE + 1);
    EXPECT_EQ(fnIsVoceSpettacoloLibera(voceTabella(0)), 1);
    EXPECT_EQ(fnIndiceEnteSpettacolo(busta.data()), ENTE);
    core::salvaInt16(busta.data() + 150, 9);
    EXPECT_EQ(fnIndiceEnteSpettacolo(busta.data()), -1);
}

TEST_F(SezioniSpettacolo, CarenzaInfortunioAlCentoPerCento) {
    std::string infortunio(2048, '\0');
    infortunio[0] = 'B';
    core::salvaInt16(infortunio.data() + 1, 2024);
    core::salvaInt16(infortunio.data() + 5, 3);
    infortunio[7] = 'I';
    infortunio.replace(278, 7, dec7("60"));
    infortunio.replace(1312, 7, dec7("100"));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/infor", infortunio), 0);
    char percentuale[7];
    ASSERT_EQ(fnPercentualeInfortunio(azienda.data(), busta.data(), percentuale), 1);
    EXPECT_EQ(testo(percentuale), "100.00");
    voce(0, INFORTUNIO, "40", "8");
    malattie();
    EXPECT_EQ(fnIsVoceSpettacoloLibera(voceTabella(0)), 1);
    // Another month has no injury record.
    core::salvaInt16(busta.data() + 5, 4);
    EXPECT_EQ(fnPercentualeInfortunio(azienda.data(), busta.data(), percentuale), 0);
}

TEST_F(SezioniSpettacolo, EventiDInfortunioDelMese) {
    auto infortunio = [&](int numero, int32_t dal, int32_t al, int giorni, const char* importo) {
        std::string r(2048, '\0');
        r[0] = 'B';
        core::salvaInt16(r.data() + 1, 2024);
        core::salvaInt16(r.data() + 5, 3);
        r[7] = 'I';
        core::salvaInt16(r.data() + 8, static_cast<int16_t>(numero));
        core::salvaInt32(r.data() + 31, dal);
        core::salvaInt32(r.data() + 35, al);
        core::salvaInt16(r.data() + 356, static_cast<int16_t>(giorni));
        core::salvaInt16(r.data() + 364, 1);
        r.replace(574, 7, dec7(importo));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/infor", r), 0);
    };
    infortunio(1, data(2024, 3, 10), data(2024, 3, 12), 2, "0");
    infortunio(2, data(2024, 3, 5), data(2024, 3, 6), 1, "0");
    infortunio(3, data(2024, 3, 20), data(2024, 3, 25), 4, "80");  // paid: no days, wider period
    sbRaccogliEventiInfortunio(azienda.data(), dipendente.data(), busta.data(), tabella.data(),
                               chiave.data());
    EXPECT_EQ(std::string(voceTabella(0), 2), "IM");
    EXPECT_EQ(testo(voceTabella(0) + TS_VOCE_QUANTITA), "5.00");
    EXPECT_EQ(core::caricaInt32(voceTabella(0) + TS_VOCE_INIZIO), data(2024, 3, 5));
    EXPECT_EQ(core::caricaInt32(voceTabella(0) + TS_VOCE_FINE), data(2024, 3, 25));
    EXPECT_EQ(core::caricaInt32(voceTabella(0) + TS_VOCE_QUALIFICA), 44);
    EXPECT_EQ(fnIsVoceSpettacoloLibera(voceTabella(1)), 1);
}

TEST_F(SezioniSpettacolo, CausaleDelContratto) {
    const struct {
        const char* personalizzazione;
        int partTime, posizione;
    } casi[] = {{"INMLRP", 0, 781}, {"ITMLDT", 0, 795}, {"ITMLDT", 1, 805},
                {"ITMTDT", 1, 803}, {"GGLMAL", 1, 799}, {"ORDIN ", 0, 0}};
    for (const auto& c : casi)
        EXPECT_EQ(fnPosizioneCausaleContratto(c.personalizzazione, c.partTime), c.posizione)
            << c.personalizzazione;

    std::string accordo(2048, ' ');
    accordo.replace(0, 4, "3AGI");
    core::salvaInt16(accordo.data() + 795, MALATTIA_ORE);
    kal::testing::aggiungiRecord("/usr/pag/base/tabco", accordo);
    std::string definizione(2048, ' ');
    int codice = -1;
    EXPECT_EQ(fnLeggiCausaleContratto("ITMLDT", &codice, definizione.data(), dipendente.data(), 0),
              0);  // no agreement code
    EXPECT_EQ(codice, 0);
    dipendente.replace(254, 2, "AG");
    EXPECT_EQ(fnLeggiCausaleContratto("ITMLDT", &codice, definizione.data(), dipendente.data(), 0),
              1);
    EXPECT_EQ(codice, MALATTIA_ORE);
    EXPECT_EQ(definizione.substr(133, 6), "ITMLDT");
    EXPECT_EQ(fnLeggiCausaleContratto("ITMLDT", &codice, definizione.data(), dipendente.data(), 1),
              0);  // nothing at the part-time place

    // The agreement's sickness item is in hours: the quantities become days.
    voce(0, MALATTIA, "300", "16");
    malattie();
    EXPECT_EQ(testo(voceTabella(0) + TS_VOCE_QUANTITA), "2.00");
}

TEST_F(SezioniSpettacolo, SezioniDallaBusta) {
    voce(0, MALATTIA, "300", "2");
    busta.replace(698, 7, dec7("2000"));
    dipendente[530] = 'S';
    altriDati.replace(1819, 7, dec7("20"));
    core::salvaInt16(dipendente.data() + 323, 5);
    ASSERT_EQ(
        sbSezioniSpettacoloDaBusta(chiave.data(), teleP.data(), parametri.data(), azienda.data(),
                                   dipendente.data(), busta.data(), altriDati.data(), voci.data()),
        0);
    EXPECT_EQ(core::caricaInt16(teleP.data() + 1282), 5);
    EXPECT_EQ(MarcatoreCategoriaSpettacolo, 'S');
    const auto records = prova::tutti("/usr/lav/0001/tele_s");
    ASSERT_EQ(records.size(), 2u);
    for (const std::string& r : records) {
        if (r[0] == 'O') {
            EXPECT_EQ(testo(r.data() + 236), "1700.00");  // the body's pay less the sickness
            EXPECT_EQ(core::caricaInt16(r.data() + 226), 2000);
        } else {
            EXPECT_EQ(r.substr(243, 2), "IN");
            EXPECT_EQ(r.substr(277, 2), "IM");
            EXPECT_EQ(testo(r.data() + 245), "300.00");
        }
    }
    EXPECT_EQ(MarcatoreSezioniSpettacolo, 'S');
}

TEST_F(SezioniSpettacolo, NessunaSezione) {
    voce(0, MALATTIA, "300", "2");
    busta.replace(698, 7, dec7("2000"));
    const struct {
        int anno;
        const char* categoria;
        char tipoLavoratore;
    } casi[] = {{2014, "SY", 'D'}, {2024, "SC", 'D'}, {2024, "SY", ' '}};
    for (const auto& c : casi) {
        parametri = prova::parametri(c.anno, 3);
        dipendente.replace(618, 2, c.categoria);
        chiave[210] = c.tipoLavoratore;
        EXPECT_EQ(sbSezioniSpettacoloDaBusta(chiave.data(), teleP.data(), parametri.data(),
                                             azienda.data(), dipendente.data(), busta.data(),
                                             altriDati.data(), voci.data()),
                  0);
        EXPECT_TRUE(prova::tutti("/usr/lav/0001/tele_s").empty()) << c.anno << c.categoria;
    }
    EXPECT_EQ(MarcatoreSezioniSpettacolo, ' ');
}

}  // namespace
}  // namespace kal::filing
