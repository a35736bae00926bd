// The solidarity fund of a payslip, its rates by validity step and workforce band, and the
// average workforce of a position over the six months before the month.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/calendar/fondo_solidarieta.hpp"
#include "filing_engine/tfr_funds/aliquote_fondo_periodo.hpp"
#include "filing_engine/tfr_funds/forza_media_fondo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/busdimd.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/fosoltip.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/righe_forza_media.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/decimali_salvati_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using kal::testing::dec;
using prova::dec7;

// The fixtures below spell out the folder /usr/pag/0001 as text, so this number and those paths
// have to change together.
constexpr int AZIENDA = 1;

using testing::importoSalvato;

namespace fs = pds::fonsol;
namespace ft = pds::fosoltip;
namespace rfm = pds::righe_forza_media;

// A fonsol record with its validity steps: {month, year, rate, employee rate}.
struct Passo {
    int mese, anno;
    const char* aliquota;
    const char* aliquotaDip;
};

// Builds a record in memory only; the caller decides whether it also goes into the archive. Steps
// land in the order given, with no sorting. The record has room for three, so a fourth entry in
// passi would index past the four field arrays below.
std::string fondo(int codice, const char* tipo, std::initializer_list<Passo> passi,
                  char forza = ' ') {
    std::string f(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, ' ');
    pds::setTesto(f.data(), fs::FS_TIPO, "F");
    pds::setIntero(f.data(), fs::FS_CODICE, codice);
    pds::setTesto(f.data(), fs::FS_TIPO_FONDO, tipo);
    pds::setTesto(f.data(), fs::FS_FORZA_AZIENDALE, std::string(1, forza));
    // The four arrays run in parallel: index i picks the month, year, rate and employee rate of
    // the same step.
    const pds::Campo mesi[] = {fs::FS_MESE, fs::FS_MESE_2, fs::FS_MESE_3},
                     anni[] = {fs::FS_ANNO, fs::FS_ANNO_2, fs::FS_ANNO_3},
                     aliquote[] = {fs::FS_ALIQUOTA, fs::FS_ALIQUOTA_2, fs::FS_ALIQUOTA_3},
                     dip[] = {fs::FS_ALIQUOTA_DIP, fs::FS_ALIQUOTA_DIP_2, fs::FS_ALIQUOTA_DIP_3};
    int i = 0;
    for (const Passo& p : passi) {
        pds::setIntero(f.data(), mesi[i], p.mese);
        pds::setIntero(f.data(), anni[i], p.anno);
        pds::setDec(f.data(), aliquote[i], dec(p.aliquota));
        pds::setDec(f.data(), dip[i], dec(p.aliquotaDip));
        ++i;
    }
    // Goes on from the first step not filled. With one step given, i starts at 1 and the second
    // and third get month and year 0; their rates keep the spaces of the initial fill.
    for (; i < 3; ++i) {
        pds::setIntero(f.data(), mesi[i], 0);
        pds::setIntero(f.data(), anni[i], 0);
    }
    return f;
}

// GoogleTest builds a new fixture object for each test, so the folders, archives and two starting
// funds are set up again every time and a record added by one test isn't expected by another.
class FondoSolidarieta : public ::testing::Test {
  protected:
    // The order matters: folders first, then the switch to the company's folder, then the empty
    // archives, and the fund records last because they are appended to an archive that must
    // already exist.
    FondoSolidarieta() {
        for (const char* c : {"/usr/pag/0001", "/usr/pag/base"})
            radice.cartellaDati(c);
        fnCambiaCartellaAzienda(AZIENDA, "pag");
        // Payslips, their other data, employees and monthly presences belong to the company's
        // folder; funds, fund types, companies and positions go to the common base folder.
        for (const char* a : {"buste", "abuste", "dip", "busdimd"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"fonsol", "fosoltip", "ditte", "inps"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        // Two funds, so that a test can tell the one named by the payslip (20) from the one passed
        // as an argument (10). No fund 30 is added, and a test counts on that.
        aggiungiFondo(fondo(10, "12", {{1, 2020, "0.50", "0.20"}}));
        aggiungiFondo(fondo(20, "13", {{1, 2020, "0.80", "0.30"}}));
    }

    // A void function because the ASSERT macros return from the function they stand in, which a
    // constructor doesn't allow. A failure here ends this helper, not the constructor calling it,
    // but as a fatal failure it keeps GoogleTest from running the test body.
    void aggiungiFondo(const std::string& f) {
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/fonsol", f), 0);
    }

    // A payslip of employee 7 for March 2024. Only the kind varies, since that is what decides
    // where the fund and the period are taken from.
    static std::string busta(char genere) {
        std::string b(2048, ' ');
        pds::setTesto(b.data(), pds::buste::BU_TIPO, "B");
        pds::setIntero(b.data(), pds::buste::BU_ANNO, 2024);
        pds::setIntero(b.data(), pds::buste::BU_DIPENDENTE, 7);
        pds::setIntero(b.data(), pds::buste::BU_MESE, 3);
        pds::setTesto(b.data(), pds::buste::BU_GENERE, std::string(1, genere));
        pds::setIntero(b.data(), pds::buste::BU_NUMERO, 0);
        return b;
    }

    // Stores the fund code in the other data that go with payslip b. The fund test calls this
    // three times for kind B, with 20, 0 and 30, and relies on the latest write being the one read
    // back.
    static void altriDati(const std::string& b, int codiceFondo) {
        std::string d(2048, '\0');
        pds::setIntero(d.data(), pds::abuste::AB_CODICE_FONDO, codiceFondo);
        ASSERT_EQ(labor::files::fnLAVAccessoAltriDatiBustaW32(b.data(), d.data(),
                                                              labor::files::MODO_SCRIVI, 0),
                  0);
    }

    // As a member it is constructed before the constructor body that uses it, and it outlives the
    // members of the derived fixtures.
    kal::testing::RadiceTemporanea radice;
};

// For kinds A and B a fund code on the payslip wins over the one passed in, and 0 there falls back
// to it. Kind C ignores the payslip's code altogether.
TEST_F(FondoSolidarieta, IlFondoDellaBustaPrevaleSuQuelloDellAzienda) {
    struct Caso {
        char genere;
        int codiceBusta;  // fund named by the other data; 0 none
        int campoFondo;
        int esito, codice;
    };
    // A fund named but not found is not replaced: B with 30 gives 0 although fund 10, passed in,
    // exists. C with 20 on the payslip still reads 10, and with 0 on both sides there is nothing
    // to read.
    const Caso casi[] = {
        {'B', 20, 10, 1, 20}, {'A', 20, 10, 1, 20}, {'B', 0, 10, 1, 10},
        {'C', 20, 10, 1, 10}, {'B', 30, 10, 0, -1}, {'C', 0, 0, 0, -1},
    };
    for (const Caso& c : casi) {
        const std::string b = busta(c.genere);
        altriDati(b, c.codiceBusta);
        // Filled with a recognisable letter so that the failing cases can prove the buffer was
        // left untouched, not merely blanked.
        std::string letto(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, 'x');
        EXPECT_EQ(fnLeggiFondoSolidarieta(AZIENDA, c.campoFondo, 1, letto.data(), b.data()),
                  c.esito)
            << c.genere << c.codiceBusta;
        if (c.codice > 0)
            EXPECT_EQ(pds::intero(letto.data(), fs::FS_CODICE), c.codice)
                << c.genere << c.codiceBusta;
        else
            EXPECT_EQ(letto, std::string(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, 'x'));
    }
}

// A step applies from its own month onwards until the next one starts: June 2022 still has 0.50,
// July 2022 already 0.60. Before the first step both rates are zero, yet the fund's code 40 is
// still returned.
TEST_F(FondoSolidarieta, AliquoteDelPassoInVigore) {
    // The third step has a year but month 0, so it must be passed over: May 2024 stays at 0.60
    // instead of taking the 9.
    const std::string f = fondo(
        40, "12", {{1, 2020, "0.50", "0.20"}, {7, 2022, "0.60", "0.25"}, {0, 2023, "9", "9"}});
    struct Caso {
        int mese, anno;
        const char *aliquota, *aliquotaDip;
    };
    const Caso casi[] = {{12, 2019, "0.00", "0.00"},
                         {1, 2020, "0.50", "0.20"},
                         {6, 2022, "0.50", "0.20"},
                         {7, 2022, "0.60", "0.25"},
                         {5, 2024, "0.60", "0.25"}};
    for (const Caso& c : casi) {
        char a1[7], a2[7];
        EXPECT_EQ(
            fnAliquotaFondoPeriodo(AZIENDA, c.mese, c.anno, f.data(), ' ', nullptr, a1, a2, 0), 40);
        EXPECT_EQ(importoSalvato(a1), c.aliquota) << c.mese << "/" << c.anno;
        EXPECT_EQ(importoSalvato(a2), c.aliquotaDip) << c.mese << "/" << c.anno;
    }
}

// Adds a fund type whose workforce bands each lead to a different fund, with rates far enough
// apart to show which one was used.
class FondoPerForzaAziendale : public FondoSolidarieta {
  protected:
    FondoPerForzaAziendale() {
        // Type "11": up to 5 workers fund 51, from 5.01 to 15 fund 52, from 15.01 fund 53.
        std::string t(LUNGHEZZA_RECORD_TIPO_FONDO, ' ');
        pds::setTesto(t.data(), ft::FT_TIPO, "A");
        pds::setTesto(t.data(), ft::FT_CODICE, "11");
        pds::setDec(t.data(), ft::FT_FASCIA0_DA, dec("0"));
        pds::setDec(t.data(), ft::FT_FASCIA0_A, dec("5"));
        pds::setIntero(t.data(), ft::FT_FASCIA0_FONDO, 51);
        pds::setDec(t.data(), ft::FT_FASCIA1_DA, dec("5.01"));
        pds::setDec(t.data(), ft::FT_FASCIA1_A, dec("15"));
        pds::setIntero(t.data(), ft::FT_FASCIA1_FONDO, 52);
        pds::setDec(t.data(), ft::FT_FASCIA2_DA, dec("15.01"));
        pds::setIntero(t.data(), ft::FT_FASCIA2_FONDO, 53);
        // EXPECT and not ASSERT, because this stands directly in a constructor.
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/fosoltip", t), 0);
        aggiungiFondo(fondo(51, "11", {{1, 2020, "0.45", "0.15"}}));
        aggiungiFondo(fondo(52, "11", {{1, 2020, "0.65", "0.22"}}));
        aggiungiFondo(fondo(53, "11", {{1, 2020, "1.10", "0.37"}}));
    }

    // Called by the tests on the reduction, not by the constructor, so the band test runs with no
    // company record at all.
    void ditta(char riduzione) {
        std::string d(2048, ' ');
        pds::setTesto(d.data(), pds::ditte::DT_TIPO, "A");
        pds::setIntero(d.data(), pds::ditte::DT_DITTA, AZIENDA);
        pds::setTesto(d.data(), pds::ditte::DT_RIDUZIONE_FIS, std::string(1, riduzione));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/ditte", d), 0);
    }

    // Handed to the function straight from memory and never added to the archive. Its code 50 is
    // not one of the band funds, so a result of 51, 52 or 53 proves that the band chose the fund.
    std::string fis = fondo(50, "11", {{1, 2020, "0.30", "0.10"}}, 'S');
};

TEST_F(FondoPerForzaAziendale, LaFasciaSceglieIlFondo) {
    struct Caso {
        const char* forza;
        int codice;
        const char* aliquota;
    };
    // Both ends of a band belong to it: 5 stays in the first and 5.01 opens the second. The third
    // has only a start, so 60 falls in it without any upper limit.
    const Caso casi[] = {{"3", 51, "0.45"},
                         {"5", 51, "0.45"},
                         {"5.01", 52, "0.65"},
                         {"15", 52, "0.65"},
                         {"60", 53, "1.10"}};
    for (const Caso& c : casi) {
        char a1[7];
        const std::string forza = dec7(c.forza);
        EXPECT_EQ(
            fnAliquotaFondoPeriodo(AZIENDA, 3, 2024, fis.data(), 'S', forza.data(), a1, nullptr, 0),
            c.codice)
            << c.forza;
        EXPECT_EQ(importoSalvato(a1), c.aliquota) << c.forza;
    }
    // Without the workforce mode the fund's own rates.
    char a1[7];
    // The same workforce of 60 that gave fund 53 above; only the mode changes, and the record
    // passed in keeps its code 50 and rate 0.30.
    const std::string forza = dec7("60");
    EXPECT_EQ(
        fnAliquotaFondoPeriodo(AZIENDA, 3, 2024, fis.data(), 'N', forza.data(), a1, nullptr, 0),
        50);
    EXPECT_EQ(importoSalvato(a1), "0.30");
}

// With the company's flag set and a workforce of 60, September 2022 gets the reduced rate and
// March 2022 the full one. The last argument swaps the two outcomes, so each month is tried with
// both values.
TEST_F(FondoPerForzaAziendale, FisOltreCinquantaAnticipaLeAliquote2023) {
    ditta('S');
    const std::string forza = dec7("60");
    struct Caso {
        int mese, alternativo;
        const char *aliquota, *aliquotaDip;
    };
    // 1.10 - 0.56 = 0.54; the employee's share a third of it.
    const Caso casi[] = {{9, 0, "0.54", "0.18"},
                         {3, 0, "1.10", "0.37"},
                         {3, 1, "0.54", "0.18"},
                         {9, 1, "1.10", "0.37"}};
    for (const Caso& c : casi) {
        char a1[7], a2[7];
        fnAliquotaFondoPeriodo(AZIENDA, c.mese, 2022, fis.data(), 'S', forza.data(), a1, a2,
                               c.alternativo);
        EXPECT_EQ(importoSalvato(a1), c.aliquota) << c.mese << " " << c.alternativo;
        EXPECT_EQ(importoSalvato(a2), c.aliquotaDip) << c.mese << " " << c.alternativo;
    }
}

// Same month, fund and workforce as the reduced case of the test before; only the company's flag
// differs, and the full 1.10 of fund 53 remains.
TEST_F(FondoPerForzaAziendale, SenzaRichiestaDellAziendaNessunAnticipo) {
    ditta('N');
    const std::string forza = dec7("60");
    char a1[7];
    fnAliquotaFondoPeriodo(AZIENDA, 9, 2022, fis.data(), 'S', forza.data(), a1, nullptr, 0);
    EXPECT_EQ(importoSalvato(a1), "1.10");
}

// For kind C the period comes from the date field BU_DATA_CIL. The last day of February 2024 must
// still fall before the step of March 2024.
TEST_F(FondoSolidarieta, PeriodoDallaBustaPerGenere) {
    const std::string f = fondo(40, "12", {{1, 2020, "0.50", "0.20"}, {3, 2024, "0.60", "0.25"}});
    std::string b = busta('C');
    // Year and month of the key are not the period.
    pds::setIntero(b.data(), pds::buste::BU_ANNO, 2030);
    pds::setData(b.data(), pds::buste::BU_DATA_CIL, core::numeroGiorno(2024, 3, 15));
    char a1[7];
    fnElaboraPosizioniINPSAziendaV(AZIENDA, b.data(), f.data(), 'I', nullptr, a1, nullptr);
    EXPECT_EQ(importoSalvato(a1), "0.60");
    // This is the check that tells the two sources apart: the key, now March 2030, would give 0.60
    // for both dates, so only the 0.50 expected here shows that the date was used.
    pds::setData(b.data(), pds::buste::BU_DATA_CIL, core::numeroGiorno(2024, 2, 29));
    fnElaboraPosizioniINPSAziendaV(AZIENDA, b.data(), f.data(), 'I', nullptr, a1, nullptr);
    EXPECT_EQ(importoSalvato(a1), "0.50");
}

// Tests store presences month by month, then ask for the average of a position and, if needed, its
// monthly rows.
class ForzaMedia : public FondoSolidarieta {
  protected:
    // One record is one worker in one month. What valore means depends on the kind: a percentage
    // for P, a number of workers for I. Kind F leaves it at 0 and still counts as a whole worker.
    void presenza(int posizione, int anno, int mese, int dipendente, char genere,
                  const char* valore = "0") {
        std::string r(128, ' ');
        namespace bd = pds::busdimd;
        pds::setTesto(r.data(), bd::BD_TIPO, "A");
        pds::setIntero(r.data(), bd::BD_POSIZIONE, posizione);
        pds::setIntero(r.data(), bd::BD_ANNO, anno);
        pds::setIntero(r.data(), bd::BD_MESE, mese);
        pds::setIntero(r.data(), bd::BD_DIPENDENTE, dipendente);
        pds::setTesto(r.data(), bd::BD_GENERE, std::string(1, genere));
        pds::setDec(r.data(), bd::BD_VALORE, dec(valore));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/busdimd", r), 0);
    }

    // Gruppo 0 means that the position belongs to no group; positions sharing another number are
    // averaged together.
    void posizione(int numero, int gruppo) {
        std::string r(512, ' ');
        pds::setTesto(r.data(), pds::inps::IN_TIPO, "A");
        pds::setIntero(r.data(), pds::inps::IN_DITTA, AZIENDA);
        pds::setIntero(r.data(), pds::inps::IN_NUMERO, numero);
        pds::setIntero(r.data(), pds::inps::IN_GRUPPO_FONDO, gruppo);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/inps", r), 0);
    }

    // Returns the average as text with two decimals. The rows are always computed into a local
    // buffer and copied out only when the caller passes a string.
    std::string media(int pos, int anno, int mese, std::string* righe = nullptr) {
        char m[7];
        std::string r(LUNGHEZZA_RIGHE_FORZA_MEDIA, '\0');
        fnElaboraPosizioniINPSAzienda(AZIENDA, pos, anno, mese, r.data(), m);
        if (righe != nullptr) *righe = r;
        return importoSalvato(m);
    }
};

// The month asked for is not part of its own average. Rows run from oldest to newest: August 2024
// gives February to July, so row i holds month 2 + i, and March 2024 reaches back over the new
// year to September 2023.
TEST_F(ForzaMedia, SeiMesiPrecedenti) {
    std::string righe;
    media(1, 2024, 8, &righe);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(pds::intero(righe.data(), rfm::RFM_MESE, i), 2 + i);
        EXPECT_EQ(pds::intero(righe.data(), rfm::RFM_ANNO, i), 2024);
    }
    media(1, 2024, 3, &righe);
    EXPECT_EQ(pds::intero(righe.data(), rfm::RFM_MESE, 0), 9);
    EXPECT_EQ(pds::intero(righe.data(), rfm::RFM_ANNO, 0), 2023);
    EXPECT_EQ(pds::intero(righe.data(), rfm::RFM_MESE, 5), 2);
    EXPECT_EQ(pds::intero(righe.data(), rfm::RFM_ANNO, 5), 2024);
}

TEST_F(ForzaMedia, TempoParzialeEAltriLavoratori) {
    posizione(1, 0);
    // July: one part-time worker at 50% alone counts 1. June: two full-time, two part-time
    // at 50% (0.9999 -> 1.00) and an other worker of 0.40: 3.40, whole workers 3.
    presenza(1, 2024, 7, 1, 'P', "50");
    presenza(1, 2024, 6, 1, 'F');
    presenza(1, 2024, 6, 2, 'F');
    presenza(1, 2024, 6, 3, 'P', "50");
    presenza(1, 2024, 6, 4, 'P', "50");
    presenza(1, 2024, 6, 5, 'I', "0.40");
    std::string righe;
    // Rows 4 and 5 are June and July. The average is (3.00 + 1.00) / 2 = 2.00: the four months
    // without workers stay out of the divisor, which would otherwise be 6 and give 0.67.
    EXPECT_EQ(media(1, 2024, 8, &righe), "2.00");
    EXPECT_EQ(kal::testing::importo(righe.data(), rfm::RFM_TOTALE, 5), "1.00");
    EXPECT_EQ(kal::testing::importo(righe.data(), rfm::RFM_TOTALE, 4), "3.00");
    EXPECT_EQ(pds::intero(righe.data(), rfm::RFM_MESI_CONTATI), 2);
}

// All presences are in July, so one month is counted and the average equals the number of workers
// in it. Position 0 is added to whichever position is asked for, grouped or not.
TEST_F(ForzaMedia, PosizioniDelGruppoEDipendentiEsclusi) {
    posizione(1, 5);
    posizione(2, 5);
    posizione(3, 0);
    presenza(0, 2024, 7, 1, 'F');
    presenza(1, 2024, 7, 2, 'F');
    presenza(2, 2024, 7, 3, 'F');
    presenza(3, 2024, 7, 4, 'F');
    presenza(2, 2024, 7, 9, 'F');
    std::string escluso(2048, ' ');
    // Class and fund item together mark employee 9 as excluded; counting that worker would bring
    // group 5 to 4.00. The other employees have no record in this archive and count all the same.
    pds::setTesto(escluso.data(), pds::dip::DIP_CLASSE_LAVORATORE, "7");
    pds::setTesto(escluso.data(), pds::dip::DIP_VOCE_FONDO, "Z000");
    ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaDipendentiExW32(
                  "/usr/pag/0001/dip", escluso.data(), 2024, 9, labor::files::MODO_SCRIVI, 0),
              0);
    // Group 5: positions 0, 1 and 2 without the excluded employee 9; no group: 0 and 3.
    EXPECT_EQ(media(1, 2024, 8), "3.00");
    EXPECT_EQ(media(3, 2024, 8), "2.00");
}

// With no presence in the six months there is nothing to average, and the workforce on the company
// record is returned as it stands, decimals included.
TEST_F(ForzaMedia, SenzaLavoratoriLaForzaDellAzienda) {
    std::string d(2048, ' ');
    pds::setTesto(d.data(), pds::ditte::DT_TIPO, "A");
    pds::setIntero(d.data(), pds::ditte::DT_DITTA, AZIENDA);
    pds::setDec(d.data(), pds::ditte::DT_FORZA_AZIENDALE, dec("12.50"));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/ditte", d), 0);
    EXPECT_EQ(media(1, 2024, 8), "12.50");
}

// Needs no fixture, since the band is worked out from the record and the workforce alone.
TEST(FasciaForzaFondo, LimitiDelleFasce) {
    std::string t(LUNGHEZZA_RECORD_TIPO_FONDO, '\0');
    pds::setDec(t.data(), ft::FT_FASCIA0_DA, dec("0"));
    pds::setDec(t.data(), ft::FT_FASCIA0_A, dec("5"));
    pds::setDec(t.data(), ft::FT_FASCIA1_DA, dec("5.01"));
    pds::setDec(t.data(), ft::FT_FASCIA1_A, dec("15"));
    struct Caso {
        const char* forza;
        int fascia;
    };
    // The third band has no start yet, so 16 matches nothing and gives -1. So does 5.005, which
    // lies in the gap between the end of one band at 5 and the start of the next at 5.01.
    for (const Caso& c :
         {Caso{"0", 0}, Caso{"5", 0}, Caso{"5.005", -1}, Caso{"15", 1}, Caso{"16", -1}}) {
        EXPECT_EQ(fnFasciaForzaFondo(t.data(), dec7(c.forza).data()), c.fascia) << c.forza;
    }
    // Setting a start is enough to bring the third band into use: 100 now gives 2, with no upper
    // limit filled in.
    pds::setDec(t.data(), ft::FT_FASCIA2_DA, dec("15.01"));
    EXPECT_EQ(fnFasciaForzaFondo(t.data(), dec7("100").data()), 2);
}

}  // namespace
}  // namespace kal::filing
