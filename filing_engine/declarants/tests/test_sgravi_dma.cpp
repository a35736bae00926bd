// The relief rows of the public-sector pay record and the copy of the section flags: the row
// operations, the 30% South relief of a payslip with its January 2021 arrears, the codes of the
// IVS exemption rows and the 2022 indemnity rows.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/declarants/archivi_dma.hpp"
#include "filing_engine/declarants/sgravi_dma.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/dmadip.hpp"
#include "platform/descriptors/lav/dmaditte.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/bustelog.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using kal::testing::dec;
using kal::testing::importo;
namespace lf = labor::files;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace di = pds::dip;
namespace tr = pds::tele_r;

// The pay records, the employee record and the dmadip row carry this same code, so the records of
// one test belong to the same worker.
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
constexpr int DIPENDENTE = 7;

// The first amount of relief row i: rows 0 and 1, then rows 2 to 9.
std::string primo(const std::string& r, int riga) {
    // The first amounts lie in two separate fields, so the row number has to be shifted for the
    // second one: with two repetitions in the first field, row 9 is read at index 7 of
    // TRI_PRIMO_IMPORTO_2.
    const int prime = tr::TRI_PRIMO_IMPORTO.ripetizioni;
    return riga < prime ? importo(r.data(), tr::TRI_PRIMO_IMPORTO, riga)
                        : importo(r.data(), tr::TRI_PRIMO_IMPORTO_2, riga - prime);
}
// The second amounts lie in a single field for all ten rows, so the row number is the index as it
// stands.
std::string secondo(const std::string& r, int riga) {
    return importo(r.data(), tr::TRI_SECONDO_IMPORTO, riga);
}

// Row i as "year/month/code first second".
std::string riga(const std::string& r, int i) {
    // Year and month are printed without padding but the code at its stored width, so a blank code
    // shows as two spaces: "2023/9/" is then followed by three spaces, the last being the
    // separator before the amounts.
    return std::to_string(pds::intero(r.data(), tr::TRI_ANNO_AGEVOLAZIONE, i)) + "/" +
           std::to_string(pds::intero(r.data(), tr::TRI_MESE_AGEVOLAZIONE, i)) + "/" +
           std::string(pds::testo(r.data(), tr::TRI_CODICE_AGEVOLAZIONE, i)) + " " + primo(r, i) +
           " " + secondo(r, i);
}

// Builds an empty pay record for one month with its key filled in. The tests take a fresh one
// whenever rows left by an earlier call would hide what the next call writes.
std::string recordRetributivo(int anno, int mese) {
    std::string r(2048, '\0');
    char* d = r.data();
    pds::setTesto(d, tr::TR_TIPO, "IC");
    pds::setIntero(d, tr::TR_MESE, mese);
    pds::setIntero(d, tr::TR_ANNO, anno);
    pds::setTesto(d, tr::TR_POSIZIONE, "1234567890");
    pds::setTesto(d, tr::TR_LAVORATORE, LAVORATORE);
    pds::setIntero(d, tr::TR_PROGRESSIVO, 1);
    pds::setIntero(d, tr::TR_PROGRESSIVO_2, 1);
    for (int i = 0; i < RIGHE_AGEVOLAZIONE_DMA; ++i)
        pds::setTesto(d, tr::TRI_CODICE_AGEVOLAZIONE, "", i);
    return r;
}

TEST(RigheAgevolazioneDma, AggiuntaRicercaEAzzeramento) {
    std::string r = recordRetributivo(2022, 10);
    // Amounts are handed to the row functions in their stored form of 7 bytes, not as Dec objects.
    char cento[7], dieci[7];
    dec("100.00").salva(cento, 7);
    dec("10.00").salva(dieci, 7);
    EXPECT_EQ(fnRigaAgevolazioneVuota(r.data(), 0), 1);
    // The second amount comes before the first in the argument list: 10.00 ends in the second
    // amount and 100.00 in the first. The result is the index of the row used, here 0 both for the
    // new key and for its repetition two calls later.
    EXPECT_EQ(fnAggiungiRigaAgevolazione(r.data(), 2022, 7, "41", dieci, cento), 0);
    // A null amount adds nothing, so the second amount of row 1 stays 0.00.
    EXPECT_EQ(fnAggiungiRigaAgevolazione(r.data(), 2022, 8, "41", nullptr, cento), 1);
    EXPECT_EQ(fnAggiungiRigaAgevolazione(r.data(), 2022, 7, "41", dieci, cento), 0)
        << "the same key adds to its row";
    EXPECT_EQ(riga(r, 0), "2022/7/41 200.00 20.00");
    EXPECT_EQ(riga(r, 1), "2022/8/41 100.00 0.00");
    // The whole key must match: a different code alone, or a different year alone, gives 0.
    EXPECT_EQ(fnTrovaRigaAgevolazione(r.data(), 1, 2022, 8, "41"), 1);
    EXPECT_EQ(fnTrovaRigaAgevolazione(r.data(), 1, 2022, 8, "42"), 0);
    EXPECT_EQ(fnTrovaRigaAgevolazione(r.data(), 1, 2021, 8, "41"), 0);

    // An emptied row is taken again, but never before the row that holds the key.
    sbAzzeraRigaAgevolazione(r.data(), 0);
    // The row counts as empty while its second amount is still 20.00, so that amount plays no part
    // in the test for an empty row.
    EXPECT_EQ(fnRigaAgevolazioneVuota(r.data(), 0), 1);
    EXPECT_EQ(primo(r, 0), "0.00");
    EXPECT_EQ(secondo(r, 0), "20.00") << "the second amount is not emptied";
    // Row 0 is free at this point, yet the result is 1: the search for the key covers the later
    // rows before a free one is taken. Taking the first free row at once would split one period
    // and code over two rows.
    EXPECT_EQ(fnAggiungiRigaAgevolazione(r.data(), 2022, 8, "41", nullptr, cento), 1);
    EXPECT_EQ(fnAggiungiRigaAgevolazione(r.data(), 2022, 9, "41", nullptr, cento), 0);

    // A blank code is a key like any other; the eleventh key finds no row.
    EXPECT_EQ(fnAggiungiRigaAgevolazione(r.data(), 2023, 9, "  ", nullptr, cento), 2);
    // Rows 0, 1 and 2 are taken by now, so the seven months fill rows 3 to 9: month 1 gives 3 and
    // month 7 gives 9, the last of the ten.
    for (int m = 1; m <= 7; ++m)
        EXPECT_EQ(fnAggiungiRigaAgevolazione(r.data(), 2024, m, "57", cento, nullptr), 2 + m);
    // The whole record is kept for comparison, so a write anywhere in it, not just in the rows,
    // would be noticed when the add fails.
    const std::string pieno = r;
    EXPECT_EQ(fnAggiungiRigaAgevolazione(r.data(), 2024, 8, "57", cento, nullptr), -1);
    EXPECT_EQ(r, pieno) << "a full set of rows is left as it was";
    EXPECT_EQ(riga(r, 9), "2024/7/57 0.00 100.00");
}

TEST(RigheAgevolazioneDma, IndicatoriSezioniNonCancellanoUnaS) {
    char indicatori[190];
    // Odd flags are set and even ones blank, so a copy shifted by one position would show up as
    // the wrong value.
    for (int i = 0; i < 190; ++i)
        indicatori[i] = i % 2 ? 'S' : ' ';
    // Both records are filled with 'x', a value no flag has. A byte that still holds it after the
    // copy was not written, which is how the edges of the flag areas are checked.
    std::string lavoratore(2048, 'x'), retributivo(2048, 'x');
    char* l = lavoratore.data();
    char* t = retributivo.data();
    const pds::Campo& lav1 = pds::mtele::MT_INDICATORI_SEZIONE;
    const pds::Campo& lav2 = pds::mtele::MT_INDICATORI_SEZIONE_2;
    const pds::Campo& ret1 = tr::TR_INDICATORI_SEZIONE;  // flags 40 to 189
    const pds::Campo& ret2 = tr::TR_INDICATORI_SEZIONE_2;
    *pds::posto(t, ret1, 5) = 'S';  // flag 45 set by an earlier payslip
    *pds::posto(t, ret2, 5) = 'S';
    *pds::posto(l, lav1) = 'S';
    // The 190 flags are divided between the records: 0 to 39 go to the worker record and 40 to 189
    // to the pay record, and each record holds its part twice.
    sbRiportaIndicatoriSezioni(indicatori, l, t);
    EXPECT_EQ(*pds::posto(t, ret1, 5), 'S');
    EXPECT_EQ(*pds::posto(t, ret2, 5), 'S');
    // Flag 0 is blank in the source. The first copy already held 'S' and keeps it, while the
    // second held 'x' and becomes blank, so each copy is decided by its own earlier content.
    EXPECT_EQ(*pds::posto(l, lav1), 'S');
    EXPECT_EQ(*pds::posto(l, lav2), ' ');
    EXPECT_EQ(*pds::posto(l, lav1, 39), 'S');
    EXPECT_EQ(*pds::posto(l, lav2, 39), 'S');
    EXPECT_EQ(*(pds::posto(l, lav1, 39) + 1), 'x') << "flag 40 belongs to the pay record";
    // The byte before the first pay flag must be untouched too, since flags 0 to 39 have no place
    // in this record.
    EXPECT_EQ(*(pds::posto(t, ret1) - 1), 'x');
    EXPECT_EQ(*pds::posto(t, ret1), ' ');
    EXPECT_EQ(*pds::posto(t, ret1, 149), 'S');  // flag 189
    EXPECT_EQ(*pds::posto(t, ret2, 149), 'S');
    EXPECT_EQ(*(pds::posto(t, ret2, 149) + 1), 'x');
    std::string soloLavoratore(2048, 'x');
    // A null pay record is accepted: the worker's flags are still copied. Index 1 is an odd flag
    // and therefore 'S'.
    sbRiportaIndicatoriSezioni(indicatori, soloLavoratore.data(), nullptr);
    EXPECT_EQ(*pds::posto(soloLavoratore.data(), lav1, 1), 'S');
}

TEST(RigheAgevolazioneDma, CodiceAgevolazione30PerPeriodo) {
    // The cases stand on both sides of each change of code: from 12 to 17 between December 2020
    // and January 2021, and from 17 to 36 between June and July 2022.
    const struct {
        int anno, mese;
        const char* codice;
    } casi[] = {
        {2020, 12, "12"}, {2021, 1, "17"}, {2022, 6, "17"}, {2022, 7, "36"}, {2023, 1, "36"}};
    for (const auto& c : casi) {
        const std::string p = prova::parametri(c.anno, c.mese);
        // The code is two characters with no terminator, so the string below is built with an
        // explicit length.
        char codice[2] = {};
        fnCodiceAgevolazione30(p.data(), codice);
        EXPECT_EQ(std::string(codice, 2), c.codice) << c.anno << "/" << c.mese;
    }
}

// Company 1 with employee 7: payslips with their other data, pay items, S data and calculation
// log in the payroll folder, the employee's C data and the pay-item definitions.
class AgevolazioniDma : public ::testing::Test {
  protected:
    void SetUp() override {
        radice.cartellaDati("/usr/lav/0001");
        radice.cartellaDati("/usr/pag/base");
        // The functions under test receive records but no folder, so the current folder is made
        // the payroll folder of company 1, where the archives below are created.
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"buste", "abuste", "cbuste", "sbuste", "dipc"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        // The indemnity rows go by the class of a pay item, not by its code: 101 and 102 belong to
        // the two indemnity classes, and 103 is an ordinary item that must stay out of the sums.
        // The classes are six characters wide, hence the trailing blank.
        for (auto [codice, classe] : {std::pair{101, "INDENN"}, {102, "INDEN2"}, {103, "ORDIN "}}) {
            std::string d(2048, ' ');
            pds::setIntero(d.data(), pds::causa::CA_CODICE, codice);
            pds::setTesto(d.data(), pds::causa::CA_CLASSE, classe);
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", d), 0);
        }
        // The company has the relief switched on from the start, so a test that expects none has
        // to remove one condition itself.
        pds::setTesto(azienda.data(), pds::ditte::DT_TIPO, "A");
        pds::setIntero(azienda.data(), pds::ditte::DT_DITTA, 1);
        pds::setTesto(azienda.data(), pds::ditte::DT_DECONTRIBUZIONE, "S");
        pds::setIntero(dipendente.data(), di::DIP_NUMERO, DIPENDENTE);
        pds::setTesto(dipendente.data(), di::DIP_CODICE_LAVORATORE, LAVORATORE);
    }

    // Writes the employee's C data for one year. The relief is found only if this year equals
    // DIP_ANNO of the employee record. An escluso of 'S' takes the employee out of the South
    // relief, and gennaio set to 1 is the mark that the January 2021 rule asks for.
    void datiC(int anno, char escluso = ' ', int gennaio = 0) {
        std::string dipc(4096, '\0');
        namespace dc = pds::dipc;
        *pds::posto(dipc.data(), dc::DC_ESCLUSO_DECONTRIBUZIONE) = escluso;
        // The relief period runs from October 2020 to the end of 2029 and so covers every month
        // used here; no zero result in these tests comes from the dates.
        pds::setData(dipc.data(), dc::DC_INIZIO_DECONTRIBUZIONE, core::numeroGiorno(2020, 10, 1));
        pds::setData(dipc.data(), dc::DC_FINE_DECONTRIBUZIONE, core::numeroGiorno(2029, 12, 31));
        pds::setIntero(dipc.data(), dc::DC_GENNAIO_2021, gennaio);
        ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(dipc.data(), anno, DIPENDENTE,
                                                                     lf::MODO_SCRIVI, 0),
                  0);
    }

    // A payslip with the bodies' employer contributions and its pay items (code, amount).
    std::string busta(int anno, int mese, char genere, int numero,
                      std::initializer_list<const char*> contributi,
                      std::initializer_list<std::pair<int, const char*>> voci = {}) {
        std::string b(2048, '\0');
        pds::setTesto(b.data(), bu::BU_TIPO, "B");
        pds::setIntero(b.data(), bu::BU_ANNO, anno);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setIntero(b.data(), bu::BU_MESE, mese);
        *pds::posto(b.data(), bu::BU_GENERE) = genere;
        pds::setIntero(b.data(), bu::BU_NUMERO, numero);
        // EXPECT is used here because the ASSERT macros return without a value and cannot stand in
        // a function that returns a string.
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        std::string altri(2048, '\0');
        // The position in the list is the number of the body, so a "0" in the middle keeps its
        // place instead of moving the following amounts up.
        int k = 0;
        for (const char* c : contributi)
            pds::setDec(altri.data(), pds::abuste::AB_CONTRIBUTI_ENTI_2, dec(c), k++);
        // The payslip record supplies the key under which its other data are stored.
        EXPECT_EQ(lf::fnLAVAccessoAltriDatiBustaW32(b.data(), altri.data(), lf::MODO_SCRIVI, 0), 0);
        std::string c(2048, '\0');
        // The pay items have the payslip's key with type "C" instead of "B". The remaining key
        // fields are copied from the payslip so that the two records cannot drift apart.
        pds::setTesto(c.data(), cb::CB_TIPO, "C");
        for (const pds::Campo* k :
             {&cb::CB_ANNO, &cb::CB_DIPENDENTE, &cb::CB_MESE, &cb::CB_GENERE, &cb::CB_NUMERO})
            pds::copia(c.data(), b.data(), *k);
        // The index advances only after the amount is written, so a code and its amount share the
        // same position.
        int n = 0;
        for (auto [codice, valore] : voci) {
            pds::setIntero(c.data(), cb::CB_CODICE, codice, n);
            pds::setDec(c.data(), cb::CB_IMPORTO, dec(valore), n++);
        }
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", c), 0);
        return b;
    }

    // The S record carries just the one field passed in; the rest is zero bytes. The payslip gives
    // the key.
    void datiS(const std::string& b, const pds::Campo& campo, const char* valore) {
        std::string s(4096, '\0');
        pds::setDec(s.data(), campo, dec(valore));
        ASSERT_EQ(
            lf::fnLAVAccessoDatiArchivioSBusteW32(b.data(), s.data(), lf::MODO_SCRIVI_ESTESO, 0),
            0);
    }

    void rigaLog(const std::string& b, int sezione, const std::string& testo) {
        // There is one log archive for each year, named after the payslip's year, such as
        // bustelog2022. It is created with the first line of that year, and later lines are added
        // to the same archive.
        const std::string percorso =
            "/usr/pag/0001/bustelog" + std::to_string(pds::intero(b.data(), bu::BU_ANNO));
        if (!logCreati[percorso]) {
            kal::testing::creaArchivio("bustelog", percorso);
            logCreati[percorso] = true;
        }
        std::string r(2048, ' ');
        namespace bl = pds::bustelog;
        // The payslip key is taken as one run of bytes starting at BU_TIPO. The length is given
        // explicitly because the key contains binary numbers, whose zero bytes would end an
        // ordinary C string.
        pds::setTesto(
            r.data(), bl::BL_CHIAVE_BUSTA,
            std::string_view(pds::posto(b.data(), bu::BU_TIPO), bl::BL_CHIAVE_BUSTA.lunghezza));
        pds::setIntero(r.data(), bl::BL_SEZIONE, sezione);
        // The line number grows across all payslips of a test, so the lines of one payslip keep
        // the order of the calls. The arrears depend on that order.
        pds::setIntero(r.data(), bl::BL_RIGA, ++righeLog);
        pds::setTesto(r.data(), bl::BL_TESTO, testo);
        ASSERT_EQ(kal::testing::aggiungiRecord(percorso, r), 0);
    }

    // Runs either the ordinary rule or the one for January 2021 and returns the amount as text
    // with two decimals. The count of contributing bodies, which is the return value of the
    // functions, is handed over only on request.
    std::string relief(int anno, int mese, const std::string& b, bool gennaio = false,
                       int* contati = nullptr) {
        const std::string p = prova::parametri(anno, mese);
        char r[7] = {};
        const int n =
            gennaio ? fnAgevolazione30DmaGennaio2021(p.data(), azienda.data(), dipendente.data(),
                                                     b.data(), r)
                    : fnAgevolazione30Dma(p.data(), azienda.data(), dipendente.data(), b.data(), r);
        if (contati != nullptr) *contati = n;
        return Dec::carica(r, 7).testo(2);
    }

    kal::testing::RadiceTemporanea radice;
    // Each test gets a new fixture object, so changes made to the company or employee record in
    // one test do not reach the next.
    std::string azienda = std::string(2048, ' ');
    std::string dipendente = std::string(2048, '\0');
    std::map<std::string, bool> logCreati;
    int righeLog = 0;
};

TEST_F(AgevolazioniDma, Agevolazione30DaiContributiDegliEnti) {
    pds::setIntero(dipendente.data(), di::DIP_ANNO, 2022);
    datiC(2022);
    const std::string b = busta(2022, 6, 'B', 0, {"100.00", "0", "50.05"});
    int contati = 0;
    // 100.00 + 50.05 = 150.05, and 30 % of it is 45.015, which is rounded up to 45.02.
    EXPECT_EQ(relief(2022, 6, b, false, &contati), "45.02");  // 30 % of 150.05, to the cent
    EXPECT_EQ(contati, 2) << "bodies without an amount do not count";
    EXPECT_EQ(relief(2022, 6, b, true), "0.00") << "the January rule needs the C data's mark";
    pds::setTesto(azienda.data(), pds::ditte::DT_DECONTRIBUZIONE, "N");
    EXPECT_EQ(relief(2022, 6, b), "0.00") << "company without the relief";
    // The company's relief is switched on again first, so that the missing C data alone explain
    // the next zero.
    pds::setTesto(azienda.data(), pds::ditte::DT_DECONTRIBUZIONE, "S");
    pds::setIntero(dipendente.data(), di::DIP_ANNO, 2023);
    // The payslip is of 2022 and C data for 2022 exist, but the year looked up is the one in the
    // employee record.
    EXPECT_EQ(relief(2022, 6, b), "0.00") << "no C data of the employee's year";
}

TEST_F(AgevolazioniDma, RigheDelMeseConIlCodiceDelPeriodo) {
    pds::setIntero(dipendente.data(), di::DIP_ANNO, 2022);
    datiC(2022);
    const struct {
        int mese;
        const char* riga;
    } casi[] = {{6, "2022/6/17 30.00 0.00"}, {7, "2022/7/36 30.00 0.00"}};
    for (const auto& c : casi) {
        const std::string b = busta(2022, c.mese, 'A', 0, {"100.00"});
        std::string r = recordRetributivo(2022, c.mese);
        const std::string p = prova::parametri(2022, c.mese);
        // 30 % of 100.00 is 30.00, which goes to the first amount. The payslip's month selects the
        // code: 17 for June and 36 for July.
        sbRigheAgevolazioniDma(p.data(), azienda.data(), dipendente.data(), b.data(), r.data());
        EXPECT_EQ(riga(r, 0), c.riga);
        // The same payslip is passed twice and counted twice: 30.00 + 30.00. Nothing in the record
        // remembers which payslips were added, so a caller must pass each one once.
        sbRigheAgevolazioniDma(p.data(), azienda.data(), dipendente.data(), b.data(), r.data());
        EXPECT_EQ(primo(r, 0), "60.00") << "a further payslip adds to row 0";
        sbRigheAgevolazioniDma(p.data(), nullptr, dipendente.data(), b.data(), r.data());
        EXPECT_EQ(primo(r, 0), "60.00") << "without the company record: nothing";
    }
}

TEST_F(AgevolazioniDma, Gennaio2021ConIlSegnoDeiDatiC) {
    pds::setIntero(dipendente.data(), di::DIP_ANNO, 2021);
    // The mark is set, so January's relief is written in January itself: 30 % of 200.00 is 60.00.
    // Without the mark it turns up in February, as the next test shows.
    datiC(2021, ' ', 1);
    const std::string b = busta(2021, 1, 'B', 0, {"200.00"});
    std::string r = recordRetributivo(2021, 1);
    const std::string p = prova::parametri(2021, 1);
    sbRigheAgevolazioniDma(p.data(), azienda.data(), dipendente.data(), b.data(), r.data());
    EXPECT_EQ(riga(r, 0), "2021/1/17 60.00 0.00");
}

TEST_F(AgevolazioniDma, ArretratiDiGennaioAFebbraio2021) {
    pds::setIntero(dipendente.data(), di::DIP_ANNO, 2021);
    datiC(2021);  // no January mark: January declared nothing
    // The two payslips are only stored, not passed on: the arrears find them in the archive by
    // themselves, whatever their kind or number.
    busta(2021, 1, 'B', 0, {"100.00"});
    busta(2021, 1, 'A', 1, {"50.00"});
    const std::string p = prova::parametri(2021, 2);
    std::string r = recordRetributivo(2021, 2);
    sbRigheAgevolazioniDma(p.data(), azienda.data(), dipendente.data(), nullptr, r.data());
    // 30 % of 100.00 and of 50.00 gives 30.00 + 15.00. The row carries the month the arrears
    // belong to, January, and not the month of the pay record.
    EXPECT_EQ(riga(r, 0), "2021/1/17 45.00 0.00") << "both January payslips' relief";
    EXPECT_EQ(fnRigaAgevolazioneVuota(r.data(), 1), 1);

    // January's public-sector record already declared 45.00 of it: nothing is left.
    kal::testing::creaArchivio("mtele", "/usr/lav/0001/mtele");
    // These archives did not exist during the first call, which therefore found no January
    // declaration to subtract.
    kal::testing::creaArchivio("tele_r", "/usr/lav/0001/tele_r");
    std::string gennaio = recordRetributivo(2021, 1);
    std::string mtele(2048, '\0');
    // The worker record takes the pay record's key, whose fields lie at the same places.
    namespace mt = pds::mtele;
    for (const pds::Campo* k : {&mt::MT_TIPO, &mt::MT_MESE, &mt::MT_ANNO, &mt::MT_POSIZIONE,
                                &mt::MT_LAVORATORE, &mt::MT_PROGRESSIVO})
        pds::copia(mtele.data(), gennaio.data(), *k);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/mtele", mtele), 0);
    const std::string quarantacinque = prova::dec7("45.00");
    // The declared amount is stored as the first amount of a row with January's own key,
    // 2021/1/17, and is compared with the 45.00 worked out again from the payslips: 45.00 - 45.00
    // leaves nothing, and no row is written.
    fnAggiungiRigaAgevolazione(gennaio.data(), 2021, 1, "17", nullptr, quarantacinque.data());
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/tele_r", gennaio), 0);
    r = recordRetributivo(2021, 2);
    sbRigheAgevolazioniDma(p.data(), azienda.data(), dipendente.data(), nullptr, r.data());
    EXPECT_EQ(fnRigaAgevolazioneVuota(r.data(), 0), 1);

    // The February base payslip then takes the first free row for its own relief.
    const std::string febbraio = busta(2021, 2, 'B', 0, {"10.00"});
    r = recordRetributivo(2021, 2);
    sbRigheAgevolazioniDma(p.data(), azienda.data(), dipendente.data(), febbraio.data(), r.data());
    // 30 % of 10.00. The row is number 0 because the settled arrears took none.
    EXPECT_EQ(riga(r, 0), "2021/2/17 3.00 0.00");
}

TEST_F(AgevolazioniDma, CodiciDelleRigheDiEsonero) {
    // The log line supplies the taxable pay, the second amount of the row, and pay item 10465 the
    // first. The rate is the same in the log and in the S data. In these cases 6 % gives 48 for
    // either taxable pay, 7 % gives 49, 3 % gives 45, and 5 % leaves the code blank although the
    // row is still written.
    const struct {
        const char* rigaLog;
        const char* aliquotaS;  // rate of the payslip's S data
        const char* riga;
    } casi[] = {
        {"Riduz. IVS = 6,00% di 2.500,00", "6", "2023/9/48 40.00 2500.00"},
        {"Riduz. IVS = 6,00% di 3.000,00", "6", "2023/9/48 40.00 3000.00"},
        {"Riduz. IVS = 7,00% di 1.900,00", "7", "2023/9/49 40.00 1900.00"},
        {"Riduz. IVS = 5,00% di 3.000,00", "5", "2023/9/   40.00 3000.00"},
        {"Riduz. IVS = 3,00% di 1.500,00", "3", "2023/9/45 40.00 1500.00"},
    };
    int mese = 1;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.rigaLog);
        // A payslip of its own per case (number = case), all of September 2023.
        const std::string b = busta(2023, 9, 'A', mese++, {}, {{10465, "40.00"}, {103, "9.00"}});
        datiS(b, pds::sbuste::SB_ALIQUOTA_TAGLIO_CUNEO, c.aliquotaS);
        // The amounts in the log are Italian text, with a point for thousands and a comma for
        // decimals: "2.500,00" becomes 2500.00 in the row.
        rigaLog(b, 373, c.rigaLog);
        std::string r = recordRetributivo(2023, 9);
        sbRigheEsoneroDma(azienda.data(), b.data(), r.data());
        EXPECT_EQ(riga(r, 0), c.riga);
        // The payslip also has item 103 with 9.00; it neither adds to the 40.00 nor opens a row of
        // its own.
        EXPECT_EQ(fnRigaAgevolazioneVuota(r.data(), 1), 1);
    }
}

TEST_F(AgevolazioniDma, ArretratiDaOttobre2022UnaRigaPerMese) {
    const std::string b = busta(2022, 10, 'B', 0, {}, {{10468, "30.00"}, {10625, "12.50"}});
    // The arrears are read from pairs of log lines: the reduction with its taxable pay and amount
    // first, then the month it belongs to. The order of these calls is therefore part of the test.
    rigaLog(b, 370, "Riduz. IVS = 2,00% di 1.000,00 = 20,00");
    rigaLog(b, 370, "(Anno 2022 Mese Luglio)");
    rigaLog(b, 370, "Riduz. IVS = 2,00% di 500,00 = 10,00");
    rigaLog(b, 370, "(Anno 2022 Mese Agosto)");
    // This month has no reduction line of its own, and its row carries the values of the last one
    // read, 10.00 on 500.00.
    rigaLog(b, 370, "(Anno 2022 Mese Settembre)");
    std::string r = recordRetributivo(2022, 10);
    sbRigheEsoneroDma(azienda.data(), b.data(), r.data());
    // Item 10625 is handled after the exemption rows, so it takes the next free row. Its amount
    // goes to the second amount, under the payslip's own month.
    sbRigheVoce10625Dma(azienda.data(), b.data(), r.data());
    EXPECT_EQ(riga(r, 0), "2022/7/41 20.00 1000.00");
    EXPECT_EQ(riga(r, 1), "2022/8/41 10.00 500.00");
    EXPECT_EQ(riga(r, 2), "2022/9/41 10.00 500.00");
    EXPECT_EQ(riga(r, 3), "2022/10/57 0.00 12.50");

    // Before October 2022 the arrears rows carry no taxable pay.
    const std::string maggio = busta(2022, 5, 'B', 0, {}, {{10468, "8.00"}});
    rigaLog(maggio, 370, "Riduz. IVS = 0,80% di 1.000,00 = 8,00");
    rigaLog(maggio, 370, "(Anno 2022 Mese Marzo)");
    r = recordRetributivo(2022, 5);
    sbRigheEsoneroDma(azienda.data(), maggio.data(), r.data());
    // The log does state a taxable pay of 1.000,00, but only the 8.00 reaches the row. March 2022
    // with its rate of 0,80% takes code 29.
    EXPECT_EQ(riga(r, 0), "2022/3/29 8.00 0.00");
}

TEST_F(AgevolazioniDma, Dicembre2020SenzaLaTredicesima) {
    pds::setIntero(dipendente.data(), di::DIP_ANNO, 2020);
    datiC(2020);
    std::string d(2048, ' ');
    pds::setIntero(d.data(), pds::causa::CA_CODICE, 104);
    pds::setTesto(d.data(), pds::causa::CA_CLASSE, "TREDI ");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", d), 0);
    // Sector 5: body 0 at 30 % with 9 % on the worker, body 1 at 9 % all on the worker.
    kal::testing::creaArchivio("tabae", "/usr/pag/base/tabae");
    std::string settore(2048, '\0');
    namespace tb = pds::tabae;
    pds::setTesto(settore.data(), tb::TB_TIPO, "A");
    pds::setIntero(settore.data(), tb::TB_SETTORE, 5);
    pds::setDec(settore.data(), tb::TB_ALIQUOTA_ENTE, dec("30"), 0);
    pds::setDec(settore.data(), tb::TB_ALIQUOTA_LAVORATORE, dec("9"), 0);
    pds::setDec(settore.data(), tb::TB_ALIQUOTA_ENTE, dec("9"), 1);
    pds::setDec(settore.data(), tb::TB_ALIQUOTA_LAVORATORE, dec("9"), 1);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabae", settore), 0);

    // The payslip is built by hand because busta() sets neither the sector nor the taxable pay of
    // the bodies, and the December calculation needs both.
    std::string b(2048, '\0');
    pds::setTesto(b.data(), bu::BU_TIPO, "B");
    pds::setIntero(b.data(), bu::BU_ANNO, 2020);
    pds::setIntero(b.data(), bu::BU_DIPENDENTE, DIPENDENTE);
    pds::setIntero(b.data(), bu::BU_MESE, 12);
    pds::setTesto(b.data(), bu::BU_GENERE, "B");
    pds::setIntero(b.data(), bu::BU_SETTORE, 5);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
    std::string altri(2048, '\0');
    namespace ab = pds::abuste;
    pds::setDec(altri.data(), ab::AB_IMPONIBILI_ENTI, dec("3000.00"), 0);
    pds::setDec(altri.data(), ab::AB_IMPONIBILI_ENTI, dec("3000.00"), 1);
    // These stored contributions must not be used for December 2020: 30 % of 900.00 would give
    // 270.00, the November result below, instead of 126.00.
    pds::setDec(altri.data(), ab::AB_CONTRIBUTI_ENTI_2, dec("900.00"), 0);
    ASSERT_EQ(lf::fnLAVAccessoAltriDatiBustaW32(b.data(), altri.data(), lf::MODO_SCRIVI, 0), 0);
    std::string c(2048, '\0');
    pds::setTesto(c.data(), cb::CB_TIPO, "C");
    for (const pds::Campo* k :
         {&cb::CB_ANNO, &cb::CB_DIPENDENTE, &cb::CB_MESE, &cb::CB_GENERE, &cb::CB_NUMERO})
        pds::copia(c.data(), b.data(), *k);
    // Item 104 has the class "TREDI ", which marks its 1000.00 as the thirteenth month to be taken
    // off the taxable pay.
    pds::setIntero(c.data(), cb::CB_CODICE, 104);
    pds::setDec(c.data(), cb::CB_IMPORTO, dec("1000.00"));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", c), 0);

    // 21 % of 3,000.00 less the thirteenth month: 420.00; its 30 %.
    int contati = 0;
    // The employer's rate is the body's rate less the worker's part: 30 - 9 = 21 for body 0 and 9
    // - 9 = 0 for body 1. So (3000.00 - 1000.00) at 21 % is 420.00, and 30 % of that is 126.00.
    EXPECT_EQ(relief(2020, 12, b, false, &contati), "126.00");
    EXPECT_EQ(contati, 1) << "a body without an employer's rate does not count";
    // Any other month takes the employer contributions of the other data.
    const std::string novembre = busta(2020, 11, 'B', 0, {"900.00"});
    EXPECT_EQ(relief(2020, 11, novembre), "270.00");
    std::string r = recordRetributivo(2020, 12);
    const std::string p = prova::parametri(2020, 12);
    sbRigheAgevolazioniDma(p.data(), azienda.data(), dipendente.data(), b.data(), r.data());
    EXPECT_EQ(riga(r, 0), "2020/12/12 126.00 0.00");
}

TEST_F(AgevolazioniDma, RigheDiEsoneroSoloPerILavoratoriConRiduzioneDma) {
    pds::setIntero(dipendente.data(), di::DIP_ANNO, 2022);
    // With the South relief excluded, a row that appears can only come from the exemption items.
    datiC(2022, 'S');  // no South relief for this employee
    const std::string b = busta(2022, 10, 'B', 0, {}, {{10465, "40.00"}, {10625, "5.00"}});
    rigaLog(b, 373, "Riduz. IVS = 2,00% di 2.000,00");
    const std::string p = prova::parametri(2022, 10);
    std::string r = recordRetributivo(2022, 10);
    sbRigheAgevolazioniDma(p.data(), azienda.data(), dipendente.data(), b.data(), r.data());
    EXPECT_EQ(fnRigaAgevolazioneVuota(r.data(), 0), 1) << "worker not in dmadip";

    kal::testing::creaArchivio("dmadip", "/usr/lav/0001/dmadip");
    std::string lavoratore(2048, ' ');
    pds::setTesto(lavoratore.data(), pds::dmadip::DD_TIPO, "A");
    pds::setIntero(lavoratore.data(), pds::dmadip::DD_GENERE, 0);
    pds::setTesto(lavoratore.data(), pds::dmadip::DD_LAVORATORE, LAVORATORE);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/dmadip", lavoratore), 0);
    // SetUp does not create this folder; it has to exist before the archive in it.
    radice.cartellaDati("/usr/lav/base");
    kal::testing::creaArchivio("dmaditte", "/usr/lav/base/dmaditte");
    std::string ditta(512, ' ');
    pds::setTesto(ditta.data(), pds::dmaditte::DT_TIPO, "A");
    pds::setIntero(ditta.data(), pds::dmaditte::DT_AZIENDA, 1);
    pds::setTesto(ditta.data(), pds::dmaditte::DT_RIDUZIONE, "S");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/base/dmaditte", ditta), 0);
    // The pay record is still empty from the first call, so both rows come from this one. The
    // payslip and its log are unchanged: the worker and company records added in between make the
    // difference.
    sbRigheAgevolazioniDma(p.data(), azienda.data(), dipendente.data(), b.data(), r.data());
    EXPECT_EQ(riga(r, 0), "2022/10/38 40.00 2000.00");
    EXPECT_EQ(riga(r, 1), "2022/10/57 0.00 5.00");
}

TEST_F(AgevolazioniDma, IndennitaDel2022) {
    // The June payslip is kept in the archive and never passed to the call; the July record
    // collects it from there.
    const std::string giugno = busta(2022, 6, 'A', 0, {}, {{101, "100.00"}, {103, "5.00"}});
    busta(2022, 7, 'B', 0, {}, {{101, "50.00"}});
    const std::string p = prova::parametri(2022, 7);
    std::string r = recordRetributivo(2022, 7);
    // Neither the company nor a payslip is given, so the indemnity rows depend on neither here.
    // The months stay apart, one row each, and both the 'A' and the 'B' payslip count. The 5.00 of
    // item 103 is left out.
    sbRigheAgevolazioniDma(p.data(), nullptr, dipendente.data(), nullptr, r.data());
    EXPECT_EQ(riga(r, 0), "2022/6/35 100.00 0.00");
    EXPECT_EQ(riga(r, 1), "2022/7/35 50.00 0.00");
    EXPECT_EQ(fnRigaAgevolazioneVuota(r.data(), 2), 1);

    // The one-off indemnity of the month's 'B' payslips, with the S data's amount once each.
    const std::string novembre =
        busta(2022, 11, 'B', 0, {}, {{102, "150.00"}, {102, "50.00"}, {101, "9.00"}});
    // The payslip has two items of the class, but this amount belongs to the payslip as a whole
    // and must enter the row once: 1800.00, not 3600.00.
    datiS(novembre, pds::sbuste::SB_BASE_INDEN2, "1800.00");
    busta(2022, 11, 'A', 1, {}, {{102, "70.00"}});
    const std::string pn = prova::parametri(2022, 11);
    r = recordRetributivo(2022, 11);
    sbRigheAgevolazioniDma(pn.data(), nullptr, dipendente.data(), novembre.data(), r.data());
    // 150.00 + 50.00 = 200.00. The 9.00 belongs to the other indemnity class, and the 70.00 to an
    // 'A' payslip; neither is added.
    EXPECT_EQ(riga(r, 0), "2022/11/44 200.00 1800.00");
    EXPECT_EQ(fnRigaAgevolazioneVuota(r.data(), 1), 1);
    // A payslip other than the base one brings no indemnity rows.
    const std::string aggiuntiva = busta(2022, 11, 'B', 1, {}, {{102, "70.00"}});
    r = recordRetributivo(2022, 11);
    sbRigheAgevolazioniDma(pn.data(), nullptr, dipendente.data(), aggiuntiva.data(), r.data());
    // The payslip has kind 'B' and an item of the right class, but number 1 instead of 0, and that
    // alone keeps the rows out. It was stored after the checks above, so it has no part in their
    // sums.
    EXPECT_EQ(fnRigaAgevolazioneVuota(r.data(), 0), 1);
}

}  // namespace
}  // namespace kal::filing
