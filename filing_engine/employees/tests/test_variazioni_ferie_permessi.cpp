// Leave taken now and accrued in earlier periods: the contributions at the rate of the accruing
// payslip (or of the period's qualification when that payslip is gone), and the split of a
// payslip's leave between the month and the pay variations of the earlier periods.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/contributi_periodo_riferimento.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "filing_engine/employees/variazioni_ferie_permessi.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/campi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/decimali_salvati_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using kal::testing::aggiungiRecord;
using kal::testing::CostruttoreRecord;
using kal::testing::dec;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace rv = pds::tele_rv;

// The employee number that ties together payslips, companion records, ledger, employee record and
// run parameters. With a different number in one of them the lookups would find nothing.
constexpr int DIPENDENTE = 5;
constexpr const char* LAVORATORE = "TSTRSS80A01H501D";
constexpr const char* POSIZIONE = "1234567890";

using testing::decimaleSalvato;

using testing::importoSalvato;

using testing::impostaDecimale;

// The key fields of a payslip's companion record: letter, year, employee, month, kind, number.
struct ChiaveCompagno {
    // Pointers to field descriptors, so that one function can fill the key of three record
    // layouts. The constants below are constexpr, which requires the descriptors to have static
    // storage.
    const pds::Campo *tipo, *anno, *dipendente, *mese, *genere, *numero;
};
// The initialisers are matched by position and have the same type, so the compiler would not
// notice two of them exchanged. The order must be that of the struct: letter, year, employee,
// month, kind, number.
constexpr ChiaveCompagno CHIAVE_RBUSTE{&pds::rbuste::RB_TIPO,       &pds::rbuste::RB_ANNO,
                                       &pds::rbuste::RB_DIPENDENTE, &pds::rbuste::RB_MESE,
                                       &pds::rbuste::RB_GENERE,     &pds::rbuste::RB_NUMERO};
constexpr ChiaveCompagno CHIAVE_ABUSTE{&pds::abuste::AB_TIPO,       &pds::abuste::AB_ANNO,
                                       &pds::abuste::AB_DIPENDENTE, &pds::abuste::AB_MESE,
                                       &pds::abuste::AB_GENERE,     &pds::abuste::AB_NUMERO};
constexpr ChiaveCompagno CHIAVE_CBUSTE{&cb::CB_TIPO, &cb::CB_ANNO,   &cb::CB_DIPENDENTE,
                                       &cb::CB_MESE, &cb::CB_GENERE, &cb::CB_NUMERO};

// A companion record of a payslip: its letter and the payslip's key.
std::string compagno(const ChiaveCompagno& chiave, const char* lettera, const std::string& busta,
                     char riempimento = '\0') {
    // Zero is the default filling, so numbers and amounts that are not set read as empty; the
    // caller can ask for blanks instead.
    std::string r(2048, riempimento);
    // The letter is the one part of the key that differs from the payslip: the payslip has "B",
    // its companions "R", "E" or "C".
    pds::setTesto(r.data(), *chiave.tipo, lettera);
    // The key is copied as raw bytes, with the length of the companion's field. This works only
    // while both records store the field in the same form and width. The payslip's key must be
    // complete before this point.
    for (const auto& [a, b] :
         {std::pair{chiave.anno, &bu::BU_ANNO}, std::pair{chiave.dipendente, &bu::BU_DIPENDENTE},
          std::pair{chiave.mese, &bu::BU_MESE}, std::pair{chiave.genere, &bu::BU_GENERE},
          std::pair{chiave.numero, &bu::BU_NUMERO}})
        std::memcpy(pds::posto(r.data(), *a), pds::posto(busta.data(), *b), a->lunghezza);
    return r;
}

// One accrual in the ledger: maturazione is the year in which the leave accrued, while anno, mese
// and numero identify the payslip that last updated the slot. The two years can differ, and the
// tests depend on it. The values are given in braces by position.
struct Slot {
    int maturazione, anno, mese, numero;
    const char* residuo;
    const char* tariffa;
    char unita;
};

// The payroll folder of company 1 with its payslip archives and tables, the declaration folder
// with the worker's records of the months.
class FerieAnniPrecedenti : public ::testing::Test {
  protected:
    // This is SetUp and not a constructor because ASSERT_ macros return from the function, which a
    // constructor does not allow.
    void SetUp() override {
        for (const char* c :
             {"/usr/pag/0001", "/usr/pag/base", "/usr/lav/0001", "/usr/lav/base", "/usr/base"})
            radice.cartellaDati(c);
        // The payroll folder of the company becomes the current one after it has been created. One
        // test switches to company 2 later to leave these archives behind.
        ASSERT_EQ(fnCambiaCartellaAzienda(prova_anagrafica::AZIENDA, "pag"), 0);
        for (const char* a : {"buste", "rbuste", "abuste", "cbuste", "feper"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"causa", "tabqu", "inps", "codm10"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"mtele", "tele_r", "tele_rv", "tele_ril"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        // Links number 1, which the payslips carry in BU_POSIZIONE_INPS, to POSIZIONE, which the
        // declaration records carry. Without it the payslip's month could not be matched to its
        // declaration.
        aggiungiRecord("/usr/pag/base/inps", CostruttoreRecord("inps")
                                                 .testo("IN_TIPO", "A")
                                                 .intero("IN_DITTA", prova_anagrafica::AZIENDA)
                                                 .intero("IN_NUMERO", 1)
                                                 .testo("IN_CODICE", POSIZIONE)
                                                 .dati());
        // Qualification 1 with a total contribution rate of 30 (72).
        std::string qualifica =
            CostruttoreRecord("tabqu").testo("TQ_TIPO", "2").intero("TQ_CODICE", 1).dati();
        // This rate is used when the accruing payslip is not found: 100 then gives 30.00.
        impostaDecimale(qualifica, pds::tabqu::TQ_RIFERIMENTO_PRIMO, "30");
        aggiungiRecord("/usr/pag/base/tabqu", qualifica);
        std::string codice(512, ' ');
        pds::setTesto(codice.data(), pds::codm10::CDM_CODICE, "11");
        pds::setTesto(codice.data(), pds::codm10::CDM_TIPO, "D");
        aggiungiRecord("/usr/pag/base/codm10", codice);
        // The tests refer to the items by these numbers: 2 is current-year holidays, 3 earlier
        // holidays, 4 reduced-hours leave and 5 earlier leave permits. Number 9 must remain
        // undefined, since a test uses it as an unknown item.
        const std::pair<int, const char*> definizioni[] = {
            {1, "ORDINA"}, {2, "FERCOG"}, {3, "FGOACH"}, {4, "ALTCOG"}, {5, "PGOACH"}};
        // Inside the loop codice is the item number and hides the record of the same name declared
        // above.
        for (const auto& [codice, classe] : definizioni) {
            std::string d = CostruttoreRecord("causa").dati();
            pds::setTesto(d.data(), pds::causa::CA_TIPO, " ");
            pds::setIntero(d.data(), pds::causa::CA_CODICE, codice);
            pds::setTesto(d.data(), pds::causa::CA_CLASSE, classe);
            pds::setTesto(d.data(), pds::causa::CA_UNITA, "H");
            aggiungiRecord("/usr/pag/base/causa", d);
        }
        fnCreaArchivioLavTmp();
    }

    // A month can have several payslips, told apart by numero. They all point to position 1 and
    // qualification 1 created in SetUp.
    static std::string busta(int anno, int mese, int numero) {
        return CostruttoreRecord("buste")
            .testo("BU_TIPO", "B")
            .intero("BU_ANNO", anno)
            .intero("BU_DIPENDENTE", DIPENDENTE)
            .intero("BU_MESE", mese)
            .testo("BU_GENERE", "B")
            .intero("BU_NUMERO", numero)
            .intero("BU_POSIZIONE_INPS", 1)
            .intero("BU_QUALIFICA", 1)
            .dati();
    }

    // The payslip that accrued the leave of June 2023: employee rate 9.19, solidarity base 20;
    // survey elements 5, 2, 2 (the first element 2 counts); additional contribution 5 and its
    // refund 10; pay 1,000 and current-year holidays 200.
    static void bustaMaturazione() {
        // A failed ASSERT_ in a helper leaves only the helper; the test that called it goes on,
        // and its own checks then fail as well.
        std::string b = busta(2023, 6, 0);
        impostaDecimale(b, bu::BU_ALIQUOTA, "9.19");
        impostaDecimale(b, bu::BU_BASE_SOLIDARIETA, "20");
        ASSERT_EQ(aggiungiRecord("/usr/pag/0001/buste", b), 0);
        std::string r = compagno(CHIAVE_RBUSTE, "R", b);
        // Only the 300 enters the rate. The 999 belongs to another element and the 111 is a second
        // element 2; if either were taken, the expected 26.66 would not come out.
        const std::pair<int, const char*> elementi[] = {{5, "999"}, {2, "300"}, {2, "111"}};
        for (int i = 0; i < 3; ++i) {
            pds::setIntero(r.data(), pds::rbuste::RB_CODICE_ELEMENTO, elementi[i].first, i);
            impostaDecimale(r, pds::rbuste::RB_IMPORTO_ELEMENTO, elementi[i].second, i);
        }
        ASSERT_EQ(aggiungiRecord("/usr/pag/0001/rbuste", r), 0);
        // This companion is filled with blanks, unlike the other two, which keep the zero filling.
        std::string nc = compagno(CHIAVE_ABUSTE, "E", b, ' ');
        impostaDecimale(nc, pds::abuste::AB_NC_IMPORTO_1, "5");
        impostaDecimale(nc, pds::abuste::AB_NC_RIMBORSO, "10");
        ASSERT_EQ(aggiungiRecord("/usr/pag/0001/abuste", nc), 0);
        std::string v = compagno(CHIAVE_CBUSTE, "C", b);
        // Position 0 holds the ordinary pay, by which the rate is divided, and position 1 the
        // current-year holidays, whose employee share is deducted: 200 x 9.19% = 18.38.
        pds::setIntero(v.data(), cb::CB_CODICE, 1, 0);
        pds::setIntero(v.data(), cb::CB_CODICE, 2, 1);
        impostaDecimale(v, cb::CB_IMPORTO, "1000", 0);
        impostaDecimale(v, cb::CB_IMPORTO, "200", 1);
        ASSERT_EQ(aggiungiRecord("/usr/pag/0001/cbuste", v), 0);
    }

    // The worker's declaration record of June 2023 and its worker record with the further rates
    // 1448 = 1.00 and 1308 = 0.50.
    static void dichiarazioneGiugno() {
        // Worker type and contribution type blank, as the payslip's qualification gives them.
        std::string dc = prova::recordTele("mtele", "DC", 2023, 6, POSIZIONE, LAVORATORE);
        // recordTele fills these fields, so they are blanked again afterwards. They have to agree
        // with what the qualification gives, or the record would not be recognised as that of the
        // payslip.
        pds::setTesto(dc.data(), pds::mtele::MT_TIPO_LAVORATORE, " ");
        pds::setTesto(dc.data(), pds::mtele::MT_TIPO_CONTRIBUZIONE, "  ");
        ASSERT_EQ(aggiungiRecord("/usr/lav/0001/mtele", dc), 0);
        std::string r = prova::recordTele("tele_r", "RC", 2023, 6, POSIZIONE, LAVORATORE, 1, 1);
        // Together these add 1.50 points to the rate of June 2023, taking it from 35.85 to 37.35.
        impostaDecimale(r, pds::tele_r::TR_ALIQUOTA_ENTE_SPETTACOLO, "1");
        impostaDecimale(r, pds::tele_r::TR_IMPORTO_ULTERIORE_BUSTA, "0.5");
        ASSERT_EQ(aggiungiRecord("/usr/lav/0001/tele_r", r), 0);
    }

    // Builds one holiday ledger record, dated January 2024, with the slots in the order given. The
    // order matters to the tests, because the position of a slot is not its age.
    static std::string libro(const std::vector<Slot>& slot) {
        CostruttoreRecord c("feper");
        c.testo("FP_FAMIGLIA", "F")
            .intero("FP_ANNO", 2024)
            .intero("FP_MESE", 1)
            .intero("FP_DIPENDENTE", DIPENDENTE)
            .intero("FP_NUMERO", 0)
            .testo("FP_TIPO_RECORD", "1")
            .testo("FP_LETTERA", "A");
        // Each slot is one repetition of the fields, at index k. The remaining quantity goes into
        // both FP_RESIDUO and FP_RESIDUO_2, so the two start out equal.
        for (std::size_t i = 0; i < slot.size(); ++i) {
            const int k = static_cast<int>(i);
            c.intero("FP_ANNO_MATURAZIONE", slot[i].maturazione, k)
                .intero("FP_ANNO_AGGIORNAMENTO", slot[i].anno, k)
                .intero("FP_MESE_AGGIORNAMENTO", slot[i].mese, k)
                .intero("FP_NUMERO_AGGIORNAMENTO", slot[i].numero, k)
                .decimale("FP_RESIDUO", slot[i].residuo, k)
                .decimale("FP_RESIDUO_2", slot[i].residuo, k)
                .decimale("FP_IMPORTO_3", slot[i].tariffa, k)
                .testo("FP_UNITA_SLOT", std::string(1, slot[i].unita), k);
        }
        return c.dati();
    }

    std::string parametri() const {
        // The name is qualified because the member function of the same name would otherwise hide
        // the helper. The run is April 2024, the month of the payslip split in the last test.
        std::string p = prova_anagrafica::parametri(2024, 4);
        pds::setIntero(p.data(), pds::parametri::PAR_DIPENDENTE, DIPENDENTE);
        return p;
    }

    // Runs the contribution calculation on a ledger with a single slot and returns the result as
    // text with two decimals.
    std::string contributi(const Slot& s, const char* importo) const {
        const std::string p = parametri(), l = libro({s}), i = decimaleSalvato(importo);
        // The result starts at -1, a value the calculation does not give here. If the function
        // returns without computing, "-1.00" comes back and can be told from a computed zero.
        std::string r = decimaleSalvato("-1");
        // The 0 after the ledger is the index of the slot, the only one that libro has written.
        fnContributiPeriodoRiferimento(p.data(), azienda.data(), dip.data(), rapporto.data(),
                                       l.data(), 0, i.data(), r.data());
        return importoSalvato(r.data());
    }

    kal::testing::RadiceTemporanea radice{false};
    // Only the holiday ledger is switched on. The last test relies on this for leave permits,
    // which are then passed over.
    const std::string azienda = CostruttoreRecord("ditte").testo("DT_LEDGER_FERIE", "S").dati();
    // The qualification is the one created in SetUp, with its rate of 30.
    const std::string dip = CostruttoreRecord("dip")
                                .intero("DIP_NUMERO", DIPENDENTE)
                                .testo("DIP_CODICE_LAVORATORE", LAVORATORE)
                                .intero("DIP_QUALIFICA", 1)
                                .decimale("DIP_ORE_GIORNALIERE", "8")
                                .dati();
    const std::string rapporto = std::string(2048, ' ');
};

// The rate of the accruing payslip: (300 - 20 + 10 - 5 - 200 x 9.19%) / 1,000 x 100 = 26.66,
// plus its employee rate 9.19; with the month's declaration records also 1448 + 1308.
TEST_F(FerieAnniPrecedenti, ContributiAllAliquotaDellaBustaDiMaturazione) {
    // The steps are 300 - 20 + 10 - 5 = 285, less 18.38 = 266.62, which on a pay of 1,000 is
    // 26.66%. With 9.19 added the rate is 35.85, so an amount of 100 shows the rate itself.
    bustaMaturazione();
    const Slot giugno{2023, 2023, 6, 0, "1", "1", 'H'};
    EXPECT_EQ(contributi(giugno, "100"), "35.85");
    EXPECT_EQ(contributi(giugno, "75"), "26.89");  // 26.8875 rounded to the cent
    // The declaration records are added halfway through the test, with slot and payslip unchanged.
    // The difference of 1.50 between the two results for 100 therefore comes from these records
    // alone.
    dichiarazioneGiugno();
    EXPECT_EQ(contributi(giugno, "100"), "37.35");
}

// Without the accruing payslip the rate is the qualification's of the period less its relief
// (none here).
TEST_F(FerieAnniPrecedenti, SenzaBustaDiMaturazioneAliquotaDellaQualifica) {
    // Payslip 0 of the same month does exist. A result of 30.00 and not 35.85 shows that the
    // number is part of the search and that a neighbouring payslip is not taken in its place.
    bustaMaturazione();
    const Slot altraBusta{2023, 2023, 6, 1, "1", "1", 'H'};  // payslip number 1 does not exist
    EXPECT_EQ(contributi(altraBusta, "100"), "30.00");
}

// When the payslip archive itself is absent the function does not fall back on the qualification,
// as it does for a single missing payslip: it leaves the caller's result untouched.
TEST_F(FerieAnniPrecedenti, SenzaArchivioBusteIlRisultatoResta) {
    radice.cartellaDati("/usr/pag/0002");
    // Company 2 has a folder without archives. The switch succeeds, and it is the later opening of
    // the payslips that fails.
    ASSERT_EQ(fnCambiaCartellaAzienda(2, "pag"), 0);
    EXPECT_EQ(contributi({2023, 2023, 6, 0, "1", "1", 'H'}, "100"), "-1.00");
}

// A payslip of April 2024 with current-year holidays (80.004) and 10 hours of earlier holidays at
// 12.50: 6 hours come from the accrual of June 2023 (the oldest slot of that rate) and are
// declared as a variation; 4 from the accrual of the payslip's own month, which only leave the
// month's leave base and contribution. The slot at another rate is not touched.
TEST_F(FerieAnniPrecedenti, FerieDiPeriodiPrecedentiDiventanoVariazioni) {
    bustaMaturazione();
    // The 10 hours at 12.50 are first taken from the third slot, which is the oldest although it
    // comes last: 6 hours, 75.00. The remaining 4, worth 50.00, come from the 8 of the first slot,
    // whose update is this very payslip, April 2024 number 0. The 20 hours at 9.00 do not match
    // the rate.
    ASSERT_EQ(aggiungiRecord("/usr/pag/0001/feper", libro({{2024, 2024, 4, 0, "8", "12.5", 'H'},
                                                           {2023, 2023, 9, 0, "20", "9", 'H'},
                                                           {2022, 2023, 6, 0, "6", "12.5", 'H'}})),
              0);
    const std::string b = busta(2024, 4, 0);
    // The zero filling ends the list after the fourth item.
    std::string voci(2048, '\0');
    // Only codes 2 and 3 matter to a run for holidays. The 999 and the 40 are large enough to
    // change the results visibly if they were counted.
    const struct {
        int codice;
        const char* quantita;
        const char* tariffa;
        const char* importo;
    } righe[] = {{2, "0", "0", "80.004"},    // current-year holidays
                 {9, "1", "1", "999"},       // no definition
                 {4, "1", "1", "40"},        // reduced-hours leave: another family
                 {3, "10", "12.5", "125"}};  // earlier holidays
    for (int i = 0; i < 4; ++i) {
        pds::setIntero(voci.data(), cb::CB_CODICE, righe[i].codice, i);
        impostaDecimale(voci, cb::CB_QUANTITA, righe[i].quantita, i);
        impostaDecimale(voci, cb::CB_TARIFFA, righe[i].tariffa, i);
        impostaDecimale(voci, cb::CB_IMPORTO, righe[i].importo, i);
    }
    std::string teleR = prova::recordTele("tele_r", "RC", 2024, 4, POSIZIONE, LAVORATORE);
    // The month's two further rates are 1 + 1 = 2%. They apply to the month's own leave; the
    // variation uses the rate of June 2023, which has no declaration records in this test and so
    // stays at 35.85.
    impostaDecimale(teleR, pds::tele_r::TR_ALIQUOTA_ENTE_SPETTACOLO, "1");
    impostaDecimale(teleR, pds::tele_r::TR_IMPORTO_ULTERIORE_BUSTA, "1");
    const std::string corrente = prova::recordTele("mtele", "DC", 2024, 4, POSIZIONE, LAVORATORE);
    // Both totals are read and updated by the call, so they must hold a valid saved zero
    // beforehand.
    std::string retribuzione = decimaleSalvato("0"), contributi = decimaleSalvato("0");
    const std::string aliquota = decimaleSalvato("10"), p = parametri();
    // The last argument selects the family of leave: 'F' for holidays here, 'P' for leave permits
    // further down.
    sbVariazioniFeriePermessi(p.data(), azienda.data(), dip.data(), rapporto.data(),
                              corrente.data(), teleR.data(), b.data(), voci.data(),
                              retribuzione.data(), contributi.data(), aliquota.data(), 'F');
    // 80.00 - 4 x 12.50; 80.00 x 2% + 80.00 x 10% - (50.00 x 2% + 50.00 x 10%).
    EXPECT_EQ(importoSalvato(retribuzione.data()), "30.00");
    // The rates add up to 12%: 80.00 gives 9.60, the 50.00 of the payslip's own month takes back
    // 6.00, and 3.60 is left.
    EXPECT_EQ(importoSalvato(contributi.data()), "3.60");
    const auto v = prova::tutti("/usr/lav/0001/tele_rv");
    // A single variation is expected: the 4 hours accrued in the month of the payslip itself must
    // not produce one.
    ASSERT_EQ(v.size(), 1u);
    // June 2023 lies 10 months before the run of April 2024, within the 12 allowed, so the type is
    // "AC".
    EXPECT_EQ(pds::testo(v[0].data(), rv::RV_TIPO), "AC");
    // The period is that of the payslip that updated the slot, 2023/6, and not the slot's accrual
    // year, which is 2022.
    EXPECT_EQ(pds::intero(v[0].data(), rv::RV_ANNO_RIFERIMENTO), 2023);
    EXPECT_EQ(pds::intero(v[0].data(), rv::RV_MESE_RIFERIMENTO), 6);
    EXPECT_EQ(pds::testo(v[0].data(), rv::RV_DENOMINAZIONE), "FERIE ");
    // 6 hours x 12.50. The 50.00 of the other 4 hours is not part of it.
    EXPECT_EQ(kal::testing::importo(v[0].data(), rv::RV_278), "75.00");
    // 75.00 at the rate of June 2023, 35.85.
    EXPECT_EQ(kal::testing::importo(v[0].data(), rv::RV_285), "26.89");

    // Without a ledger of leave permits their earlier-period items are left out.
    std::string permessi(2048, '\0');
    // Item 5 would be 3 hours at 12.50 of earlier leave permits. The company record enables the
    // holiday ledger alone, so there is nothing to draw them from.
    pds::setIntero(permessi.data(), cb::CB_CODICE, 5);
    impostaDecimale(permessi, cb::CB_QUANTITA, "3");
    impostaDecimale(permessi, cb::CB_TARIFFA, "12.5");
    // The first call left 30.00 and 3.60 in these totals. They are set back to zero so that the
    // check below can show that the second call adds nothing.
    retribuzione = decimaleSalvato("0");
    contributi = decimaleSalvato("0");
    sbVariazioniFeriePermessi(p.data(), azienda.data(), dip.data(), rapporto.data(),
                              corrente.data(), teleR.data(), b.data(), permessi.data(),
                              retribuzione.data(), contributi.data(), aliquota.data(), 'P');
    EXPECT_EQ(importoSalvato(retribuzione.data()), "0.00");
    // Still the one record of the first call: the permits have not become a variation.
    EXPECT_EQ(prova::tutti("/usr/lav/0001/tele_rv").size(), 1u);
}

}  // namespace
}  // namespace kal::filing
