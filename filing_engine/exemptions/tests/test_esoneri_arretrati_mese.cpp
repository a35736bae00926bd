// The read-back of the worker's exemption items of a month and the incentive codes with
// additional information.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "filing_engine/archives/gruppi_evento.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/exemptions/esoneri_arretrati_mese.hpp"
#include "filing_engine/exemptions/finestre_esoneri.hpp"
#include "filing_engine/exemptions/gruppi_evento_esonero.hpp"
#include "filing_engine/posting/codice_incentivo_info_agg.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r2.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

using core::Dec;

// Covers the reading side of the exemption items and the small tests and copies around it.
// fnIsCodiceIncentivoInfoAgg decides which codes count when fnLeggiVociEsoneroTeleRV is given
// none, and that routine splits a month's items into amounts for the month itself and for other
// months. The rest checks the warning text sent to the report, the claim windows by month and
// kind, and the event groups that are summed in tele_r and carried to tele_r2 and back. Only the
// item tests need the fixture with a tele_rv archive.
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* ALTRA_POSIZIONE = "9999999999";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
constexpr const char* ALTRO_LAVORATORE = "VRDLGU75B02F205A";

TEST(CodiceIncentivoInfoAgg, RiconosceSoloICodiciConInformazioni) {
    for (const char* c : {"RIOC", "DOVI", "INDO", "ED23", "DESU", "TURI", "EG48", "EG36", "ESCA",
                          "RDCM", "ESWB", "GI48", "GI36", "ELAM", "NC23", "NE23"})
        EXPECT_EQ(fnIsCodiceIncentivoInfoAgg(c), 1) << c;
    // Lower case does not match, nor do four blanks or a code of three letters; the null pointer
    // below also answers 0.
    for (const char* c : {"IOLA", "ES42", "L700", "rioc", "    ", "RIO"})
        EXPECT_EQ(fnIsCodiceIncentivoInfoAgg(c), 0) << c;
    EXPECT_EQ(fnIsCodiceIncentivoInfoAgg(nullptr), 0);
}

class VociEsoneroTeleRV : public ::testing::Test {
  protected:
    VociEsoneroTeleRV() {
        radice.cartellaDati("/usr/lav/0001");
        prova::creaDaModello("tele_rv");
    }
    // One "KC" item of October 2023 with its own progressive at 36.
    void voce(const char* posizione, const char* lavoratore, int primo, const char* codice,
              int meseRif, int annoRif, const char* importo, const char* residuo) {
        namespace vv = pds::tele_rv_voce;
        // Position, worker and code are copied by field length without a terminator, so the
        // strings passed in must be at least that long: a shorter code would be read past its end.
        std::string r(512, '\0');
        char* v = r.data();
        pds::setTesto(v, vv::RVV_TIPO, "KC");
        pds::setIntero(v, vv::RVV_MESE, 10);
        pds::setIntero(v, vv::RVV_ANNO, 2023);
        std::memcpy(pds::posto(v, vv::RVV_POSIZIONE), posizione, vv::RVV_POSIZIONE.lunghezza);
        std::memcpy(pds::posto(v, vv::RVV_LAVORATORE), lavoratore, vv::RVV_LAVORATORE.lunghezza);
        pds::setIntero(v, vv::RVV_PROGRESSIVO, primo);
        pds::setIntero(v, vv::RVV_PROGRESSIVO_2, 1);
        // Goes up with each item, which keeps apart two items that agree in every other field of
        // the key.
        pds::setIntero(v, vv::RVV_PROGRESSIVO_3, ++progressivo);
        pds::setDec(v, vv::RVV_IMPORTO, *Dec::daTesto(importo));
        pds::setDec(v, vv::RVV_53, *Dec::daTesto(residuo));
        // The item always belongs to the October 2023 declaration; the reference month given here
        // is what places its amount under the month or under the other months.
        pds::setIntero(v, vv::RVV_MESE_RIFERIMENTO, meseRif);
        pds::setIntero(v, vv::RVV_ANNO_RIFERIMENTO, annoRif);
        std::memcpy(pds::posto(v, vv::RVV_CODICE), codice, vv::RVV_CODICE.lunghezza);
        kal::testing::aggiungiRecord("/usr/lav/0001/tele_rv", r);
    }
    struct Letto {
        int esito;
        Dec mese, altri, residuo;
    };
    static Letto leggi(const char* posizione, const char* lavoratore, int primo,
                       const char* codice) {
        // The three totals are seven-byte stored decimals and are set to zero first, because the
        // routine adds to them and may find nothing to write.
        char m[7], a[7], res[7];
        for (char* c : {m, a, res})
            Dec{}.salva(c, 7);
        const int esito = fnLeggiVociEsoneroTeleRV(1, 2023, 10, posizione, lavoratore, primo, -1,
                                                   codice, m, a, res);
        return {esito, Dec::carica(m, 7), Dec::carica(a, 7), Dec::carica(res, 7)};
    }
    int progressivo = 0;
    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
};

// The items are chosen so that each filter changes the result. Reference month 10 goes to mese and
// month 9 to altri: for ES42 in one position that is 100 and 40. Dropping the position adds 3 and
// gives 103; dropping the worker adds 1000 and gives 1100. The residue is not a sum: 900 and 860
// give 860, and it becomes 0 once an item with residue 0 joins.
TEST_F(VociEsoneroTeleRV, TotaliDelMeseEDegliAltriMesiPerCodiceEFiltri) {
    voce(POSIZIONE, LAVORATORE, 1, "ES42", 10, 2023, "100", "900");
    voce(POSIZIONE, LAVORATORE, 1, "ES42", 9, 2023, "40", "860");
    voce(POSIZIONE, LAVORATORE, 2, "RIOC", 10, 2023, "25", "0");
    voce(POSIZIONE, LAVORATORE, 1, "IOLA", 10, 2023, "7", "0");
    voce(POSIZIONE, ALTRO_LAVORATORE, 1, "ES42", 10, 2023, "1000", "0");
    voce(ALTRA_POSIZIONE, LAVORATORE, 1, "ES42", 10, 2023, "3", "0");

    struct Caso {
        const char* nome;
        const char* posizione;
        const char* lavoratore;
        int primo;
        const char* codice;
        int esito;
        const char *mese, *altri, *residuo;
    };
    // A null position or worker, or -1 for the first integer, means no filter. A null code does
    // not mean every code: only RIOC with 25 is taken, while IOLA and ES42 are left out. With
    // first integer 2 the only item is that RIOC, so ES42 finds nothing and answers 0.
    const Caso casi[] = {
        {"code in one position", POSIZIONE, LAVORATORE, -1, "ES42", 1, "100", "40", "860"},
        {"code in any position", nullptr, LAVORATORE, -1, "ES42", 1, "103", "40", "0"},
        {"first integer", POSIZIONE, LAVORATORE, 2, "ES42", 0, "0", "0", "0"},
        {"incentive codes only", POSIZIONE, LAVORATORE, -1, nullptr, 1, "25", "0", "0"},
        {"any worker", POSIZIONE, nullptr, 1, "ES42", 1, "1100", "40", "0"},
        {"no such worker", POSIZIONE, "XXXXXXXXXXXXXXXX", -1, "ES42", 0, "0", "0", "0"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const Letto l = leggi(c.posizione, c.lavoratore, c.primo, c.codice);
        EXPECT_EQ(l.esito, c.esito);
        EXPECT_EQ(l.mese, *Dec::daTesto(c.mese));
        EXPECT_EQ(l.altri, *Dec::daTesto(c.altri));
        EXPECT_EQ(l.residuo, *Dec::daTesto(c.residuo));
    }
}

TEST_F(VociEsoneroTeleRV, UnAltroMeseNonConta) {
    voce(POSIZIONE, LAVORATORE, 1, "ES42", 10, 2023, "100", "900");
    char m[7];
    Dec{}.salva(m, 7);
    // The item was declared in October and November is asked for. The last two outputs are null
    // because only the month's total is of interest.
    EXPECT_EQ(fnLeggiVociEsoneroTeleRV(1, 2023, 11, POSIZIONE, LAVORATORE, -1, -1, "ES42", m,
                                       nullptr, nullptr),
              0);
    EXPECT_TRUE(Dec::carica(m, 7).zero());
}

// Does not use the fixture, which would create tele_rv: here the folder exists and the archive
// does not. The answer -1 keeps a failed opening apart from 0, no items found.
TEST(VociEsoneroTeleRVSenzaArchivio, AperturaFallitaRisponde) {
    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    radice.cartellaDati("/usr/lav/0001");
    // The expected message has to be registered before the call that shows it; esaurito then
    // confirms that it was shown.
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0001/tele_rv");
    EXPECT_EQ(fnLeggiVociEsoneroTeleRV(1, 2023, 10, nullptr, nullptr, -1, -1, nullptr, nullptr,
                                       nullptr, nullptr),
              -1);
    EXPECT_TRUE(prompt.esaurito());
}

TEST(AvvisoEsoneroArretratoDisabili, NominaDipendenteMeseECodice) {
    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    radice.cartellaDati("/usr/lav/base");
    prova::registraAziendaLavoro(prova::AZIENDA);
    testing::RegistroReport report;
    // The report must be started before the warning is issued, and it is closed before its lines
    // are examined.
    sbAvviaReport(testing::RegistroReport::callback, 0);

    std::string dipendente(2048, ' ');
    // Number 7 is expected in the text as 0007, padded to four digits.
    pds::setIntero(dipendente.data(), pds::dip::DIP_NUMERO, 7);
    pds::setTesto(dipendente.data(), pds::dip::DIP_COGNOME, "ROSSI");
    pds::setTesto(dipendente.data(), pds::dip::DIP_NOME, "MARIO");
    sbAvvisoEsoneroArretratoDisabili(prova::AZIENDA, dipendente.data(), 3, 2021, "GI36/GI48");
    fnChiudiReport();

    // The message's lines after their margin, joined and with the justification's blanks
    // collapsed.
    std::string tutto;
    for (const std::string& riga : report.righe()) {
        const std::size_t margine = riga.find(':');
        // Skips the company heading and lines without a colon, since the message text starts after
        // the first colon.
        if (riga.find("AZIENDA") != std::string::npos || margine == std::string::npos) continue;
        // The blank added to each line keeps its last word apart from the first word of the next.
        // A blank is kept only after a non-blank character, so runs shrink to one and leading
        // blanks vanish.
        for (char c : riga.substr(margine + 1) + " ")
            if (c != ' ' || (!tutto.empty() && tutto.back() != ' ')) tutto += c;
    }
    // Searches for phrases and not for the whole message, so the test does not depend on where the
    // lines break.
    for (const char* parte :
         {"Per il dipendente 0007", "ROSSI", "MARIO", "per il mese 3/2021",
          "l'esonero arretrato GI36/GI48.", "incentivi disabili (DI79/DI67/DI45).",
          "restituire gli importi fruiti."})
        EXPECT_NE(tutto.find(parte), std::string::npos) << parte << " in " << tutto;
}

// The claim windows: each test holds for its kinds only in its months, and not a month outside.
TEST(FinestreEsoneri, MesiETipiDiCiascunaFinestra) {
    using Finestra = int (*)(const char*, int);
    // The window is passed as a function pointer, so one loop can run them all. atteso is compared
    // exactly: a window must answer 1 or 0, not just some non-zero value.
    struct Caso {
        const char* nome;
        Finestra test;
        int tipo, anno, mese, atteso;
    };
    // Rows marked 0 fail on a single point where possible. Kind 10 in April 2018 lies between the
    // accepted March and May of kinds 7 to 9, so only the kind refuses it, while kind 8 in June is
    // refused by the month. Windows can cross the year: kinds 22-23 still hold in January 2021 and
    // end before February.
    const Caso casi[] = {
        {"7-9 first month", fnIsFinestraTipi7_9, 7, 2018, 3, 1},
        {"7-9 last month", fnIsFinestraTipi7_9, 9, 2018, 5, 1},
        {"7-9 after", fnIsFinestraTipi7_9, 8, 2018, 6, 0},
        {"7-9 other kind", fnIsFinestraTipi7_9, 10, 2018, 4, 0},
        {"10-13", fnIsFinestraTipi10_13, 13, 2018, 6, 1},
        {"10-13 before", fnIsFinestraTipi10_13, 10, 2018, 3, 0},
        {"14-15", fnIsFinestraTipi14_15, 14, 2019, 4, 1},
        {"14-15 another year", fnIsFinestraTipi14_15, 15, 2018, 5, 0},
        {"16", fnIsFinestraTipo16, 16, 2019, 10, 1},
        {"16 after", fnIsFinestraTipo16, 16, 2019, 11, 0},
        {"19", fnIsFinestraTipo19, 19, 2020, 5, 1},
        {"19 December", fnIsFinestraTipo19, 19, 2020, 12, 0},
        {"20-21", fnIsFinestraTipi20_21, 21, 2020, 8, 1},
        {"22-23 January", fnIsPeriodoNov2020Gen2021, 23, 2021, 1, 1},
        {"22-23 February", fnIsPeriodoNov2020Gen2021, 22, 2021, 2, 0},
        {"25-26 across the year", fnIsFinestraTipi25_26, 25, 2020, 12, 1},
        {"25-26 October", fnIsFinestraTipi25_26, 26, 2020, 10, 0},
        {"27", fnIsFinestraTipo27, 27, 2021, 10, 1},
        {"28 other kind", fnIsFinestraTipo28, 27, 2021, 11, 0},
        {"29-30 January", fnIsFinestraTipi29_30, 30, 2022, 1, 1},
        {"31-32 December", fnIsFinestraTipi31_32, 31, 2021, 12, 0},
        {"33-34", fnIsFinestraTipi33_34, 34, 2022, 9, 1},
        {"35", fnIsFinestraTipo35, 35, 2022, 10, 1},
        {"36 only September", fnIsFinestraTipo36, 36, 2022, 10, 0},
        {"37", fnIsFinestraTipo37, 37, 2022, 12, 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string parametri = prova::parametri(c.anno, c.mese);
        EXPECT_EQ(c.test(parametri.data(), c.tipo), c.atteso);
    }
}

TEST(FinestreEsoneri, FinestreConDatiSupplementari) {
    // One record is changed step by step, so each expectation relies on the fields left by the
    // steps before it, and moving a block changes what it tests.
    std::string s(2048, '\0');
    pds::setData(s.data(), pds::dipa::DA_DATA_ASSUNZIONE, core::numeroGiorno(2019, 9, 2));
    pds::setLettera(s, pds::dipa::DA_CONDIZIONATO_2020, 'S');
    const std::string maggio2020 = prova::parametri(2020, 5);
    // With the same hire date and flag, May 2020 admits kind 13 but not kind 11. Kind 7 is refused
    // in July, and the later checks on kind 7 return to May.
    EXPECT_EQ(fnIsFinestraTipiCondizionati2020(maggio2020.data(), s.data(), 13), 1);
    EXPECT_EQ(fnIsFinestraTipiCondizionati2020(maggio2020.data(), s.data(), 11), 0);
    EXPECT_EQ(fnIsFinestraTipiCondizionati2020(prova::parametri(2020, 7).data(), s.data(), 7), 0);
    // Only the date changes; the flag is still S, so the refusal comes from the hire date.
    pds::setData(s.data(), pds::dipa::DA_DATA_ASSUNZIONE, core::numeroGiorno(2018, 9, 2));
    EXPECT_EQ(fnIsFinestraTipiCondizionati2020(maggio2020.data(), s.data(), 7), 0)
        << "hired before 2019";
    // The date moves out of the years before 2019, which leaves the N flag as the point under
    // test.
    pds::setData(s.data(), pds::dipa::DA_DATA_ASSUNZIONE, core::numeroGiorno(2020, 1, 2));
    pds::setLettera(s, pds::dipa::DA_CONDIZIONATO_2020, 'N');
    EXPECT_EQ(fnIsFinestraTipiCondizionati2020(maggio2020.data(), s.data(), 7), 0);

    // The accepted months are not a continuous range: October and December 2017 hold and November
    // does not, so a simple from-to comparison would be wrong. In October, kind 4 and a blank flag
    // are each refused.
    pds::setTesto(s.data(), pds::dipa::DA_ESONERO_TIPO_3, "S");
    EXPECT_EQ(fnIsFinestraTipo3_2017(prova::parametri(2017, 10).data(), s.data(), 3), 1);
    EXPECT_EQ(fnIsFinestraTipo3_2017(prova::parametri(2017, 12).data(), s.data(), 3), 1);
    EXPECT_EQ(fnIsFinestraTipo3_2017(prova::parametri(2017, 11).data(), s.data(), 3), 0);
    EXPECT_EQ(fnIsFinestraTipo3_2017(prova::parametri(2017, 10).data(), s.data(), 4), 0);
    pds::setTesto(s.data(), pds::dipa::DA_ESONERO_TIPO_3, " ");
    EXPECT_EQ(fnIsFinestraTipo3_2017(prova::parametri(2017, 10).data(), s.data(), 3), 0);
}

// Event group g of the work record holds 1g, 2g, 3g, 4g and 5g in its five amounts.
class GruppiEventoEsonero : public ::testing::Test {
  protected:
    // Amount k of group g is (k + 1) * 10 + g. For group 12 the tens carry over, giving 22, 32,
    // 42, 52 and 62.
    GruppiEventoEsonero() {
        for (int g = 1; g <= 12; ++g) {
            // Each of the five amounts has its own offset function, so the test does not assume
            // how the amounts are laid out within a group.
            const int offset[] = {fnOffsetImportoEvento1(g), fnOffsetImportoEvento2(g),
                                  fnOffsetImportoEvento3(g), fnOffsetImportoEvento4(g),
                                  fnOffsetImportoEvento5(g)};
            for (int k = 0; k < 5; ++k)
                Dec::daIntero((k + 1) * 10 + g).salva(teleR.data() + offset[k], 7);
        }
    }
    std::string teleR = std::string(4096, '\0');
};

// For n = 3 the first total is 11 + 12 + 13 = 36, and the expected value is 37 because each total
// starts at 1. The fifth amount is handled differently: it is copied from group n alone, here 53,
// so quinto needs no starting value.
TEST_F(GruppiEventoEsonero, SommaDeiPrimiGruppiECopiaDelQuinto) {
    struct Caso {
        int n;
        int totali[4];
        int quinto;
    };
    // Groups 1..n: sum of (10k + g) = 10k n + n(n+1)/2.
    const Caso casi[] = {
        {1, {11, 21, 31, 41}, 51},
        {3, {36, 66, 96, 126}, 53},
        {12, {198, 318, 438, 558}, 62},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.n);
        char t[4][7], quinto[7];
        for (auto& x : t)
            Dec::daIntero(1).salva(x, 7);  // the totals are added to
        EXPECT_EQ(fnSommaGruppiEvento(teleR.data(), c.n, t[0], t[1], t[2], t[3], quinto), c.n);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(Dec::carica(t[k], 7), Dec::daIntero(c.totali[k] + 1)) << k;
        EXPECT_EQ(Dec::carica(quinto, 7), Dec::daIntero(c.quinto));
    }
    char t[7];
    Dec{}.salva(t, 7);
    // With no groups the answer is 0 and the one total supplied keeps its zero; the other outputs
    // are null.
    EXPECT_EQ(fnSommaGruppiEvento(teleR.data(), 0, nullptr, nullptr, t, nullptr, nullptr), 0);
    EXPECT_TRUE(Dec::carica(t, 7).zero()) << "no group before January";
}

// Copies groups 11 and 12 to tele_r2 and back again. They are compared as one block of bytes
// starting at the first amount of group 11, which relies on the two groups lying next to each
// other in tele_r.
TEST_F(GruppiEventoEsonero, Gruppi11e12TraTeleRETeleR2) {
    std::string teleR2(4096, '\0');
    sbCopiaGruppiEvento11_12Da(teleR.data(), teleR2.data());
    namespace tr2 = pds::tele_r2;
    const auto& gruppi = tr2::TR2_IMPORTI_EVENTO_11_12;
    // Repetitions times step gives the size of the whole block, not just of one amount.
    const int lunghezza = gruppi.ripetizioni * gruppi.passo;
    const int gruppo11 = fnOffsetImportoEvento1(11);
    EXPECT_EQ(pds::dec(teleR2.data(), gruppi),
              Dec::carica(teleR.data() + gruppo11, gruppi.lunghezza));
    EXPECT_EQ(std::memcmp(pds::posto(teleR2.data(), gruppi), teleR.data() + gruppo11,
                          static_cast<std::size_t>(lunghezza)),
              0);
    EXPECT_EQ(pds::posto(teleR2.data(), gruppi)[-1], '\0');  // the byte before the groups
    // fine() is the index just past the block. This byte and the one before the block were null
    // and must stay null, so a copy that is too long or starts too early is caught.
    EXPECT_EQ(teleR2[static_cast<std::size_t>(gruppi.fine())], '\0');

    // The return trip goes into an empty record, so what is found there can only have come from
    // teleR2.
    std::string vuoto(4096, '\0');
    sbCopiaGruppiEvento11_12In(vuoto.data(), teleR2.data());
    EXPECT_EQ(std::memcmp(vuoto.data() + gruppo11, teleR.data() + gruppo11,
                          static_cast<std::size_t>(lunghezza)),
              0);
    // The last amount of the last group, 50 + 12 = 62, shows that the copy reaches the end of the
    // block; the check after it shows that the byte before group 11 is untouched.
    EXPECT_EQ(Dec::carica(vuoto.data() + fnOffsetImportoEvento5(12), 7), Dec::daIntero(62));
    EXPECT_EQ(vuoto[static_cast<std::size_t>(gruppo11 - 1)], '\0');
}

}  // namespace
}  // namespace kal::filing
