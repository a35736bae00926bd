// The register of archived documents: the 78 document kinds with their codes, descriptions and
// lines, the archiving states and flags, and a document saved and read back by its subject and
// kind in the archive of its year.

#include <gtest/gtest.h>

#include <filesystem>

#include "archive_objects/fatture_elettroniche/archivio_documenti.hpp"
#include "archive_objects/fatture_elettroniche/codici_archivio_documenti.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/uniarc01/archivio_documenti.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::archivi {
namespace {

TEST(ArchivioDocumenti, TipiDiDocumentoEStati) {
    struct Caso {
        const char* codice;
        int32_t tipo;
        const char* descrizione;
        int32_t linea;
    };
    for (const Caso& c :
         {Caso{"0001", 1, "Libro giornale", 1}, Caso{"0002", 2, "Registro cronologico", 1},
          Caso{"0021", 21, "Registro spese manut.\\ripar.", 1},
          Caso{"0028", 28, "Registro acquisti art. 74-ter", 1},
          Caso{"0029", 29, "Registro acquisti art.25", 0}, Caso{"0043", 43, "Fattura ", 0},
          Caso{"0050", 50, "Ricevuta Notifica XML PA", 0},
          Caso{"1001", 1001, "Fattura Accompagnatoria", 0},
          Caso{"1016", 1016, "Ricevuta Notifica XML PA", 0},
          Caso{"1601", 1601, "Ordini da Clienti", 0}, Caso{"3010", 3010, "", 3},
          Caso{"3022", 3022, "Delega F24", 3},
          Caso{"3048", 3048, "Comunicazione liquidazioni periodiche IVA ", 3}}) {
        EXPECT_EQ(fnEnumTipoDocumentoArcDocFromValue(c.codice), c.tipo) << c.codice;
        EXPECT_EQ(fnValueTipoDocumentoArcDocFromEnum(c.tipo), c.codice);
        EXPECT_EQ(fnDescrizioneTipoDocumentoArcDoc(c.tipo), c.descrizione);
        EXPECT_EQ(fnLineaDocumentoArcDoc(c.tipo), c.linea);
    }
    for (const char* fuori : {"1", "01", "0016", "0042", "9999", ""})
        EXPECT_EQ(fnEnumTipoDocumentoArcDocFromValue(fuori), 0) << fuori;
    EXPECT_EQ(fnValueTipoDocumentoArcDocFromEnum(42), "");
    EXPECT_EQ(fnDescrizioneTipoDocumentoArcDoc(42), "");
    int elencati = 0;
    for (int32_t t = 0; t <= 4000; ++t)
        if (!fnValueTipoDocumentoArcDocFromEnum(t).empty()) ++elencati;
    EXPECT_EQ(elencati, 78);

    cUniBusARCDOC a;
    a.SetDefault(true);
    EXPECT_EQ(a.FldTipoRecord(), "A");
    EXPECT_EQ(cUniBusARCDOC::TipoRecord(2), "");
    EXPECT_EQ(a.AnnoArchiviazione(), 0);
    a.ImpostaFldTipoDocumento(42);
    EXPECT_EQ(a.Record()->Campo("ARCDOCTIPODOC")->Valore(), "");
    a.Record()->Campo("ARCDOCSTATO")->ImpostaValore("A");
    EXPECT_EQ(a.FldStatoArchiviazione(), 4);
    a.Record()->Campo("ARCDOCSTATO")->ImpostaValore("a");
    EXPECT_EQ(a.FldStatoArchiviazione(), 0);
    a.ImpostaFldStatoArchiviazione(3);
    EXPECT_EQ(a.Record()->Campo("ARCDOCSTATO")->Valore(), "");
    EXPECT_EQ(a.GetValueStatoArchiviazioneFromEnum(16), "N");
    a.ImpostaFldDocumentoCompleto(true);
    EXPECT_EQ(a.Record()->Campo("ARCDOCCOMPLETO")->Valore(), "X");
    a.ImpostaFldDocumentoCompleto(false);
    EXPECT_EQ(a.Record()->Campo("ARCDOCCOMPLETO")->Valore(), "");
    EXPECT_FALSE(a.FldDocumentoCompleto());
    a.Record()->Campo("ARDOCSOGCENS")->ImpostaValore("x");
    EXPECT_FALSE(a.FldSoggettoCensito());

    a.ImpostaFldTipoDocumento(2);
    int32_t tipo = 0;
    EXPECT_EQ(a.FldTipoDocumentoDescrizione(&tipo), "Registro cronologico");
    EXPECT_EQ(tipo, 2);
    EXPECT_EQ(a.FldTipoDocumentoDescrizione(nullptr, false, true), "REGISTRO CRONOLOGICO");
    tipo = 3010;
    EXPECT_EQ(a.FldTipoDocumentoDescrizione(&tipo, false, true), "");
    EXPECT_EQ(a.FldLineaDocumento(), 1);
    EXPECT_EQ(a.FldLineaDocumento(3048), 3);
    EXPECT_EQ(a.FldLineaDocumento(1001), 0);
}

// The F24 payment form of June 2024 of the subject 1045 (tax code RSSMRA80A01H501U) archived in
// the archive of 2024.
TEST(ArchivioDocumenti, DocumentoDellAnno) {
    testing::RadiceTemporanea radice;
    cUniBusARCDOC a;
    a.ImpostaAnnoArchiviazione(2024);
    EXPECT_EQ(a.GetPathArchivio(), radice.dati() + "/Base/ArcDoc2024");
    EXPECT_EQ(a.GetPathArchivio(true), radice.dati() + "/Base/Idx/ArcDoc");
    const std::string percorso = a.GetPathArchivio();
    std::filesystem::create_directories(
        std::filesystem::path(env::percorsoReale(percorso)).parent_path());
    const auto& t = pds::uniarc01::archivio_documenti::tracciato;
    const auto chiavi = pds::descrizioniChiavi(t);
    ASSERT_EQ(isam::ais_build(percorso.c_str(), t.lunghezza, 0, chiavi.data(),
                              static_cast<int>(chiavi.size()), 0),
              0);
    ASSERT_GE(a.OpenArchivio(3, 1, 0), 0);
    a.SetDefault(true);
    a.SetKey0("A", 1);
    a.ImpostaFldCodiceAnagrafica(1045);
    a.ImpostaFldTipoDocumento(3022);
    a.ImpostaFldMese(6);
    a.ImpostaFldCodiceFiscaleSoggetto("RSSMRA80A01H501U");
    a.ImpostaFldNomeFile("F24_RSSMRA80A01H501U_202406.pdf");
    a.ImpostaFldStatoArchiviazione(4);
    a.ImpostaFldDataArchiviazione(core::numeroGiorno(2024, 7, 1));
    ASSERT_EQ(a.Save(2), 0);
    a.CloseArchivio();
    ASSERT_GE(a.OpenArchivio(1, 1, 1), 0);
    a.SetDefault(true);
    a.SetKey1("A", 1045, "3022", 1);
    ASSERT_EQ(a.Read(), 0);
    EXPECT_EQ(a.FldNomeFile(), "F24_RSSMRA80A01H501U_202406.pdf");
    EXPECT_EQ(a.FldStatoArchiviazione(), 4);
    EXPECT_EQ(a.FldTipoDocumentoDescrizione(), "Delega F24");
    a.CloseArchivio();
    EXPECT_EQ(a.Error()->ErrorCount(), 0);
}

// The year archives made from the template, numbered, looked up and cleared of a subject's
// documents: subject 1045 has documents in 2024 and 2025, subject 1046 in 2025.
TEST(ArchivioDocumenti, ArchiviDegliAnni) {
    testing::RadiceTemporanea radice;
    const std::string modello = radice.dati() + "/Base/Idx/ArcDoc";
    std::filesystem::create_directories(env::percorsoReale(radice.dati() + "/Base/Idx"));
    const auto& t = pds::uniarc01::archivio_documenti::tracciato;
    const auto chiavi = pds::descrizioniChiavi(t);
    ASSERT_EQ(isam::ais_build(modello.c_str(), t.lunghezza, 0, chiavi.data(),
                              static_cast<int>(chiavi.size()), 0),
              0);
    const std::string guid = cUniBusARCDOC::NewIdentificativoUnivoco();
    EXPECT_EQ(guid.size(), 36u);
    EXPECT_EQ(guid[8], '-');
    EXPECT_NE(guid, cUniBusARCDOC::NewIdentificativoUnivoco());

    cUniBusARCDOC a;
    EXPECT_EQ(a.CreaArchivioAnno(2024), 0);
    EXPECT_EQ(a.CreaArchivioAnno(2024), 1);
    a.ImpostaAnnoArchiviazione(2025);
    EXPECT_EQ(a.CreaArchivioAnno(), 0);
    struct Documento {
        int32_t anno, soggetto;
        const char* file;
    };
    for (const Documento& d :
         {Documento{2024, 1045, "F24_202406.pdf"}, Documento{2024, 1045, "F24_202407.pdf"},
          Documento{2025, 1045, "F24_202501.pdf"}, Documento{2025, 1046, "F24_202501.pdf"}}) {
        a.ImpostaAnnoArchiviazione(d.anno);
        const int32_t progressivo = a.GetNextProgressivo();
        ASSERT_GE(a.OpenArchivio(3, 1, 0), 0);
        a.SetDefault(true);
        a.SetKey0("A", progressivo);
        a.ImpostaFldCodiceAnagrafica(d.soggetto);
        a.ImpostaFldTipoDocumento(3022);
        a.ImpostaFldNomeFile(d.file);
        a.ImpostaFldIdentificativoUnivoco(cUniBusARCDOC::NewIdentificativoUnivoco());
        ASSERT_EQ(a.Save(2), 0);
        a.CloseArchivio();
    }
    a.ImpostaAnnoArchiviazione(2024);
    EXPECT_EQ(a.GetNextProgressivo(), 3);
    EXPECT_EQ(a.GetNextProgressivo(2), 1);
    EXPECT_EQ(a.ReadDocumento(2), 0);
    EXPECT_EQ(a.FldNomeFile(), "F24_202407.pdf");
    EXPECT_EQ(a.ReadDocumento(9), 1);
    EXPECT_EQ(a.ExistDocument(1045, "F24_202406.pdf"), 0);
    EXPECT_EQ(a.ExistDocument(1045, "f24_202406.pdf"), 1);
    EXPECT_EQ(a.ExistDocument(1046, "F24_202406.pdf"), 1);

    EXPECT_EQ(a.DeleteAnagraficaInArchivi(1045, 2023, 2026), 0);
    EXPECT_EQ(a.AnnoArchiviazione(), 2025);
    EXPECT_EQ(a.ExistDocument(1045, "F24_202501.pdf"), 1);
    EXPECT_EQ(a.ExistDocument(1046, "F24_202501.pdf"), 0);
    a.ImpostaAnnoArchiviazione(2024);
    EXPECT_EQ(a.ExistDocument(1045, "F24_202406.pdf"), 1);
    EXPECT_EQ(a.GetNextProgressivo(), 1);
    EXPECT_TRUE(a.IsArchivioClosed());
    EXPECT_EQ(a.Error()->ErrorCount(), 0);
}

// The registry of subjects as the tests script it: subject 1045 (Mario Rossi) is known.
struct RegistroProva : RegistroAnagrafiche {
    int* letture;
    std::string buffer, ragioneSociale;
    explicit RegistroProva(int* l) : letture(l) {}
    void ImpostaError(Collettore) override {}
    void ImpostaOttimizzaCicli(bool) override {}
    void CloseArchivio() override {}
    std::string TipoRecordAnagrafica() override { return "A"; }
    std::string GetItemKey(const std::string& t, int32_t c) override {
        return "K|" + t + "|" + std::to_string(c);
    }
    int ReadAnagrafica(int32_t codice) override {
        ++*letture;
        ragioneSociale = codice == 1045 ? "ROSSI" : "";
        return codice == 1045 ? 0 : 1;
    }
    std::string Buffer() override { return ragioneSociale; }
    void ImpostaBuffer(const std::string& b) override { ragioneSociale = b; }
    std::string FldRagioneSociale() override { return ragioneSociale; }
    void ImpostaFldRagioneSociale(const std::string& v) override { ragioneSociale = v; }
    std::string FldNome() override { return "MARIO"; }
    std::string FldCodiceFiscale() override { return "RSSMRA80A01H501U"; }
    std::string FldCodiceFiscaleStampe() override { return ""; }
    std::string FldPartitaIva() override { return "01234567897"; }
};

TEST(ArchivioDocumenti, DatiDelSoggettoEFiltri) {
    testing::RadiceTemporanea radice;
    int letture = 0;
    impostaCreaRegistroAnagrafiche([&] { return std::make_unique<RegistroProva>(&letture); });
    cUniBusARCDOC a;
    a.ImpostaAnnoArchiviazione(2024);
    EXPECT_EQ(a.GetItemKey("A", 15), "K|A|15");
    EXPECT_EQ(a.GetItemKey("A"), "K|A|0");
    a.SetDefault(true);
    EXPECT_EQ(a.FldAnno(), 2024);
    int32_t completati = 0;
    EXPECT_EQ(a.DatiCompleti(4, completati), 1);
    EXPECT_EQ(a.DatiCompleti(2, completati), 1);  // no subject
    a.ImpostaFldCodiceAnagrafica(1045);
    EXPECT_EQ(a.DatiCompleti(2, completati), 0);
    EXPECT_EQ(completati, 2);
    EXPECT_EQ(a.FldAnagraficaCodiceFiscale(), "RSSMRA80A01H501U");
    EXPECT_EQ(a.FldAnagraficaPartitaIVA(), "01234567897");
    EXPECT_EQ(a.FldAnagraficaDenominazione(), "ROSSI MARIO");
    completati = 0;
    EXPECT_EQ(a.DatiCompleti(1, completati), 0);
    EXPECT_EQ(completati, 0);
    // A subject the registry lacks: with bit 2 read once and marked, with bit 1 read each time.
    a.ImpostaFldCodiceAnagrafica(2000);
    letture = 0;
    for (int volta = 0; volta < 2; ++volta) {
        EXPECT_EQ(a.DatiCompleti(2, completati), 1);
        EXPECT_EQ(a.FldAnagraficaDenominazione(), "*** Anagrafica non trovata ***");
    }
    EXPECT_EQ(letture, 1);
    for (int volta = 0; volta < 2; ++volta) {
        EXPECT_EQ(a.DatiCompleti(1, completati), 1);
        EXPECT_EQ(a.FldAnagraficaDenominazione(), "");
    }
    EXPECT_EQ(letture, 3);

    // A year without its archive: -1, reported once, and closed afterwards.
    EXPECT_EQ(a.OpenArchivio(1, 1, 0), -1);
    EXPECT_TRUE(a.IsArchivioClosed());
    EXPECT_EQ(a.GetNumberRecordArchivio(), 0);
    EXPECT_EQ(a.Error()->ErrorCount(), 1);
    impostaCreaRegistroAnagrafiche({});

    // Key 1 bounded field by field: from ("A", 5, "0001", 0) to ("A", 7, "0002", MAX), the
    // document ("A", 5, "0003", 1) ends the load although the whole key sorts below the bound.
    const std::string modello = radice.dati() + "/Base/Idx/ArcDoc";
    std::filesystem::create_directories(env::percorsoReale(radice.dati() + "/Base/Idx"));
    const auto& t = pds::uniarc01::archivio_documenti::tracciato;
    const auto chiavi = pds::descrizioniChiavi(t);
    ASSERT_EQ(isam::ais_build(modello.c_str(), t.lunghezza, 0, chiavi.data(),
                              static_cast<int>(chiavi.size()), 0),
              0);
    cUniBusARCDOC b;
    b.ImpostaAnnoArchiviazione(2024);
    ASSERT_EQ(b.CreaArchivioAnno(), 0);
    ASSERT_GE(b.OpenArchivio(3, 1, 0), 0);
    struct Riga {
        int32_t progressivo, soggetto, tipo;
    };
    for (const Riga& r : {Riga{1, 5, 1}, Riga{2, 5, 3}, Riga{3, 7, 1}, Riga{4, 7, 1}}) {
        b.SetDefault(true);
        b.SetKey0("A", r.progressivo);
        b.ImpostaFldCodiceAnagrafica(r.soggetto);
        b.ImpostaFldTipoDocumento(r.tipo);
        ASSERT_EQ(b.Save(2), 0);
    }
    b.CloseArchivio();
    auto carica = [&](int32_t daSoggetto, const char* daTipo, int32_t aSoggetto,
                      const char* aTipo) {
        EXPECT_GE(b.OpenArchivio(1, 1, 1), 0);
        b.SetKey1("A", daSoggetto, daTipo, 0);
        b.SetKey1("A", aSoggetto, aTipo, cUniEnv01::MAX_LONG, true);
        b.Load("", true, true);
        b.CloseArchivio();
        std::vector<std::string> presi;
        for (const auto& i : *b.Items())
            presi.push_back(i->Key());
        return presi;
    };
    EXPECT_EQ(carica(7, "0001", 7, "0001"), (std::vector<std::string>{"K|A|3", "K|A|4"}));
    EXPECT_EQ(carica(5, "0001", 7, "0002"), (std::vector<std::string>{"K|A|1"}));
    EXPECT_EQ(b.IsValid(0), 0);
    EXPECT_EQ(b.Error()->ErrorCount(), 0);
}

}  // namespace
}  // namespace kal::archivi
