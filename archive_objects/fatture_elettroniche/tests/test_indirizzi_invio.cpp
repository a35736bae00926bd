// The recipient addresses of the e-invoice files, rows of section "I" of the sending register's
// own file: the XML number both registers count, the deletion of one file's addresses, codes.

#include <gtest/gtest.h>

#include <filesystem>

#include "archive_objects/fatture_elettroniche/indirizzi_invio.hpp"
#include "archive_objects/fatture_elettroniche/registro_invii.hpp"
#include "platform/descriptors/uniarc01/prgfat.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/isam.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::archivi {
namespace {

namespace fs = std::filesystem;

class IndirizziInvio : public ::testing::Test {
  protected:
    void SetUp() override {
        isam::scriviElencoErrori(radice.programmi() + "/etc/errori.lst");
        const std::string percorso = cUniBusPRGFATInd().GetPathArchivio(false);
        ASSERT_EQ(percorso, cUniBusPrgFat().GetPathArchivio(false)) << "one file for both";
        fs::create_directories(fs::path(env::percorsoReale(percorso)).parent_path());
        const auto& t = pds::uniarc01::prgfat::tracciato;
        const auto chiavi = pds::descrizioniChiavi(t);
        ASSERT_EQ(isam::ais_build(percorso.c_str(), t.lunghezza, 0, chiavi.data(),
                                  static_cast<int>(chiavi.size()), 0),
                  0);
    }
    void indirizzo(const std::string& tipo, int numeroXml, int elemento) {
        cUniBusPRGFATInd c;
        ASSERT_GE(c.OpenArchivio(3, 1, 0), 0);
        c.SetDefault(true);
        c.SetKey0(tipo, 2024, 12, numeroXml, "I", elemento, false);
        c.ImpostaFldInviaAEmail("amministrazione@alfasrl.it");
        c.ImpostaFldInviaAPec("alfasrl@pec.it");
        ASSERT_EQ(c.Save(2), 0);
    }
    void documento(const std::string& tipo, int numeroXml, const std::string& sezione) {
        cUniBusPrgFat c;
        ASSERT_GE(c.OpenArchivio(3, 1, 0), 0);
        c.Record()->Svuota();
        c.SetKey0(tipo, 2024, 12, numeroXml, sezione, 1);
        ASSERT_EQ(c.Save(2), 0);
    }
    testing::RadiceTemporanea radice;
};

TEST_F(IndirizziInvio, NumeroXmlDelleRigheDiTipoA) {
    cUniBusPRGFATInd c;
    EXPECT_EQ(c.GetNextProgressivoXml(2024, 12), 1);
    documento("A", 6, "A");
    indirizzo("A", 7, 1);
    EXPECT_EQ(c.GetNextProgressivoXml(2024, 12), 8);
    EXPECT_EQ(cUniBusPrgFat().GetNextProgressivoXml(2024, 12), 8);
    EXPECT_EQ(c.GetNextProgressivoXml(2024, 14), 1);
    c.ImpostaTipoGestione(1);
    EXPECT_EQ(c.GetNextProgressivoXml(2024, 12), 8) << "kind A whatever the management type";
    EXPECT_EQ(c.GetNextProgressivoXml(0, 12), -1);
    EXPECT_EQ(c.Error()->Voci().back().descrizione, "Dati non validi");
}

TEST_F(IndirizziInvio, CancellazioneDegliIndirizziDiUnFile) {
    documento("A", 7, "A");
    documento("A", 7, "N");
    for (int e = 1; e <= 3; ++e)
        indirizzo("A", 7, e);
    indirizzo("B", 7, 1);
    cUniBusPRGFATInd c;
    EXPECT_EQ(c.fnCancellaIndirizziEmail(2024, 12, 6), 0);
    EXPECT_EQ(c.fnCancellaIndirizziEmail(2024, 12, 7), 0);
    EXPECT_TRUE(c.IsArchivioClosed());
    ASSERT_GE(c.OpenArchivio(1, 1, 0), 0);
    EXPECT_EQ(c.GetNumberRecordArchivio(), 3) << "the document, notification and kind B rows";
    c.SetKey0("B", 2024, 12, 7, "I", 1, false);
    EXPECT_EQ(c.Read(), 0);
    EXPECT_EQ(c.FldInviaAPec(), "alfasrl@pec.it");
    EXPECT_EQ(c.FldSezioneXml(), 0);
    EXPECT_EQ(c.GetItemKey(), "K|B|2024|12|7|I|1");
    c.ImpostaFldSezioneXml(3);
    EXPECT_EQ(c.FldSezioneXml(), 0);
    c.ImpostaFldProvenienzaDocumento(2);
    EXPECT_EQ(c.FldProvenienzaDocumentoDescrizione(0, true, true), "FATT.");
}

}  // namespace
}  // namespace kal::archivi
