// The company fund and severance-recovery items: the previous year's CF30 recovery from the
// numeric cards, the compensation spread over the workers' PF10 and PA10 items, and the fund
// head-count, joining and leaving items.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/company_items/denuncia_aziendale.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "filing_engine/tfr_funds/compensazione_tesoreria_ril.hpp"
#include "filing_engine/tfr_funds/fondi_adesione.hpp"
#include "filing_engine/tfr_funds/recupero_cf30.hpp"
#include "filing_engine/tfr_funds/tests/test_fondi_aziendali_supporto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using base::GenereMessaggio;
using core::Dec;
using namespace prova_fondi;
namespace ril = pds::tele_ril;

// The fixtures derive their other dates from these two, such as ANNO - 1 for the accrual year and
// MESE + 1 for a month that must not match.
constexpr int ANNO = 2024, MESE = 3;
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* ALTRA = "5555555555";
constexpr const char* ROSSI = "RSSMRA80A01H501U";
constexpr const char* BIANCHI = "BNCLGU75B02F205K";
constexpr const char* VERDI = "VRDPLA70C03L219Q";
constexpr const char* NERI = "NRESRA85D44F839I";
constexpr const char* GIALLI = "GLLNNA90E45A662G";

// SetUp leaves a company with two positions, empty declaration and reconciliation archives, and a
// declaration record for position 1. The tests add codes, employees and items, run one step, and
// compare what it posted to tele_da and tele_ril. The accrual archive and the fund table are left
// out here because some tests need them to be absent.
class FondiAziendali : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_da", "tele_ril"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        kal::testing::creaArchivio("dip", "/usr/pag/0001/dip");
        for (const char* a : {"codm10", "inps"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        ASSERT_EQ(fnCambiaCartellaAzienda(prova::AZIENDA, "pag"), 0);
        // Position 1 is the one declared; position 2 exists so that tests can give it workers who
        // must be left out.
        aggiungiPosizione(1, POSIZIONE);
        aggiungiPosizione(2, ALTRA);
        parametri_ = prova::parametri(ANNO, MESE);
        denuncia_.assign(2048, ' ');
        // The declaration record is built from the parameters, so these have to be filled first.
        sbCostruisciRecordDenunciaAziendale(parametri_.data(), POSIZIONE, denuncia_.data());
        ditta_.assign(2048, ' ');
        pds::setIntero(ditta_.data(), pds::ditte::DT_DITTA, prova::AZIENDA);
    }

    // The accrual record of the previous year: its balance mark (71) and month (26).
    static void accantonamento(char definitivo, int mese) {
        // Creating the archive again empties it, so a second call replaces the earlier accrual
        // record.
        kal::testing::creaArchivio("acctfr", "/usr/pag/0001/acctfr");
        ASSERT_EQ(kal::testing::aggiungiRecord(
                      "/usr/pag/0001/acctfr",
                      kal::testing::CostruttoreRecord("acctfr")
                          .testo("AT_TIPO", "A")
                          .intero("AT_ANNO", ANNO - 1)
                          .intero("AT_MESE_SALDO", mese)
                          .testo("AT_SALDO_DEFINITIVO", std::string(1, definitivo))
                          .dati()),
                  0);
    }

    // A worker's reconciliation record of the month with its credit items (code, amount,
    // element number).
    static void aggiungiRil(int dipendente, int posizione,
                            const std::vector<std::tuple<const char*, const char*, int>>& voci) {
        kal::testing::CostruttoreRecord c("tele_ril");
        c.testo("RIL_TIPO", "A")
            .intero("RIL_ANNO", ANNO)
            .intero("RIL_MESE", MESE)
            .intero("RIL_NUMERO_POSIZIONE", posizione)
            .intero("RIL_DIPENDENTE", dipendente);
        // Occurrence i of code, amount and element number describes one credit item, so the order
        // of voci is the order of the items in the record.
        for (std::size_t i = 0; i < voci.size(); ++i)
            c.testo("RIL_CODICE", std::get<0>(voci[i]), static_cast<int>(i))
                .decimale("RIL_IMPORTO", std::get<1>(voci[i]), static_cast<int>(i));
        for (std::size_t i = 0; i < voci.size(); ++i)
            c.intero("RIL_ELEMENTO", std::get<2>(voci[i]), static_cast<int>(i));
        std::string r = c.dati();
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/tele_ril", r), 0);
    }

    // The credit items of each worker's record as "code amount[/element]" separated by "; ".
    static std::map<int, std::string> crediti() {
        // The map is keyed by employee number, so comparisons do not depend on the order of the
        // archive. It holds one entry per worker: a second record of the same worker would replace
        // the first.
        std::map<int, std::string> esito;
        for (const std::string& r : prova::tutti("/usr/lav/0001/tele_ril")) {
            std::string voci;
            for (int i = 0; i < ril::RIL_CODICE.ripetizioni; ++i) {
                const std::string codice(pds::testo(r.data(), ril::RIL_CODICE, i));
                // Four blanks mark an unused item.
                if (codice == "    ") continue;
                if (!voci.empty()) voci += "; ";
                voci += codice + " " + kal::testing::importo(r.data(), ril::RIL_IMPORTO, i);
                // Element 0 is left out of the text: an item of 0.00 reads "PF10 0.00" for element
                // 0 and "PF10 0.00/1" for element 1.
                if (const int e = pds::intero(r.data(), ril::RIL_ELEMENTO, i); e != 0)
                    voci += "/" + std::to_string(e);
            }
            esito[pds::intero(r.data(), ril::RIL_DIPENDENTE)] = voci;
        }
        return esito;
    }

    std::string atele() const {
        std::string a(512, ' ');
        pds::setTesto(a.data(), pds::atele::AT_TIPO, "A");
        pds::setIntero(a.data(), pds::atele::AT_ANNO, ANNO);
        pds::setIntero(a.data(), pds::atele::AT_MESE, MESE);
        pds::setIntero(a.data(), pds::atele::AT_DITTA, prova::AZIENDA);
        pds::setTesto(a.data(), pds::atele::AT_POSIZIONE, POSIZIONE);
        return a;
    }

    // The compensation is passed by reference because the step overwrites it with what is left,
    // which the next call can then spread. The result is 0 when the items were covered, 1 when an
    // excess was moved to another code, and -1 when the archive cannot be opened. The temporary
    // from atele lives until the call has returned.
    int ripartisci(std::string& compensazione, const char* codice) const {
        return fnRipartisciCompensazioneTeleRil(atele().data(), prova::AZIENDA,
                                                compensazione.data(), codice);
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string parametri_, denuncia_, ditta_;
};

// -50.00 and -30.00 on the previous year's cards of the position's employees: each worker's
// reconciliation gets CF30 for his amount and the company recovers 80.00. A positive balance,
// another position, a missing card and the current year's employees give nothing.
TEST_F(FondiAziendali, RecuperoCF30DaiSaldiNegativiDelleSchede) {
    aggiungiCodice("CF30", 5);
    accantonamento('X', MESE);
    // Employees 1 and 2 qualify. Each of the others fails on one point: 3 has a positive balance,
    // 4 belongs to position 2, 5 has no card and 6 is an employee of the current year.
    const struct {
        Dipendente d;
        const char* saldo;
    } dipendenti[] = {
        {{1, ANNO - 1, 1, ROSSI, "    ", "    ", ' ', 3, 4}, "-50"},
        {{2, ANNO - 1, 1, BIANCHI}, "-30"},
        {{3, ANNO - 1, 1, VERDI}, "20"},
        {{4, ANNO - 1, 2, NERI}, "-10"},
        {{5, ANNO - 1, 1, GIALLI}, nullptr},
        {{6, ANNO, 1, GIALLI}, "-99"},
    };
    for (const auto& [d, saldo] : dipendenti) {
        aggiungiDipendente(d);
        // A null balance means that no card is written at all, which is a different case from a
        // card with a balance of zero.
        if (saldo != nullptr) aggiungiScheda(d.numero, d.anno, saldo);
    }
    EXPECT_EQ(sbRecuperoCF30AnnoPrecedente(parametri_.data(), denuncia_.data(), ditta_.data()), 0);
    // 50.00 + 30.00 = 80.00: the company item is the sum of the workers' items, with the negative
    // balances turned into positive recoveries.
    EXPECT_EQ(vociImporto(), (std::map<std::string, std::string>{{"CF30", "80.00"}}));
    EXPECT_EQ(crediti(), (std::map<int, std::string>{{1, "CF30 50.00"}, {2, "CF30 30.00"}}));
    // Rossi's record is keyed by his position number, cost centre and work site.
    const std::vector<std::string> ril = prova::tutti("/usr/lav/0001/tele_ril");
    ASSERT_EQ(ril.size(), 2u);
    // Rossi comes second despite his lower employee number: his cost centre 3 sorts after
    // Bianchi's 0.
    const std::string& rossi = ril[1];
    // The local vector ril does not hide the namespace alias of the same name, because a name
    // before :: is looked up only among namespaces, types and templates.
    EXPECT_EQ(pds::intero(rossi.data(), ril::RIL_DIPENDENTE), 1);
    EXPECT_EQ(pds::intero(rossi.data(), ril::RIL_NUMERO_POSIZIONE), 1);
    EXPECT_EQ(pds::intero(rossi.data(), ril::RIL_PARAMETRO_1), 3);
    EXPECT_EQ(pds::intero(rossi.data(), ril::RIL_PARAMETRO_2), 4);
    namespace par = pds::parametri;
    // The parameter record is shared with the caller, so after the step has gone through the
    // workers its worker fields must read 0 again.
    for (const pds::Campo& campo :
         {par::PAR_DIPENDENTE, par::PAR_LAVORO_1, par::PAR_LAVORO_2, par::PAR_LAVORO_3})
        EXPECT_EQ(pds::intero(parametri_.data(), campo), 0) << "worker field " << campo.nome;
}

TEST_F(FondiAziendali, RecuperoCF30SoloColSaldoDefinitivoDelMese) {
    aggiungiCodice("CF30", 5);
    aggiungiDipendente({1, ANNO - 1, 1, ROSSI});
    // This card alone would give a CF30 of 50.00, so an empty result can come only from the
    // accrual condition.
    aggiungiScheda(1, ANNO - 1, "-50");
    const struct {
        char definitivo;
        // The balance has to be marked X and its month has to be the declared one: the second case
        // fails on the mark, the third on the month. The case without an archive must stay first,
        // since the later ones create it.
        int mese;
    } casi[] = {{'\0', 0}, {' ', MESE}, {'X', MESE + 1}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(1, c.definitivo) + std::to_string(c.mese));
        // First without accrual archive: the step ends without a message.
        if (c.definitivo != '\0') accantonamento(c.definitivo, c.mese);
        // The step returns 0 when it posts items and also when it has nothing to do, so the two
        // empty archives are the real proof.
        EXPECT_EQ(sbRecuperoCF30AnnoPrecedente(parametri_.data(), denuncia_.data(), ditta_.data()),
                  0);
        EXPECT_TRUE(prova::tutti("/usr/lav/0001/tele_da").empty());
        EXPECT_TRUE(prova::tutti("/usr/lav/0001/tele_ril").empty());
    }
}

// One worker's record: the compensation left covers his PF10 items; what it does not cover goes
// to PF20, added to his PF20 item when he has one; the excess of each element is kept.
TEST_F(FondiAziendali, CompensazioneSulleVociDelLavoratore) {
    // The flag Q differs from the helper's default F, so finding it in the new item shows that it
    // was taken from this code.
    aggiungiCodice("PF20", 5, 'Q');
    struct Caso {
        const char* compensazione;
        std::vector<std::tuple<const char*, const char*, int>> voci;
        // attese is the worker's record afterwards in the notation of crediti; resto is the
        // compensation left over.
        const char *attese, *resto;
        int esito;
    };
    // With 40 against 70, PF10 keeps 40 and 30 goes to a new PF20. With 20 against 50, the excess
    // of 30 joins the existing 10 to make 40. With nothing left, the excesses of elements 0 and 1
    // meet in a single PF20, 30 + 25 = 55, while both PF10 items stay in the record at 0.00.
    const Caso casi[] = {
        {"100", {{"PF10", "60", 0}}, "PF10 60.00", "40.00", 0},
        {"40", {{"PF10", "70", 0}}, "PF10 40.00; PF20 30.00", "0.00", 1},
        {"20", {{"PF10", "50", 0}, {"PF20", "10", 0}}, "PF10 20.00; PF20 40.00", "0.00", 1},
        {"0",
         {{"PF10", "30", 0}, {"PF10", "25", 1}},
         "PF10 0.00; PF10 0.00/1; PF20 55.00",
         "0.00",
         1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.attese);
        // Each case starts from an emptied archive; otherwise the record of the case before would
        // still be there.
        kal::testing::creaArchivio("tele_ril", "/usr/lav/0001/tele_ril");
        aggiungiRil(1, 1, c.voci);
        std::string compensazione = prova::dec7(c.compensazione);
        EXPECT_EQ(ripartisci(compensazione, "PF10"), c.esito);
        EXPECT_EQ(crediti()[1], c.attese);
        EXPECT_EQ(Dec::carica(compensazione.data(), 7).testo(2), c.resto);
    }
    // The archive now holds the record of the last case, where items 0 and 1 are the PF10 elements
    // and item 2 is the PF20 added by the step.
    const std::string r = prova::tutti("/usr/lav/0001/tele_ril").at(0);
    EXPECT_EQ(pds::testo(r.data(), ril::RIL_CLASSE, 2), "Q")
        << "the new PF20 item takes the code's reconciliation flag";
}

// 100.00 over PF10 60.00 and 70.00 in key order: the first keeps 60.00, the second becomes
// 40.00 with PF20 30.00. The PA10 spread then has only what PF10 left. A worker of another
// position is left alone.
TEST_F(FondiAziendali, CompensazioneInOrdineDiChiavePrimaPF10PoiPA10) {
    aggiungiCodice("PF20", 5);
    aggiungiCodice("PA20", 5);
    aggiungiRil(1, 1, {{"PF10", "60", 0}, {"PA10", "15", 0}});
    aggiungiRil(2, 1, {{"PF10", "70", 0}, {"PA10", "5", 0}});
    aggiungiRil(3, 2, {{"PF10", "80", 0}});
    // The same variable goes through both calls. PF10 uses up all 100.00, so PA10 finds nothing
    // left and its 15.00 and 5.00 move entirely to PA20.
    std::string compensazione = prova::dec7("100");
    EXPECT_EQ(ripartisci(compensazione, "PF10"), 1);
    EXPECT_EQ(ripartisci(compensazione, "PA10"), 1);
    // New items are appended after the existing ones, which is why PF20 stands before PA20 in the
    // second worker's record: the PF10 spread ran first.
    EXPECT_EQ(crediti(),
              (std::map<int, std::string>{{1, "PF10 60.00; PA10 0.00; PA20 15.00"},
                                          {2, "PF10 40.00; PA10 0.00; PF20 30.00; PA20 5.00"},
                                          {3, "PF10 80.00"}}));

    // The second round starts from an empty archive, so the third worker is gone from the expected
    // result.
    kal::testing::creaArchivio("tele_ril", "/usr/lav/0001/tele_ril");
    aggiungiRil(1, 1, {{"PF10", "60", 0}, {"PA10", "15", 0}});
    aggiungiRil(2, 1, {{"PA10", "5", 0}});
    // 70.00 covers PF10 60.00 and leaves 10.00. The first PA10 of 15.00 keeps those 10.00 and
    // moves 5.00 to PA20; the second finds nothing left and moves its whole 5.00.
    compensazione = prova::dec7("70");
    ripartisci(compensazione, "PF10");
    EXPECT_EQ(Dec::carica(compensazione.data(), 7).testo(2), "10.00");
    ripartisci(compensazione, "PA10");
    EXPECT_EQ(crediti(), (std::map<int, std::string>{{1, "PF10 60.00; PA10 10.00; PA20 5.00"},
                                                     {2, "PA10 0.00; PA20 5.00"}}));
}

TEST_F(FondiAziendali, CompensazioneSenzaArchivioRiconciliazione) {
    // The archive is released before its files are deleted from the folder, so the step has to
    // open it anew and fails.
    isam::rilasciaArchivio("/usr/lav/0001/tele_ril");
    // Comparing the stem removes the archive's files whatever their extension.
    for (const auto& f : std::filesystem::directory_iterator(radice.cartellaDati("/usr/lav/0001")))
        if (f.path().stem() == "tele_ril") std::filesystem::remove(f.path());
    // The message has to be announced before the call that raises it; esaurito then confirms that
    // it really appeared.
    prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: tele_ril");
    std::string compensazione = prova::dec7("10");
    EXPECT_EQ(ripartisci(compensazione, "PF10"), -1);
    EXPECT_TRUE(prompt.esaurito());
}

// The table has room for 32 funds: F1 and F2 plus G000 to G029 fill it exactly. The blank code
// takes no entry, otherwise G029 would be the 33rd and its count would be 0.
TEST(TabellaFondi, ConteggioPerCodiceFondo) {
    TabellaFondi t;
    sbAzzeraTabellaFondi(&t);
    for (const char* codice : {"F1  ", "F2  ", "F1  ", "    "})
        sbContaCodiceFondo(&t, codice);
    for (int k = 0; k < 30; ++k)
        sbContaCodiceFondo(&t, fmt::format("G{:03d}", k).c_str());
    sbContaCodiceFondo(&t, "H000");  // the 33rd fund finds no free entry
    EXPECT_EQ(fnNumeroDipendentiFondo(&t, "F1  "), 2);
    EXPECT_EQ(fnNumeroDipendentiFondo(&t, "F2  "), 1);
    EXPECT_EQ(fnNumeroDipendentiFondo(&t, "G029"), 1);
    // A fund that found no entry is dropped without an error and reads as 0, just like a fund that
    // was never counted.
    EXPECT_EQ(fnNumeroDipendentiFondo(&t, "H000"), 0);
    EXPECT_EQ(fnNumeroDipendentiFondo(&t, "    "), 0);
}

// Two workers of fund F1 and one of F2 in the position: one head-count item per worker (the same
// person once, "Z000" only for category 7), and the joining of F1 in the month carries its 2
// workers; the leaving item of the month is posted with kind R.
TEST_F(FondiAziendali, VociFondiDellaPosizione) {
    for (const auto& [codice, sezione] :
         {std::pair{"A100", 1}, std::pair{"Z000", 1}, std::pair{"F1  ", 2}, std::pair{"F2  ", 2},
          std::pair{"F3  ", 2}, std::pair{"R1  ", 3}, std::pair{"R3  ", 3}})
        aggiungiCodice(codice, sezione);
    // A100 counts Rossi and Bianchi: record 6 is Rossi again under the same tax code. Z000 counts
    // Verdi, whose category is 7, but not Neri with category 1. Records 5 and 7 are left out for
    // their position and their year.
    const Dipendente dipendenti[] = {
        {1, ANNO, 1, ROSSI, "A100", "F1  "},      {2, ANNO, 1, BIANCHI, "A100", "F1  "},
        {3, ANNO, 1, VERDI, "Z000", "F2  ", '7'}, {4, ANNO, 1, NERI, "Z000", "    ", '1'},
        {5, ANNO, 2, GIALLI, "A100", "F1  "},     {6, ANNO, 1, ROSSI, "A100", "    "},
        {7, ANNO - 1, 1, GIALLI, "A100", "F1  "},
    };
    for (const Dipendente& d : dipendenti)
        aggiungiDipendente(d);
    creaTabellaFondi();
    // Both dates of this fund fall in March, the leaving date on its last day, so it gives a
    // joining and a leaving item.
    aggiungiFondo(1, 1, "F1  ", core::numeroGiorno(ANNO, MESE, 10), "R1  ",
                  core::numeroGiorno(ANNO, MESE, 31));
    // F3 is joined within the month but has no workers, and no item is expected for it; R3 falls
    // on 1 April, after the month.
    aggiungiFondo(1, 2, "F3  ", core::numeroGiorno(ANNO, MESE, 1), "R3  ",
                  core::numeroGiorno(ANNO, MESE + 1, 1));
    // F2 has a worker, but it was joined in February, so it gives no joining item now.
    aggiungiFondo(1, 3, "F2  ", core::numeroGiorno(ANNO, MESE - 1, 1), "    ", 0);
    // This entry belongs to company 2 and must not add to the items of company 1.
    aggiungiFondo(2, 1, "F1  ", core::numeroGiorno(ANNO, MESE, 5), "    ", 0);

    TabellaFondi t;
    sbAzzeraTabellaFondi(&t);
    sbContaDipendentiFondi(parametri_.data(), denuncia_.data(), &t);
    EXPECT_EQ(fnNumeroDipendentiFondo(&t, "F1  "), 2);
    EXPECT_EQ(fnNumeroDipendentiFondo(&t, "F2  "), 1);
    // The count posts the head-count items at once; the joining items are still missing because
    // they come from the next step.
    EXPECT_EQ(vociFondi(), (std::map<std::string, std::pair<char, int>>{{"A100", {'-', 2}},
                                                                        {"Z000", {'-', 1}}}));
    // This step takes the number of workers of F1 from the table filled by the count, so it has to
    // run after it. The leaving item R1 carries 0 workers.
    sbVociAdesioneRecessoFondi(parametri_.data(), denuncia_.data(), ditta_.data(), &t);
    EXPECT_EQ(vociFondi(),
              (std::map<std::string, std::pair<char, int>>{
                  {"A100", {'-', 2}}, {"Z000", {'-', 1}}, {"F1  ", {'A', 2}}, {"R1  ", {'R', 0}}}));
}

TEST_F(FondiAziendali, VociFondiSenzaTabellaFondi) {
    // The fund table is not created by SetUp, so it is missing here. The step returns no value,
    // which leaves the announced message as the sign that it noticed.
    prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: /usr/pag/base/ditfon");
    TabellaFondi t;
    sbAzzeraTabellaFondi(&t);
    sbVociAdesioneRecessoFondi(parametri_.data(), denuncia_.data(), ditta_.data(), &t);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::filing
