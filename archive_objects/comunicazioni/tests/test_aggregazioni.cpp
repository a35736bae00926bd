// The aggregations of the invoice-data communications: the folder and path by procedure, the next
// code, a taken code in append mode, the descriptions already used, the validation of a new
// aggregation and the deletion while document links may use it.

#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "archive_objects/clienti_fornitori/cli_for.hpp"
#include "archive_objects/comunicazioni/aggregazioni.hpp"
#include "platform/descriptors/uniarc01/aggregazioni.hpp"
#include "platform/descriptors/uniarc01/clienti_fornitori.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::archivi {
namespace {

constexpr int32_t AZIENDA = 42;

void archivioVuoto(const std::string& percorso) {
    std::filesystem::create_directories(
        std::filesystem::path(env::percorsoReale(percorso)).parent_path());
    std::filesystem::remove(env::percorsoReale(percorso) + ".dat");
    std::filesystem::remove(env::percorsoReale(percorso) + ".idx");
    const auto& t = pds::uniarc01::aggregazioni::tracciato;
    const auto chiavi = pds::descrizioniChiavi(t);
    ASSERT_EQ(isam::ais_build(percorso.c_str(), t.lunghezza, 0, chiavi.data(),
                              static_cast<int>(chiavi.size()), 0),
              0);
}

struct Riga {
    int32_t codice;
    int32_t soggetto;
    const char* descrizione;
};

// The customers' aggregations of company 42 in the accounting folder.
std::string archivioClienti(const testing::RadiceTemporanea& radice,
                            std::initializer_list<Riga> righe) {
    const std::string percorso = radice.dati() + "/Cont/00042/AgrCli";
    archivioVuoto(percorso);
    cUniBusAGGREG a;
    a.ImpostaTipoArchivio(1);
    a.ImpostaTipoMovimento(1);
    a.ImpostaCodiceAzienda(AZIENDA);
    EXPECT_GE(a.OpenArchivio(3, 1, 0), 0);
    for (const auto& r : righe) {
        a.SetDefault(true);
        a.SetKey0("A", r.codice);
        a.ImpostaFldCodiceSoggetto(r.soggetto);
        a.ImpostaFldDescrizione(r.descrizione);
        EXPECT_EQ(a.Save(2), 0);
    }
    return percorso;
}

// Customers 15 and 27 of company 42, whose names the messages on a used description show.
void anagraficaClienti(const testing::RadiceTemporanea& radice) {
    const std::string percorso = radice.dati() + "/Cont/00042/Ape";
    const auto chiavi = pds::descrizioniChiavi(pds::uniarc01::ape::clienti);
    ASSERT_EQ(isam::ais_build(percorso.c_str(), pds::uniarc01::ape::LUNGHEZZA_RECORD, 0,
                              chiavi.data(), static_cast<int>(chiavi.size()), 0),
              0);
    cUniBusCliFor c;
    c.ImpostaCodiceAzienda(AZIENDA);
    c.ImpostaTipoArchivio(1);
    ASSERT_GE(c.OpenArchivio(3, 1, 0), 0);
    for (const auto& [codice, cognome, nome] :
         {std::tuple{15, "Bianchi Srl", ""}, std::tuple{27, "Rossi", "Mario"}}) {
        c.SetDefault(true);
        c.SetKey0("C", 0, 0, codice);
        c.ImpostaFldCognome(cognome);
        c.ImpostaFldNome(nome);
        ASSERT_EQ(c.Save(2), 0);
    }
}

void clienti(cUniBusAGGREG& a) {
    a.ImpostaTipoArchivio(1);
    a.ImpostaTipoMovimento(1);
    a.ImpostaCodiceAzienda(AZIENDA);
}

TEST(Aggregazioni, CartellaEPercorso) {
    testing::RadiceTemporanea radice;
    const std::string& d = radice.dati();
    struct Caso {
        int32_t tipoArchivio, tipoMovimento;
        bool idx;
        std::string atteso;
    };
    const Caso casi[] = {
        {1, 1, false, d + "/Cont/00042/AgrCli"}, {2, 1, false, d + "/Cont/00042/AgrFor"},
        {1, 2, false, d + "/Cont/00042/AgrCli"}, {1, 16, false, d + "/Cont/00042/AgrCli"},
        {1, 4, true, d + "/Cont/Idx/AgrCli"},    {2, 8, false, d + "/Par/00042/AgrFor"},
    };
    for (const auto& c : casi) {
        cUniBusAGGREG a;
        a.ImpostaTipoArchivio(c.tipoArchivio);
        a.ImpostaTipoMovimento(c.tipoMovimento);
        a.ImpostaCodiceAzienda(AZIENDA);
        EXPECT_EQ(a.GetPathArchivio(c.idx), c.atteso) << c.tipoMovimento;
    }
    cUniBusAGGREG a;
    a.ImpostaTipoMovimento(1);
    EXPECT_EQ(a.GetFolderArchivio(8), d + "/Par");
    a.ImpostaPathArchivio("/tmp/altrove/AgrCli");
    EXPECT_EQ(a.GetPathArchivio(true), "/tmp/altrove/AgrCli");
}

TEST(Aggregazioni, NumerazioneECodiceOccupato) {
    testing::RadiceTemporanea radice;
    {
        archivioClienti(radice, {});
        cUniBusAGGREG a;
        clienti(a);
        EXPECT_EQ(a.NewCode(), 1);
        EXPECT_TRUE(a.IsArchivioClosed());
    }
    {
        archivioClienti(radice, {{1, 0, "Vendite Italia"}, {2, 0, "Vendite estero"}});
        cUniBusAGGREG a;
        clienti(a);
        EXPECT_EQ(a.NewCode(), 3);
        // Two users took code 1 and 2 meanwhile: the append stores the new one under 3.
        ASSERT_GE(a.OpenArchivio(3, 1, 0), 0);
        a.SetDefault(true);
        a.SetKey0("A", 1);
        a.ImpostaFldDescrizione("Servizi");
        EXPECT_EQ(a.Save(2), 0);
        EXPECT_EQ(a.FldProgressivo(), 3);
        EXPECT_EQ(a.FldModalitaAggregazione(), 1);
        EXPECT_EQ(a.GetDescrizioneModalitaAggregazione(2, true, false, true), "PLURIENNALI");
        // After the largest code no code is left.
        a.SetKey0("A", cUniEnv01::MAX_LONG);
        EXPECT_EQ(a.Save(2), 0);
        EXPECT_EQ(a.NewCode(), -2);
        EXPECT_EQ(a.GetItemKey(), "K|A|2147483647");
        EXPECT_EQ(a.Error()->ErrorCount(), 0);
    }
}

TEST(Aggregazioni, DescrizioneGiaUsata) {
    testing::RadiceTemporanea radice;
    archivioClienti(
        radice,
        {{1, 0, "Vendite Italia"}, {2, 15, "Servizi"}, {3, 27, "Servizi"}, {4, 15, "Noleggi"}});
    anagraficaClienti(radice);
    cUniBusAGGREG a;
    clienti(a);
    EXPECT_EQ(a.GetCodiceFromDescrizione("Vendite Italia", 15), 0);
    EXPECT_EQ(a.FldProgressivo(), 1);
    EXPECT_EQ(a.GetCodiceFromDescrizione("Servizi", 27), 0);
    EXPECT_EQ(a.FldProgressivo(), 3);
    EXPECT_EQ(a.GetCodiceFromDescrizione("Servizi", 99), 1);
    EXPECT_EQ(a.GetCodiceFromDescrizione("Trasporti", 15), 1);

    ASSERT_GE(a.OpenArchivio(1, 1, 2), 0);
    // Bound to a subject: used by its own aggregation, or free for another subject.
    EXPECT_EQ(a.ExistAggregazione("A", "Servizi", 15, 0), 0);
    ASSERT_EQ(a.Messages()->Count(), 1);
    EXPECT_EQ(a.Messages()->Item(0)->Testo(), "<Aggregazione già inserita.>");
    EXPECT_EQ(a.Messages()->Item(0)->Tipo(), LIVELLO_BLOCCANTE);
    EXPECT_EQ(a.ExistAggregazione("A", "Servizi", 15, 2), 1);
    EXPECT_EQ(a.ExistAggregazione("A", "Noleggi", 27, 0), 1);
    // A general aggregation used by a general one of that description.
    EXPECT_EQ(a.ExistAggregazione("A", "Vendite Italia", 0, 0), 0);
    EXPECT_EQ(a.ExistAggregazione("A", "Vendite Italia", 0, 1), 1);
    EXPECT_EQ(a.Messages()->Count(), 0);
    // A new general aggregation whose description two customers' aggregations use: one message
    // per customer, with the code and the name.
    EXPECT_EQ(a.ExistAggregazione("A", "Servizi", 0, 0), 0);
    ASSERT_EQ(a.Messages()->Count(), 2);
    EXPECT_EQ(a.Messages()->Item(0)->Testo(),
              "Aggregazione già inserita nei seguenti clienti:\r\n000015 - Bianchi Srl ");
    EXPECT_EQ(a.Messages()->Item(1)->Testo(),
              "Aggregazione già inserita nei seguenti clienti:\r\n000027 - Rossi Mario");
    EXPECT_EQ(a.Error()->ErrorCount(), 0);
    a.CloseArchivio();
}

TEST(Aggregazioni, ValiditaECancellazione) {
    testing::RadiceTemporanea radice;
    archivioClienti(radice, {{5, 0, "Vendite Italia"}});
    cUniBusAGGREG a;
    clienti(a);
    a.SetDefault(true);
    a.SetKey0("A", 6);
    EXPECT_EQ(a.IsValid(0), 1);
    ASSERT_EQ(a.Messages()->Count(), 1);
    EXPECT_EQ(a.Messages()->Item(0)->Testo(), "Non è stato indicato il campo <Descrizione>.");
    EXPECT_EQ(a.Messages()->Item(0)->Campo(), "AGRDESCRIZAGGR");
    a.ImpostaFldDescrizione("Vendite Italia");
    EXPECT_EQ(a.IsValid(0), 0);
    // No document links in the company: an aggregation of a customer may go.
    a.ImpostaFldCodiceSoggetto(15);
    EXPECT_EQ(a.IsValid(3), 0);
    EXPECT_EQ(a.Messages()->Count(), 0);
}

}  // namespace
}  // namespace kal::archivi
