/*
 * Checks payroll functions that recover a contribution cut from payslip logs, spread 2022 fringe
 * benefits over earlier months, and test payslips, qualifications and relief tables for set
 * conditions. Most tests write small archives under a temporary data root, call one function, then
 * compare its return value, its output buffers or the tele_rv records it wrote; a few only fill
 * records in memory. The LogCuneo and FringeBenefit fixtures hold the root and the buffers shared
 * by their helpers, so archives have to be created and filled before the call. Raw amounts travel
 * as seven-byte decimals, which decimaleIn turns back into comparable values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "filing_engine/employees/fringe_benefit.hpp"
#include "filing_engine/employees/prove_busta_qualifica.hpp"
#include "filing_engine/reliefs/riduzione_aliquote_ageali.hpp"
#include "filing_engine/reliefs/taglio_cuneo_log.hpp"
#include "platform/base/file.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/ageali.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using namespace kal;
using namespace kal::filing;
using core::Dec;
using kal::testing::CostruttoreRecord;
using kal::testing::dec;
using kal::testing::importo;
namespace rv = pds::tele_rv;
namespace rvv = pds::tele_rv_voce;
// The length of 7 must match the one used when the buffers are sized and saved. A buffer of seven
// zero bytes reads as zero, which the cases expecting "0" rely on.
Dec decimaleIn(const std::vector<char>& campo) {
    return Dec::carica(campo.data(), 7);
}

// Only builds the record; nothing is stored in an archive. Employee and number are fixed, so year
// and month alone tell two payslips apart. Inside the FringeBenefit fixture a member of the same
// name hides this function and does write to the archives.
std::string busta(int anno, int mese) {
    return CostruttoreRecord("buste")
        .testo("BU_TIPO", "B")
        .intero("BU_ANNO", anno)
        .intero("BU_DIPENDENTE", 5)
        .intero("BU_MESE", mese)
        .testo("BU_GENERE", "B")
        .intero("BU_NUMERO", 0)
        .dati();
}

// Log of a payslip: lines of a step with their texts.
class LogCuneo : public ::testing::Test {
  protected:
    // The folder has to be in place before MCopy fills it. The copied sbuste archive is the one
    // aliquotaPropria appends to, so the assertion stops the test here if nothing was copied.
    void SetUp() override {
        radice_.cartellaDati("/usr/pag/0001");
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        ASSERT_EQ(base::MCopy("/usr/pag/idx/sbuste.*", "/usr/pag/0001") > 0, true);
    }

    // Appends one log line for payslip b. The log is split by year, so the year inside the payslip
    // picks the archive: a payslip of 2023 goes to bustelog2023. A failed assertion in this helper
    // ends only the helper, and the test body goes on with the failure recorded.
    void riga(const std::string& b, int sezione, int numero, const std::string& testo) {
        const std::string percorso = "/usr/pag/0001/bustelog" + std::to_string(anno(b));
        // The map's default of false makes the first line of a year create its archive. Later
        // lines skip the creation, so the rows already added stay in place.
        if (!creato_[percorso]) {
            kal::testing::creaArchivio("bustelog", percorso);
            creato_[percorso] = true;
        }
        // The first ten bytes of the payslip record are its key, and they tie the line to that
        // payslip. Section and row complete the position, so lines of one section need different
        // row numbers.
        const std::string r = CostruttoreRecord("bustelog")
                                  .testo("BL_CHIAVE_BUSTA", b.substr(0, 10))
                                  .intero("BL_SEZIONE", sezione)
                                  .intero("BL_RIGA", numero)
                                  .testo("BL_TESTO", testo)
                                  .dati();
        ASSERT_EQ(kal::testing::aggiungiRecord(percorso, r), 0);
    }

    // Stores the payslip's S data with its own cut rate. Apart from the type, S instead of B, the
    // key fields are copied from the payslip, because the rate must be found from the payslip
    // alone.
    void aliquotaPropria(const std::string& b, const char* aliquota) {
        const std::string s =
            CostruttoreRecord("sbuste")
                .testo("SB_TIPO", "S")
                .intero("SB_ANNO", anno(b))
                .intero("SB_DIPENDENTE", pds::intero(b.data(), pds::buste::BU_DIPENDENTE))
                .intero("SB_MESE", pds::intero(b.data(), pds::buste::BU_MESE))
                .testo("SB_GENERE", pds::testo(b.data(), pds::buste::BU_GENERE))
                .intero("SB_NUMERO", pds::intero(b.data(), pds::buste::BU_NUMERO))
                .decimale("SB_ALIQUOTA_TAGLIO_CUNEO", aliquota)
                .dati();
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/sbuste", s), 0);
    }

    // Reads the year back from the record, so the log archive and the S data can't disagree with
    // the payslip passed in.
    static int anno(const std::string& b) { return pds::intero(b.data(), pds::buste::BU_ANNO); }

    kal::testing::RadiceTemporanea radice_{true};
    // Archive paths already created during this test. GoogleTest builds a new fixture for each
    // TEST_F, so the map starts empty together with the new temporary root.
    std::map<std::string, bool> creato_;
    // Output buffers for base, second amount and rate. The function adds to what the caller
    // passes, so their starting content is part of the expected result.
    std::vector<char> base_ = std::vector<char>(7, 0), secondo_ = std::vector<char>(7, 0),
                      aliquota_ = std::vector<char>(7, 0);
};

// A rate line yields its rate, the base after "di" and, when there is a second "=", the final
// amount: "7,00% di 1.923,00 = 134,61" gives 7, 1923 and 134.61. Numbers in the text use a dot for
// thousands and a comma for decimals. The two 6.5 cases have the same text and the same S data
// rate, and only the month decides: September 2023 finds the line, June 2023 doesn't.
TEST_F(LogCuneo, RigheDiAliquota) {
    struct Caso {
        const char* nome;
        // Each case needs its own year and month. The archives are not emptied between cases, so a
        // repeated pair would mix the log lines of two cases under one payslip key.
        int anno, mese;
        const char* testo;
        const char* propria;  // S data rate, or null
        int esito;
        const char* base;
        const char* secondo;
        const char* aliquota;
    } casi[] = {
        {"7 % line", 2023, 3, "Taglio cuneo imponibile INPS = 7,00% di 1.923,00 = 134,61", nullptr,
         1, "1923", "134.61", "7"},
        {"2 % line without amount", 2022, 11, "Riduzione = 2,00% di 2.100,50", nullptr, 1, "2100.5",
         "0", "2"},
        {"payslip's own rate after June 2023", 2023, 9, "Taglio = 6,50% di 1.000,00 = 65,00", "6.5",
         1, "1000", "65", "6.5"},
        {"own rate not tried before July 2023", 2023, 6, "Taglio = 6,50% di 1.000,00 = 65,00",
         "6.5", 0, "0", "0", "0"},
        {"no rate line", 2023, 4, "Imponibile INPS 1.923,00", nullptr, 0, "0", "0", "0"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string b = busta(c.anno, c.mese);
        riga(b, 373, 1, c.testo);
        // A well-formed rate line in the next section serves as a decoy. If section 374 were read
        // as well, 999 and 29.97 would show up in the totals, even in the cases that expect zero.
        riga(b, 374, 1, "Altro = 3,00% di 999,00 = 29,97");
        if (c.propria != nullptr) aliquotaPropria(b, c.propria);
        // Without this reset the amounts of the previous case would be carried into the next one,
        // since the function accumulates.
        std::fill(base_.begin(), base_.end(), 0);
        std::fill(secondo_.begin(), secondo_.end(), 0);
        std::fill(aliquota_.begin(), aliquota_.end(), 0);
        EXPECT_EQ(fnTaglioCuneoDaLogBusta(1, b.data(), 10465, base_.data(), secondo_.data(),
                                          aliquota_.data()),
                  c.esito);
        EXPECT_EQ(decimaleIn(base_), dec(c.base));
        EXPECT_EQ(decimaleIn(secondo_), dec(c.secondo));
        EXPECT_EQ(decimaleIn(aliquota_), dec(c.aliquota));
    }
}

// A line on previous payslips supplies base and second amount without a rate, and ends the
// reading. Row 1 has an amount but matches neither form, so its 1,500 is left out. Row 3 would add
// 2,000 and 140 and set the rate to 7 if the walk went on.
TEST_F(LogCuneo, BustePrecedentiChiudonoLaLettura) {
    const std::string b = busta(2024, 2);
    riga(b, 373, 1, "Imponibile INPS 1.500,00");
    riga(b, 373, 2, "Importo causale 10465 buste precedenti 1.000,00 = 70,00");
    riga(b, 373, 3, "Taglio = 7,00% di 2.000,00 = 140,00");
    // Starts the base at 10 to tell adding from overwriting: 10 + 1,000 gives 1,010, where an
    // overwrite would leave 1,000.
    dec("10").salva(base_.data(), 7);
    EXPECT_EQ(fnTaglioCuneoDaLogBusta(1, b.data(), 10465, base_.data(), secondo_.data(),
                                      aliquota_.data()),
              1);
    EXPECT_EQ(decimaleIn(base_), dec("1010")) << "added to the caller's totals";
    EXPECT_EQ(decimaleIn(secondo_), dec("70"));
    EXPECT_EQ(decimaleIn(aliquota_), dec("0")) << "the walk stopped before the rate line";
}

// The log line is one that would match under item 10465, so the zero result comes from the item
// code 10466 and not from the text.
TEST_F(LogCuneo, AltraCausaleNonCercata) {
    const std::string b = busta(2024, 2);
    riga(b, 373, 1, "Taglio = 7,00% di 2.000,00 = 140,00");
    EXPECT_EQ(fnTaglioCuneoDaLogBusta(1, b.data(), 10466, base_.data(), secondo_.data(),
                                      aliquota_.data()),
              0);
    EXPECT_TRUE(decimaleIn(base_).zero());
}

// Benefits of 2022: the payslips of the months with their benefit items, the worker's
// declaration archives for the variations and the information items.
class FringeBenefit : public ::testing::Test {
  protected:
    // Prepares what the benefit functions look up: the declaration archives, the firm, and the
    // item definitions that give each code its class and its liable flag. Payslip archives are
    // created empty and filled by the single tests.
    FringeBenefit() {
        for (const char* c : {"/usr/base", "/usr/lav/0001", "/usr/pag/base", "/usr/lav/base"})
            radice_.cartellaDati(c);
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"tele_rv", "tele_ril", "mtele", "tele_r"})
            prova::creaDaModello(a);
        prova::aggiungiAzienda(prova::AZIENDA, "ROSSI COSTRUZIONI", "S.R.L.");
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        const std::string codice =
            CostruttoreRecord("codm10").testo("CDM_CODICE", "11").testo("CDM_TIPO", "D").dati();
        kal::testing::aggiungiRecord("/usr/pag/base/codm10", codice);
        kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        // COMNAT and FRBECO appear twice, once liable ('1') and once exempt ('0'), so a test can
        // show that class and flag both count. Class names are padded to six characters, as in
        // "ALTRO ".
        const std::tuple<int, const char*, char> definizioni[] = {
            {COMNAT, "COMNAT", '1'},        {COMNAT_ESENTE, "COMNAT", '0'}, {FRBECO, "FRBECO", '1'},
            {FRBECO_ESENTE, "FRBECO", '0'}, {10526, "ALTRO ", '0'},         {10527, "ALTRO ", '0'}};
        for (const auto& [codice, classe, assoggettata] : definizioni) {
            const std::string d = CostruttoreRecord("causa")
                                      .testo("CA_TIPO", " ")
                                      .intero("CA_CODICE", codice)
                                      .testo("CA_CLASSE", classe)
                                      .testo("CA_ASSOGGETTATA", std::string(1, assoggettata))
                                      .dati();
            kal::testing::aggiungiRecord("/usr/pag/base/causa", d);
        }
        for (const char* a : {"buste", "cbuste", "sbuste", "abuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        // Must equal the employee number that busta writes in the payslips, otherwise the
        // functions would look for another worker's months.
        pds::setIntero(dipendente_.data(), pds::dip::DIP_NUMERO, DIPENDENTE);
    }

    // A payslip of 2022 with its items and, for the benefits, the rates and the cap.
    void busta(int anno, int mese, std::vector<std::pair<int, const char*>> voci,
               const char* aliquota = "0", const char* massimale = "0",
               const char* aliquota2 = "0") {
        std::string b = CostruttoreRecord("buste")
                            .testo("BU_TIPO", "B")
                            .intero("BU_ANNO", anno)
                            .intero("BU_DIPENDENTE", DIPENDENTE)
                            .intero("BU_MESE", mese)
                            .testo("BU_GENERE", "B")
                            .intero("BU_NUMERO", 0)
                            .decimale("BU_ALIQUOTA_2", aliquota)
                            .decimale("BU_ECCEDENZA_MASSIMALE_VOCI", massimale)
                            .decimale("BU_ALIQUOTA_MASSIMALE", aliquota2)
                            .dati();
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", causali('C', b, voci)), 0);
    }

    // Builds an items record in memory, with pair i of the list in slot i and zeros in the unused
    // slots. Tests also use it directly to pass items that are not stored anywhere.
    static std::string causali(char lettera, const std::string& b,
                               const std::vector<std::pair<int, const char*>>& voci) {
        std::string r(pds::cbuste::tracciato.lunghezza, '\0');
        pds::setLettera(r, pds::cbuste::CB_TIPO, lettera);
        // The cbuste descriptors read the payslip too, which works because both records have the
        // same key layout. Callers that need no real key pass ten blanks, so these fields have to
        // lie within the first ten bytes of b.
        for (const pds::Campo* c :
             {&pds::cbuste::CB_ANNO, &pds::cbuste::CB_DIPENDENTE, &pds::cbuste::CB_MESE,
              &pds::cbuste::CB_GENERE, &pds::cbuste::CB_NUMERO})
            pds::copia(r.data(), b.data(), *c);
        for (std::size_t i = 0; i < voci.size(); ++i) {
            pds::setIntero(r.data(), pds::cbuste::CB_CODICE, voci[i].first, static_cast<int>(i));
            pds::setDec(r.data(), pds::cbuste::CB_IMPORTO, dec(voci[i].second),
                        static_cast<int>(i));
        }
        return r;
    }

    // The variations written, as "name month amount contributions", sorted.
    static std::vector<std::string> variazioni() {
        std::vector<std::string> v;
        for (const std::string& r : prova::tutti("/usr/lav/0001/tele_rv"))
            v.push_back(std::string(pds::testo(r.data(), rv::RV_DENOMINAZIONE)) + " " +
                        std::to_string(pds::intero(r.data(), rv::RV_MESE_RIFERIMENTO)) + "/" +
                        std::to_string(pds::intero(r.data(), rv::RV_ANNO_RIFERIMENTO)) + " " +
                        importo(r.data(), rv::RV_278) + " " + importo(r.data(), rv::RV_285));
        // The order is that of text, not of dates: "10/2022" and "11/2022" come before "9/2022".
        // Expected lists have to be written in this order.
        std::sort(v.begin(), v.end());
        return v;
    }

    static constexpr int DIPENDENTE = 5;
    static constexpr int COMNAT = 601, COMNAT_ESENTE = 602, FRBECO = 603, FRBECO_ESENTE = 604;
    // Declared before the other data members, so the temporary root exists while they are
    // initialised and is removed after they are destroyed.
    kal::testing::RadiceTemporanea radice_{true};
    std::string dipendente_ = std::string(2048, ' ');
    const std::string corrente_ =
        prova::recordTele("mtele", "DC", 2022, 12, "1234567890", "RSSMRA80A01H501U");
};

// Item 10527 is enough by its presence, even with amount 0. An FRBECO item counts only if it is
// liable and not zero, and its sign doesn't matter: -80 gives 1. Item 10526 alone doesn't count,
// whatever its amount.
TEST_F(FringeBenefit, LiquidatoDalleVoci) {
    struct Caso {
        const char* nome;
        std::vector<std::pair<int, const char*>> voci;
        int esito;
    } casi[] = {
        {"item 10527", {{10527, "0"}}, 1},
        {"liable FRBECO", {{COMNAT, "5"}, {FRBECO, "-80"}}, 1},
        {"liable FRBECO of zero", {{FRBECO, "0"}}, 0},
        {"FRBECO outside the base", {{FRBECO_ESENTE, "80"}}, 0},
        {"no benefit", {{10526, "300"}}, 0},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(fnIsFringeBenefitLiquidato(causali('C', std::string(10, ' '), c.voci).data()),
                  c.esito)
            << c.nome;
}

// The rate is each contribution as a percentage of the contribution base, kept to two decimals:
// 12.345 on 1,000 is 1.2345, and 5 on 1,000 is 0.50, together 1.73. The amounts 50 and 20 don't
// enter the figure; they switch their contribution on. With the second amount at 0, its
// contribution of 5 is ignored. A base of zero gives rate 0 instead of a division.
TEST(AliquoteNuovoConguaglio, ContributiSullImponibile) {
    struct Caso {
        const char* nome;
        const char* imponibile;
        const char *importo1, *contributo1, *importo2, *contributo2;
        const char* aliquota;
    } casi[] = {
        {"both amounts", "1000", "50", "12.345", "20", "5", "1.73"},  // 1.23 + 0.50
        {"only the first", "1000", "50", "12.345", "0", "5", "1.23"},
        {"no contribution base", "0", "50", "12.345", "20", "5", "0"},
    };
    for (const Caso& c : casi) {
        std::string b(pds::buste::tracciato.lunghezza, '\0'),
            nc(pds::abuste::tracciato.lunghezza, '\0');
        std::vector<char> r(7, 0);
        pds::setDec(b.data(), pds::buste::BU_IMPONIBILE_CONTRIBUTI, dec(c.imponibile));
        pds::setDec(nc.data(), pds::abuste::AB_NC_IMPORTO_1, dec(c.importo1));
        pds::setDec(nc.data(), pds::abuste::AB_NC_CONTRIBUTO_1, dec(c.contributo1));
        pds::setDec(nc.data(), pds::abuste::AB_NC_IMPORTO_2, dec(c.importo2));
        pds::setDec(nc.data(), pds::abuste::AB_NC_CONTRIBUTO_2, dec(c.contributo2));
        sbAliquoteNuovoConguaglio(b.data(), nc.data(), r.data());
        EXPECT_EQ(decimaleIn(r), dec(c.aliquota)) << c.nome;
    }
}

// The amount in item 10526 is spread backwards from November, each month taking at most its liable
// COMNAT. With 1,000 and a cap excess of 100, November gives 100 at 20% and the other 300 of its
// 400 at 10%, October its full 450, and September the remaining 150 of 700. The sign is dropped,
// so -300 is written as 300. A run for a month other than December writes nothing.
TEST_F(FringeBenefit, DicembreRipartitoSuiMesiPrecedenti) {
    struct Caso {
        const char* nome;
        int meseRun;
        const char* daRipartire;
        std::vector<std::string> attese;
    } casi[] = {
        {"another run", 11, "1000", {}},
        {"November takes all", 12, "-300", {"FRIBEN 11/2022 300.00 30.00"}},
        {"cap, then October",
         12,
         "1000",
         {"FRBDIM 11/2022 100.00 20.00", "FRIBEN 10/2022 450.00 45.00",
          "FRIBEN 11/2022 300.00 30.00", "FRIBEN 9/2022 150.00 15.00"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Payslips and variations of the previous case have to be gone, because variazioni lists
        // the whole tele_rv archive and the same three months are added again below.
        for (const char* a : {"buste", "cbuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("tele_rv", "/usr/lav/0001/tele_rv");
        kal::testing::creaArchivio("tele_ril", "/usr/lav/0001/tele_ril");
        // The case with four expected rows is the one that needs the cap excess; the others get
        // "0" and so no FRBDIM row.
        const bool conMassimale = c.attese.size() == 4;
        // The exempt 900 must not be used. If it counted, November could take the whole 1,000 and
        // no rows for October and September would appear.
        busta(2022, 11, {{COMNAT, "400"}, {COMNAT_ESENTE, "900"}}, "10", conMassimale ? "100" : "0",
              "20");
        busta(2022, 10, {{COMNAT, "450"}}, "10");
        busta(2022, 9, {{COMNAT, "700"}}, "10");
        const std::string par = prova::parametri(2022, c.meseRun);
        const std::string voci =
            causali('C', std::string(10, ' '), {{10527, "0"}, {10526, c.daRipartire}});
        sbRiattribuisciFringeBenefit2022(par.data(), corrente_.data(), corrente_.data(),
                                         dipendente_.data(), voci.data());
        EXPECT_EQ(variazioni(), c.attese);
    }
}

// The run of February 2023 starts from the exempt FRBECO of December, 250 without its sign, and
// passes over the liable -999. November absorbs 100, all the COMNAT it has, and October takes the
// other 150 of its 500.
TEST_F(FringeBenefit, FebbraioVociFRBI) {
    busta(2022, 12, {{FRBECO_ESENTE, "-250"}, {FRBECO, "-999"}});
    busta(2022, 11, {{COMNAT, "100"}});
    busta(2022, 10, {{COMNAT, "500"}});
    std::string supplementari(pds::dipa::tracciato.lunghezza, ' ');
    // This text identifies the information item in the rows written. It is 14 characters long,
    // which is why the comparison below cuts the identifier to 14 and so drops the field's
    // padding.
    pds::setTesto(supplementari.data(), pds::dipa::DA_TESTO_FRBI, "AUTO AZIENDALE");
    const std::string par = prova::parametri(2023, 2);
    EXPECT_EQ(fnFringeBenefitFRBI2023(par.data(), supplementari.data(), dipendente_.data(),
                                      corrente_.data()),
              0);
    std::vector<std::string> voci;
    // The information items are stored in tele_rv itself. The tele_rv_voce descriptors read the
    // same record with another layout, so the rv fields used by variazioni don't apply to these
    // rows.
    for (const std::string& r : prova::tutti("/usr/lav/0001/tele_rv"))
        voci.push_back(std::string(pds::testo(r.data(), rvv::TRVKINFOCAUS)) + " " +
                       std::string(pds::testo(r.data(), rvv::TRVKINFOID).substr(0, 14)) + " " +
                       std::to_string(pds::intero(r.data(), rvv::TRVKINFOMESE)) + "/" +
                       std::to_string(pds::intero(r.data(), rvv::TRVKINFOANNO)) + " " +
                       importo(r.data(), rvv::TRVKINFOBASE));
    std::sort(voci.begin(), voci.end());
    EXPECT_EQ(voci, (std::vector<std::string>{"FRBI AUTO AZIENDALE 10/2022 150.00",
                                              "FRBI AUTO AZIENDALE 11/2022 100.00"}));
}

// Genre A, base N and contribution mark C are needed together. The first row has all three, and
// each later row changes exactly one, so a dropped condition makes a single row fail.
TEST(ProveBustaQualifica, BustaAggiuntivaC) {
    struct Caso {
        char genere, base, contributiva;
        int esito;
    } casi[] = {{'A', 'N', 'C', 1}, {'B', 'N', 'C', 0}, {'A', ' ', 'C', 0}, {'A', 'N', ' ', 0}};
    for (const Caso& c : casi) {
        std::string b = CostruttoreRecord("buste")
                            .testo("BU_GENERE", std::string(1, c.genere))
                            .testo("BU_BASE_N", std::string(1, c.base))
                            .dati();
        pds::setTesto(b.data(), pds::buste::BU_CONTRIBUTIVA, std::string(1, c.contributiva));
        EXPECT_EQ(fnIsBustaAggiuntivaC(b.data()), c.esito) << c.genere << c.base << c.contributiva;
    }
}

// Codes 136 and 137 qualify with a zero rate, and 138 marks the end of that range. Any other code
// needs a relief rate: code 0 passes with 1.5 and fails with 0.
TEST(ProveBustaQualifica, QualificaM038) {
    struct Caso {
        int codice;
        const char* aliquota;
        int esito;
    } casi[] = {{136, "0", 1}, {137, "0", 1}, {138, "0", 0}, {0, "1.5", 1}, {0, "0", 0}};
    for (const Caso& c : casi) {
        std::string q(pds::tabqu::tracciato.lunghezza, '\0');
        pds::setIntero(q.data(), pds::tabqu::TQ_CODICE, c.codice);
        pds::setDec(q.data(), pds::tabqu::TQ_ALIQUOTA_AGEVOLAZIONE, dec(c.aliquota));
        EXPECT_EQ(fnIsQualificaM038(q.data()), c.esito) << c.codice << " " << c.aliquota;
    }
}

// The function receives only year and employee number and finds the dipc record through the
// current folder, so that folder is set before the call. Employee 1 has relief 3 of kind 1 and
// qualifies; the other two each differ in one value, relief 0 or kind 9.
TEST(ProveBustaQualifica, AgevolazioneDatiC) {
    kal::testing::RadiceTemporanea radice{true};
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    kal::testing::creaArchivio("dipc", "/usr/pag/0001/dipc");
    const std::tuple<int, int, int> dati[] = {{1, 3, 1}, {2, 0, 1}, {3, 3, 9}};
    for (const auto& [numero, agevolazione, tipo] : dati) {
        std::string d(pds::dipc::tracciato.lunghezza, '\0');
        pds::setTesto(d.data(), pds::dipc::DC_TIPO, "A");
        pds::setIntero(d.data(), pds::dipc::DC_NUMERO, numero);
        pds::setIntero(d.data(), pds::dipc::DC_ANNO, 2022);
        pds::setIntero(d.data(), pds::dipc::DC_AGEVOLAZIONE, agevolazione);
        pds::setIntero(d.data(), pds::dipc::DC_TIPO_AGEVOLAZIONE, tipo);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dipc", d), 0);
    }
    EXPECT_EQ(fnIsAgevolazioneDipc(2022, 1), 1);
    EXPECT_EQ(fnIsAgevolazioneDipc(2022, 2), 0) << "no relief at 1775";
    EXPECT_EQ(fnIsAgevolazioneDipc(2022, 3), 0) << "kind 9";
    EXPECT_EQ(fnIsAgevolazioneDipc(2023, 1), 0) << "no C data of the year";
}

TEST(ProveBustaQualifica, QualificaConAgevolazione) {
    kal::testing::RadiceTemporanea radice{true};
    radice.cartellaDati("/usr/pag/base");
    kal::testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
    // The first and the last relief flag, and none.
    const std::pair<int, int> qualifiche[] = {
        {1, 0}, {2, pds::tabqu::TQ_AGEVOLAZIONE.ripetizioni - 1}, {3, -1}};
    for (const auto& [codice, flag] : qualifiche) {
        std::string q(pds::tabqu::tracciato.lunghezza, ' ');
        pds::setTesto(q.data(), pds::tabqu::TQ_TIPO, "2");
        pds::setIntero(q.data(), pds::tabqu::TQ_CODICE, codice);
        if (flag >= 0) pds::setTesto(q.data(), pds::tabqu::TQ_AGEVOLAZIONE, "S", flag);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabqu", q), 0);
    }
    // Code 4 has no record in tabqu, so it covers a failed lookup, which has to give 0 just like a
    // record without flags.
    for (const auto& [codice, esito] :
         {std::pair{1, 1}, std::pair{2, 1}, std::pair{3, 0}, std::pair{4, 0}}) {
        std::string b = busta(2024, 3);
        // The shared builder makes a payslip of genre B. Here it becomes genre C with the code in
        // BU_QUALIFICA_CIL, the combination that leads to the type 2 records stored above.
        pds::setTesto(b.data(), pds::buste::BU_GENERE, "C");
        pds::setIntero(b.data(), pds::buste::BU_QUALIFICA_CIL, codice);
        EXPECT_EQ(fnIsQualificaConAgevolazione(b.data()), esito) << codice;
    }
}

// Without reduced rates a total is contribution B plus C, and the first one also loses the
// declared 20 and the amount of 5: 90 + 10 - 25 = 75. A slot with base 0 gives 0 even though it
// has contributions of 70 and 7.
TEST(RiduzioneAliquoteAgeali, TreTotaliDelleVoci) {
    kal::testing::RadiceTemporanea radice{true};
    radice.cartellaDati("/usr/pag/base");
    kal::testing::creaArchivio("ageali", "/usr/pag/base/ageali");
    // The first rate works on contribution C and the second on B. With SUC they apply to the
    // contributions: 50% of 10 plus 10% of 90 is 14, so 75 falls to 61. With SUB they apply to the
    // base, up to the contribution itself: 2% of 1,000 is 20 but stops at 10, 5% is 50, and 75
    // falls to 15.
    const std::tuple<const char*, char, const char*, const char*> tabella[] = {
        {"SUC", 'C', "50", "10"}, {"SUB", ' ', "2", "5"}};
    for (const auto& [codice, modo, aliquota1, aliquota2] : tabella) {
        std::string r(pds::ageali::tracciato.lunghezza, ' ');
        pds::setTesto(r.data(), pds::ageali::AG_TIPO, "A");
        pds::setTesto(r.data(), pds::ageali::AG_CODICE, codice);
        pds::setDec(r.data(), pds::ageali::AG_ALIQUOTA_1, dec(aliquota1));
        pds::setDec(r.data(), pds::ageali::AG_ALIQUOTA_2, dec(aliquota2));
        pds::setTesto(r.data(), pds::ageali::AG_SUI_CONTRIBUTI, std::string(1, modo));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/ageali", r), 0);
    }
    struct Caso {
        const char* nome;
        const char* codice;  // reduction code, also read as termination reason
        const char* importo;
        // Only the termination case starts from totals that aren't zero. Its second and third both
        // fall by 150, from 500 to 350, so the third changes although its own slot has base 0.
        const char* iniziali[3];
        const char* attesi[3];
    } casi[] = {
        {"no reduced rates", "ZZZ", "5", {"0", "0", "0"}, {"75", "50", "0"}},
        {"rates on the contributions", "SUC", "5", {"0", "0", "0"}, {"61", "41", "0"}},
        {"rates on the base, capped", "SUB", "5", {"0", "0", "0"}, {"15", "15", "0"}},
        {"termination: declared amount exceeds",
         "1A ",
         "300",
         {"0", "500", "500"},
         {"0", "350", "350"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The three totals lie one after the other in a single 21-byte buffer, at offsets 0, 7 and
        // 14. The loops that save and load them depend on this spacing.
        std::string dipendente(pds::dip::tracciato.lunghezza, ' '),
            voci(pds::cbuste::tracciato.lunghezza, '\0'), totali(21, '\0');
        pds::setTesto(dipendente.data(), pds::dip::DIP_CODICE_RIDUZIONE, c.codice);
        const char* slot[3][3] = {{"1000", "90", "10"}, {"500", "40", "10"}, {"0", "70", "7"}};
        for (int i = 0; i < 3; ++i) {
            pds::setDec(voci.data(), pds::cbuste::CB_AGEALI_BASE, dec(slot[i][0]), i);
            pds::setDec(voci.data(), pds::cbuste::CB_AGEALI_CONTRIBUTO_B, dec(slot[i][1]), i);
            pds::setDec(voci.data(), pds::cbuste::CB_AGEALI_CONTRIBUTO_C, dec(slot[i][2]), i);
        }
        pds::setDec(voci.data(), pds::cbuste::CB_GIA_DICHIARATO, dec("20"));
        for (int k = 0; k < 3; ++k)
            dec(c.iniziali[k]).salva(totali.data() + 7 * k, 7);
        // Packs the amount into the seven-byte form that the function reads from a raw pointer.
        // The local name hides the importo formatting helper for the rest of the loop body.
        const std::string importo = [&] {
            std::string d(7, '\0');
            dec(c.importo).salva(d.data(), 7);
            return d;
        }();
        sbRiduzioneAliquoteAgeali(totali.data(), dipendente.data(), nullptr, voci.data(),
                                  importo.data());
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(Dec::carica(totali.data() + 7 * k, 7), dec(c.attesi[k])) << "total " << k;
    }
}

}  // namespace
