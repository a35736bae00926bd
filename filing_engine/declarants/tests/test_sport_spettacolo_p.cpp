// The entertainment and sports worker's 'P' section records and the payslip that ends the
// employment.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/declarants/busta_licenziamento.hpp"
#include "filing_engine/declarants/sport_spettacolo_p.hpp"
#include "filing_engine/declarants/sport_spettacolo_tabella.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/tabella_spettacolo.hpp"
#include "platform/descriptors/lav/tele_s.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/decimali_salvati_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using kal::testing::importo;
using prova::dec7;
namespace ab = pds::abuste;
namespace vs = pds::tabella_spettacolo;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace ts = pds::tele_s;

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
constexpr int DIPENDENTE = 9;
// Item codes and their classes.
constexpr int TREDICESIMA = 1, AUMENTO = 2, ORDINARIA = 3, QUATTORDICESIMA = 4;

using testing::giorno;

using testing::importoSalvato;

// A company paying the 13th in December and the 14th in June, a worker paid "RN" and the tables
// of the month cleared.
class RecordSpettacoloP : public ::testing::Test {
  protected:
    RecordSpettacoloP() {
        radice.cartellaDati("/usr/lav/0001");
        radice.cartellaDati("/usr/pag/base");
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        prova::creaDaModello("tele_s");
        kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        kal::testing::creaArchivio("buste", "buste");
        for (auto [codice, classe] : {std::pair{TREDICESIMA, "TREDI "},
                                      {AUMENTO, "AUMIMP"},
                                      {ORDINARIA, "ORDIN "},
                                      {QUATTORDICESIMA, "QUATT "}})
            kal::testing::aggiungiRecord("/usr/pag/base/causa",
                                         kal::testing::CostruttoreRecord("causa")
                                             .intero("CA_CODICE", codice)
                                             .testo("CA_CLASSE", classe)
                                             .dati());
        pds::setIntero(azienda.data(), dt::DT_FINE_MATURAZIONE_13, 12);
        pds::setIntero(azienda.data(), dt::DT_FINE_MATURAZIONE_14, 6);
        pds::setTesto(dipendente.data(), dip::DIP_TIPO_RETRIBUZIONE, "RN");
        pds::setIntero(dipendente.data(), dip::DIP_NUMERO, DIPENDENTE);
        pds::setData(dipendente.data(), dip::DIP_DATA_ASSUNZIONE,
                     0);  // no hiring date on the master
        sbAzzeraTabellaImportiSpettacolo(tabella.data(), NUMERO_VOCI_SPETTACOLO);
        sbAzzeraTabellaImportiSpettacolo(seconda.data(), NUMERO_VOCI_SPETTACOLO);
        pds::setTesto(busta.data(), bu::BU_GENERE, "B");
        pds::setIntero(busta.data(), bu::BU_ANNO, 2024);
        pds::setIntero(busta.data(), bu::BU_MESE, 12);
        pds::setData(busta.data(), bu::BU_PERIODO_INIZIO, giorno(2024, 12, 1));
        pds::setData(busta.data(), bu::BU_PERIODO_FINE, giorno(2024, 12, 31));
        MarcatoreSezioniSpettacolo = ' ';
    }

    void voce(int i, int codice, const char* importo, int32_t dal = 0, int32_t al = 0) {
        pds::setIntero(voci.data(), cb::CB_CODICE, codice, i);
        pds::setDec(voci.data(), cb::CB_IMPORTO, kal::testing::dec(importo), i);
        pds::setData(voci.data(), cb::CB_DATA_INIZIO, dal, i);
        pds::setData(voci.data(), cb::CB_DATA_FINE, al, i);
    }

    void usaVoceTabella(int i, const char* codice, const char* importo, int32_t dal, int32_t al) {
        char* v = tabella.data() + i * LUNGHEZZA_VOCE_SPETTACOLO;
        std::memcpy(v, codice, 2);
        dec7(importo).copy(pds::posto(v, vs::VS_IMPORTO), 7);
        pds::setData(v, vs::VS_INIZIO, dal);
        pds::setData(v, vs::VS_FINE, al);
    }

    int scrivi() {
        return fnScriviRecordTeleS_P(tabella.data(), seconda.data(), chiave.data(), teleP.data(),
                                     parametri.data(), azienda.data(), dipendente.data(),
                                     busta.data(), altriDati.data(), voci.data(), 2);
    }

    // The 'P' records by their code at 243 and, for "IN", the code at 277.
    static std::map<std::string, std::string> records() {
        std::map<std::string, std::string> m;
        for (const std::string& r : prova::tutti("/usr/lav/0001/tele_s")) {
            std::string nome(pds::testo(r.data(), ts::TS_243));
            if (nome == "IN") nome += pds::testo(r.data(), ts::TS_277);
            m[nome] = r;
        }
        return m;
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string tabella = std::string(NUMERO_VOCI_SPETTACOLO * LUNGHEZZA_VOCE_SPETTACOLO, ' ');
    std::string seconda = tabella;
    std::string chiave = prova::recordTele("mtele", "DC", 2024, 12, POSIZIONE, LAVORATORE, 1);
    std::string teleP = prova::recordTele("tele_p", "PC", 2024, 12, POSIZIONE, LAVORATORE, 1, 1);
    std::string parametri = prova::parametri(2024, 12);
    std::string azienda = std::string(2048, '\0');
    std::string dipendente = std::string(2048, ' ');
    std::string busta = std::string(2048, '\0');
    std::string altriDati = std::string(2048, '\0');
    std::string voci = std::string(2048, '\0');
};

// The payslip's sector names the entertainment workers' entity as its third body, and the other
// data name the company's position 5 with that entity.
TEST_F(RecordSpettacoloP, FinoAl2014ICodiciDellaPosizioneConLEnte) {
    kal::testing::creaArchivio("tabae", "/usr/pag/base/tabae");
    kal::testing::creaArchivio("posent", "/usr/pag/base/posent");
    kal::testing::creaArchivio("abuste", "abuste");
    kal::testing::aggiungiRecord("/usr/pag/base/tabae",
                                 kal::testing::CostruttoreRecord("tabae")
                                     .testo("TB_TIPO", "A")
                                     .intero("TB_SETTORE", 7)
                                     .testo("TB_CODICE_ENTE_MAPPATO", "0001", 2)
                                     .dati());
    kal::testing::aggiungiRecord("/usr/pag/base/posent", kal::testing::CostruttoreRecord("posent")
                                                             .testo("PE_TIPO", "A")
                                                             .intero("PE_DITTA", 1)
                                                             .intero("PE_CODICE", 5)
                                                             .testo("PE_POSIZIONE", "9876543210")
                                                             .testo("PE_CODICE_6", "ABCDEF")
                                                             .testo("PE_CODICE_3", "XYZ")
                                                             .dati());
    voce(0, TREDICESIMA, "1000");
    for (int anno : {2014, 2015}) {
        SCOPED_TRACE(anno);
        kal::testing::creaArchivio("tele_s", "/usr/lav/0001/tele_s");
        kal::testing::creaArchivio("abuste", "abuste");
        pds::setIntero(busta.data(), bu::BU_ANNO, anno);
        pds::setIntero(busta.data(), bu::BU_SETTORE, 7);
        std::string d(2048, '\0');
        pds::setTesto(d.data(), ab::AB_TIPO, "D");
        pds::setIntero(d.data(), ab::AB_ANNO, pds::intero(busta.data(), bu::BU_ANNO));
        pds::setIntero(d.data(), ab::AB_DIPENDENTE, pds::intero(busta.data(), bu::BU_DIPENDENTE));
        pds::setIntero(d.data(), ab::AB_MESE, pds::intero(busta.data(), bu::BU_MESE));
        pds::setTesto(d.data(), ab::AB_GENERE, pds::testo(busta.data(), bu::BU_GENERE));
        pds::setIntero(d.data(), ab::AB_NUMERO, pds::intero(busta.data(), bu::BU_NUMERO));
        pds::setIntero(d.data(), ab::AB_POSIZIONI_ENTE, 5, 2);
        kal::testing::aggiungiRecord("abuste", d);
        ASSERT_EQ(scrivi(), 0);
        const std::string tr = records().at("TR");
        EXPECT_EQ(pds::testo(tr.data(), ts::TS_193), anno == 2014 ? "ABCDEF" : std::string(6, ' '));
        EXPECT_EQ(pds::testo(tr.data(), ts::TS_199), anno == 2014 ? "XYZ" : std::string(3, ' '));
    }
}

TEST_F(RecordSpettacoloP, CodiciDelleVociConImportoEPeriodo) {
    pds::setData(busta.data(), bu::BU_DATA_ASSUNZIONE,
                 giorno(2024, 3, 4));  // hired during the year
    voce(0, TREDICESIMA, "1000");
    voce(1, AUMENTO, "-80", giorno(2024, 11, 1), giorno(2024, 11, 30));
    voce(2, ORDINARIA, "2000");
    voce(3, QUATTORDICESIMA, "0");
    ASSERT_EQ(scrivi(), 0);
    const auto r = records();
    ASSERT_EQ(r.size(), 2u);
    const std::string& tr = r.at("TR");
    EXPECT_EQ(pds::testo(tr.data(), ts::TS_TIPO), "PC");
    EXPECT_EQ(pds::testo(tr.data(), ts::TS_277), "RN");
    EXPECT_EQ(importo(tr.data(), ts::TS_245), "1000.00");
    // From the hiring (the accrual would start on 1 January) to the end of December.
    EXPECT_EQ(pds::data(tr.data(), ts::TS_DATA_INIZIO_P), giorno(2024, 3, 4));
    EXPECT_EQ(pds::data(tr.data(), ts::TS_DATA_FINE_P), giorno(2024, 12, 31));
    const std::string& ai = r.at("AI");
    EXPECT_EQ(importo(ai.data(), ts::TS_245), "80.00");  // made positive
    EXPECT_EQ(pds::data(ai.data(), ts::TS_DATA_INIZIO_P), giorno(2024, 11, 1));
    EXPECT_NE(pds::intero(tr.data(), ts::TS_PROGRESSIVO_3),
              pds::intero(ai.data(), ts::TS_PROGRESSIVO_3));
    EXPECT_EQ(MarcatoreSezioniSpettacolo, 'S');
    // The codes written go to the second table.
    EXPECT_EQ(seconda.substr(0, 2), "TR");
    EXPECT_EQ(importoSalvato(pds::posto(seconda.data(), vs::VS_IMPORTO)), "1000.00");
    EXPECT_EQ(seconda.substr(LUNGHEZZA_VOCE_SPETTACOLO, 2), "AI");

    // A second payslip of the month adds to the same records.
    ASSERT_EQ(scrivi(), 0);
    EXPECT_EQ(records().size(), 2u);
    EXPECT_EQ(importo(records().at("TR").data(), ts::TS_245), "2000.00");
}

TEST_F(RecordSpettacoloP, PeriodoDellaMensilitaAggiuntiva) {
    // The 14th paid in June: from July of the year before to the end of June, cut at the
    // termination.
    pds::setData(busta.data(), bu::BU_DATA_CESSAZIONE, giorno(2024, 5, 15));
    voce(0, QUATTORDICESIMA, "700");
    // An item of its own dates without dates is not written.
    voce(1, AUMENTO, "50");
    ASSERT_EQ(scrivi(), 0);
    const auto r = records();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(pds::data(r.at("QR").data(), ts::TS_DATA_INIZIO_P), giorno(2023, 7, 1));
    EXPECT_EQ(pds::data(r.at("QR").data(), ts::TS_DATA_FINE_P), giorno(2024, 5, 15));
}

TEST_F(RecordSpettacoloP, AggiuntivaDelCodicePrendeLImportoDellEnte) {
    pds::setTesto(busta.data(), bu::BU_GENERE, "A");
    pds::setTesto(busta.data(), bu::BU_SOTTOGENERE, "T");
    pds::setDec(altriDati.data(), ab::AB_IMPONIBILI_ENTI, kal::testing::dec("1234"), 2);
    voce(0, TREDICESIMA, "1000");
    ASSERT_EQ(scrivi(), 0);
    EXPECT_EQ(importo(records().at("TR").data(), ts::TS_245), "1234.00");
}

TEST_F(RecordSpettacoloP, ImportiDellaTabellaPrincipale) {
    usaVoceTabella(0, "IM", "300", giorno(2024, 12, 2), giorno(2024, 12, 5));
    usaVoceTabella(1, "XX", "0", 0, 0);
    usaVoceTabella(2, "MA", "40", giorno(2024, 12, 10), giorno(2024, 12, 12));
    ASSERT_EQ(scrivi(), 0);
    ASSERT_EQ(scrivi(), 0);  // the same records again: amounts add up
    const auto r = records();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(importo(r.at("INIM").data(), ts::TS_245), "600.00");
    EXPECT_EQ(importo(r.at("INMA").data(), ts::TS_245), "80.00");
    EXPECT_EQ(pds::data(r.at("INMA").data(), ts::TS_DATA_INIZIO_P), giorno(2024, 12, 10));
}

TEST_F(RecordSpettacoloP, CessazioneDellAggiuntivaNonPagata) {
    pds::setTesto(busta.data(), bu::BU_GENERE, "A");
    pds::setTesto(busta.data(), bu::BU_SOTTOGENERE, "N");
    pds::setDec(busta.data(), bu::BU_IMPONIBILE_CONTRIBUTI, kal::testing::dec("450"));
    ASSERT_EQ(scrivi(), 0);
    EXPECT_TRUE(records().empty());  // no payslip ends the employment

    std::string finale(2048, '\0');
    pds::setTesto(finale.data(), bu::BU_TIPO, "B");
    pds::setIntero(finale.data(), bu::BU_ANNO, 2024);
    pds::setIntero(finale.data(), bu::BU_DIPENDENTE, DIPENDENTE);
    pds::setIntero(finale.data(), bu::BU_MESE, 11);
    pds::setTesto(finale.data(), bu::BU_GENERE, "B");
    pds::setData(finale.data(), bu::BU_DATA_CESSAZIONE, giorno(2024, 11, 30));
    ASSERT_EQ(kal::testing::aggiungiRecord("buste", finale), 0);
    std::string trovata(2048, '\0');
    EXPECT_EQ(
        fnCercaBustaLicenziamento(chiave.data(), azienda.data(), dipendente.data(), trovata.data()),
        1);
    EXPECT_EQ(pds::intero(trovata.data(), bu::BU_MESE), 11);

    ASSERT_EQ(scrivi(), 0);
    const auto r = records();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(importo(r.at("CL").data(), ts::TS_245), "450.00");
    EXPECT_EQ(pds::data(r.at("CL").data(), ts::TS_DATA_INIZIO_P), giorno(2024, 12, 1));
    EXPECT_EQ(pds::data(r.at("CL").data(), ts::TS_DATA_FINE_P), giorno(2024, 12, 31));
}

TEST(BustaLicenziamento, SenzaArchivioBuste) {
    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: buste");
    std::string chiave(64, '\0'), dipendente(2048, '\0'), r(2048, '\0');
    EXPECT_EQ(fnCercaBustaLicenziamento(chiave.data(), nullptr, dipendente.data(), r.data()), -1);
}

}  // namespace
}  // namespace kal::filing
