// The IVS reduction read back from the payslip's calculation log, and the amounts of the texts.

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/reliefs/importo_da_testo.hpp"
#include "filing_engine/reliefs/riduzione_ivs_log_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/bustelog.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
namespace bu = pds::buste;

using kal::testing::dec;

// Checks how amounts are parsed out of Italian text and how a payslip's IVS reduction is rebuilt
// from its log lines. The first test is a plain table over the number reader. The others share a
// fixture in which busta builds a payslip key in memory, riga appends log lines for it to the
// archive of its year, and leggi asks for one pay item and decodes the three amounts. Lines must
// be added in the order the log would hold them, since a month marker refers to the rate line
// before it.
struct CasoImporto {
    const char* testo;
    int posizione;
    int inizio;
    const char* valore;
};

// The return value is the index where the number starts, or -1 when none follows the position.
// Dots are skipped as thousands separators, the first comma starts the decimals and a second one
// ends the number, so "12,5,7" gives 12.5. A number may start at the comma itself: "a,5" gives
// index 1 and 0.5.
TEST(ImportoDaTesto, NumeriInFormaItaliana) {
    const CasoImporto casi[] = {
        {"Riduz.1.234,56", 0, 6, "1234.56"},
        {"Riduz.1.234,56", 7, 8, "234.56"},  // reading starts after the position
        {" = 9,88 fine", 0, 3, "9.88"},
        {"a,5 euro", 0, 1, "0.5"},
        {"base 12,5,7", 0, 5, "12.5"},
        {"nessun numero", 0, -1, "0"},
        {"", 0, -1, "0"},
        {"12", 1, -1, "0"},
    };
    for (const auto& c : casi) {
        char importo[7];
        // The 99 put in beforehand proves that the output is overwritten with zero when no number
        // is found.
        campi::salvaDecimale(importo, 0, dec("99"));
        EXPECT_EQ(fnLeggiImportoDaTesto(c.testo, importo, c.posizione), c.inizio) << c.testo;
        EXPECT_EQ(campi::decimale(importo, 0), dec(c.valore)) << c.testo;
    }
}

class LogRiduzioneIVS : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        kal::testing::creaArchivio("sbuste", "/usr/pag/0001/sbuste");
    }

    static std::string busta(int anno, int mese) {
        std::string b(2048, '\0');
        pds::setTesto(b.data(), bu::BU_TIPO, "B");
        pds::setIntero(b.data(), bu::BU_ANNO, anno);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, 5);
        pds::setIntero(b.data(), bu::BU_MESE, mese);
        pds::setTesto(b.data(), bu::BU_GENERE, "B");
        return b;
    }

    void riga(const std::string& b, int sezione, const std::string& testo) {
        const std::string percorso =
            "/usr/pag/0001/bustelog" + std::to_string(pds::intero(b.data(), bu::BU_ANNO));
        // The archive of a year is created at its first line only; creating it again for a later
        // line would lose the earlier ones. An unknown path reads as false because the map inserts
        // a default value.
        if (!creati_[percorso]) {
            kal::testing::creaArchivio("bustelog", percorso);
            creati_[percorso] = true;
        }
        std::string r(2048, ' ');
        namespace bl = pds::bustelog;
        // The log line is tied to its payslip by the leading key bytes, so the payslip itself need
        // not be stored.
        std::memcpy(pds::posto(r.data(), bl::BL_CHIAVE_BUSTA), b.data(),
                    bl::BL_CHIAVE_BUSTA.lunghezza);
        pds::setIntero(r.data(), bl::BL_SEZIONE, sezione);
        // The counter runs over the whole test, across steps and payslips, so line numbers follow
        // the order of the calls.
        pds::setIntero(r.data(), bl::BL_RIGA, ++righe_);
        pds::setTesto(r.data(), bl::BL_TESTO, testo);
        ASSERT_EQ(kal::testing::aggiungiRecord(percorso, r), 0);
    }

    struct Letto {
        int esito;
        Dec imponibile, importo, aliquota;
    };
    // Items 10465, 10466 and 10467 read steps 373, 374 and 375 for the payslip's own month and
    // need no reference month. Items 10468, 10469 and 10470 read steps 370, 371 and 372 and need
    // the month and year being recovered.
    Letto leggi(const std::string& b, int voce, int mese = 0, int anno = 0) {
        char imponibile[7] = {}, importo[7] = {}, aliquota[7] = {};
        const int esito = fnLeggiRiduzioneIVSDaLogBusta(1, b.data(), voce, imponibile, importo,
                                                        aliquota, mese, anno);
        return {esito, campi::decimale(imponibile, 0), campi::decimale(importo, 0),
                campi::decimale(aliquota, 0)};
    }

    kal::testing::RadiceTemporanea radice_;
    std::map<std::string, bool> creati_;
    int righe_ = 0;
};

TEST_F(LogRiduzioneIVS, RecuperoAssegnatoAlMeseDiRiferimento) {
    const std::string b = busta(2022, 5);
    riga(b, 370, "(Anno 2022 Mese Febbraio)");  // before any rate line: nothing to assign
    riga(b, 370, "Riduz. IVS = 0,80% di 1.234,56 = 9,88");
    // This marker assigns the preceding rate line to March: base 1234.56 and amount 9.88.
    riga(b, 370, "(Anno 2022 Mese Marzo)");
    riga(b, 371, "Riduz. IVS = 0,80% di 500,00 = 4,00");
    riga(b, 371, "(Anno 2022 Mese Aprile)");
    const Letto marzo = leggi(b, 10468, 3, 2022);
    EXPECT_EQ(marzo.esito, 1);
    EXPECT_EQ(marzo.imponibile, dec("1234.56"));
    EXPECT_EQ(marzo.importo, dec("9.88"));
    EXPECT_TRUE(marzo.aliquota.zero()) << "the 0,80 pattern gives no rate";
    EXPECT_EQ(leggi(b, 10468, 4, 2022).esito, 0) << "another month";
    EXPECT_EQ(leggi(b, 10468, 2, 2022).esito, 0) << "marker before the rate line";
    EXPECT_EQ(leggi(b, 10469, 4, 2022).imponibile, dec("500")) << "the item's own step";
}

TEST_F(LogRiduzioneIVS, RecuperoGiaErogatoDaOttobre2022) {
    const std::string b = busta(2022, 10);
    riga(b, 372, "Riduz. IVS = 2,00% di 1.500,00 = 30,00");
    // The escape is the Latin-1 byte of an accented a. The blank after it matters: a letter from a
    // to f there would be taken as a further hex digit.
    riga(b, 372, "Riduz.0,80% IVS gi\xE0 erogato su 1.500,00 = 12,00");
    riga(b, 372, "(Anno 2022 Mese Luglio)");
    const Letto luglio = leggi(b, 10470, 7, 2022);
    EXPECT_EQ(luglio.esito, 1);
    EXPECT_EQ(luglio.imponibile, dec("1500"));
    EXPECT_EQ(luglio.importo, dec("12")) << "the amount already paid replaces the last one";
    EXPECT_EQ(luglio.aliquota, dec("2"));
}

TEST_F(LogRiduzioneIVS, RiduzioneDelMese) {
    const std::string b = busta(2022, 11);
    riga(b, 374, "Contributo IVS = 2,00% di 2.000,00");
    riga(b, 374, "Contributo IVS = 2,00% di 100,00");
    // Step 373 belongs to item 10465, so its 7,777.00 must stay out of the 2,000 + 100 summed for
    // 10466.
    riga(b, 373, "Contributo IVS = 2,00% di 7.777,00");
    const Letto l = leggi(b, 10466);
    EXPECT_EQ(l.esito, 1);
    EXPECT_EQ(l.imponibile, dec("2100")) << "every rate line of the step adds its base";
    EXPECT_TRUE(l.importo.zero());
    EXPECT_EQ(l.aliquota, dec("2"));
    EXPECT_EQ(leggi(b, 10467).esito, 0) << "no line of step 375";
    EXPECT_EQ(leggi(b, 10471).esito, 0) << "not a reduction item";
}

TEST_F(LogRiduzioneIVS, AliquotaDellaBustaDaLuglio2023) {
    const std::string b = busta(2023, 9);
    riga(b, 373, "Contributo IVS = 6,50% di 2.500,00");
    EXPECT_EQ(leggi(b, 10465).esito, 0) << "no S data: the rate of the payslip is unknown";
    std::string s(4096, '\0');
    namespace sb = pds::sbuste;
    // The S record repeats the payslip's key with type S in place of B; a difference in any key
    // field would leave the payslip without its rate.
    pds::setTesto(s.data(), sb::SB_TIPO, "S");
    pds::setIntero(s.data(), sb::SB_ANNO, pds::intero(b.data(), bu::BU_ANNO));
    pds::setIntero(s.data(), sb::SB_DIPENDENTE, pds::intero(b.data(), bu::BU_DIPENDENTE));
    pds::setIntero(s.data(), sb::SB_MESE, pds::intero(b.data(), bu::BU_MESE));
    pds::setTesto(s.data(), sb::SB_GENERE, pds::testo(b.data(), bu::BU_GENERE));
    pds::setIntero(s.data(), sb::SB_NUMERO, pds::intero(b.data(), bu::BU_NUMERO));
    pds::setDec(s.data(), sb::SB_ALIQUOTA_TAGLIO_CUNEO, dec("6.5"));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/sbuste", s), 0);
    const Letto l = leggi(b, 10465);
    EXPECT_EQ(l.esito, 1);
    EXPECT_EQ(l.imponibile, dec("2500"));
    EXPECT_EQ(l.aliquota, dec("6.5"));
}

TEST_F(LogRiduzioneIVS, AnniPrecedentiEModelliDel2023) {
    // busta gives identical bytes for the same arguments, so the line written here belongs to the
    // payslip read next. It is the year that makes the result 0.
    riga(busta(2021, 6), 373, "Contributo IVS = 0,80% di 1.000,00");
    EXPECT_EQ(leggi(busta(2021, 6), 10465).esito, 0) << "no reduction before 2022";
    const std::string b = busta(2023, 3);
    riga(b, 375, "Contributo IVS = 3,00% di 1.800,00");
    // Were this line accepted in March, the base would be 2,800 and not 1,800.
    riga(b, 375, "Contributo IVS = 7,00% di 1.000,00");  // 7% only from July 2023
    const Letto l = leggi(b, 10467);
    EXPECT_EQ(l.imponibile, dec("1800"));
    EXPECT_EQ(l.aliquota, dec("3"));
}

}  // namespace
}  // namespace kal::filing
