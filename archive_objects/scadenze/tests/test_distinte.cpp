// The remittance lists: the kinds' letters and the stored codes, a list read by year and number,
// and the next number per kind and year, also as the deadline archive object asks for it.

#include <gtest/gtest.h>

#include <filesystem>

#include "archive_objects/scadenze/distinte.hpp"
#include "archive_objects/scadenze/scadenze.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/uniarc01/distinte.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::archivi {
namespace {

constexpr int32_t AZIENDA = 7;

class Distinte : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string cartella = radice.dati() + "/Cont/00007";
        std::filesystem::create_directories(env::percorsoReale(cartella));
        const std::string percorso = cartella + "/CNTDIS";
        const auto& t = pds::uniarc01::distinte::tracciato;
        const auto chiavi = pds::descrizioniChiavi(t);
        ASSERT_EQ(isam::ais_build(percorso.c_str(), t.lunghezza, 0, chiavi.data(),
                                  static_cast<int>(chiavi.size()), 0),
                  0);
    }
    // Lists of kind `tipo` in `anno` numbered `da` to `a`.
    void salva(int32_t tipo, int32_t anno, int32_t da, int32_t a) {
        cUniBusCNTDIS d;
        d.ImpostaCodiceAzienda(AZIENDA);
        d.ImpostaTipo(tipo);
        ASSERT_GE(d.OpenArchivio(3, 1, 0), 0);
        for (int32_t n = da; n <= a; ++n) {
            d.SetDefault(true);
            d.ImpostaFldAnno(anno);
            d.ImpostaFldNumero(n);
            d.ImpostaFldFormatoDisposizione(3);
            ASSERT_EQ(d.Save(2), 0);
        }
        d.CloseArchivio();
    }

    testing::RadiceTemporanea radice;
    testing::PromptScriptato finestre;
};

TEST_F(Distinte, TipiECodici) {
    cUniBusCNTDIS d;
    EXPECT_EQ(d.Tipo(), 0);
    EXPECT_EQ(d.GetNomeArchivio(), "CNTDIS");
    d.ImpostaCodiceAzienda(AZIENDA);
    EXPECT_EQ(d.GetPathArchivio(), radice.dati() + "/Cont/00007/CNTDIS");
    d.SetDefault(true);
    EXPECT_EQ(d.FldTipoRecord(), "A");
    EXPECT_EQ(cUniBusCNTDIS::TipoRecordN(7), "H");
    for (int32_t tipo : {8, -1})
        EXPECT_EQ(cUniBusCNTDIS::TipoRecordN(tipo), "") << tipo;
    // False: "N" for the VAT-number priority, the empty text for the other destination.
    d.ImpostaFldPrioritaPIva(false);
    EXPECT_EQ(d.Record()->Campo("CNTDISPRIOR")->Valore(), "N");
    d.ImpostaFldIndirizzoClienteAltraDestinazione(false);
    EXPECT_EQ(d.Record()->Campo("CNTINCLAD")->Valore(), "");
    d.Record()->Campo("CNTDISPRIOR")->ImpostaValore("s");
    EXPECT_FALSE(d.FldPrioritaPIva());
    // Address 0 or 4: nothing stored, 0 read; one blank is the first choice.
    for (int32_t v : {0, 4}) {
        d.ImpostaFldIndirizzoAzienda(v);
        EXPECT_EQ(d.FldIndirizzoAzienda(), 0) << v;
    }
    d.ImpostaFldIndirizzoAzienda(1);
    EXPECT_EQ(d.FldIndirizzoAzienda(), 1);
    d.ImpostaFldIndirizzoAzienda(2);
    EXPECT_EQ(d.Record()->Campo("CNTDISINDAZ")->Valore(), "D");
    d.ImpostaFldFormatoRid(2);
    EXPECT_EQ(d.FldFormatoRid(), 2);
    EXPECT_EQ(d.Record()->Campo("CNTIFORMRID")->Valore(), "S");
    // A kind whose record the due-dates services give: the record is theirs, and a later kind
    // of the others keeps it.
    const toolbox::AISRecord* proprio = d.Record();
    d.ImpostaTipo(2);
    EXPECT_EQ(d.Tipo(), 2);
    const toolbox::AISRecord* servizio = d.Record();
    EXPECT_NE(servizio, proprio);
    d.ImpostaTipo(3);
    EXPECT_EQ(d.Tipo(), 3);
    EXPECT_EQ(d.Record(), servizio);
    EXPECT_EQ(d.Error()->ErrorCount(), 0);
    finestre.atteso(base::GenereMessaggio::Avviso,
                    "Property TipoRecord dismessa. Utilizzare TipoRecordN.");
    EXPECT_EQ(d.TipoRecord(), "");
    EXPECT_TRUE(d.IsArchivioClosed());
    EXPECT_EQ(d.GetNumberRecordArchivio(), 0);
    EXPECT_EQ(d.IsValid(3), 0);
}

TEST_F(Distinte, LetturaENumerazione) {
    salva(0, 2024, 5, 5);
    salva(1, 2024, 1, 7);  // kind "B"
    salva(1, 2023, 9, 9);
    salva(1, 2025, 1, 2);
    cUniBusCNTDIS d;
    d.ImpostaCodiceAzienda(AZIENDA);
    d.ImpostaTipo(1);
    EXPECT_EQ(d.GetNextNumero(2024), 8);
    EXPECT_EQ(d.GetNextNumero(2023), 10);
    EXPECT_EQ(d.GetNextNumero(2022), 1);
    EXPECT_EQ(d.GetNextNumero(2026), 1);  // the later year's lists do not count
    d.ImpostaTipo(3);
    EXPECT_EQ(d.GetNextNumero(2024), 1);
    EXPECT_TRUE(d.IsArchivioClosed());
    // Kind "C" on the due-dates services' record: saved, numbered and read back like the others.
    salva(2, 2024, 1, 3);
    d.ImpostaTipo(2);
    EXPECT_EQ(d.GetNextNumero(2024), 4);
    ASSERT_GE(d.OpenArchivio(1, 1, 0), 0);
    d.SetKey0("C", 2024, 3);
    EXPECT_EQ(d.Read(), 0);
    EXPECT_EQ(d.FldTipoRecord(), "C");
    EXPECT_EQ(d.FldFormatoDisposizione(), 3);
    d.CloseArchivio();
    // Read under the first kind's letter, whatever kind is set.
    EXPECT_EQ(d.ReadDistinta(2024, 5), 0);
    EXPECT_EQ(d.FldTipoRecord(), "A");
    EXPECT_EQ(d.FldFormatoDisposizione(), 3);
    EXPECT_EQ(d.ReadDistinta(2024, 6), 1);
    EXPECT_TRUE(d.IsArchivioClosed());
    // Kept open with cycles optimised; an open archive keeps its key.
    d.ImpostaOttimizzaCicli(true);
    EXPECT_EQ(d.ReadDistinta(2024, 5), 0);
    EXPECT_FALSE(d.IsArchivioClosed());
    d.CloseArchivio();
    EXPECT_EQ(d.Error()->ErrorCount(), 0);
}

TEST_F(Distinte, CaricamentoNeiLimiti) {
    salva(0, 2023, 15, 15);
    salva(0, 2024, 1, 12);
    salva(1, 2024, 1, 1);
    cUniBusCNTDIS d;
    d.ImpostaCodiceAzienda(AZIENDA);
    EXPECT_EQ(d.GetItemKey("A", "C", 2024, 5), "K|A|2024|5");
    // From "A" 2023 0 up to "A", 2024, 10, each part by its own bound: 2023/15 is past the number
    // bound and ends the load at once.
    ASSERT_GE(d.OpenArchivio(1, 1, 0), 0);
    d.SetKey0("A", 2023, 0);
    d.SetKey0("A", 2024, 10, true);
    EXPECT_EQ(d.Load({}, true), 1);
    EXPECT_EQ(d.Items()->Count(), 0);
    d.SetKey0("A", 2024, 0);
    EXPECT_EQ(d.Load({}, true), 0);
    ASSERT_EQ(d.Items()->Count(), 10);
    EXPECT_EQ(d.Items()->Item(9)->Key(), "K|A|2024|10");
    d.CloseArchivio();
    EXPECT_EQ(d.Error()->ErrorCount(), 0);
}

TEST_F(Distinte, NumeroDallaScadenza) {
    salva(0, 2024, 1, 3);
    cUniBusCNTSCA s;
    s.ImpostaCodiceAzienda(AZIENDA);
    EXPECT_EQ(s.GetNextNumeroDistinta(core::numeroGiorno(2024, 1, 1)), 4);
    EXPECT_EQ(s.GetNextNumeroDistinta(core::numeroGiorno(2024, 12, 31)), 4);
    EXPECT_EQ(s.GetNextNumeroDistinta(core::numeroGiorno(2025, 3, 1)), 1);
    EXPECT_TRUE(s.IsArchivioClosed());
    // A company without the archive: -1, with the member in the trail.
    s.ImpostaCodiceAzienda(99);
    EXPECT_EQ(s.GetNextNumeroDistinta(core::numeroGiorno(2024, 1, 1)), -1);
    EXPECT_EQ(s.Error()->Trace().back(), "KalArchiveObjects.cUniBusCNTSCA.GetNextNumeroDistinta");
}

}  // namespace
}  // namespace kal::archivi
