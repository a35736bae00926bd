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
#include "platform/env/ambiente.hpp"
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
constexpr int DIPENDENTE = 9;
// Item codes and their classes.
constexpr int TREDICESIMA = 1, AUMENTO = 2, ORDINARIA = 3, QUATTORDICESIMA = 4;

int32_t data(int anno, int mese, int giorno) {
    return core::numeroGiorno(anno, mese, giorno);
}

std::string testo(const char* campo) {
    return Dec::carica(campo, 7).testo(2);
}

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
        core::salvaInt16(azienda.data() + 393, 12);
        core::salvaInt16(azienda.data() + 389, 6);
        dipendente.replace(1395, 2, "RN");
        core::salvaInt16(dipendente.data() + 2, DIPENDENTE);
        core::salvaInt32(dipendente.data() + 56, 0);  // no hiring date on the master
        sbAzzeraTabellaImportiSpettacolo(tabella.data(), NUMERO_VOCI_SPETTACOLO);
        sbAzzeraTabellaImportiSpettacolo(seconda.data(), NUMERO_VOCI_SPETTACOLO);
        busta[7] = 'B';
        core::salvaInt16(busta.data() + 1, 2024);
        core::salvaInt16(busta.data() + 5, 12);
        core::salvaInt32(busta.data() + 1969, data(2024, 12, 1));
        core::salvaInt32(busta.data() + 1973, data(2024, 12, 31));
        MarcatoreSezioniSpettacolo = ' ';
    }

    void voce(int i, int codice, const char* importo, int32_t dal = 0, int32_t al = 0) {
        core::salvaInt16(voci.data() + 10 + 2 * i, static_cast<int16_t>(codice));
        voci.replace(static_cast<std::size_t>(970 + 7 * i), 7, dec7(importo));
        core::salvaInt32(voci.data() + 1709 + 4 * i, dal);
        core::salvaInt32(voci.data() + 1869 + 4 * i, al);
    }

    void usaVoceTabella(int i, const char* codice, const char* importo, int32_t dal, int32_t al) {
        char* v = tabella.data() + i * LUNGHEZZA_VOCE_SPETTACOLO;
        std::memcpy(v, codice, 2);
        dec7(importo).copy(v + TS_VOCE_IMPORTO, 7);
        core::salvaInt32(v + TS_VOCE_INIZIO, dal);
        core::salvaInt32(v + TS_VOCE_FINE, al);
    }

    int scrivi() {
        return fnScriviRecordTeleS_P(tabella.data(), seconda.data(), chiave.data(), nullptr,
                                     parametri.data(), azienda.data(), dipendente.data(),
                                     busta.data(), altriDati.data(), voci.data(), 2);
    }

    // The 'P' records by their code at 243 and, for "IN", the code at 277.
    static std::map<std::string, std::string> records() {
        std::map<std::string, std::string> m;
        for (const std::string& r : prova::tutti("/usr/lav/0001/tele_s")) {
            std::string nome = r.substr(243, 2);
            if (nome == "IN") nome += r.substr(277, 2);
            m[nome] = r;
        }
        return m;
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string tabella = std::string(NUMERO_VOCI_SPETTACOLO * LUNGHEZZA_VOCE_SPETTACOLO, ' ');
    std::string seconda = tabella;
    std::string chiave = prova::recordTele("tele_r", "RC", 2024, 12, POSIZIONE, LAVORATORE, 1, 1);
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
        core::salvaInt16(busta.data() + 1, static_cast<int16_t>(anno));
        core::salvaInt16(busta.data() + 150, 7);
        std::string d(2048, '\0');
        d[0] = 'D';
        d.replace(1, 9, busta.substr(1, 9));
        core::salvaInt16(d.data() + 392 + 2 * 2, 5);
        kal::testing::aggiungiRecord("abuste", d);
        ASSERT_EQ(scrivi(), 0);
        const std::string tr = records().at("TR");
        EXPECT_EQ(tr.substr(193, 6), anno == 2014 ? "ABCDEF" : std::string(6, ' '));
        EXPECT_EQ(tr.substr(199, 3), anno == 2014 ? "XYZ" : std::string(3, ' '));
    }
}

TEST_F(RecordSpettacoloP, CodiciDelleVociConImportoEPeriodo) {
    core::salvaInt32(busta.data() + 1540, data(2024, 3, 4));  // hired during the year
    voce(0, TREDICESIMA, "1000");
    voce(1, AUMENTO, "-80", data(2024, 11, 1), data(2024, 11, 30));
    voce(2, ORDINARIA, "2000");
    voce(3, QUATTORDICESIMA, "0");
    ASSERT_EQ(scrivi(), 0);
    const auto r = records();
    ASSERT_EQ(r.size(), 2u);
    const std::string& tr = r.at("TR");
    EXPECT_EQ(tr.substr(0, 2), "PC");
    EXPECT_EQ(tr.substr(277, 2), "RN");
    EXPECT_EQ(testo(tr.data() + 245), "1000.00");
    // From the hiring (the accrual would start on 1 January) to the end of December.
    EXPECT_EQ(core::caricaInt32(tr.data() + 252), data(2024, 3, 4));
    EXPECT_EQ(core::caricaInt32(tr.data() + 256), data(2024, 12, 31));
    const std::string& ai = r.at("AI");
    EXPECT_EQ(testo(ai.data() + 245), "80.00");  // made positive
    EXPECT_EQ(core::caricaInt32(ai.data() + 252), data(2024, 11, 1));
    EXPECT_NE(core::caricaInt16(tr.data() + 36), core::caricaInt16(ai.data() + 36));
    EXPECT_EQ(MarcatoreSezioniSpettacolo, 'S');
    // The codes written go to the second table.
    EXPECT_EQ(seconda.substr(0, 2), "TR");
    EXPECT_EQ(testo(seconda.data() + TS_VOCE_IMPORTO), "1000.00");
    EXPECT_EQ(seconda.substr(LUNGHEZZA_VOCE_SPETTACOLO, 2), "AI");

    // A second payslip of the month adds to the same records.
    ASSERT_EQ(scrivi(), 0);
    EXPECT_EQ(records().size(), 2u);
    EXPECT_EQ(testo(records().at("TR").data() + 245), "2000.00");
}

TEST_F(RecordSpettacoloP, PeriodoDellaMensilitaAggiuntiva) {
    // The 14th paid in June: from July of the year before to the end of June, cut at the
    // termination.
    core::salvaInt32(busta.data() + 1765, data(2024, 5, 15));
    voce(0, QUATTORDICESIMA, "700");
    // An item of its own dates without dates is not written.
    voce(1, AUMENTO, "50");
    ASSERT_EQ(scrivi(), 0);
    const auto r = records();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(core::caricaInt32(r.at("QR").data() + 252), data(2023, 7, 1));
    EXPECT_EQ(core::caricaInt32(r.at("QR").data() + 256), data(2024, 5, 15));
}

TEST_F(RecordSpettacoloP, AggiuntivaDelCodicePrendeLImportoDellEnte) {
    busta[7] = 'A';
    busta[12] = 'T';
    altriDati.replace(66 + 7 * 2, 7, dec7("1234"));
    voce(0, TREDICESIMA, "1000");
    ASSERT_EQ(scrivi(), 0);
    EXPECT_EQ(testo(records().at("TR").data() + 245), "1234.00");
}

TEST_F(RecordSpettacoloP, ImportiDellaTabellaPrincipale) {
    usaVoceTabella(0, "IM", "300", data(2024, 12, 2), data(2024, 12, 5));
    usaVoceTabella(1, "XX", "0", 0, 0);
    usaVoceTabella(2, "MA", "40", data(2024, 12, 10), data(2024, 12, 12));
    ASSERT_EQ(scrivi(), 0);
    ASSERT_EQ(scrivi(), 0);  // the same records again: amounts add up
    const auto r = records();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(testo(r.at("INIM").data() + 245), "600.00");
    EXPECT_EQ(testo(r.at("INMA").data() + 245), "80.00");
    EXPECT_EQ(core::caricaInt32(r.at("INMA").data() + 252), data(2024, 12, 10));
}

TEST_F(RecordSpettacoloP, CessazioneDellAggiuntivaNonPagata) {
    busta[7] = 'A';
    busta[12] = 'N';
    busta.replace(698, 7, dec7("450"));
    ASSERT_EQ(scrivi(), 0);
    EXPECT_TRUE(records().empty());  // no payslip ends the employment

    std::string finale(2048, '\0');
    finale[0] = 'B';
    core::salvaInt16(finale.data() + 1, 2024);
    core::salvaInt16(finale.data() + 3, DIPENDENTE);
    core::salvaInt16(finale.data() + 5, 11);
    finale[7] = 'B';
    core::salvaInt32(finale.data() + 1765, data(2024, 11, 30));
    ASSERT_EQ(kal::testing::aggiungiRecord("buste", finale), 0);
    std::string trovata(2048, '\0');
    EXPECT_EQ(
        fnCercaBustaLicenziamento(chiave.data(), azienda.data(), dipendente.data(), trovata.data()),
        1);
    EXPECT_EQ(core::caricaInt16(trovata.data() + 5), 11);

    ASSERT_EQ(scrivi(), 0);
    const auto r = records();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(testo(r.at("CL").data() + 245), "450.00");
    EXPECT_EQ(core::caricaInt32(r.at("CL").data() + 252), data(2024, 12, 1));
    EXPECT_EQ(core::caricaInt32(r.at("CL").data() + 256), data(2024, 12, 31));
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
