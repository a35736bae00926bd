// The register of a company's XML invoice files on a fixture "XmlFIL": the company path and the
// shared template, the coded fields, the keys and item key, and a load bounded on the
// registration key.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "archive_objects/fatture_elettroniche/file_xml.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/uniarc01/file_xml.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::archivi {
namespace {

TEST(FileXml, PercorsiECampiCodificati) {
    testing::RadiceTemporanea radice;
    cUniBusXmlFil x;
    EXPECT_EQ(x.GetNomeArchivio(), "XmlFIL");
    x.ImpostaCodiceAzienda(12);
    EXPECT_EQ(x.GetPathArchivio(), radice.dati() + "/Cont/00012/XmlFIL");
    EXPECT_EQ(x.GetPathArchivio(true), radice.dati() + "/Cont/Base/Idx/XmlFIL");
    x.ImpostaCodiceAzienda(7);
    EXPECT_EQ(x.GetPathArchivio(), radice.dati() + "/Cont/00007/XmlFIL");
    EXPECT_EQ(x.GetPathArchivio(true), radice.dati() + "/Cont/Base/Idx/XmlFIL");
    EXPECT_EQ(cUniBusXmlFil::TipoSezioneNotifiche(), "N");

    x.SetDefault(true);
    EXPECT_EQ(x.FldTipoRecord(), "A");
    struct Lato {
        const char* codice;
        int32_t valore;
    };
    for (const Lato& l : {Lato{"C", 1}, Lato{"D", 1}, Lato{"F", 2}, Lato{"G", 2}, Lato{"X", 0}}) {
        x.Record()->Campo("XMLFILTIPOCLFO")->ImpostaValore(l.codice);
        EXPECT_EQ(x.FldTipoClienteFornitore(), l.valore) << l.codice;
    }
    x.ImpostaFldTipoClienteFornitore(2);
    EXPECT_EQ(x.Record()->Campo("XMLFILTIPOCLFO")->Valore(), "F");
    x.ImpostaFldTipoClienteFornitore(3);
    EXPECT_EQ(x.FldTipoClienteFornitore(), 0);
    x.Record()->Campo("XMLFILSEZXML")->ImpostaValore("a");
    EXPECT_EQ(x.FldSezioneXml(), 0);
    x.ImpostaFldTipoFirma(1);
    EXPECT_EQ(x.FldTipoFirma(), 1);
    x.ImpostaFldTipoFirma(2);
    EXPECT_EQ(x.FldTipoFirma(), 0);
    x.ImpostaFldFormatoTrasmissione(2);
    EXPECT_EQ(x.Record()->Campo("XMLFILFORMTRASM")->Valore(), "FPR12");
    EXPECT_EQ(x.FldFormatoTrasmissione(), 2);
    x.Record()->Campo("XMLFILFORMTRASM")->ImpostaValore("fpr12");
    EXPECT_EQ(x.FldFormatoTrasmissione(), 0);
    EXPECT_EQ(x.GetValueXmlFilFormatoTrasmissioneFromEnum(3), "FSM10");
    EXPECT_EQ(x.GetEnumXmlFilFormatoTrasmissioneFromValue(2), 0);
    x.ImpostaFldNumeroDocumento(123);
    EXPECT_EQ(x.FldNumeroDocumento(), 0);
    EXPECT_EQ(x.GetItemKey("A", 12, "A", 0), "K|A|12|A|0");
    // The side goes into key 2 as its letter.
    x.SetKey2("A", 2024, "C", 0, "A", 0);
    EXPECT_EQ(x.Record()->Campo("XMLFILTIPOCLFO")->Valore(), "C");
    x.ImpostaFldProgressivoXml(9);
    x.SetDefault(false);
    EXPECT_EQ(x.FldProgressivoXml(), 9);
    EXPECT_EQ(x.Error()->ErrorCount(), 0);
}

// Company 12's invoices of 2024 registered in the accounting: a load on the registration key
// from (2023, 0) to (2023, 50) stops at the first row past either bound.
TEST(FileXml, CaricamentoPerRegistrazione) {
    testing::RadiceTemporanea radice;
    cUniBusXmlFil x;
    x.ImpostaCodiceAzienda(12);
    const std::string percorso = x.GetPathArchivio();
    std::filesystem::create_directories(
        std::filesystem::path(env::percorsoReale(percorso)).parent_path());
    const auto& t = pds::uniarc01::file_xml::tracciato;
    const auto chiavi = pds::descrizioniChiavi(t);
    ASSERT_EQ(isam::ais_build(percorso.c_str(), t.lunghezza, 0, chiavi.data(),
                              static_cast<int>(chiavi.size()), 0),
              0);
    ASSERT_GE(x.OpenArchivio(3, 1, 0), 0);
    struct Riga {
        int32_t progressivo, annoRegistrazione, numeroRegistrazione;
        const char* nome;
    };
    for (const Riga& r : {Riga{1, 2023, 10, "IT01234567897_00001.xml"},
                          Riga{2, 2023, 60, "IT01234567897_00002.xml"},
                          Riga{3, 2023, 20, "IT01234567897_00003.xml"},
                          Riga{4, 2024, 5, "IT01234567897_00004.xml"}}) {
        x.SetDefault(true);
        x.SetKey0("A", r.progressivo, "A", 0);
        x.ImpostaFldNomeXml(r.nome);
        x.ImpostaFldAnno(2023);
        x.ImpostaFldTipoClienteFornitore(1);
        x.ImpostaFldAnnoRegistrazione(r.annoRegistrazione);
        x.ImpostaFldNumeroRegistrazione(r.numeroRegistrazione);
        x.ImpostaFldTotaleDocumento(*core::Dec::daTesto("1220.00"));
        x.ImpostaFldFormatoTrasmissione(2);
        ASSERT_EQ(x.Save(2), 0);
    }
    x.CloseArchivio();
    ASSERT_GE(x.OpenArchivio(1, 1, 3), 0);
    x.SetKey3(2023, 0);
    x.SetKey3(2023, 50, true);
    EXPECT_EQ(x.Load("", true, true), 0);
    std::vector<std::string> presi;
    for (const auto& i : *x.Items())
        presi.push_back(i->Key());
    EXPECT_EQ(presi, (std::vector<std::string>{"K|A|1|A|0", "K|A|3|A|0"}));
    x.CloseArchivio();
    // By file name on key 1.
    ASSERT_GE(x.OpenArchivio(1, 1, 1), 0);
    x.SetKey1("A", "IT01234567897_00004.xml", 4, "A", 0);
    ASSERT_EQ(x.Read(), 0);
    EXPECT_EQ(x.FldAnnoRegistrazione(), 2024);
    EXPECT_EQ(x.FldTotaleDocumento(), *core::Dec::daTesto("1220"));
    x.CloseArchivio();
    EXPECT_EQ(x.IsValid(0), 0);
    EXPECT_EQ(x.Error()->ErrorCount(), 0);
}

// Company 12's register, built empty.
void registroVuoto(cUniBusXmlFil& x) {
    const std::string percorso = x.GetPathArchivio();
    std::filesystem::create_directories(
        std::filesystem::path(env::percorsoReale(percorso)).parent_path());
    const auto& t = pds::uniarc01::file_xml::tracciato;
    const auto chiavi = pds::descrizioniChiavi(t);
    ASSERT_EQ(isam::ais_build(percorso.c_str(), t.lunghezza, 0, chiavi.data(),
                              static_cast<int>(chiavi.size()), 0),
              0);
}

TEST(FileXml, NumerazioneDelRegistro) {
    testing::RadiceTemporanea radice;
    cUniBusXmlFil x;
    x.ImpostaCodiceAzienda(12);
    registroVuoto(x);
    EXPECT_EQ(x.GetNextProgressivoXml(), 1);
    auto aggiungi = [&](int32_t progressivo, const std::string& nome) {
        x.SetDefault(true);
        x.SetKey0("A", progressivo, "A", 0);
        x.ImpostaFldNomeXml(nome);
        return x.SaveProgressivo();
    };
    ASSERT_GE(x.OpenArchivio(3, 1, 0), 0);
    ASSERT_EQ(aggiungi(3, "IT01234567897_00003.xml"), 0);
    ASSERT_EQ(aggiungi(10, "IT01234567897_0000A.xml"), 0);
    x.CloseArchivio();
    EXPECT_EQ(x.GetNextProgressivoXml(), 11);
    EXPECT_EQ(x.GetNextProgressivoXml(), 11);
    // Progressive 3 is taken: the row goes under 4, the first free one.
    ASSERT_GE(x.OpenArchivio(3, 1, 0), 0);
    EXPECT_EQ(aggiungi(3, "IT01234567897_00004.xml"), 0);
    EXPECT_EQ(x.FldProgressivoXml(), 4);
    // The highest row deleted, its number is given out again.
    x.SetKey0("A", 10, "A", 0);
    ASSERT_EQ(x.Read(), 0);
    ASSERT_EQ(x.Delete(), 0);
    x.CloseArchivio();
    EXPECT_EQ(x.GetNextProgressivoXml(), 5);

    // Looked up by name, letter case ignored; the record's own name when none is given.
    EXPECT_EQ(x.ExistFileXML("IT01234567897_00004.XML"), 0);
    EXPECT_EQ(x.FldProgressivoXml(), 4);
    EXPECT_EQ(x.ExistFileXML("IT01234567897_00099.xml"), 1);
    x.ImpostaFldNomeXml("IT01234567897_00003.xml");
    EXPECT_EQ(x.ExistFileXML(), 0);
    EXPECT_TRUE(x.IsArchivioClosed());
    EXPECT_EQ(x.Error()->ErrorCount(), 0);

    cUniBusXmlFil senza;
    senza.ImpostaCodiceAzienda(13);
    EXPECT_EQ(senza.GetNextProgressivoXml(), -1);
    EXPECT_EQ(senza.Error()->Trace().back(),
              "KalArchiveObjects.cUniBusXmlFil.GetNextProgressivoXml()");
}

TEST(FileXml, CartelleECopieDeiFile) {
    testing::RadiceTemporanea radice;
    cUniBusXmlFil x;
    x.ImpostaCodiceAzienda(12);
    const std::string radiceXml = radice.dati() + "/Cont/00012/FattureXML";
    EXPECT_EQ(x.GetPathFolderXml(), radiceXml);
    EXPECT_EQ(x.GetPathFolderXmlAnno(2024), radiceXml + "/2024");
    EXPECT_EQ(x.GetPathFolderXmlAnno(0), radiceXml + "/0");
    EXPECT_EQ(x.GetPathFolderXmlClienteFornotire(2024, 1), radiceXml + "/2024/Attive");
    EXPECT_EQ(x.GetPathFolderXmlClienteFornotire(2024, 2), radiceXml + "/2024/Passive");
    EXPECT_EQ(x.GetPathFolderXmlClienteFornotire(2024, 5), radiceXml + "/2024/Passive");
    EXPECT_EQ(x.GetPathFolderXmlClienteFornotire(0, 1), "");
    EXPECT_EQ(x.GetPathFolderXmlClienteFornotire(-1, 1), "");
    EXPECT_EQ(x.GetPathFolderXmlClienteFornotire(2024, 0), "");

    std::filesystem::create_directories(env::percorsoReale(radice.dati() + "/Cont/00012"));
    x.CreaPathFolderXmlClienteFornitore(0, 1);
    EXPECT_FALSE(std::filesystem::exists(env::percorsoReale(radiceXml)));
    x.CreaPathFolderXmlClienteFornitore(2024, 1);
    x.CreaPathFolderXmlClienteFornitore(2024, 1);
    const std::string attive = env::percorsoReale(radiceXml + "/2024/Attive");
    EXPECT_TRUE(std::filesystem::is_directory(attive));

    // A copy replaces a file of the same name.
    const std::string sorgente = env::percorsoReale(radice.dati() + "/IT01234567897_00001.xml");
    for (const char* contenuto : {"<prima/>", "<seconda/>"}) {
        std::ofstream(sorgente) << contenuto;
        x.CopyFileXML(sorgente, 2024, 1);
    }
    const auto inAttive = [&](const std::string& nome) {
        return env::percorsoReale(radiceXml + "/2024/Attive/" + nome);
    };
    std::ifstream copia(inAttive("IT01234567897_00001.xml"));
    std::string letto;
    copia >> letto;
    EXPECT_EQ(letto, "<seconda/>");
    EXPECT_EQ(x.Error()->ErrorCount(), 0);

    // A signed copy alone goes; a name leading out of the folder deletes nothing.
    std::ofstream(inAttive("IT01234567897_00002.xml.p7m")) << "p7m";
    ASSERT_TRUE(std::filesystem::exists(inAttive("IT01234567897_00002.xml.p7m")));
    x.DeleteFileXML(2024, 1, "IT01234567897_00002.xml");
    EXPECT_FALSE(std::filesystem::exists(inAttive("IT01234567897_00002.xml.p7m")));
    EXPECT_EQ(x.Error()->ErrorCount(), 0);
    x.DeleteFileXML(2024, 1, "../../../IT01234567897_00001.xml");
    EXPECT_TRUE(std::filesystem::exists(sorgente));
    ASSERT_EQ(x.Error()->ErrorCount(), 1);
    EXPECT_EQ(x.Error()->Voci()[0].membro, "KalArchiveObjects.cUniBusXmlFil.DeleteFileXML()");
    x.DeleteFileXML(2024, 1, "IT01234567897_00001.xml");
    EXPECT_FALSE(std::filesystem::exists(inAttive("IT01234567897_00001.xml")));
    // Without a side folder nothing is copied.
    x.CopyFileXML(sorgente, 0, 1);
    EXPECT_EQ(x.Error()->ErrorCount(), 2);
}

}  // namespace
}  // namespace kal::archivi
