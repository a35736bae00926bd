// The completion of the UniEmens-CIG elements from the 'U' calendar and the company passes: the
// cap of the CIG totals and the worked-day correction.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/cig/unicig_completamento.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_cg.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/unicig_r.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cigsol.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

namespace ur = pds::unicig_r;
namespace cg = pds::tele_cg;
using base::GenereMessaggio;
using testing::aggiungiRecord;
using testing::CostruttoreRecord;
using testing::creaArchivio;

// These paths belong to company 1, the one the parameters of the fixture refer to; a test that
// changes the company in them will look in another folder.
constexpr const char* UNICIG_R = "/usr/lav/0001/unicig_r";
constexpr const char* TELE_CG = "/usr/lav/0001/tele_cg";
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
// Links an element to the payslip's cigsol record, which carries the same item code. The elements
// built by elemento use it too.
constexpr int CAUSALE_CIG = 701;

using testing::dec;

// Declaration March 2022 of worker RSSMRA80A01H501U (employee 5, mtele kind 'C').
class CompletamentoUnicig : public prova_anagrafica::FixturePaghe {
  protected:
    // Prepares empty archives and a consistent set of buffers for March 2022. Tests change single
    // fields of these buffers before calling the code, so what they don't touch is a valid
    // default.
    void SetUp() override {
        FixturePaghe::SetUp();
        radice.cartellaDati("/usr/lav/0001");
        for (const char* a : {"unicig_r", "tele_cg", "tele_r", "unicigrv"})
            creaArchivio(a, std::string("/usr/lav/0001/") + a);
        for (const char* a : {"cigsol", "evcigbs", "evcig"})
            creaArchivio(a, std::string("/usr/pag/0001/") + a);
        par = prova::parametri(2022, 3);
        mtele = prova::recordTele("mtele", "DC", 2022, 3, POSIZIONE, LAVORATORE, 1);
        dipendente = CostruttoreRecord("dip").testo("DIP_TIPO", "A").intero("DIP_NUMERO", 5).dati();
        pds::setTesto(dipendente.data(), pds::dip::DIP_COGNOME, "ROSSI");
        pds::setTesto(dipendente.data(), pds::dip::DIP_NOME, "MARIO");
        supplementare.assign(2048, ' ');
        altri.assign(2048, ' ');
        b = busta(2022, 5, 3, 'B').dati();
        // The monthly family allowance of 50 is the amount the completion may copy onto the
        // elements.
        pds::setDec(b.data(), pds::buste::BU_ANF_MENSILE, *core::Dec::daTesto("50"));
        // The cigsol record must carry the payslip's key, so the key bytes are copied over the
        // start of the built record and the type letter is set afterwards. Doing it the other way
        // round would overwrite the letter.
        std::string cigsol = CostruttoreRecord("cigsol")
                                 .intero("CS_CAUSALE", CAUSALE_CIG)
                                 .intero("CS_GIORNI_EVENTO", 26)
                                 .dati();
        // The payslip's key under the record kind 'A'.
        std::memcpy(cigsol.data(), b.data(),
                    static_cast<std::size_t>(pds::buste::BU_NUMERO.fine()));
        *pds::posto(cigsol.data(), pds::cigsol::CS_TIPO) = 'A';
        aggiungiRecord("/usr/pag/0001/cigsol", cigsol);
    }

    // Element `n` of kind `tipo` (pay-data number 1) over the days `dal` to `al` of (anno, mese).
    std::string elemento(int n, int dal, int al, int mese = 3, char tipo = 'C', int anno = 2022,
                         int meseFine = 0) {
        std::string e = prova::recordTele("unicig_r", std::string("U") + tipo, 2022, 3, POSIZIONE,
                                          LAVORATORE, 1, 1, n);
        pds::setIntero(e.data(), ur::UR_CAUSALE, CAUSALE_CIG);
        pds::setData(e.data(), ur::TUCDATAIN, core::numeroGiorno(anno, mese, dal));
        // A zero end month means the month of the start. Passing another one builds an element
        // that crosses into the next month.
        pds::setData(e.data(), ur::TUCDATAFINE,
                     core::numeroGiorno(anno, meseFine ? meseFine : mese, al));
        pds::setTesto(e, ur::TUCIDENT, "");
        return e;
    }
    // Writes week group g: the week's number and its coverage letter. The groups not set keep what
    // the record was built with.
    static void settimana(std::string& e, int g, int numero, char copertura) {
        pds::setIntero(e.data(), ur::UR_SETTIMANA_NUMERO, numero, g);
        pds::setLettera(e, ur::UR_SETTIMANA_TIPO, copertura, g);
    }
    // Writes event total i of the element, a code with its amount. One element can hold totals of
    // different events, which the cap test uses.
    static void totale(std::string& e, int i, const char* codice, const char* importo) {
        pds::setTesto(e, ur::UR_EVENTO_CODICE, codice, i);
        pds::setDec(e, ur::UR_EVENTO_IMPORTO, dec(importo), i);
    }
    // A 'U' day of kind `tipo`, pay-data number 1, of (mese, giorno): worked flag, coverage and
    // an event with its identifier (none when `codice` is null).
    static std::string giorno(int giornoN, char lavorato, char copertura, const char* codice,
                              const char* id = "", int mese = 3, char tipo = 'C') {
        std::string g = prova::recordTele("tele_cg", std::string("U") + tipo, 2022, 3, POSIZIONE,
                                          LAVORATORE, 1, 1, giornoN);
        // The reference month and year say which month the day belongs to, while the record stays
        // filed under the March declaration. This is how a February or January day can appear in
        // it.
        pds::setIntero(g.data(), cg::TCGMESERIF, mese);
        pds::setIntero(g.data(), cg::TCGANNORIF, 2022);
        pds::setLettera(g, cg::TCGLAV, lavorato);
        pds::setLettera(g, cg::TCGTIPCOP, copertura);
        pds::setTesto(g, cg::TCGEVE1COD, codice ? codice : "");
        pds::setLettera(g, cg::TCGEVE1TIP, codice ? 'T' : ' ');
        pds::setTesto(g, cg::TCGEVE1ID, id);
        return g;
    }
    // Runs the completion on the fixture's buffers and demands success. The kind chooses which
    // elements are completed and must be the one they were built with.
    void completa(char tipo = 'C') {
        ASSERT_EQ(fnCompletaElementiUnicig(par.data(), mtele.data(), dipendente.data(),
                                           supplementare.data(), b.data(), altri.data(), 'U', tipo),
                  0);
    }

    std::string par, mtele, dipendente, supplementare, altri, b;
};

// The two elements cover one week each. With coverage 2 in the second week neither gets the
// allowance, not even the first, whose own week has coverage 1; with 1 in both weeks each gets the
// full 50.
TEST_F(CompletamentoUnicig, AssegniSoloConTutteLeSettimaneCoperte) {
    struct Caso {
        char seconda;
        const char* atteso;
    } casi[] = {{'2', "0"}, {'1', "50"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.seconda);
        // Creating the archive again empties it, so the elements of the previous row don't take
        // part in this one.
        creaArchivio("unicig_r", UNICIG_R);
        std::string a = elemento(1, 7, 11), e2 = elemento(2, 14, 18);
        settimana(a, 0, 11, '1');
        settimana(e2, 0, 12, c.seconda);
        aggiungiRecord(UNICIG_R, a);
        aggiungiRecord(UNICIG_R, e2);
        completa();
        for (const std::string& r : prova::tutti(UNICIG_R))
            EXPECT_EQ(pds::dec(r, ur::TUCIMPASSFAM), dec(c.atteso));
    }
}

// For this worker the days decide, not the weeks. The week group says coverage 1, but 11 March has
// coverage 2, so the allowance is zero, and the week numbers are cleared from the element.
TEST_F(CompletamentoUnicig, LavoratoreDelloSpettacoloGiudicatoSuiGiorni) {
    // Both fields are set to make the worker one of the entertainment sector: one in the
    // declaration record, the other in the payslip's additional data.
    pds::setTesto(mtele.data(), pds::mtele::MT_SPORTIVO_SPETTACOLO, "D");
    pds::setTesto(altri.data(), pds::abuste::AB_CATEGORIA, "SI");
    std::string a = elemento(1, 10, 14);
    settimana(a, 0, 11, '1');
    aggiungiRecord(UNICIG_R, a);
    aggiungiRecord(TELE_CG, giorno(10, 'N', '1', "COR", "A"));
    aggiungiRecord(TELE_CG, giorno(11, 'N', '2', "COR", "A"));
    completa();
    const auto r = prova::tutti(UNICIG_R);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(pds::intero(r[0].data(), ur::UR_SETTIMANA_NUMERO), 0)
        << "the week groups are cleared";
    EXPECT_EQ(pds::dec(r[0], ur::TUCIMPASSFAM), core::Dec{})
        << "a day of coverage 2 stops the allowances";
}

// Events on 9 and 15 March lie just outside the element's 10 to 14, and two lie on its first and
// last day. B must win, which shows that both ends count and that the later day replaces the
// earlier one.
TEST_F(CompletamentoUnicig, IdentificativoDallUltimoGiornoConEvento) {
    aggiungiRecord(TELE_CG, giorno(9, 'N', '1', "COR", "Z"));
    aggiungiRecord(TELE_CG, giorno(10, 'N', '1', "COR", "A"));
    aggiungiRecord(TELE_CG, giorno(14, 'N', '1', "COR", "B"));
    aggiungiRecord(TELE_CG, giorno(15, 'N', '1', "COR", "C"));
    std::string e = elemento(1, 10, 14);
    EXPECT_EQ(fnIdentificativoDaCalendario(par.data(), e.data()), 1);
    EXPECT_EQ(pds::testo(e, ur::TUCIDENT).substr(0, 1), "B");
    // The type comes from the calendar day along with the identifier; giorno writes T for a day
    // with an event.
    EXPECT_EQ(pds::lettera(e, ur::TUCTIPO), 'T');
    // From 25 March to 3 April the calendar holds no event day. The function returns 0 and the
    // identifier stays blank, its full 16 characters.
    std::string aCavallo = elemento(1, 25, 3, 3, 'C', 2022, 4);
    EXPECT_EQ(fnIdentificativoDaCalendario(par.data(), aCavallo.data()), 0);
    EXPECT_EQ(pds::testo(aCavallo, ur::TUCIDENT), std::string(16, ' '));
}

// The deductions become S in the first row, where the event day wasn't worked, the employee's
// first flag is S and the second isn't. Each other row changes one of the three and must leave N.
TEST_F(CompletamentoUnicig, DetrazioniConUnGiornoDiEventoNonLavorato) {
    struct Caso {
        char lavorato, flag543, flag1794, atteso;
    } casi[] = {
        {'N', 'S', ' ', 'S'}, {'S', 'S', ' ', 'N'}, {'N', 'N', ' ', 'N'}, {'N', 'S', 'S', 'N'}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(1, c.lavorato) + c.flag543 + c.flag1794);
        creaArchivio("unicig_r", UNICIG_R);
        creaArchivio("tele_cg", TELE_CG);
        std::string e = elemento(1, 10, 14);
        // Both answers start at N, so an S can come from nothing but the completion. The N rows
        // show that no S was written.
        pds::setLettera(e, ur::TUCDETLAV, 'N');
        pds::setLettera(e, ur::TUCDETFAM, 'N');
        aggiungiRecord(UNICIG_R, e);
        aggiungiRecord(TELE_CG, giorno(11, c.lavorato, '1', "COR", "A"));
        *pds::posto(dipendente.data(), pds::dip::DIP_DETRAZIONI_LAVORATORE) = c.flag543;
        *pds::posto(dipendente.data(), pds::dip::DIP_DETRAZIONI) = c.flag1794;
        completa();
        const auto r = prova::tutti(UNICIG_R);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(pds::lettera(r[0], ur::TUCDETLAV), c.atteso);
        EXPECT_EQ(pds::lettera(r[0], ur::TUCDETFAM), c.atteso);
    }
}

// A kind P element lies in February but is declared in March. Completing it must put a reminder in
// the report with the worker, the dates, the identifier and both months.
TEST_F(CompletamentoUnicig, ElementoDelMesePrecedenteScriveIlPromemoria) {
    // The company's entry in the labour-area register gives the report its heading.
    creaArchivio("lavditte", "/usr/lav/base/lavditte");
    aggiungiRecord(
        "/usr/lav/base/lavditte",
        CostruttoreRecord("lavditte").testo("LD_TIPO", "A").intero("LD_DITTA", 1).dati());
    testing::RegistroReport registro;
    // The report has to be open before the completion writes to it and closed before the lines are
    // read back from the recorder.
    sbAvviaReport(&testing::RegistroReport::callback, 0);
    std::string e = elemento(1, 25, 28, 2, 'P');
    // The identifier is filled beforehand so that its place in the text can be checked; elemento
    // leaves it blank.
    pds::setTesto(e, ur::TUCIDENT, "TK22");
    aggiungiRecord(UNICIG_R, e);
    completa('P');
    fnChiudiReport();
    // The report justifies its lines: runs of blanks are folded before the text is searched.
    std::string testo;
    // The blank added after each line keeps the last word of one line apart from the first of the
    // next, and lets a phrase broken over two lines still be found.
    for (const std::string& riga : registro.righe())
        for (char ch : riga + " ")
            if (ch != ' ' || testo.empty() || testo.back() != ' ') testo += ch;
    for (const char* parte : {"Per il dip. 0005 ROSSI MARIO,", "25/02/2022", "28/02/2022", "TK22.",
                              "Marzo/2022,", "Febbraio/2022", "Uniemens-Cig."})
        EXPECT_NE(testo.find(parte), std::string::npos) << parte << " in " << testo;
}

// Adds the pay record of kind RC and the number of monthly payments. With 1200 and 10 the cap in
// these tests comes to 1000, the sum expected in each row below.
class QuadraturaUnicig : public CompletamentoUnicig {
  protected:
    void SetUp() override {
        CompletamentoUnicig::SetUp();
        std::string rc = prova::recordTele("tele_r", "RC", 2022, 3, POSIZIONE, LAVORATORE, 1, 1);
        pds::setDec(rc.data(), pds::tele_r::TR_RETRIBUZIONE_TEORICA, *core::Dec::daTesto("1200"));
        aggiungiRecord("/usr/lav/0001/tele_r", rc);
        pds::setDec(mtele.data(), pds::mtele::MTDNUMMENS, *core::Dec::daTesto("10"));
    }
};

// 600 + 500 exceeds 1000 by 100, taken from the 600. 300 + 800 exceeds it by the same amount,
// taken from the 800 although it is in the second element. 500 + 500 reaches the cap exactly and
// isn't changed.
TEST_F(QuadraturaUnicig, LEccedenzaEsceDalTotalePiuAlto) {
    struct Caso {
        const char *primo, *secondo, *primoAtteso, *secondoAtteso;
    } casi[] = {
        {"600", "500", "500", "500"}, {"500", "500", "500", "500"}, {"300", "800", "300", "700"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.primo) + "+" + c.secondo);
        creaArchivio("unicig_r", UNICIG_R);
        std::string a = elemento(1, 7, 11), e2 = elemento(2, 14, 18);
        totale(a, 0, "COR", c.primo);
        // The 900 under MAL isn't part of the capped sum. If it were, the 500 + 500 row would be
        // over the cap too; it must also come out unchanged.
        totale(a, 1, "MAL", "900");
        totale(e2, 0, "COR", c.secondo);
        aggiungiRecord(UNICIG_R, a);
        aggiungiRecord(UNICIG_R, e2);
        EXPECT_EQ(fnQuadraImportiCigUnicig(par.data(), mtele.data(), 'C'), 0);
        const auto r = prova::tutti(UNICIG_R);
        ASSERT_EQ(r.size(), 2u);
        EXPECT_EQ(pds::dec(r[0], ur::UR_EVENTO_IMPORTO), dec(c.primoAtteso));
        EXPECT_EQ(pds::dec(r[1], ur::UR_EVENTO_IMPORTO), dec(c.secondoAtteso));
        EXPECT_EQ(pds::dec(r[0], ur::UR_EVENTO_IMPORTO, 1), dec("900"));
    }
}

// Kind P would need an RP record, and the fixture files an RC one. Without it there is no cap, so
// even 5000 is left alone and the result is still 0.
TEST_F(QuadraturaUnicig, SenzaRecordRPNienteDaQuadrare) {
    std::string p = elemento(1, 7, 11, 2, 'P');
    totale(p, 0, "COR", "5000");
    aggiungiRecord(UNICIG_R, p);
    EXPECT_EQ(fnQuadraImportiCigUnicig(par.data(), mtele.data(), 'P'), 0);
    EXPECT_EQ(pds::dec(prova::tutti(UNICIG_R)[0], ur::UR_EVENTO_IMPORTO), dec("5000"));
}

// Company 2 has no elements archive. The correction must report the failed opening and return -1,
// not treat it as a month with nothing to correct.
TEST_F(CompletamentoUnicig, CorrezioneSenzaArchivioElementiSegnalata) {
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0002/unicig_r");
    std::string altro = prova::parametri(2022, 3);
    pds::setIntero(altro.data(), pds::parametri::PAR_AZIENDA, 2);
    EXPECT_EQ(sbGiorniLavoratiUnicig(altro.data(), mtele.data()), -1);
}

// Each day starts as worked. It keeps S when it lies in an element's range and has an event, and
// becomes N when either is missing; this holds for the declaration's month and the one before.
// Earlier days aren't judged.
TEST_F(CompletamentoUnicig, GiorniLavoratiFuoriDaiPeriodiONonDiEvento) {
    mtele[1] = 'C';
    aggiungiRecord(UNICIG_R, elemento(1, 10, 14));
    aggiungiRecord(UNICIG_R, elemento(2, 25, 28, 2));
    // This element runs from 25 February to 3 March, so the ranges also include one that crosses
    // the month.
    aggiungiRecord(UNICIG_R, elemento(3, 25, 3, 2, 'C', 2022, 3));
    struct Giorno {
        int giorno, mese;
        const char* codice;
        char atteso;
    } giorni[] = {{11, 3, "COR", 'S'},    // in a range, with an event
                  {12, 3, nullptr, 'N'},  // in a range, no event
                  {20, 3, "COR", 'N'},    // outside every range
                  {26, 2, "COR", 'S'},    // previous month, in a range
                  {1, 2, "COR", 'N'},     // previous month, outside
                  {27, 1, "COR", 'S'}};   // two months back: unchanged
    for (const Giorno& g : giorni) {
        aggiungiRecord(TELE_CG, giorno(g.giorno, 'S', '1', g.codice, "A", g.mese));
    }
    // The second round runs on already corrected days and must give the same result, so repeating
    // the correction does no harm.
    for (int volta = 0; volta < 2; ++volta) {
        ASSERT_EQ(sbGiorniLavoratiUnicig(par.data(), mtele.data()), 0);
        const auto r = prova::tutti(TELE_CG);
        // The correction rewrites days in place: it adds none and removes none.
        ASSERT_EQ(r.size(), std::size(giorni));
        for (const std::string& g : r) {
            const int n = pds::intero(g.data(), cg::TCGGIORNO);
            const int m = pds::intero(g.data(), cg::TCGMESERIF);
            // The archive's order needn't be the table's, so each record is matched to its row by
            // day and month.
            for (const Giorno& atteso : giorni)
                if (atteso.giorno == n && atteso.mese == m) {
                    EXPECT_EQ(pds::lettera(g, cg::TCGLAV), atteso.atteso) << m << "/" << n;
                }
        }
    }
}

// In January the previous month belongs to the year before. No element covers 20 December here, so
// the general rule would give N, yet the day must stay S.
TEST_F(CompletamentoUnicig, GennaioNonToccaDicembre) {
    par = prova::parametri(2022, 1);
    mtele[1] = 'C';
    std::string g = giorno(20, 'S', '1', "COR", "A", 12);
    aggiungiRecord(TELE_CG, g);
    ASSERT_EQ(sbGiorniLavoratiUnicig(par.data(), mtele.data()), 0);
    EXPECT_EQ(pds::lettera(prova::tutti(TELE_CG)[0], cg::TCGLAV), 'S');
}

}  // namespace
}  // namespace kal::filing
