// The six-month working-time ratio of an intermittent worker: which payslips of the half year
// before the declaration month count, where their hours come from, and the ratio over the
// full-time hours of the months worked.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/employees/percentuale_orario_semestre.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"

namespace kal::filing {
namespace {

using prova_anagrafica::AZIENDA;
using testing::CostruttoreRecord;
namespace mt = pds::mtele;

constexpr int DIPENDENTE = 7;
// Qualifications of the table: an ordinary one, one of class "C1", one of worker type 'Z' and
// one of worker type '5'.
constexpr int ORDINARIA = 1, CLASSE_C1 = 2, TIPO_Z = 3, TIPO_5 = 4;

// One payslip of the half year with its hours and the contribution type of its new-adjustment
// data.
struct Busta {
    int anno, mese;
    char genere;
    // Tells apart two payslips of the same month and kind: the November 2023 case uses 0 and 1.
    int numero;
    const char* ore;
    // An intermittent type by default, so a row that names none is refused, if at all, for its
    // month, kind or qualification.
    const char* tipo = "H1";
    int qualifica = ORDINARIA;
};

class PercentualeOrarioSemestre : public prova_anagrafica::FixturePaghe {
  protected:
    // Also called by hand between the cases of BusteDelSemestre, so all the archives that a case
    // fills have to be created here and not in the test body.
    void SetUp() override {
        FixturePaghe::SetUp();
        for (const char* a : {"buste", "abuste", "ripres"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        struct Qualifica {
            int codice;
            const char *classe, *tipoLavoratore;
        };
        for (const Qualifica& q : {Qualifica{ORDINARIA, "  ", "1"}, Qualifica{CLASSE_C1, "C1", "1"},
                                   Qualifica{TIPO_Z, "  ", "Z"}, Qualifica{TIPO_5, "  ", "5"}})
            kal::testing::aggiungiRecord("/usr/pag/base/tabqu",
                                         CostruttoreRecord("tabqu")
                                             .testo("TQ_TIPO", "2")
                                             .intero("TQ_CODICE", q.codice)
                                             .testo("TQ_70", q.classe)
                                             .testo("TQ_TIPO_LAVORATORE", q.tipoLavoratore)
                                             .dati());
    }

    // One payslip takes three records: the payslip itself, its "D" companion with the hours of the
    // month and its "E" companion with the contribution type. The hours and the type are therefore
    // not in the buste record, and a test that adds just that one gives the ratio nothing to read.
    static void aggiungiBusta(const Busta& b) {
        const std::string busta = busta_(b);
        kal::testing::aggiungiRecord("/usr/pag/0001/buste", busta);
        // Copies the payslip's bytes up to the end of BU_NUMERO, so that the companion carries the
        // same leading key fields. The letter is written after the copy, so no copied byte can
        // replace it.
        auto compagno = [&](const char* lettera) {
            std::string r(2048, '\0');
            std::memcpy(r.data(), busta.data(),
                        static_cast<std::size_t>(pds::buste::BU_NUMERO.fine()));
            pds::setTesto(r.data(), pds::abuste::AB_TIPO, lettera);
            return r;
        };
        std::string altri = compagno("D");
        // The text in ore must be a readable decimal, as the parsed value is dereferenced
        // directly.
        pds::setDec(altri.data(), pds::abuste::AB_ORE_MESE, *core::Dec::daTesto(b.ore));
        kal::testing::aggiungiRecord("/usr/pag/0001/abuste", altri);
        std::string conguaglio = compagno("E");
        pds::setTesto(conguaglio.data(), pds::abuste::AB_TIPO_CONTRIBUZIONE, b.tipo);
        kal::testing::aggiungiRecord("/usr/pag/0001/abuste", conguaglio);
    }
    static std::string busta_(const Busta& b) {
        return busta(b.anno, DIPENDENTE, b.mese, b.genere, b.numero)
            .intero("BU_QUALIFICA", b.qualifica)
            .dati();
    }
    static void aggiungiRipresa(int anno, int mese, const char* ore) {
        kal::testing::aggiungiRecord("/usr/pag/0001/ripres",
                                     CostruttoreRecord("ripres")
                                         .testo("RP_TIPO", "R")
                                         .intero("RP_ANNO", anno)
                                         .intero("RP_MESE", mese)
                                         .intero("RP_DIPENDENTE", DIPENDENTE)
                                         .decimale("RP_ORE_LAVORATE", ore)
                                         .dati());
    }

    // The ratio the worker record of contribution type `tipo` gets for the declaration month.
    static std::string rapporto(const char* tipo, int anno = 2024, int mese = 3,
                                const char* orePieno = "160", char opzione424 = ' ') {
        const std::string p = prova_anagrafica::parametri(anno, mese);
        // A blank option takes the hours from the payslips, 'S' from the resumptions.
        const std::string ditta =
            CostruttoreRecord("ditte")
                .intero("DT_DITTA", AZIENDA)
                .testo("DT_CONTRIBUTI_ENTI_BASE_PROPRIA", std::string(1, opzione424))
                .dati();
        const std::string dipendente = CostruttoreRecord("dip")
                                           .testo("DIP_TIPO", "A")
                                           .intero("DIP_NUMERO", DIPENDENTE)
                                           .decimale("DIP_ORE_TEMPO_PIENO", orePieno)
                                           .dati();
        // The ratio field starts at 55, a value no case expects, so a field left untouched cannot
        // pass for a computed one.
        std::string r = CostruttoreRecord("mtele")
                            .testo("MT_TIPO", "DC")
                            .testo("MT_TIPO_CONTRIBUZIONE", tipo)
                            .decimale("MT_IMPORTO_TIPI_GH", "55")
                            .dati();
        EXPECT_EQ(fnImpostaImportoTipiGH(p.data(), ditta.data(), dipendente.data(), r.data()), 0);
        return pds::dec(r, mt::MT_IMPORTO_TIPI_GH).testo(2);
    }
};

// The payslip stays the same, 40 hours of 160, and just the type of the worker record changes. The
// intermittent types get 25; the others get -1, which keeps "not applicable" apart from a computed
// ratio of 0.
TEST_F(PercentualeOrarioSemestre, SoloPerITipiIntermittenti) {
    aggiungiBusta({2024, 1, 'B', 0, "40"});
    struct Caso {
        const char *tipo, *atteso;
    } const casi[] = {{"A0", "-1.00"}, {"  ", "-1.00"}, {"73", "-1.00"}, {"H0", "25.00"},
                      {"H1", "25.00"}, {"G0", "25.00"}, {"G1", "25.00"}};
    for (const Caso& c : casi)
        EXPECT_EQ(rapporto(c.tipo), c.atteso) << c.tipo;
}

TEST_F(PercentualeOrarioSemestre, SenzaBusteNelSemestreResta0) {
    EXPECT_EQ(rapporto("H1"), "0.00");
}

// For March 2024 the half year runs from September 2023 to February 2024. The ratio is a
// percentage rounded to a whole number, so 0.375 gives 38. The cases on qualification and worker
// type Z pair a refused payslip of 80 hours with a counted one of 40: if both counted, 120 / 320
// would give 38 and not 25. The record is of type G1 while the counted payslips are mostly H1, so
// the two types need not agree.
TEST_F(PercentualeOrarioSemestre, BusteDelSemestre) {
    struct Caso {
        const char* nome;
        std::vector<Busta> buste;
        const char* atteso;
    } const casi[] = {
        // 40 worked of 160 in one month only: the empty months are not in the divisor.
        {"un mese", {{2024, 2, 'B', 0, "40"}}, "25.00"},
        // (80 + 40) / 320 = 0.375.
        {"due mesi", {{2023, 9, 'B', 0, "80"}, {2024, 2, 'B', 0, "40"}}, "38.00"},
        // Two base payslips of one month add up: 60 / 160.
        {"due buste nel mese", {{2023, 11, 'B', 0, "30"}, {2023, 11, 'B', 1, "30"}}, "38.00"},
        {"fuori dal semestre",
         {{2023, 8, 'B', 0, "40"}, {2024, 3, 'B', 0, "40"}, {2024, 1, 'B', 0, "80"}},
         "50.00"},
        {"solo buste di base", {{2024, 1, 'A', 0, "120"}, {2024, 1, 'B', 0, "80"}}, "50.00"},
        {"qualifica di classe C1 esclusa",
         {{2024, 1, 'B', 0, "80", "H1", CLASSE_C1}, {2023, 12, 'B', 0, "40"}},
         "25.00"},
        {"tipo lavoratore Z escluso",
         {{2024, 1, 'B', 0, "80", "H1", TIPO_Z}, {2023, 12, 'B', 0, "40"}},
         "25.00"},
        {"qualifica mancante esclusa",
         {{2024, 1, 'B', 0, "80", "H1", 99}, {2023, 12, 'B', 0, "40"}},
         "25.00"},
        {"tipo di contribuzione ordinario escluso",
         {{2024, 1, 'B', 0, "80", "A0"}, {2023, 12, 'B', 0, "40", "F4"}, {2023, 10, 'B', 0, "40"}},
         "25.00"},
        // A worker type '5' counts from 2016 whatever his contribution type.
        {"tipo lavoratore 5", {{2024, 1, 'B', 0, "80", "A0", TIPO_5}}, "50.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Starts the case with fresh archives; payslips left from the case before would add their
        // hours and months to this one.
        SetUp();
        for (const Busta& b : c.buste)
            aggiungiBusta(b);
        EXPECT_EQ(rapporto("G1"), c.atteso);
    }
}

// For January 2024 the half year is July to December 2023. The two payslips of 160 hours lie one
// month outside it on either side; counting just one of them would already make the ratio 200 /
// 320.
TEST_F(PercentualeOrarioSemestre, GennaioGuardaLAnnoPrima) {
    aggiungiBusta({2023, 7, 'B', 0, "40"});
    aggiungiBusta({2023, 6, 'B', 0, "160"});
    aggiungiBusta({2024, 1, 'B', 0, "160"});
    EXPECT_EQ(rapporto("H0", 2024, 1), "25.00");
}

TEST_F(PercentualeOrarioSemestre, OreDalleRipreseDellOrario) {
    // With 424 'S' the resumption's hours replace the payslips' for the month.
    aggiungiBusta({2024, 1, 'B', 0, "30"});
    // With two payslips in January, the 120 hours of the resumption must still be taken once: 240
    // / 160 would give 150.
    aggiungiBusta({2024, 1, 'B', 1, "30"});
    aggiungiRipresa(2024, 1, "120");
    // A month without its resumption gives no hours.
    aggiungiBusta({2024, 2, 'B', 0, "40"});
    // 120 / 160 = 0.75. February has a payslip but no resumption, so it stays out of the divisor
    // too; with it the ratio would be 120 / 320.
    EXPECT_EQ(rapporto("H1", 2024, 3, "160", 'S'), "75.00");
    // The same archives read from the payslips: (30 + 30 + 40) / 320 = 0.3125, rounded to 31.
    EXPECT_EQ(rapporto("H1", 2024, 3, "160", ' '), "31.00");
}

// Full-time hours of 0 make the divisor 0 although a month was worked; the result is 0 and the
// call still returns 0.
TEST_F(PercentualeOrarioSemestre, SenzaOreATempoPienoResta0) {
    aggiungiBusta({2024, 1, 'B', 0, "40"});
    EXPECT_EQ(rapporto("H1", 2024, 3, "0"), "0.00");
}

}  // namespace
}  // namespace kal::filing
