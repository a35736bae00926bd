// The annual data of the VAT codes on a fixture "CivaAn": the record kinds and item keys, the
// exact read of a code's year through key 0 whatever key is current, the last year of the kind
// "B" records, the filtered load and the failures of a missing archive.

#include <gtest/gtest.h>

#include <filesystem>

#include "archive_objects/tabelle_iva/dati_annuali_iva.hpp"
#include "platform/descriptors/uniarc01/dati_annuali_iva.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::archivi {
namespace {

struct Riga {
    const char* tipo;
    int32_t codiceIva, anno;
    const char* collegamento;
};

// Adds the rows to the archive, made first when it is not there.
void datiAnnuali(const testing::RadiceTemporanea& radice, std::initializer_list<Riga> righe) {
    const std::string percorso = radice.dati() + "/Cont/Base/CivaAn";
    std::filesystem::create_directories(env::percorsoReale(radice.dati() + "/Cont/Base"));
    const auto& t = pds::uniarc01::dati_annuali_iva::tracciato;
    if (const int fd = isam::isamoo(percorso.c_str(), 'r', 'm'); fd >= 0) {
        isam::isamcl(fd);
    } else {
        const auto chiavi = pds::descrizioniChiavi(t);
        ASSERT_EQ(isam::ais_build(percorso.c_str(), t.lunghezza, 0, chiavi.data(),
                                  static_cast<int>(chiavi.size()), 0),
                  0);
    }
    cUniBusCIVAAN a;
    ASSERT_GE(a.OpenArchivio(3, 1, 0), 0);
    for (const Riga& r : righe) {
        a.SetDefault(true);
        a.SetKey0(r.tipo, r.codiceIva, r.anno);
        a.ImpostaFldCodiceCollegamentoDichiarazioneAnnualeIVA(r.collegamento);
        ASSERT_EQ(a.Save(2), 0);
    }
    a.CloseArchivio();
}

std::vector<std::string> chiaviCaricate(cUniBusCIVAAN& a) {
    std::vector<std::string> chiavi;
    for (const auto& i : *a.Items())
        chiavi.push_back(i->Key());
    return chiavi;
}

// VAT code 22 (the 22 % rate) is linked to line VE23 of the annual return, code 10 (10 %) to
// VE22; code 22 has no data for 2021.
TEST(DatiAnnualiIva, LetturaPerCodiceEAnno) {
    testing::RadiceTemporanea radice;
    datiAnnuali(radice, {{"A", 22, 2020, "VE23"},
                         {"A", 22, 2022, "VE23"},
                         {"A", 10, 2021, "VE22"},
                         {"A", 10, 2022, "VE22"}});
    cUniBusCIVAAN a;
    EXPECT_EQ(a.CodiceAzienda(), 0);
    EXPECT_EQ(a.GetPathArchivio(), radice.dati() + "/Cont/Base/CivaAn");
    EXPECT_EQ(cUniBusCIVAAN::TipoRecord(0), "A");
    EXPECT_EQ(cUniBusCIVAAN::TipoRecord(1), "B");
    EXPECT_EQ(cUniBusCIVAAN::TipoRecord(2), "");
    EXPECT_EQ(a.GetItemKey("A", 12, 2021), "K|A|12|2021");
    EXPECT_EQ(a.GetItemKey("A"), "K|A|0|0");

    EXPECT_EQ(a.ReadCodiceIVA(22, 2022), 0);
    EXPECT_EQ(a.FldCodiceCollegamentoDichiarazioneAnnualeIVA(), "VE23");
    EXPECT_EQ(a.GetItemKey(), "K|A|22|2022");
    // No earlier or later year stands in for the one asked.
    EXPECT_EQ(a.ReadCodiceIVA(22, 2021), 1);
    EXPECT_TRUE(a.IsArchivioClosed());
    a.ImpostaOttimizzaCicli(true);
    EXPECT_EQ(a.ReadCodiceIVA(10, 2021), 0);
    EXPECT_FALSE(a.IsArchivioClosed());
    EXPECT_EQ(a.Archivio()->IndexKey(), 0);
    a.CloseArchivio();
    a.ImpostaOttimizzaCicli(false);
    // On an archive open on key 1 the read goes through key 0 and leaves key 1 current.
    ASSERT_GE(a.OpenArchivio(1, 1, 1), 0);
    EXPECT_EQ(a.ReadCodiceIVA(10, 2022), 0);
    EXPECT_EQ(a.FldCodiceCollegamentoDichiarazioneAnnualeIVA(), "VE22");
    EXPECT_EQ(a.Archivio()->IndexKey(), 1);

    // Key 1 (kind, year, code) from ("A", 2021, 0) up to ("A", 2022, 10): (2022, 22) ends it.
    a.SetKey1("A", 2021, 0);
    a.SetKey1("A", 2022, 10, true);
    EXPECT_EQ(a.Load("", true, true), 0);
    EXPECT_EQ(chiaviCaricate(a), (std::vector<std::string>{"K|A|10|2021", "K|A|10|2022"}));
    a.CloseArchivio();
    // Key 0 from ("A", 10, 0) with the bounds ("A", 99, 2021): the year bound stops the load
    // at code 10's 2022 record although codes up to 99 are admitted.
    ASSERT_GE(a.OpenArchivio(1, 1, 0), 0);
    a.SetKey0("A", 10, 0);
    a.SetKey0("A", 99, 2021, true);
    EXPECT_EQ(a.Load("", true, true), 0);
    EXPECT_EQ(chiaviCaricate(a), (std::vector<std::string>{"K|A|10|2021"}));
    a.CloseArchivio();

    // No checks of its own: 0 with the messages cleared.
    EXPECT_EQ(a.IsValid(0), 0);
    a.SetDefault(false);
    EXPECT_EQ(a.FldCodiceIVA(), 10);
    a.SetDefault(true);
    EXPECT_EQ(a.FldTipoRecord(), "");
    EXPECT_EQ(a.FldCodiceIVA(), 0);
    EXPECT_EQ(a.Error()->ErrorCount(), 0);
}

TEST(DatiAnnualiIva, UltimoAnno) {
    testing::RadiceTemporanea radice;
    cUniBusCIVAAN a;
    // Without the archive: -1, the open failure then the member in the trace.
    EXPECT_EQ(a.GetUltimoAnno(), -1);
    EXPECT_EQ(a.ReadCodiceIVA(22, 2024), -1);
    ASSERT_EQ(a.Error()->ErrorCount(), 2);
    EXPECT_EQ(a.Error()->Voci()[0].operazione, "<OpenTable>");
    EXPECT_EQ(a.Error()->Trace(),
              (std::vector<std::string>{"KalArchiveObjects.cUniBusCIVAAN.GetUltimoAnno()",
                                        "KalArchiveObjects.cUniBusCIVAAN.ReadCodiceIVA()"}));
    EXPECT_TRUE(a.IsArchivioClosed());

    struct Passo {
        std::vector<Riga> righe;  // added before the question
        int32_t atteso;
    };
    // Each step adds its rows to those of the steps before.
    const Passo passi[] = {
        {{}, 0},
        {{{"A", 22, 2024, "VE23"}}, 0},  // only kind "A": the last record is of kind "A"
        // Nothing after the bound: the archive's last record, of kind "B".
        {{{"B", 0, 2019, ""}, {"B", 0, 2021, ""}, {"B", 0, 2020, ""}}, 2021},
        {{{"B", 0, 9999, ""}}, 2021},  // the bound itself is not counted
        {{{"B", 5, 2030, ""}}, 2021},  // nor a kind "B" record under another code
    };
    for (const Passo& p : passi) {
        datiAnnuali(radice, {});
        for (const Riga& r : p.righe)
            datiAnnuali(radice, {r});
        EXPECT_EQ(a.GetUltimoAnno(), p.atteso) << p.righe.size();
    }
    EXPECT_EQ(a.Error()->ErrorCount(), 2);
}

}  // namespace
}  // namespace kal::archivi
