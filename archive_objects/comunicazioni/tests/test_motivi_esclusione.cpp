// The exclusion reasons of the periodic communications: look-ups by code and by description in
// either list, loads with and without bounds, and the table code of a reason value.

#include <gtest/gtest.h>

#include "archive_objects/base/vista.hpp"
#include "archive_objects/comunicazioni/motivi_esclusione.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::archivi {
namespace {

// Counts the rows a load offers it and sets azione to -1 on row number fermaAl. The counter goes
// up before the comparison, so the default 0 never matches and lets a load run to its end.
struct PrendeTutto : AscoltatoreLink {
    int fermaAl = 0, offerti = 0;
    void OnLoad(const std::string&, int& azione, std::string&) override {
        if (++offerti == fermaAl) azione = -1;
    }
};

// Keys come back in the order of the collection, so a comparison on them checks the load order as
// well as the content.
std::vector<std::string> chiavi(cUniBusMOESCL& m) {
    std::vector<std::string> r;
    for (const auto& i : *m.Items())
        r.push_back(i->Key());
    return r;
}

TEST(MotiviEsclusione, LettureCaricamentiECodici) {
    testing::RadiceTemporanea radice;
    cUniBusMOESCL m;
    EXPECT_EQ(m.TipoAdempimento(), 0);
    EXPECT_EQ(m.CodiceDichiarante(), -1);
    EXPECT_EQ(m.Items()->Count(), 0);
    EXPECT_EQ(m.OpenArchivio(), -1);
    EXPECT_EQ(m.Error()->ErrorCount(), 0);

    // By code (the archive object's key 0).
    m.ImpostaFldCodice(11);
    EXPECT_EQ(m.Read(), 0);
    EXPECT_EQ(m.FldDescrizione(), "Altro");
    // The description is reset on each pass, so a look-up that wrongly filled it would show; a
    // miss must leave the fields as they were.
    for (int32_t codice : {0, 20, -3}) {
        m.ImpostaFldDescrizione("immutata");
        m.ImpostaFldCodice(codice);
        EXPECT_EQ(m.Read(), 1) << codice;
        EXPECT_EQ(m.FldDescrizione(), "immutata");
    }
    // Code 5 is a row under type 0 but not under type 1, whose codes end at 4.
    m.ImpostaTipoAdempimento(1);
    m.ImpostaFldCodice(5);
    EXPECT_EQ(m.Read(), 1);
    // By description.
    ASSERT_TRUE(m.Archivio()->ImpostaIndexKey(1));
    // The same text stands in both lists, as code 2 under type 1 and code 11 under type 0, so the
    // type has to take part in the search.
    m.ImpostaFldDescrizione("Altro");
    EXPECT_EQ(m.Read(), 0);
    EXPECT_EQ(m.FldCodice(), 2);
    m.ImpostaTipoAdempimento(0);
    EXPECT_EQ(m.Read(), 0);
    EXPECT_EQ(m.FldCodice(), 11);
    // The match on the description is case-sensitive.
    m.ImpostaFldDescrizione("altro");
    EXPECT_EQ(m.Read(), 1);
    ASSERT_TRUE(m.Archivio()->ImpostaIndexKey(0));

    // Loads: every row, by code up to 5, nothing with code 0 or an empty type.
    EXPECT_EQ(m.Load("", true, false), 0);
    EXPECT_EQ(m.Items()->Count(), 19);
    EXPECT_EQ(chiavi(m).front(), "K|A|1");
    EXPECT_EQ(chiavi(m).back(), "K|A|19");
    m.ImpostaTipoAdempimento(1);
    EXPECT_EQ(m.Load("", true, false), 0);
    EXPECT_EQ(chiavi(m), (std::vector<std::string>{"K|A|1", "K|A|2", "K|A|3", "K|A|4"}));
    m.ImpostaTipoAdempimento(0);
    // The key set with true is the upper bound, and it counts because the third argument of Load
    // is true: codes 1 to 5 give five rows.
    m.SetKey0("A", 5, true);
    EXPECT_EQ(m.Load("", true, true), 0);
    EXPECT_EQ(m.Items()->Count(), 5);
    m.SetKey0("A", 0, true);
    EXPECT_EQ(m.Load("", true, true), 1);
    m.SetKey0("", 99, true);
    EXPECT_EQ(m.Load("", true, true), 1);
    ASSERT_TRUE(m.Archivio()->ImpostaIndexKey(1));
    m.SetKey1("A", "B", true);
    EXPECT_EQ(m.Load("", true, true), 1);
    ASSERT_TRUE(m.Archivio()->ImpostaIndexKey(0));
    // A stop on the third row leaves two taken.
    PrendeTutto ferma;
    // The stop comes while row 3 is being offered, so that row is not taken, and the load still
    // reports 0.
    ferma.fermaAl = 3;
    m.LinkObject()->Aggiungi(ferma);
    EXPECT_EQ(m.Load("", true, false), 0);
    EXPECT_EQ(m.Items()->Count(), 2);
    m.LinkObject()->Rimuovi(ferma);
    // Nothing is stored.
    EXPECT_EQ(m.Save(2), 0);
    EXPECT_EQ(m.Delete(), 0);
    EXPECT_EQ(m.Load("", true, false), 0);
    EXPECT_EQ(m.Items()->Count(), 19);

    struct Codice {
        int32_t tipo, valore;
        std::optional<int16_t> atteso;
    };
    // The code depends on the type for some values: 4 gives 4 under type 0 but 3 under type 1.
    // Value 20 has a code although Read finds no such row, while 0 and 21 have none.
    for (const Codice& c :
         {Codice{0, 4, 4}, Codice{1, 4, 3}, Codice{0, 20, 4}, Codice{1, 20, 4},
          Codice{0, 0, std::nullopt}, Codice{0, 21, std::nullopt}, Codice{1, 7, 7}}) {
        m.ImpostaTipoAdempimento(c.tipo);
        EXPECT_EQ(m.GetCodiceTabellaFromEnum(c.valore), c.atteso) << c.tipo << " " << c.valore;
    }
    EXPECT_EQ(m.GetPdsNameVista(0, true), "UniMoEV1.x");
    EXPECT_EQ(m.Error()->ErrorCount(), 0);
}

TEST(MotiviEsclusione, ListaStaticaDelleDescrizioni) {
    testing::RadiceTemporanea radice;
    cUniBusMOESCL m;
    m.ImpostaFldCodice(3);
    // With no list service installed there is nobody to choose, and the result is 1.
    EXPECT_EQ(m.VistaStatica(), 1);
    std::vector<std::string> viste;
    impostaServizioListaStatica([&](const std::string& titolo, const std::string& colonna,
                                    const std::vector<std::string>& voci, std::string& scelta) {
        viste = voci;
        EXPECT_EQ(titolo, "Vista motivi di esclusione");
        EXPECT_EQ(colonna, "Descrizione");
        // The service answers through scelta with the text of the seventh entry, which must end up
        // in the description field.
        scelta = voci[6];
        return true;
    });
    EXPECT_EQ(m.VistaStatica(), 0);
    EXPECT_EQ(viste.size(), 19u);
    EXPECT_EQ(m.FldDescrizione(), "Importazione");
    // The code stays: the caller reads by description for it.
    EXPECT_EQ(m.FldCodice(), 3);
    // The service is set through a free function and its lambda refers to the local viste, so it
    // is taken out before the test ends.
    impostaServizioListaStatica({});
}

}  // namespace
}  // namespace kal::archivi
