// The engine's small routines: decimal and integer arithmetic, truncation, date tests, the
// lire-euro conversion, law dates, codes, the split under ceilings, trimming, the base payslips
// of an employee and the previous year's tax totals.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/conversioni_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/limiti_massimali.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_salvati_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

using base::GenereMessaggio;
using core::Dec;
using testing::dataSalvata;
using testing::decimaleSalvato;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace sb = pds::sbuste;

// Reads back a stored decimal field and renders it with a fixed number of decimals, so results
// compare as exact text. The default width of 7 bytes matches the result buffers declared as
// char[7]; a field of another width must be passed with its own length, as the lire-euro cases do.
std::string testo(const char* campo, int lunghezza = 7, int decimali = 5) {
    return Dec::carica(campo, lunghezza).testo(decimali);
}

TEST(AiutiDecimali, AritmeticaConInteri) {
    char r[7];
    EXPECT_EQ(fnMoltiplicaDecimalePerIntero(3, decimaleSalvato("12.5").data(), r), 0);
    EXPECT_EQ(testo(r), "37.50000");
    EXPECT_EQ(fnDividiDecimalePerIntero(3, decimaleSalvato("10").data(), r), 0);
    EXPECT_EQ(testo(r), "3.33333");
    // The sum crosses zero: -1.5 + 2 gives 0.5, so the sign of the stored decimal has to follow
    // the result and not the first operand.
    sbSommaInteroADecimale(decimaleSalvato("-1.5").data(), 2, r);
    EXPECT_EQ(testo(r), "0.50000");
    fnRapportoPerIntero(decimaleSalvato("1").data(), decimaleSalvato("3").data(), 26, r);
    EXPECT_EQ(testo(r), "8.66658");  // the quotient keeps five decimals before the product
    // This quotient is rounded at the fifth decimal, not cut: 2 / 3 becomes 0.66667, and times 100
    // it gives 66.66700. Dividing after the product would give 66.66667 instead, so the order of
    // the two steps shows in the result.
    fnRapportoPerDecimale(decimaleSalvato("2").data(), decimaleSalvato("3").data(),
                          decimaleSalvato("100").data(), r);
    EXPECT_EQ(testo(r), "66.66700");
}

// The message has to be registered before the call, because the routine reports the zero divisor
// while it runs. The result buffer starts uninitialised, so reading 0.00000 from it means the
// routine writes a zero even when it cannot divide.
TEST(AiutiDecimali, UnaDivisionePerZeroDa0EUnaDiagnostica) {
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Diagnostica, "divisione per zero");
    char r[7];
    sbDividiDecimalePerIntero(decimaleSalvato("10").data(), 0, r);
    EXPECT_EQ(testo(r), "0.00000");
}

TEST(AiutiDecimali, TroncamentoVersoZero) {
    struct Caso {
        const char* valore;
        const char* fattore;
        int decimali;
        const char* atteso;
    };
    const Caso casi[] = {
        {"12.3456", "100", 4, "12.34000"},    {"-12.3456", "100", 4, "-12.34000"},
        {"12.34567", "10000", 5, "12.34560"}, {"12.34999", "100", 4, "12.34000"},
        {"0.009", "100", 4, "0.00000"},
    };
    for (const Caso& c : casi) {
        // The routine rewrites the field it is given, so each case works on its own copy.
        std::string d = decimaleSalvato(c.valore);
        sbTroncaDecimali(d.data(), c.fattore, c.decimali);
        EXPECT_EQ(testo(d.data()), c.atteso) << c.valore << " " << c.fattore;
    }
}

// The last argument is the number of decimals kept, and a half in the next place moves away from
// zero: 1234.565 becomes 1234.57. The second case has no whole part besides the sign, which must
// still reach the double.
TEST(AiutiDecimali, DecimaleInDoubleConIlPunto) {
    EXPECT_DOUBLE_EQ(fnDecimaleInDouble(decimaleSalvato("1234.565").data(), 9, 2), 1234.57);
    EXPECT_DOUBLE_EQ(fnDecimaleInDouble(decimaleSalvato("-0.5").data(), 9, 2), -0.5);
}

// The February cases cover the century rule of the Gregorian calendar: 2000 is divisible by 400
// and has 29 days, 2100 is divisible by 100 only and has 28. Dividing by 4 alone would get 2100
// wrong.
TEST(AiutiDate, GiorniDelMese) {
    struct Caso {
        int mese, anno, giorni;
    };
    for (const Caso c : {Caso{2, 2000, 29}, Caso{2, 2100, 28}, Caso{2, 2024, 29}, Caso{2, 2023, 28},
                         Caso{4, 2023, 30}, Caso{11, 2023, 30}, Caso{12, 2023, 31}}) {
        EXPECT_EQ(fnGiorniMese(c.mese, c.anno), c.giorni) << c.mese << "/" << c.anno;
    }
}

TEST(AiutiDate, DataInAnnoMeseEConfronto) {
    const std::string d = dataSalvata(2023, 3, 15);
    // A year or month of 0 matches any value, so 0/0 accepts every date and 0/3 accepts March of
    // any year. A part that is not zero must be equal: 2023/4 and 2022/3 both refuse 15 March
    // 2023.
    struct CasoIn {
        int anno, mese, atteso;
    };
    for (const CasoIn c : {CasoIn{0, 0, 1}, CasoIn{2023, 4, 0}, CasoIn{0, 3, 1}, CasoIn{2023, 3, 1},
                           CasoIn{2022, 3, 0}, CasoIn{2023, 0, 1}}) {
        EXPECT_EQ(fnDataInAnnoMese(d.data(), c.anno, c.mese), c.atteso) << c.anno << "/" << c.mese;
    }
    // The result is the sign of the stored date against the given one: 15 March 2023 against 20
    // March gives -1, against 10 March gives 1. A day of 0 limits the comparison to year and
    // month. A month of 0 limits it to the year and drops the day too, which is why 2023/0/30 is
    // equal although 15 is less than 30.
    struct CasoConfronto {
        int anno, mese, giorno, atteso;
    };
    for (const CasoConfronto c : {CasoConfronto{2023, 3, 0, 0}, CasoConfronto{2023, 3, 20, -1},
                                  CasoConfronto{2023, 2, 0, 1}, CasoConfronto{2023, 3, 15, 0},
                                  CasoConfronto{2023, 3, 10, 1}, CasoConfronto{2024, 1, 1, -1},
                                  CasoConfronto{2023, 0, 30, 0}}) {
        EXPECT_EQ(fnConfrontaDataMeseAnno(d.data(), c.anno, c.mese, c.giorno), c.atteso)
            << c.anno << "/" << c.mese << "/" << c.giorno;
    }
}

TEST(AiutiDate, MeseSuccessivoEDecimaliDelTesto) {
    int mese = 0, anno = 0;
    // December is the one month that also moves the year: 12/2023 becomes 1/2024, while 5/2023
    // only becomes 6/2023.
    sbMeseSuccessivo(12, 2023, &mese, &anno);
    EXPECT_EQ(mese, 1);
    EXPECT_EQ(anno, 2024);
    sbMeseSuccessivo(5, 2023, &mese, &anno);
    EXPECT_EQ(mese, 6);
    EXPECT_EQ(anno, 2023);
    // The count is of the characters after the first comma, whatever they are: "1,2,3" gives 3
    // because "2,3" follows it. Callers can tell a text without a comma, which gives -1, from one
    // that ends with the comma, which gives 0.
    struct Caso {
        const char* testo;
        int atteso;
    };
    for (const Caso c :
         {Caso{"12,345", 3}, Caso{"12", -1}, Caso{"", -1}, Caso{"1,2,3", 3}, Caso{"7,", 0}}) {
        EXPECT_EQ(fnNumeroDecimaliTesto(c.testo), c.atteso) << c.testo;
    }
}

// A payslip of kind B is secondary as soon as its number is not 0, while one of kind A is
// secondary even with number 0. The type N test needs both kind A and the letter N, so A with T is
// secondary but not of type N.
TEST(AiutiBusta, TipoDiBusta) {
    struct Caso {
        char tipo;
        int numero;
        char lettera;
        int secondaria, aggiuntivaN;
    };
    for (const Caso c : {Caso{'B', 0, ' ', 0, 0}, Caso{'B', 1, ' ', 1, 0}, Caso{'A', 0, 'N', 1, 1},
                         Caso{'A', 0, 'T', 1, 0}}) {
        std::string b(2048, ' ');
        *pds::posto(b.data(), pds::buste::BU_GENERE) = c.tipo;
        pds::setIntero(b.data(), pds::buste::BU_NUMERO, c.numero);
        *pds::posto(b.data(), pds::buste::BU_SOTTOGENERE) = c.lettera;
        EXPECT_EQ(fnIsBustaSecondaria(b.data()), c.secondaria) << c.tipo << c.numero;
        EXPECT_EQ(fnIsBustaAggiuntivaTipoN(b.data()), c.aggiuntivaN) << c.tipo << c.lettera;
    }
}

// Each case has one wrong argument and two valid ones, so the message tells which check refused
// it. A refusal returns 0 and leaves the destination alone. The null last argument shows that the
// difference need not be asked for.
TEST(ConversioneLireEuro, ArgomentiNonPrevistiSonoRifiutati) {
    struct Caso {
        int lunghezza;
        char direzione, arrotondamento;
        const char* messaggio;
    };
    const Caso casi[] = {
        {8, 'L', 'M', "Lunghezza byte [8] non prevista"},
        {7, 'x', 'M', "Conversione [x] non prevista"},
        {7, 'E', 'z', "Arrotondamento [z] non previsto"},
    };
    for (const Caso& c : casi) {
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Errore, c.messaggio);
        // The fill byte makes a partial write visible: after a refusal all 11 bytes must still
        // hold it. 11 is the largest width that these tests convert.
        std::string destinazione(11, '\x11');
        EXPECT_EQ(fnConvertiImportoLireEuro(decimaleSalvato("10", 11).data(), destinazione.data(),
                                            c.lunghezza, decimaleSalvato("1936.27").data(), 7,
                                            c.direzione, c.arrotondamento, nullptr),
                  0);
        EXPECT_EQ(destinazione, std::string(11, '\x11'));
    }
}

TEST(ConversioneLireEuro, VersoLireEVersoEuro) {
    struct Caso {
        const char* sorgente;
        int lunghezza;
        char direzione, arrotondamento;
        const char* atteso;
        const char* differenza;
    };
    // Towards lire the result is a whole number and the difference is the rounded amount minus the
    // exact one: 10 x 1936.27 = 19362.70 becomes 19363 with 0.30, and 1.5 x 1936.27 = 2904.405
    // becomes 2904 with -0.405. Towards euro two decimals are kept and the difference is zero even
    // when rounding took place: 1000 / 1936.27 = 0.51645... becomes 0.52. Direction and rounding
    // letters are accepted in either case.
    const Caso casi[] = {
        {"10", 7, 'L', 'M', "19363.00000", "0.30000"},
        {"10", 9, 'l', 'f', "19363.00000", "0.30000"},
        {"1.5", 11, 'L', 'F', "2904.00000", "-0.40500"},
        {"19363", 7, 'E', 'M', "10.00000", "0.00000"},
        {"1000", 7, 'e', 'F', "0.52000", "0.00000"},
        {"0", 7, 'L', 'M', "0.00000", "0.00000"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.sorgente) + " " + c.direzione);
        // Source, destination and difference share the width of the case, while the exchange rate
        // stays a 7-byte field. The two different fills show that both outputs are written, also
        // when the amount is zero. Success returns -1 here, not 0 or 1.
        std::string destinazione(c.lunghezza, '\x11'), differenza(c.lunghezza, '\x22');
        EXPECT_EQ(fnConvertiImportoLireEuro(decimaleSalvato(c.sorgente, c.lunghezza).data(),
                                            destinazione.data(), c.lunghezza,
                                            decimaleSalvato("1936.27").data(), 7, c.direzione,
                                            c.arrotondamento, differenza.data()),
                  -1);
        EXPECT_EQ(testo(destinazione.data(), c.lunghezza), c.atteso);
        EXPECT_EQ(testo(differenza.data(), c.lunghezza), c.differenza);
    }
}

TEST(DateDiLegge, CodiciEPeriodi) {
    // After M7 the code needs either the letters XX or two digits other than 00: M705 and M799
    // pass, M700 and the mixed M7A1 do not.
    struct CasoCodice {
        const char* codice;
        int atteso;
    };
    for (const CasoCodice c :
         {CasoCodice{"M7XX", 1}, CasoCodice{"M705", 1}, CasoCodice{"M700", 0},
          CasoCodice{"M7A1", 0}, CasoCodice{"M799", 1}, CasoCodice{"M8XX", 0}}) {
        EXPECT_EQ(fnIsCodiceM7(c.codice), c.atteso) << c.codice;
    }
    // The year weighs before the month: January 2023 counts although 1 is less than 3, and
    // December 2021 does not although 12 is greater. The October 2023 test below is no starting
    // date but a single month, so October 2024 fails it.
    EXPECT_EQ(fnDaMarzo2022(2, 2022), 0);
    EXPECT_EQ(fnDaMarzo2022(3, 2022), 1);
    EXPECT_EQ(fnDaMarzo2022(1, 2023), 1);
    EXPECT_EQ(fnDaMarzo2022(12, 2021), 0);
    EXPECT_EQ(fnIsOttobre2023(10, 2023), 1);
    EXPECT_EQ(fnIsOttobre2023(10, 2024), 0);
    std::string r(2048, ' ');
    // The period 0/0 switches the date test off and leaves the flag alone to decide: blank gives
    // 0, S gives 1. With a real period both conditions must hold, so the flag set to S still gives
    // 0 for February 2019 and gives 1 from March 2019 on.
    EXPECT_EQ(fnFlagAttivoDaMarzo2019(r.data(), 0, 0), 0);
    *pds::posto(r.data(), pds::dipa::DA_RIDUZIONE_CONTRIBUTI) = 'S';
    EXPECT_EQ(fnFlagAttivoDaMarzo2019(r.data(), 0, 0), 1);
    EXPECT_EQ(fnFlagAttivoDaMarzo2019(r.data(), 2, 2019), 0);
    EXPECT_EQ(fnFlagAttivoDaMarzo2019(r.data(), 3, 2019), 1);
    EXPECT_EQ(fnFlagAttivoDaMarzo2019(r.data(), 1, 2020), 1);
}

TEST(Massimali, RipartizioneDiDueImporti) {
    struct Caso {
        const char *a, *b;
        int modo;
        const char* atteso;  // result, or null when the result field is left alone
    };
    // Ceilings: p = 100 (the first), q = 150 (the second).
    const Caso casi[] = {
        {"0", "50", 0, "0.00000"},     {"120", "0", 0, "100.00000"},   {"80", "0", 0, "80.00000"},
        {"0", "200", 1, "150.00000"},  {"50", "0", 1, "0.00000"},      {"80", "50", 0, "80.00000"},
        {"120", "100", 0, "50.00000"}, {"120", "100", 1, "100.00000"}, {"0", "50", 2, nullptr},
        {"120", "100", 2, "50.00000"},
    };
    std::string limiti(pds::limiti_massimali::tracciato.lunghezza, '\0');
    pds::setDec(limiti.data(), pds::limiti_massimali::LM_MASSIMALE_PRIMO, Dec::daIntero(100));
    pds::setDec(limiti.data(), pds::limiti_massimali::LM_MASSIMALE_SECONDO, Dec::daIntero(150));
    for (const Caso& c : casi) {
        // No case expects -1 as a share, so finding it afterwards means the routine left the field
        // alone, as mode 2 does when the first amount is zero.
        std::string r = decimaleSalvato("-1");
        sbRipartisciSuMassimali(decimaleSalvato(c.a).data(), decimaleSalvato(c.b).data(),
                                limiti.data(), r.data(), c.modo);
        EXPECT_EQ(testo(r.data()), c.atteso != nullptr ? c.atteso : "-1.00000")
            << c.a << " " << c.b << " modo " << c.modo;
    }
}

TEST(Testi, TaglioDegliSpazi) {
    struct Caso {
        const char* testo;
        const char* tutto;
        const char* sinistra;
        const char* destra;
    };
    for (const Caso c : {Caso{"  ab c  ", "ab c", "ab c  ", "  ab c"}, Caso{"", "", "", ""},
                         Caso{"   ", "", "", ""}, Caso{"x", "x", "x", "x"}}) {
        // The three routines change the text in place, so each gets its own copy. The comparison
        // goes through c_str() because the std::string keeps its old size after the terminator has
        // moved.
        std::string t(c.testo), s(c.testo), d(c.testo);
        sbAllTrim(t.data());
        sbTrimSinistra(s.data());
        fnTrimDestra(d.data());
        EXPECT_STREQ(t.c_str(), c.tutto) << "[" << c.testo << "]";
        EXPECT_STREQ(s.c_str(), c.sinistra) << "[" << c.testo << "]";
        EXPECT_STREQ(d.c_str(), c.destra) << "[" << c.testo << "]";
    }
    // The buffer holds the terminator and nothing else, the smallest text possible, and the
    // routine answers 0 for it.
    char vuoto[1] = "";
    EXPECT_EQ(sbAllTrim(vuoto), 0);
}

TEST(BusteBase, DalGennaioDellAnnoPrecedenteAlMeseDellaBusta) {
    testing::RadiceTemporanea radice;
    radice.cartellaDati("/usr/pag/0001");
    const pds::Tracciato* buste = pds::trovaTracciato("buste");
    ASSERT_NE(buste, nullptr);
    kal::testing::creaArchivio("buste", "/usr/pag/0001/buste");
    const int fd = isam::isamoo("/usr/pag/0001/buste", 'u', 'a');
    ASSERT_GE(fd, 0);
    // Writes one payslip through the open archive. The ASSERT inside ends only this lambda, not
    // the test, and it requires the lambda to return void.
    auto scrivi = [&](int anno, int dipendente, int mese, char tipo, int numero) {
        std::vector<char> r(buste->lunghezza, ' ');
        pds::setTesto(r.data(), bu::BU_TIPO, "B");
        pds::setIntero(r.data(), bu::BU_ANNO, anno);
        pds::setIntero(r.data(), bu::BU_DIPENDENTE, dipendente);
        pds::setIntero(r.data(), bu::BU_MESE, mese);
        pds::setTesto(r.data(), bu::BU_GENERE, std::string(1, tipo));
        pds::setIntero(r.data(), bu::BU_NUMERO, numero);
        ASSERT_EQ(isam::isamwa(fd, r.data()), 0);
    };
    scrivi(2022, 5, 12, 'B', 0);  // before January of the year before
    scrivi(2023, 5, 1, 'B', 0);
    scrivi(2023, 5, 6, 'A', 0);  // additional: not counted
    // Number 1 does not exclude a payslip of kind B: it counts together with January 2023 and
    // March 2024, which makes the 3 expected below.
    scrivi(2023, 5, 12, 'B', 1);
    scrivi(2023, 6, 3, 'B', 0);  // another employee
    scrivi(2024, 5, 3, 'B', 0);
    scrivi(2024, 5, 4, 'B', 0);  // after the payslip's month
    isam::isamcl(fd);

    // Only the key parts that bound the search are filled: employee 5 and March 2024, which make
    // the window run from January 2023 to March 2024.
    std::string busta(2048, ' ');
    pds::setTesto(busta.data(), bu::BU_TIPO, "B");
    pds::setIntero(busta.data(), bu::BU_ANNO, 2024);
    pds::setIntero(busta.data(), bu::BU_DIPENDENTE, 5);
    pds::setIntero(busta.data(), bu::BU_MESE, 3);
    std::vector<char> ultima(2048, '\0');
    // Company 1 is the one whose folder 0001 was set up above. Besides the count, the caller gets
    // the latest payslip counted, March 2024, and not April, which was written last. Company 2 has
    // no archive here and gives 0.
    EXPECT_EQ(fnCercaBustaBase(1, busta.data(), ultima.data()), 3);
    EXPECT_EQ(pds::intero(ultima.data(), bu::BU_ANNO), 2024);
    EXPECT_EQ(pds::intero(ultima.data(), bu::BU_MESE), 3);
    EXPECT_EQ(fnCercaBustaBase(2, busta.data(), ultima.data()), 0);
}

TEST(TotaliFiscali, AnnoPrecedenteNellaBustaONelNuovoConguaglio) {
    struct Caso {
        int modo;
        char byte1480;  // '1': the totals go into the new-adjustment data
        int mese;       // processing month
        bool applicati;
    };
    // Mode 1 adds the previous year's totals to those present, mode 0 replaces them: 5 and 7 give
    // 12 or 7, the days 2 and 3 give 5 or 3. In mode 1 January is accepted and March is not; mode
    // 0 is tried in February.
    const Caso casi[] = {
        {1, ' ', 1, true},
        {0, ' ', 2, true},
        {1, '1', 1, true},
        {1, ' ', 3, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE("modo " + std::to_string(c.modo) + " [" + c.byte1480 + "] mese " +
                     std::to_string(c.mese));
        std::string busta(3000, '\0'), altri(3000, '\0'), nuovo(3000, '\0'), sbuste(4096, '\0');
        pds::setIntero(busta.data(), pds::buste::BU_MESE, c.mese);
        *pds::posto(busta.data(), pds::buste::BU_CONGUAGLIO_CESSAZIONE) = 'S';
        *pds::posto(busta.data(), bu::BU_MARCA_REGISTRAZIONE) = c.byte1480;
        // Both possible destinations start from the same 5 and 2, so the one not chosen can be
        // recognised afterwards because it still holds 5.
        pds::setDec(busta.data(), bu::BU_IMPONIBILE_CONGUAGLIO, Dec::daIntero(5));
        pds::setDec(nuovo.data(), ab::AB_NC_IMPONIBILE_CONGUAGLIO, Dec::daIntero(5));
        pds::setDec(altri.data(), ab::AB_IMPONIBILE_CONGUAGLIO_PREC, Dec::daIntero(7));
        pds::setIntero(busta.data(), bu::BU_GIORNI_CONGUAGLIO, 2);
        pds::setIntero(nuovo.data(), ab::AB_NC_GIORNI_CONGUAGLIO, 2);
        pds::setIntero(altri.data(), ab::AB_GIORNI_CONGUAGLIO_PREC, 3);
        pds::setDec(altri.data(), ab::AB_1165, Dec::daIntero(4));   // always into the payslip
        pds::setDec(altri.data(), ab::AB_SALDO_BUSTA_PREC,
                    Dec::daIntero(-9));  // negative: always taken
        pds::setDec(sbuste.data(), sb::SB_G2_ULTERIORE_DETRAZIONE, Dec::daIntero(1));

        sbAggiungiTotaliFiscaliAnnoPrecedente(c.modo, c.mese, busta.data(), altri.data(),
                                              nuovo.data(), sbuste.data());
        const bool nelNuovo = c.byte1480 == '1';
        const Dec totale =
            pds::dec(nelNuovo ? nuovo.data() : busta.data(),
                     nelNuovo ? ab::AB_NC_IMPONIBILE_CONGUAGLIO : bu::BU_IMPONIBILE_CONGUAGLIO);
        const Dec invariato =
            pds::dec(nelNuovo ? busta.data() : nuovo.data(),
                     nelNuovo ? bu::BU_IMPONIBILE_CONGUAGLIO : ab::AB_NC_IMPONIBILE_CONGUAGLIO);
        const int intero =
            pds::intero(nelNuovo ? nuovo.data() : busta.data(),
                        nelNuovo ? ab::AB_NC_GIORNI_CONGUAGLIO : bu::BU_GIORNI_CONGUAGLIO);
        // When the month is refused nothing is carried over, not even the amount that otherwise
        // goes into the payslip whatever the destination: it stays at zero.
        if (!c.applicati) {
            EXPECT_EQ(pds::dec(busta.data(), bu::BU_IMPONIBILE_CONGUAGLIO).testo(5), "5.00000");
            EXPECT_EQ(pds::dec(busta.data(), bu::BU_1560).testo(5), "0.00000");
            continue;
        }
        EXPECT_EQ(totale.testo(5), c.modo == 1 ? "12.00000" : "7.00000");
        EXPECT_EQ(invariato.testo(5), "5.00000");
        EXPECT_EQ(intero, c.modo == 1 ? 5 : 3);
        EXPECT_EQ(pds::dec(busta.data(), bu::BU_1560).testo(5), "4.00000");
        EXPECT_EQ(pds::dec(busta.data(), bu::BU_SALDO_CONGUAGLIO).testo(5), "-9.00000");
        EXPECT_EQ(pds::dec(sbuste.data(), sb::SB_ULTERIORE_DETRAZIONE_ANNUA).testo(5), "1.00000");
    }
}

}  // namespace
}  // namespace kal::payslip
