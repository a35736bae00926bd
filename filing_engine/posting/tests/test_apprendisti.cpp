// The apprentices' one-off items M201 and M202: who is entitled, the months that carry them, the
// pay they are computed on and the rates that apply.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/apprendisti_m20x.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "platform/base/file.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

using core::Dec;
namespace rv = pds::tele_rv;

constexpr int DIPENDENTE = 7;
constexpr int ALTRO_DIPENDENTE = 8;
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

// Qualifications: 1 the payslips' own (category 'W'), 2 an apprentice, 3 an apprentice-like
// worker of key 98 kind 4, 4 a worker of neither group, 5 an apprentice of the 2018 keys,
// 6 a payslip qualification of no apprentice category.
struct Qualifica {
    int codice;
    const char* codice70;
    char categoria;
    // The pair chiave and tipo leads from the qualification to its rate record in idsett; a pair
    // without a record there would leave the qualification without rates.
    int chiave;
    int tipo;
};
constexpr Qualifica QUALIFICHE[] = {{1, "A1", 'W', 95, 3},  {2, "A1", ' ', 95, 3},
                                    {3, "  ", 'R', 98, 4},  {4, "B1", ' ', 95, 3},
                                    {5, "A2", ' ', 121, 2}, {6, "  ", ' ', 95, 3}};

// The fixture sets up the archives the apprentice functions read and write, with fixed
// qualifications and rates, so that a case differs by worker, month and stored payslips. The
// helpers build the records to pass in, and postati reads back what was posted.
class Apprendisti : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        ASSERT_EQ(fnCambiaCartellaAzienda(prova::AZIENDA, "pag"), 0);
        for (const char* a : {"tele_rv", "tele_ril", "tsub_ril", "mtele"})
            prova::creaDaModello(a);
        for (const char* a : {"buste", "abuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"codm10", "tabqu", "idsett"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* codice : {"M201", "M202"}) {
            std::string r(512, ' ');
            pds::setTesto(r.data(), pds::codm10::CDM_CODICE, codice);
            // The code must be known to codm10 for an item to be posted, and the three flags cover
            // the workers, the base and the amount, the last two of which the tests read back.
            pds::setTesto(r.data(), pds::codm10::CDM_TIPO, "D");
            pds::setTesto(r.data(), pds::codm10::CDM_FLAG_LAVORATORI, "X");
            pds::setTesto(r.data(), pds::codm10::CDM_FLAG_IMPONIBILE, "X");
            pds::setTesto(r.data(), pds::codm10::CDM_FLAG_IMPORTO, "X");
            pds::setIntero(r.data(), pds::codm10::CDM_SEZIONE, 123);
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0);
        }
        for (const Qualifica& q : QUALIFICHE) {
            std::string r = testing::CostruttoreRecord("tabqu")
                                .testo("TQ_TIPO", "2")
                                .intero("TQ_CODICE", q.codice)
                                .testo("TQ_70", q.codice70)
                                .testo("TQ_TIPO_QUALIFICA", std::string(1, q.categoria))
                                .intero("TQ_SETTORE", q.chiave)
                                .intero("TQ_FASCIA", q.tipo)
                                .dati();
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabqu", r), 0);
        }
        // Rates of 2016 at 118 and 126, of 2018 at 126 and 214, in force from 2015.
        for (auto [chiave, tipo] : {std::pair{95, 3}, {98, 4}, {121, 2}}) {
            std::string r = testing::CostruttoreRecord("idsett")
                                .testo("IS_TIPO", "D")
                                .intero("IS_SETTORE", chiave)
                                .intero("IS_FASCIA", tipo)
                                .intero("IS_ELEMENTO", 1)
                                .data("IS_DECORRENZA", 2015, 1, 1)
                                .decimale("IS_ALIQUOTA_118", "1.5")
                                .decimale("IS_ALIQUOTA_126", "0.3")
                                .decimale("IS_ALIQUOTA_CIGS_DIPENDENTE", "0.2")
                                .dati();
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/idsett", r), 0);
        }
        prova::registraAziendaLavoro(prova::AZIENDA);
        sbAvviaReport(testing::RegistroReport::callback, 0);
        // Zero bytes stand for a worker without a supplementary rate of his own; a test that needs
        // one writes it into this record.
        supplementari_.assign(2048, '\0');
        azienda_.assign(2048, ' ');
    }
    // Closes the report that SetUp starts, so that the next test begins with its own.
    void TearDown() override { fnChiudiReport(); }

    // Qualification and category are set apart because entitlement depends on both: an apprentice
    // qualification with category "XX" gets nothing.
    static std::string dipendente(int qualifica, const char* categoria = "PB") {
        std::string d(2048, ' ');
        pds::setIntero(d.data(), pds::dip::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(d.data(), pds::dip::DIP_QUALIFICA, qualifica);
        pds::setTesto(d.data(), pds::dip::DIP_CATEGORIA, categoria);
        return d;
    }

    // The default qualification 1 has category 'W', which makes the payslip count as apprentice
    // pay. Day 28 exists in each month, so the date is valid for whatever month a case asks.
    static std::string busta(int anno, int mese, const char* imponibile, int qualifica = 1) {
        std::string b = testing::CostruttoreRecord("buste")
                            .testo("BU_TIPO", "B")
                            .intero("BU_ANNO", anno)
                            .intero("BU_DIPENDENTE", DIPENDENTE)
                            .intero("BU_MESE", mese)
                            .testo("BU_GENERE", "B")
                            .intero("BU_QUALIFICA", qualifica)
                            .data("BU_DATA", anno, mese, 28)
                            .decimale("BU_IMPONIBILE_CONTRIBUTI", imponibile)
                            .dati();
        return b;
    }

    static std::string mtele(int anno, int mese) {
        return prova::recordTele("mtele", "DC", anno, mese, POSIZIONE, LAVORATORE);
    }

    // The employee number has to match the one in the payslips and in the worker's record, as all
    // three describe the same worker.
    static std::string parametri(int anno, int mese) {
        std::string p = prova::parametri(anno, mese);
        pds::setIntero(p.data(), pds::parametri::PAR_DIPENDENTE, DIPENDENTE);
        pds::setIntero(p.data(), pds::parametri::PAR_LAVORO_3, 1);
        return p;
    }

    // The 2015 pay: August is before the window, the payslip of qualification 6 is of no
    // apprentice category; 1,000 + 500 count.
    static void buste2015() {
        for (const std::string& b : {busta(2015, 8, "700"), busta(2015, 9, "1000"),
                                     busta(2015, 10, "500"), busta(2015, 11, "300", 6)})
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
    }

    // The payslip passed in has a base of 100 and is not added to the archive. The expected bases
    // of 1500.00 therefore show that the items are computed on the stored payslips of 2015. The
    // temporary strings last until the call returns, so their pointers are valid throughout it.
    int febbraio(int anno, int mese, const std::string& dip) {
        return fnCodiciApprendistiFebbraio2016(
            parametri(anno, mese).data(), mtele(anno, mese).data(), azienda_.data(), dip.data(),
            supplementari_.data(), busta(anno, mese, "100").data());
    }

    // Reads the first record again after each deletion, as the current one is gone, and stops when
    // no first record is found. The ASSERT also ends the loop when a deletion fails, which would
    // otherwise find the same record forever.
    static void svuotaTeleRV() {
        isam::ArchivioAperto a("/usr/lav/0001/tele_rv", 'u', 'a');
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        while (a.leggiPrimo(r) == 0)
            ASSERT_EQ(isam::isamdr(a.handle(), r.data()), 0);
    }

    // The items posted, as "code month base amount".
    static std::vector<std::string> postati() {
        std::vector<std::string> voci;
        isam::ArchivioAperto a("/usr/lav/0001/tele_rv", 'r', 'm');
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            if (pds::lettera(r, rv::RV_TIPO) == 'N')
                voci.push_back(std::string(pds::testo(r.data(), rv::RV_CODICE_N)) + " " +
                               std::to_string(pds::intero(r.data(), rv::RV_MESE)) + " " +
                               testing::importo(r.data(), rv::RV_IMPONIBILE_N) + " " +
                               testing::importo(r.data(), rv::RV_IMPORTO_N));
        return voci;
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string supplementari_;
    std::string azienda_;
};

// Both items are expected in February, or in March when February has none; April is too late. Key
// 98 with kind 4 gets M201 alone. A rate of the worker's own gives entitlement even to
// qualification 4 and replaces the table's rate: 0.9 gives just M202, 1,500 x 0.9% = 13.50, while
// 1.2 gives just M201, 1,500 x 1.2% = 18.00.
TEST_F(Apprendisti, Febbraio2016ChiEDove) {
    struct Caso {
        const char* nome;
        int qualifica;
        const char* categoria;
        int mese;
        const char* propria;  // supplementary rate at 577, "" none
        int esito;
        std::vector<std::string> voci;
    };
    const std::vector<Caso> casi = {
        {"apprendista", 2, "PB", 2, "", 1, {"M201 2 1500.00 22.50", "M202 2 1500.00 4.50"}},
        {"categoria M1", 2, "M1", 2, "", 1, {"M201 2 1500.00 22.50", "M202 2 1500.00 4.50"}},
        {"marzo senza febbraio",
         2,
         "PB",
         3,
         "",
         1,
         {"M201 3 1500.00 22.50", "M202 3 1500.00 4.50"}},
        {"chiave 98 tipo 4: niente M202", 3, "  ", 2, "", 1, {"M201 2 1500.00 22.50"}},
        {"aliquota propria 0,9: solo M202", 4, "  ", 2, "0.9", 1, {"M202 2 1500.00 13.50"}},
        {"aliquota propria altra: solo M201", 4, "  ", 2, "1.2", 1, {"M201 2 1500.00 18.00"}},
        {"non apprendista", 4, "PB", 2, "", 0, {}},
        {"apprendista senza categoria", 2, "XX", 2, "", 0, {}},
        {"aprile", 2, "PB", 4, "", 0, {}},
    };
    // The payslips are stored once for all cases, since the function under test reads them; what a
    // case can leave behind is cleared in the loop.
    buste2015();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        svuotaTeleRV();
        // Resets the record so that the own rate of one case does not entitle the worker of the
        // next.
        supplementari_.assign(2048, '\0');
        if (*c.propria)
            pds::setDec(supplementari_.data(), pds::dipa::DA_ALIQUOTA_APPRENDISTI,
                        testing::dec(c.propria));
        EXPECT_EQ(febbraio(2016, c.mese, dipendente(c.qualifica, c.categoria)), c.esito);
        EXPECT_EQ(postati(), c.voci);
    }
}

// The item posted by hand for February is found when month 2 is asked and not for month 1, so the
// check goes by month. The March run must then return 0 and leave that item as the sole one, even
// though the payslips of 2015 would give a base.
TEST_F(Apprendisti, MarzoNonRipeteIlFebbraio) {
    buste2015();
    VoceDM10 voce;
    sbInizializzaVoceDM10(&voce, parametri(2016, 2).data(), mtele(2016, 2).data());
    EXPECT_EQ(fnEsisteCodiceM201_M202(&voce, 2), 0);
    // Codice takes four characters without a terminator, hence the copy with a fixed length.
    std::memcpy(voce.Codice, "M201", 4);
    Dec::daIntero(10).salva(voce.Importo, 7);
    ASSERT_EQ(fnPostaVoceDM10(&voce), 1);
    EXPECT_EQ(fnEsisteCodiceM201_M202(&voce, 2), 1);
    EXPECT_EQ(fnEsisteCodiceM201_M202(&voce, 1), 0);

    EXPECT_EQ(febbraio(2016, 3, dipendente(2)), 0);
    // The base is 0.00 because the item was posted with an amount alone, which also proves that
    // the record is the one set here and not a computed one.
    EXPECT_EQ(postati(), std::vector<std::string>{"M201 2 0.00 10.00"});
}

// The worker is entitled and the month is right, but with no payslips stored the base is zero, and
// the function must answer 0 and not post items of zero.
TEST_F(Apprendisti, SenzaPagaDel2015NienteVoci) {
    EXPECT_EQ(febbraio(2016, 2, dipendente(2)), 0);
    EXPECT_TRUE(postati().empty());
}

// The function adds to the total it receives: the initial 5 plus 1,000 and 500 make 1505.00.
// August, the payslip of qualification 6, the other worker's December and January 2016 are each
// left out for a different reason, so one wrongly counted shows in the sum.
TEST_F(Apprendisti, TotaleDel2015) {
    buste2015();
    // Another worker's payslip and one of 2016 stay out.
    std::string altro = busta(2015, 12, "900");
    // The employee number is changed before the record is added, so the payslip is stored as the
    // other worker's from the start.
    pds::setIntero(altro.data(), pds::buste::BU_DIPENDENTE, ALTRO_DIPENDENTE);
    kal::testing::aggiungiRecord("/usr/pag/0001/buste", altro);
    kal::testing::aggiungiRecord("/usr/pag/0001/buste", busta(2016, 1, "800"));
    char totale[7];
    Dec::daIntero(5).salva(totale, 7);
    sbTotaleBusteApprendisti2015(dipendente(2).data(), totale);
    EXPECT_EQ(Dec::carica(totale, 7).testo(2), "1505.00");
}

// The base is 1,000 + 1,000 + 200 = 2,200, and 0.3% of it gives 6.60. The payslip of qualification
// 6 counts here because the worker has category PB, whereas the 2015 total leaves such a payslip
// out for the same category.
TEST_F(Apprendisti, Luglio2018) {
    // January-June count, July does not; qualification 6 counts only with category PB or M1.
    for (const std::string& b : {busta(2018, 1, "1000"), busta(2018, 6, "1000"),
                                 busta(2018, 7, "5000"), busta(2018, 3, "200", 6)})
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
    struct Caso {
        const char* nome;
        int qualifica;
        const char* categoria;
        int mese;
        int esito;
        std::vector<std::string> voci;
    };
    // August posts the item because the archive was emptied after the July case. Qualification 2
    // is an apprentice by the 2016 keys but not by those of 2018, so it gets nothing, and June
    // comes before the first month that carries the item.
    const std::vector<Caso> casi = {
        {"apprendista", 5, "PB", 7, 1, {"M202 7 2200.00 6.60"}},
        {"agosto senza luglio", 5, "PB", 8, 1, {"M202 8 2200.00 6.60"}},
        {"chiave del 2016", 2, "PB", 7, 0, {}},
        {"giugno", 5, "PB", 6, 0, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Without this the July item of the first case would still be there and the August case
        // would not start from a month without one.
        svuotaTeleRV();
        EXPECT_EQ(fnCodiciApprendistiLuglio2018(
                      parametri(2018, c.mese).data(), mtele(2018, c.mese).data(), azienda_.data(),
                      dipendente(c.qualifica, c.categoria).data(), supplementari_.data(),
                      busta(2018, c.mese, "100").data()),
                  c.esito);
        EXPECT_EQ(postati(), c.voci);
    }
}

}  // namespace
}  // namespace kal::filing
