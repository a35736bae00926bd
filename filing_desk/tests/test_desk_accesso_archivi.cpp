// Access procedures of the declaration archives: company archive paths and opens, the browse flag,
// record copies, the byte buffer of a window text and the search of a row with the same value
// under the same parent.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "filing_desk/core/accesso_archivi.hpp"
#include "filing_desk/core/titolo_applicazione.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/campi.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_label.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

using base::GenereMessaggio;

TEST(AccessoArchivi, ArchiviDellaDitta) {
    testing::RadiceTemporanea radice;
    EXPECT_EQ(fnPercorsoArchivioAzienda(5, "tele_s"), env::radiceDati() + "/lav/0005/tele_s");
    EXPECT_EQ(fnPercorsoArchivioAzienda(12345, "tele_s"), env::radiceDati() + "/lav/12345/tele_s");

    testing::creaArchivio("tele_rv", "/usr/lav/0005/tele_rv");
    std::unique_ptr<toolbox::AISArchivio> archivio;
    ASSERT_TRUE(fnApriArchivioAzienda(archivio, 5, "tele_rv", 1, 1, 0));
    EXPECT_GE(archivio->NumeroArchivio(), 0);
    sbChiudiArchivioAzienda(archivio);
    EXPECT_EQ(archivio, nullptr);
    sbChiudiArchivio(archivio);  // nothing held: nothing to do
    EXPECT_EQ(archivio, nullptr);

    ImpostaTitoloApplicazione("Dichiarazioni");
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Errore, "> in apertura archivio.");
    EXPECT_FALSE(fnApriArchivioAzienda(archivio, 6, "tele_rv", 1, 1, 0));
    ASSERT_NE(archivio, nullptr) << "the unopened archive stays with the caller";
    EXPECT_LT(archivio->NumeroArchivio(), 0);
    const std::string assente = env::radiceDati() + "/lav/assente";
    prompt.atteso(GenereMessaggio::Errore, "> in apertura archivio <" + assente + ">.");
    EXPECT_FALSE(fnApriArchivio(assente, archivio, 1, 1, 0));
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(prompt.mostrati().back().titolo, "Dichiarazioni");
    ImpostaTitoloApplicazione("");
}

TEST(AccessoArchivi, RecordRPDelLavoratore) {
    testing::RadiceTemporanea radice;
    testing::creaArchivio("tele_r", "/usr/lav/0005/tele_r");
    const auto riga = [](const char* tipo, const char* testo) {
        namespace tr = pds::tele_r;
        std::string r(2048, ' ');
        pds::setTesto(r.data(), tr::TR_TIPO, tipo);
        pds::setIntero(r.data(), tr::TR_MESE, 3);
        pds::setIntero(r.data(), tr::TR_ANNO, 2024);
        pds::setTesto(r.data(), tr::TR_LAVORATORE, "W1");
        pds::setIntero(r.data(), tr::TR_PROGRESSIVO, 1);
        pds::setIntero(r.data(), tr::TR_PROGRESSIVO_2, 0);
        pds::setTesto(r.data(), tr::TR_CODICE_RETRIBUZIONE, testo);
        return r;
    };
    ASSERT_EQ(testing::aggiungiRecord("/usr/lav/0005/tele_r", riga("RP", "PAGA")), 0);
    std::string record;
    ASSERT_TRUE(fnLeggiRecordRPTeleR(5, riga("DC", ""), record));
    ASSERT_GE(record.size(), static_cast<std::size_t>(pds::tele_r::TR_CODICE_RETRIBUZIONE.fine()));
    EXPECT_EQ(pds::testo(record.data(), pds::tele_r::TR_CODICE_RETRIBUZIONE), "PAGA");
    EXPECT_FALSE(fnLeggiRecordRPTeleR(6, riga("DC", ""), record)) << "no archive, no message";
}

TEST(AccessoArchivi, CampoTmpBrowse) {
    toolbox::AISRecord record(20);
    ASSERT_TRUE(record.AggiungiCampo("CODICE", 1, 0, 2, 4, 0));
    ASSERT_TRUE(record.AggiungiCampo("NOME", 0, 10, 4, 4, 0));
    ASSERT_TRUE(fnAggiungiCampoTmpBrowse(record, CAMPO_TMP_BROWSE));
    const toolbox::RecordField* flag = record.Campo(CAMPO_TMP_BROWSE);
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->Offset(), 14);
    EXPECT_EQ(flag->Lunghezza(), 1);
    EXPECT_FALSE(fnAggiungiCampoTmpBrowse(record, CAMPO_TMP_BROWSE));
    EXPECT_EQ(record.NumeroCampi(), 3);
    // Blank, then twice inverted.
    sbInvertiFlagTmpBrowse(record);
    EXPECT_EQ(flag->Valore(), "0");
    sbInvertiFlagTmpBrowse(record);
    EXPECT_EQ(flag->Valore(), "1");
}

TEST(AccessoArchivi, TestoInBufferDiByte) {
    struct Caso {
        std::size_t lunghezzaTesto;
        std::size_t scritti;
    };
    for (const Caso& c : {Caso{200, 150}, Caso{3, 3}}) {
        std::array<uint8_t, 151> buffer{};
        sbStringaInArrayByte(buffer, std::string(c.lunghezzaTesto, 'a'));
        for (std::size_t i = 0; i < buffer.size(); ++i)
            EXPECT_EQ(buffer[i], i < c.scritti ? 'a' : 0) << c.lunghezzaTesto << " " << i;
    }
}

TEST(AccessoArchivi, EtichetteRilasciate) {
    prova::assicuraApplicazioneQt();
    ui::KalInput input;
    ui::KalLabel etichetta(QStringLiteral("Codice"));
    etichetta.KalControl(&input);
    sbRilasciaEtichetteControlli({&input, &etichetta});
    EXPECT_EQ(etichetta.KalControl(), nullptr);
}

// Rows of tele_rv under two parents (workers W1 and W2): the first 36 characters are the parent.
// The value compared is a one-character field of the row.
class RigheDettaglio : public ::testing::Test {
  protected:
    static constexpr const pds::Campo& CAMPO_VALORE = pds::tele_rv::RV_302;

    void SetUp() override {
        testing::creaArchivio("tele_rv", percorso);
        riga("W1", 1, "X");
        riga("W1", 2, "Y");
        riga("W2", 1, "Z");
        ASSERT_TRUE(archivio.OpenTable(env::percorsoReale(percorso), 1, 1, 0));
    }

    static std::string immagine(const char* lavoratore, int progressivo, const char* valore) {
        std::string r(static_cast<std::size_t>(pds::tele_rv::tracciato.lunghezza), ' ');
        namespace rv = pds::tele_rv;
        pds::setTesto(r.data(), rv::RV_TIPO, "RV");
        pds::setIntero(r.data(), rv::RV_ANNO, 2024);
        pds::setIntero(r.data(), rv::RV_MESE, 3);
        pds::setTesto(r.data(), rv::RV_LAVORATORE, lavoratore);
        pds::setIntero(r.data(), rv::RV_PROGRESSIVO, 0);
        pds::setIntero(r.data(), rv::RV_PROGRESSIVO_2, 0);
        pds::setIntero(r.data(), rv::RV_PROGRESSIVO_3, progressivo);
        pds::setTesto(r.data(), CAMPO_VALORE, valore);
        return r;
    }
    void riga(const char* lavoratore, int progressivo, const char* valore) {
        ASSERT_EQ(testing::aggiungiRecord(percorso, immagine(lavoratore, progressivo, valore)), 0);
    }
    // A new row of the worker as a section builds it, with the layout's first field named.
    std::unique_ptr<toolbox::AISRecord> nuova(const char* primoCampo, const char* lavoratore,
                                              const char* valore) {
        auto r = std::make_unique<toolbox::AISRecord>(pds::tele_rv::tracciato.lunghezza);
        r->AggiungiCampo(primoCampo, 0, 0, 2, 2, 0);
        r->AggiungiCampo("TRVPROREC", 1, pds::tele_rv::TRVPROREC.offset, 2, 4, 0);
        r->AggiungiCampo("VALORE", 0, CAMPO_VALORE.offset, 1, 1, 0);
        r->ImpostaBuffer(immagine(lavoratore, 9, valore));
        r->ImpostaNumeroArchivio(archivio.NumeroArchivio());
        return r;
    }

    const std::string percorso = "/usr/lav/0005/tele_rv";
    testing::RadiceTemporanea radice;
    toolbox::AISArchivio archivio;
};

TEST_F(RigheDettaglio, StessoValoreSottoLoStessoGenitore) {
    struct Caso {
        const char* primoCampo;
        const char* lavoratore;
        const char* valore;
        bool presente;
    };
    const Caso casi[] = {
        {"TRVTR_PER", "W1", "Y", true},
        {"TRVTR_PER", "W1", "Z", false},  // only another worker has it
        {"TRVTR_PER", "W2", "X", false},
        {"TRVTR_PER", "W2", "Z", true},
        // Another layout: no parent, every row from the record's key on is compared.
        {"ALTRO", "W1", "Z", true},
        {"ALTRO", "W1", "X", false},
    };
    for (const Caso& c : casi) {
        auto record = nuova(c.primoCampo, c.lavoratore, c.valore);
        EXPECT_EQ(fnCercaUltimoProgressivo(*record, "VALORE"), c.presente)
            << c.primoCampo << " " << c.lavoratore << " " << c.valore;
    }
}

TEST_F(RigheDettaglio, CopiaDelRecord) {
    auto record = nuova("TRVTR_PER", "W1", "Q");
    const auto copia = fnCopiaRecord(*record);
    EXPECT_EQ(copia->Buffer(), record->Buffer());
    EXPECT_EQ(copia->NumeroArchivio(), record->NumeroArchivio());
    ASSERT_EQ(copia->NumeroCampi(), 3);
    EXPECT_EQ(copia->Campo(1)->Nome(), "TRVPROREC");
    EXPECT_EQ(copia->Campo(1)->Offset(), pds::tele_rv::TRVPROREC.offset);
    copia->Campo("TRVPROREC")->ImpostaIntero(1);
    ASSERT_EQ(copia->Refresh(), 0) << "reads through the same archive";
    EXPECT_EQ(copia->Campo("VALORE")->Valore(), "X");
    EXPECT_EQ(record->Campo("VALORE")->Valore(), "Q");
}

}  // namespace
}  // namespace kal::desk
