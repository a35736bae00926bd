// The bank table on a temporary installation: keys, filters, item keys, the first and last bank,
// and the shared table the payroll reads.

#include <gtest/gtest.h>

#include <filesystem>

#include "archive_objects/base/vista.hpp"
#include "archive_objects/pagamenti_banche/banche.hpp"
#include "archive_objects/pagamenti_banche/pagamenti.hpp"
#include "platform/descriptors/base/banche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/uniarc01/banche.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/isam.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::archivi {
namespace {

namespace fs = std::filesystem;

struct Banca {
    int codice;
    const char* nome;
    const char* abi;
    const char* cab;
};

class TabellaBanche : public ::testing::Test {
  protected:
    void SetUp() override {
        isam::scriviElencoErrori(radice.programmi() + "/etc/errori.lst");
        cUniBusBANCHE b;
        percorso = b.GetPathArchivio(false);
        fs::create_directories(fs::path(env::percorsoReale(percorso)).parent_path());
        const auto chiavi = pds::descrizioniChiavi(pds::uniarc01::banche::tracciato);
        ASSERT_EQ(isam::ais_build(percorso.c_str(), pds::uniarc01::banche::tracciato.lunghezza, 0,
                                  chiavi.data(), static_cast<int>(chiavi.size()), 0),
                  0);
    }
    void riempi(std::initializer_list<Banca> banche) {
        cUniBusBANCHE b;
        ASSERT_GE(b.OpenArchivio(3, 1, 0), 0);
        for (const auto& banca : banche) {
            b.SetDefault(true);
            b.SetKey0(banca.codice);
            b.ImpostaFldDenominazione(banca.nome);
            b.ImpostaFldCodiceABI(banca.abi);
            b.ImpostaFldCodiceCAB(banca.cab);
            ASSERT_EQ(b.Save(2), 0) << banca.codice;
        }
    }
    testing::RadiceTemporanea radice;
    std::string percorso;
};

TEST_F(TabellaBanche, PrimaEUltimaBanca) {
    cUniBusBANCHE b;
    EXPECT_EQ(b.FindFirstLast(false), 1);
    EXPECT_EQ(b.Error()->ErrorCount(), 0);
    EXPECT_TRUE(b.IsArchivioClosed());
    riempi({{12, "BANCA DI SASSARI", "05676", "17200"}, {3, "BANCA ALFA", "03069", "09606"}});
    EXPECT_EQ(b.FindFirstLast(false), 0);
    EXPECT_EQ(b.FldCodice(), 3);
    EXPECT_EQ(b.FindFirstLast(true), 0);
    EXPECT_EQ(b.FldCodice(), 12);
    EXPECT_TRUE(b.IsArchivioClosed());
    riempi({{32767, "BANCA ULTIMA", "01005", "03200"}});
    // Open on key 2: read through key 0, key 2 active afterwards.
    ASSERT_GE(b.OpenArchivio(1, 1, 2), 0);
    EXPECT_EQ(b.FindFirstLast(true), 0);
    EXPECT_EQ(b.FldCodice(), 32767);
    EXPECT_EQ(b.Archivio()->IndexKey(), 2);
}

TEST_F(TabellaBanche, ChiaviFiltriEChiaviDegliElementi) {
    riempi({{1, "BANCA UNO", "03069", "09606"},
            {2, "BANCA DUE", "03069", "09999"},
            {3, "BANCA TRE", "05676", "00100"}});
    cUniBusBANCHE b;
    EXPECT_EQ(b.GetItemKey(7), "K|7");
    ASSERT_GE(b.OpenArchivio(1, 1, 1), 0);
    b.SetKey1("03069", "09606");
    b.SetKey1("05676", "09606", true);
    // The ABI of bank 3 lies inside the bound, but not the CAB of bank 2: the load stops there.
    ASSERT_EQ(b.Load({}, true), 0);
    ASSERT_EQ(b.Items()->Count(), 1);
    EXPECT_TRUE(b.Items()->Item("K|1") != nullptr);
    ASSERT_GE(b.OpenArchivio(1, 1, 0), 0);
    b.SetKey0(2);
    ASSERT_EQ(b.Read(), 0);
    EXPECT_EQ(b.FldDenominazione(), "BANCA DUE");
    EXPECT_EQ(b.GetItemKey(), "K|2");
    EXPECT_EQ(b.FilterKey1("03069", "09606"), -1);
    EXPECT_EQ(b.FilterKey0(2), 0);
    EXPECT_EQ(b.FilterKey0(1), -1);
    EXPECT_EQ(b.IsValid(0), 0);
    b.SetDefault(false);
    EXPECT_EQ(b.FldDenominazione(), "BANCA DUE");
    b.SetDefault(true);
    EXPECT_EQ(b.FldDenominazione(), "");
    EXPECT_EQ(b.LoadItems(), 0);
    b.Items()->Clear();
    EXPECT_EQ(b.LoadItems(), 1);
}

// A bank the class saves is the one the payroll finds in its own layout of the table.
TEST_F(TabellaBanche, LaTabellaDelleBustePaga) {
    riempi({{7, "BANCA SETTE", "03069", "09606"}});
    const int fd = isam::isamoo(percorso.c_str(), 'r', 'm');
    ASSERT_GE(fd, 0);
    std::string record(static_cast<std::size_t>(pds::banche::tracciato.lunghezza), '\0');
    pds::setTesto(record.data(), pds::banche::BA_TIPO, " ");
    pds::setIntero(record.data(), pds::banche::BA_CODICE, 7);
    ASSERT_EQ(isam::isamrk(fd, record.data(), 0), 0);
    EXPECT_EQ(pds::testo(record.data(), pds::banche::BA_ABI), "03069");
    EXPECT_EQ(pds::testo(record.data(), pds::banche::BA_CAB), "09606");
    isam::isamcl(fd);
}

// The short view of the bank table and of the payment terms: no view named shows nothing and
// leaves the record; a named view gets the record, the archive and the key, and its choice
// becomes the record; a view left without a choice answers its own value.
TEST_F(TabellaBanche, VistaPerNomeDelleBancheEDeiPagamenti) {
    struct Mostrata {
        std::string vista, percorso;
        int chiave;
        std::string inizio;
    };
    std::vector<Mostrata> mostrate;
    int risposta = 0;
    impostaServizioVista([&](const std::string& vista, std::string& buffer,
                             const std::string& percorsoVista, int chiave,
                             const ImpostazioneVista&) {
        mostrate.push_back({vista, percorsoVista, chiave, buffer});
        if (risposta != 0) return risposta;
        cUniBusBANCHE scelta;
        scelta.Record()->ImpostaBuffer(buffer);
        scelta.ImpostaFldCodice(5);
        buffer = scelta.Record()->Buffer();
        return 0;
    });
    cUniBusBANCHE b;
    b.SetKey0(3);
    EXPECT_EQ(b.Vista(), 0);
    EXPECT_TRUE(mostrate.empty());
    EXPECT_EQ(b.FldCodice(), 3);
    EXPECT_EQ(b.Vista("banchev1", 1), 0);
    ASSERT_EQ(mostrate.size(), 1u);
    EXPECT_EQ(mostrate[0].vista, "banchev1");
    EXPECT_EQ(mostrate[0].percorso, percorso);
    EXPECT_EQ(mostrate[0].chiave, 1);
    {
        cUniBusBANCHE vista;
        vista.Record()->ImpostaBuffer(mostrate[0].inizio);
        EXPECT_EQ(vista.FldCodice(), 3) << "the view starts from the record";
    }
    EXPECT_EQ(b.FldCodice(), 5);
    risposta = 1;
    b.SetKey0(3);
    EXPECT_EQ(b.Vista("banchev1"), 1);
    EXPECT_EQ(b.FldCodice(), 3);
    cUniBusPagamenti p;
    EXPECT_EQ(p.Vista(), 0);
    EXPECT_EQ(p.Vista("pagamv1", 0), 1);
    ASSERT_EQ(mostrate.size(), 3u);
    EXPECT_EQ(mostrate[2].vista, "pagamv1");
    EXPECT_EQ(mostrate[2].percorso, p.GetPathArchivio(false));
    EXPECT_EQ(mostrate[2].chiave, 0);
    impostaServizioVista({});
}

}  // namespace
}  // namespace kal::archivi
