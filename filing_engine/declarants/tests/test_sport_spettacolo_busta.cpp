// The entertainment sections a payslip gives: the sickness amounts by code, the agreement's
// pay items of the events, the injury percentage and the per-payslip builder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/declarants/causale_contratto.hpp"
#include "filing_engine/declarants/eventi_infortunio.hpp"
#include "filing_engine/declarants/percentuale_infortunio.hpp"
#include "filing_engine/declarants/sport_spettacolo_busta.hpp"
#include "filing_engine/declarants/sport_spettacolo_malattia.hpp"
#include "filing_engine/declarants/sport_spettacolo_tabella.hpp"
#include "filing_engine/posting/posizione_ente_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/tabella_spettacolo.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_s.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/assenza.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using kal::testing::dec;
namespace ab = pds::abuste;
namespace vs = pds::tabella_spettacolo;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace inf = pds::infor;
namespace mt = pds::mtele;
namespace ts = pds::tele_s;

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
constexpr int SETTORE = 5;
constexpr int ENTE = 2;  // the sector's body "0001"
// Item codes of the definitions.
constexpr int MALATTIA = 1, CARENZA = 2, INFORTUNIO = 3, ORDINARIA = 4, MALATTIA_ORE = 5;

std::string testo(const char* campo, int decimali = 2) {
    return Dec::carica(campo, 7).testo(decimali);
}

using testing::giorno;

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
        pds::setTesto(settore.data(), pds::tabae::TB_TIPO, "A");
        pds::setIntero(settore.data(), pds::tabae::TB_SETTORE, SETTORE);
        pds::setTesto(settore.data(), pds::tabae::TB_CODICE_ENTE_MAPPATO, "0001", ENTE);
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
        pds::setTesto(azienda.data(), dt::DT_TIPO, "A");
        pds::setIntero(azienda.data(), dt::DT_DITTA, 1);
        pds::setTesto(dipendente.data(), dip::DIP_TIPO_RETRIBUZIONE, "RN");
        pds::setTesto(dipendente.data(), dip::DIP_CATEGORIA, "SY");
        pds::setIntero(dipendente.data(), dip::DIP_TABELLA_CASSA_EDILE, 1);  // days, not hours
        pds::setIntero(dipendente.data(), dip::DIP_CODICE_QUALIFICA, 0);
        pds::setTesto(busta.data(), bu::BU_GENERE, "B");
        pds::setIntero(busta.data(), bu::BU_ANNO, 2024);
        pds::setIntero(busta.data(), bu::BU_MESE, 3);
        pds::setIntero(busta.data(), bu::BU_SETTORE, SETTORE);
        pds::setIntero(busta.data(), bu::BU_QUALIFICA, 44);
        pds::setDec(busta.data(), bu::BU_ORE_GIORNALIERE, dec("8"));
        pds::setTesto(busta.data(), bu::BU_CONTRATTO, "01");
        pds::setTesto(busta.data(), bu::BU_LIVELLO, "A");
        pds::setData(busta.data(), bu::BU_PERIODO_INIZIO, giorno(2024, 3, 1));
        pds::setData(busta.data(), bu::BU_PERIODO_FINE, giorno(2024, 3, 31));
        pds::setIntero(altriDati.data(), ab::AB_PROGRESSIVI_POSIZIONE, 1, ENTE);
        pds::setDec(altriDati.data(), ab::AB_IMPONIBILI_ENTI, dec("2000"), ENTE);
        pds::setTesto(chiave.data(), mt::MT_SPORTIVO_SPETTACOLO, "D");
        pds::setTesto(chiave.data(), mt::MT_TIPO_LAVORATORE, "1");
        pds::setTesto(chiave.data(), mt::MT_PART_TIME, "F");
        pds::setTesto(chiave.data(), mt::MT_TEMPO_DETERMINATO, "I");
        sbAzzeraTabellaImportiSpettacolo(tabella.data(), NUMERO_VOCI_SPETTACOLO);
        MarcatoreSezioniSpettacolo = ' ';
        MarcatoreCategoriaSpettacolo = ' ';
    }

    void voce(int i, int codice, const char* importo, const char* quantita,
              const char* percentuale = "0", int32_t dal = 0, int32_t al = 0) {
        pds::setIntero(voci.data(), cb::CB_CODICE, codice, i);
        pds::setDec(voci.data(), cb::CB_IMPORTO, dec(importo), i);
        pds::setDec(voci.data(), cb::CB_QUANTITA, dec(quantita), i);
        pds::setDec(voci.data(), cb::CB_PERCENTUALE, dec(percentuale), i);
        pds::setData(voci.data(), cb::CB_DATA_INIZIO, dal, i);
        pds::setData(voci.data(), cb::CB_DATA_FINE, al, i);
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
    const int32_t dal = giorno(2024, 3, 4), al = giorno(2024, 3, 8);
    voce(0, MALATTIA, "300", "2");
    voce(1, MALATTIA, "100", "1");                // same (no) dates: same entry
    voce(2, CARENZA, "50", "1", "50", dal, al);   // 50 percent: an event of its dates
    voce(3, CARENZA, "70", "1", "100", dal, al);  // 100 percent: no event
    voce(4, ORDINARIA, "999", "8");
    voce(5, INFORTUNIO, "40", "16", "0", giorno(2024, 3, 20), giorno(2024, 3, 21));  // in hours
    malattie();
    EXPECT_EQ(voceTabella(0)[0], 'I');
    EXPECT_EQ(testo(pds::posto(voceTabella(0), vs::VS_IMPORTO)), "400.00");
    EXPECT_EQ(testo(pds::posto(voceTabella(0), vs::VS_QUANTITA)), "3.00");
    EXPECT_EQ(pds::intero(voceTabella(0), vs::VS_MESE), 3);
    EXPECT_EQ(pds::intero(voceTabella(0), vs::VS_CODICE_TABQU), 44);
    EXPECT_EQ(testo(pds::posto(voceTabella(1), vs::VS_IMPORTO)), "50.00");
    EXPECT_EQ(testo(pds::posto(voceTabella(2), vs::VS_IMPORTO)), "40.00");
    EXPECT_EQ(testo(pds::posto(voceTabella(2), vs::VS_QUANTITA)), "2.00");  // 16 hours of 8
    EXPECT_EQ(fnIsVoceSpettacoloLibera(voceTabella(3)), 1);
}

TEST_F(SezioniSpettacolo, MalattieSoloPerLEnteDelloSpettacolo) {
    voce(0, MALATTIA, "300", "2");
    malattie(ENTE + 1);
    EXPECT_EQ(fnIsVoceSpettacoloLibera(voceTabella(0)), 1);
    EXPECT_EQ(fnIndiceEnteSpettacolo(busta.data()), ENTE);
    pds::setIntero(busta.data(), bu::BU_SETTORE, 9);
    EXPECT_EQ(fnIndiceEnteSpettacolo(busta.data()), -1);
}

TEST_F(SezioniSpettacolo, CarenzaInfortunioAlCentoPerCento) {
    std::string infortunio(2048, '\0');
    pds::setTesto(infortunio.data(), inf::IF_TIPO, "B");
    pds::setIntero(infortunio.data(), inf::IF_ANNO, 2024);
    pds::setIntero(infortunio.data(), inf::IF_MESE, 3);
    pds::setTesto(infortunio.data(), inf::IF_GENERE, "I");
    pds::setDec(infortunio.data(), inf::IF_PERCENTUALE, dec("60"));
    pds::setDec(infortunio.data(), inf::IF_PERCENTUALE_RICALCOLATA, dec("100"));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/infor", infortunio), 0);
    char percentuale[7];
    ASSERT_EQ(fnPercentualeInfortunio(azienda.data(), busta.data(), percentuale), 1);
    EXPECT_EQ(testo(percentuale), "100.00");
    voce(0, INFORTUNIO, "40", "8");
    malattie();
    EXPECT_EQ(fnIsVoceSpettacoloLibera(voceTabella(0)), 1);
    // Another month has no injury record.
    pds::setIntero(busta.data(), bu::BU_MESE, 4);
    EXPECT_EQ(fnPercentualeInfortunio(azienda.data(), busta.data(), percentuale), 0);
}

TEST_F(SezioniSpettacolo, EventiDInfortunioDelMese) {
    auto infortunio = [&](int numero, int32_t dal, int32_t al, int giorni, const char* importo) {
        std::string r(2048, '\0');
        pds::setTesto(r.data(), inf::IF_TIPO, "B");
        pds::setIntero(r.data(), inf::IF_ANNO, 2024);
        pds::setIntero(r.data(), inf::IF_MESE, 3);
        pds::setTesto(r.data(), inf::IF_GENERE, "I");
        pds::setIntero(r.data(), inf::IF_NUMERO, numero);
        pds::setData(r.data(), inf::IF_INIZIO, dal);
        pds::setData(r.data(), inf::IF_FINE, al);
        pds::setIntero(r.data(), inf::IF_GIORNI, giorni);
        pds::setIntero(r.data(), inf::IF_GIORNI, 1, 4);
        pds::setDec(r.data(), inf::IF_IMPORTO, dec(importo));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/infor", r), 0);
    };
    infortunio(1, giorno(2024, 3, 10), giorno(2024, 3, 12), 2, "0");
    infortunio(2, giorno(2024, 3, 5), giorno(2024, 3, 6), 1, "0");
    infortunio(3, giorno(2024, 3, 20), giorno(2024, 3, 25), 4,
               "80");  // paid: no days, wider period
    sbRaccogliEventiInfortunio(azienda.data(), dipendente.data(), busta.data(), tabella.data(),
                               chiave.data());
    EXPECT_EQ(std::string(voceTabella(0), 2), "IM");
    EXPECT_EQ(testo(pds::posto(voceTabella(0), vs::VS_QUANTITA)), "5.00");
    EXPECT_EQ(pds::data(voceTabella(0), vs::VS_INIZIO), giorno(2024, 3, 5));
    EXPECT_EQ(pds::data(voceTabella(0), vs::VS_FINE), giorno(2024, 3, 25));
    EXPECT_EQ(pds::intero(voceTabella(0), vs::VS_CODICE_TABQU), 44);
    EXPECT_EQ(fnIsVoceSpettacoloLibera(voceTabella(1)), 1);
}

TEST_F(SezioniSpettacolo, CausaleDelContratto) {
    const struct {
        const char* personalizzazione;
        int partTime, slot;  // the slot of the agreement's pay-item codes; -1 none
    } casi[] = {{"INMLRP", 0, 0},  {"ITMLDT", 0, 7}, {"ITMLDT", 1, 12},
                {"ITMTDT", 1, 11}, {"GGLMAL", 1, 9}, {"ORDIN ", 0, -1}};
    const pds::Campo& causali = pds::tabco::TC_CAUSALI_INTEGRAZIONE;
    for (const auto& c : casi)
        EXPECT_EQ(fnPosizioneCausaleContratto(c.personalizzazione, c.partTime),
                  c.slot < 0 ? 0 : causali.offsetDi(c.slot))
            << c.personalizzazione;

    std::string accordo(2048, ' ');
    pds::setTesto(accordo.data(), pds::tabco::TC_TIPO, "3");
    pds::setTesto(accordo.data(), pds::tabco::TC_CONTRATTO, "AG");
    pds::setTesto(accordo.data(), pds::tabco::TC_LIVELLO, "I");
    // The agreement's pay item of the hourly sickness personalisation, where its reader looks.
    pds::setIntero(accordo.data(), causali, MALATTIA_ORE, 7);
    kal::testing::aggiungiRecord("/usr/pag/base/tabco", accordo);
    std::string definizione(2048, ' ');
    int codice = -1;
    EXPECT_EQ(fnLeggiCausaleContratto("ITMLDT", &codice, definizione.data(), dipendente.data(), 0),
              0);  // no agreement code
    EXPECT_EQ(codice, 0);
    std::memcpy(pds::posto(dipendente.data(), dip::DIP_TABELLA_INDENNITA), "AG",
                dip::DIP_TABELLA_INDENNITA.lunghezza);
    EXPECT_EQ(fnLeggiCausaleContratto("ITMLDT", &codice, definizione.data(), dipendente.data(), 0),
              1);
    EXPECT_EQ(codice, MALATTIA_ORE);
    EXPECT_EQ(pds::testo(definizione.data(), pds::causa::CA_CLASSE), "ITMLDT");
    EXPECT_EQ(fnLeggiCausaleContratto("ITMLDT", &codice, definizione.data(), dipendente.data(), 1),
              0);  // nothing at the part-time place

    // The agreement's sickness item is in hours: the quantities become days.
    voce(0, MALATTIA, "300", "16");
    malattie();
    EXPECT_EQ(testo(pds::posto(voceTabella(0), vs::VS_QUANTITA)), "2.00");
}

TEST_F(SezioniSpettacolo, SezioniDallaBusta) {
    voce(0, MALATTIA, "300", "2");
    pds::setDec(busta.data(), bu::BU_IMPONIBILE_CONTRIBUTI, dec("2000"));
    pds::setTesto(dipendente.data(), dip::DIP_ORE_DICHIARATE, "S");
    pds::setDec(altriDati.data(), ab::AB_ORE_MESE, dec("20"));
    pds::setIntero(dipendente.data(), dip::DIP_CODICE_QUALIFICA, 5);
    ASSERT_EQ(
        sbSezioniSpettacoloDaBusta(chiave.data(), teleP.data(), parametri.data(), azienda.data(),
                                   dipendente.data(), busta.data(), altriDati.data(), voci.data()),
        0);
    EXPECT_EQ(pds::intero(teleP.data(), pds::tele_p::TP_QUALIFICA), 5);
    EXPECT_EQ(MarcatoreCategoriaSpettacolo, 'S');
    const auto records = prova::tutti("/usr/lav/0001/tele_s");
    ASSERT_EQ(records.size(), 2u);
    for (const std::string& r : records) {
        if (pds::inizia(r.data(), ts::TS_TIPO, "O")) {
            // the body's pay less the sickness
            EXPECT_EQ(kal::testing::importo(r.data(), ts::TS_IMPORTO), "1700.00");
            EXPECT_EQ(pds::intero(r.data(), ts::TS_226), 2000);
        } else {
            EXPECT_EQ(pds::testo(r.data(), ts::TS_243), "IN");
            EXPECT_EQ(pds::testo(r.data(), ts::TS_277), "IM");
            EXPECT_EQ(kal::testing::importo(r.data(), ts::TS_245), "300.00");
        }
    }
    EXPECT_EQ(MarcatoreSezioniSpettacolo, 'S');
}

// A payslip that settles the worker's maternity payslip of the month (flag 119): the maternity
// indemnity of 400.00 over 5 days is an "IN" record of code "MT", and the body's pay of the 'O'
// record leaves it out: 2,000.00 - 400.00 = 1,600.00.
TEST_F(SezioniSpettacolo, SezioniConLaBustaDiMaternitaDelMese) {
    kal::testing::creaArchivio("buste", "/usr/pag/0001/buste");
    namespace as = pds::assenza;
    std::string maternita(2048, '\0');
    pds::setTesto(maternita.data(), as::AS_TIPO, "B");
    pds::setIntero(maternita.data(), as::AS_ANNO, 2024);
    pds::setIntero(maternita.data(), as::AS_MESE, 3);
    pds::setTesto(maternita.data(), as::AS_GENERE, "N");
    pds::setTesto(maternita.data(), as::AS_TIPO_ASSENZA, "2");
    pds::setData(maternita.data(), as::AS_INIZIO, giorno(2024, 3, 11));
    pds::setData(maternita.data(), as::AS_FINE, giorno(2024, 3, 15));
    pds::setDec(maternita.data(), as::AS_IMPORTI, dec("5"));
    pds::setDec(maternita.data(), as::AS_IMPORTO, dec("400"));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", maternita), 0);
    pds::setDec(busta.data(), bu::BU_IMPONIBILE_CONTRIBUTI, dec("2000"));
    pds::setTesto(busta.data(), bu::BU_MALATTIA, "S");
    ASSERT_EQ(
        sbSezioniSpettacoloDaBusta(chiave.data(), teleP.data(), parametri.data(), azienda.data(),
                                   dipendente.data(), busta.data(), altriDati.data(), voci.data()),
        0);
    std::vector<std::string> sezioni;
    for (const std::string& r : prova::tutti("/usr/lav/0001/tele_s"))
        sezioni.push_back(pds::inizia(r.data(), ts::TS_TIPO, "O")
                              ? "O " + kal::testing::importo(r.data(), ts::TS_IMPORTO)
                              : std::string(pds::testo(r.data(), ts::TS_243)) + " " +
                                    std::string(pds::testo(r.data(), ts::TS_277)) + " " +
                                    kal::testing::importo(r.data(), ts::TS_245));
    std::sort(sezioni.begin(), sezioni.end());
    EXPECT_EQ(sezioni, (std::vector<std::string>{"IN MT 400.00", "O 1600.00"}));
}

TEST_F(SezioniSpettacolo, NessunaSezione) {
    voce(0, MALATTIA, "300", "2");
    pds::setDec(busta.data(), bu::BU_IMPONIBILE_CONTRIBUTI, dec("2000"));
    const struct {
        int anno;
        const char* categoria;
        char tipoLavoratore;
    } casi[] = {{2014, "SY", 'D'}, {2024, "SC", 'D'}, {2024, "SY", ' '}};
    for (const auto& c : casi) {
        parametri = prova::parametri(c.anno, 3);
        pds::setTesto(dipendente.data(), dip::DIP_CATEGORIA, c.categoria);
        *pds::posto(chiave.data(), mt::MT_SPORTIVO_SPETTACOLO) = c.tipoLavoratore;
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
