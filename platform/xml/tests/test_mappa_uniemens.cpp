#include <cstdlib>
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "platform/descriptors/tracciato.hpp"
#include "platform/xml/mappa_esportazione.hpp"
#include "platform/xml/motore_esportazione_xml.hpp"
#include "platform/xml/validazione_schema.hpp"
#include "supporto_test_xml.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/sorgenti_prova.hpp"

namespace kal::xml {
namespace {

using testing::origineSorgenti;

void raccogliCampiAssenti(const SezioneEsportazione& s, std::string& assenti) {
    if (s.MappaValore()) {
        const pds::Tracciato* t = pds::trovaLayout(s.NumeroRecord());
        if (t == nullptr)
            assenti += s.Nome() + ": nessun tracciato " + std::to_string(s.NumeroRecord()) + "\n";
        else if (pds::trovaCampo(*t, s.NomeCampoRisolto()) == nullptr)
            assenti += s.Nome() + ": campo " + s.NomeCampoRisolto() + " assente nel tracciato " +
                       std::string(t->nome) + "\n";
    }
    for (const SezioneEsportazione* f : s.Figli())
        raccogliCampiAssenti(*f, assenti);
}

// Every element the shipped map binds to a field names a field of that working record's layout:
// a field the layout lacks would leave the element without the figure the engine computed and
// put a line in the file run's error report.
TEST(MappaUniemens, OgniCampoDellaMappaEsisteNelSuoTracciato) {
    MappaEsportazione m;
    std::string errore;
    ASSERT_TRUE(m.Carica((origineSorgenti() / "data/lav/base/uniemens.xml").string(), errore))
        << errore;
    std::string assenti;
    raccogliCampiAssenti(*m.Radice(), assenti);
    EXPECT_EQ(assenti, "");
}

// The company declaration's head count, workforce, number of individual declarations and totals
// come from the company record's fields where the monthly computation stores them.
TEST(MappaUniemens, LaDenunciaAziendaleLeggeICampiDelCalcolo) {
    MappaEsportazione m;
    std::string errore;
    ASSERT_TRUE(m.Carica((origineSorgenti() / "data/lav/base/uniemens.xml").string(), errore))
        << errore;
    const struct {
        const char* sezione;
        const char* campo;
    } casi[] = {{"NumLavoratori", "ATDANUMLAV"},     {"ForzaAziendale", "ATDAFORAZI"},
                {"NumDenIndiv", "ATDADATQUANUM"},    {"TotaleADebito", "ATDADATQUADEB"},
                {"TotaleACredito", "ATDADATQUACRE"}, {"QuadraturaNumLav", "ATDANUMLAV"}};
    for (const auto& c : casi) {
        const SezioneEsportazione* s = m.Sezione(c.sezione);
        ASSERT_NE(s, nullptr) << c.sezione;
        EXPECT_EQ(s->NumeroRecord(), 3) << c.sezione;
        EXPECT_EQ(s->NomeCampo(), c.campo) << c.sezione;
    }
}

// The shipped map written through the engine in the order of the file run: a declaration with
// one position and one worker, leaves given their text by the listener as the element handler
// would, must pass INPS's schema.
TEST(MappaUniemens, UnaDenunciaMinimaPassaLoSchema) {
    const std::filesystem::path mappa = origineSorgenti() / "data/lav/base/uniemens.xml";
    const std::filesystem::path xsd = origineSorgenti() / "schemas/uniemens/UniEMENSind.xsd";
    ASSERT_TRUE(std::filesystem::exists(mappa)) << mappa;
    ASSERT_TRUE(std::filesystem::exists(xsd)) << xsd;

    const std::map<std::string, std::string> testi = {
        {"CFPersonaMittente", "RSSMRA80A01H501U"},
        {"RagSocMittente", "STUDIO PROVA"},
        {"CFMittente", "01234567890"},
        {"CFSoftwarehouse", "01234567890"},
        {"SedeINPS", "7000"},
        {"AnnoMeseDenuncia", "2024-03"},
        {"CFAzienda", "01234567890"},
        {"RagSocAzienda", "AZIENDA PROVA"},
        {"Matricola", "1234567890"},
        {"Composizione", "00"},
        {"CFLavoratore", "RSSMRA80A01H501U"},
        {"Cognome", "ROSSI"},
        {"Nome", "MARIO"},
        {"Qualifica1", "1"},
        {"Qualifica2", "F"},
        {"Qualifica3", "D"},
        {"TipoContribuzione", "00"},
        {"CodiceComune", "H501"},
        {"CodiceContratto", "011"},
        {"TipoLavoratore", "0"},
        {"Imponibile", "1000"},
        {"Contributo", "300"},
        {"GiorniRetribuiti", "26"},
        {"NumDenIndiv", "1"},
        {"TotaleADebito", "300"},
        {"TotaleACredito", "0"},
        {"ForzaAziendale", "1"},
        {"TrattQuotaLav", "N"},
        {"NumLavoratori", "1"},
        {"CodiceCA", "00"},
    };
    const std::set<std::string> contenitori = {
        "DatiMittente",    "Azienda",           "PosContributiva",        "DenunciaIndividuale",
        "DatiRetributivi", "DenunciaAziendale", "DatiQuadraturaRetrContr"};
    // Leaves of the table get their text, other leaves are written as mapped; containers outside
    // the list are left out with their subtrees.
    struct Gestore : test::AscoltatoreRegistrato {
        const std::map<std::string, std::string>* testi;
        const std::set<std::string>* contenitori;
        void BeforeExportSezione(SezioneEsportazione& s, bool& annulla) override {
            if (const auto it = testi->find(s.Nome()); it != testi->end())
                s.ImpostaValore(it->second);
            else if (s.Contenitore())
                annulla = !contenitori->count(s.Nome());
        }
    } gestore;
    gestore.testi = &testi;
    gestore.contenitori = &contenitori;
    MotoreEsportazioneXml m;
    m.ImpostaAscoltatore(&gestore);
    bool ok = false;
    m.CaricaMappa(mappa.string(), ok);
    ASSERT_TRUE(ok);
    testing::RadiceTemporanea radice;
    std::string uscita = radice.cartella() + "/uniemens.xml";
    ASSERT_TRUE(m.ApriDocumento(uscita));

    ASSERT_EQ(m.StatoDocumento(), MotoreEsportazioneXml::StatoNuovo);
    // The sender's type comes from the sender record, as loaded for the header.
    ASSERT_TRUE(m.RecordMappa(8)->Campo("CED_TIPO_MITTENTE")->ImpostaIntero(2));
    m.EsportaSezione("DatiMittente", 5, ok);
    ASSERT_TRUE(ok);
    // The containers open with mode 1, which brings their leaves; the position's composition is
    // then exported again by name, as the file run does.
    m.EsportaSezione("Azienda", 1, ok);
    ASSERT_TRUE(ok);
    m.EsportaSezione("PosContributiva", 1, ok);
    ASSERT_TRUE(ok);
    m.EsportaSezione("Composizione", 0, ok);
    ASSERT_TRUE(ok);
    m.EsportaSezione("DenunciaIndividuale", 5, ok);
    ASSERT_TRUE(ok);
    m.EsportaSezione("DenunciaAziendale", 5, ok);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(m.SalvaDocumento());

    const EsitoValidazione e = ValidaFileConSchema(uscita, xsd.string());
    ASSERT_TRUE(e.schemaCaricato);
    std::string errori;
    for (const auto& x : e.errori)
        errori += std::to_string(x.linea) + ": " + x.messaggio + "\n";
    EXPECT_TRUE(e.valido) << errori << test::leggiFile(uscita);
}

}  // namespace
}  // namespace kal::xml
