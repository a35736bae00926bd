// The relief on the employer's contributions of workers under a solidarity contract, computed over
// the authorised period of the relief table, its 2014 variant and the months in which the company
// declaration runs them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/company_items/denuncia_aziendale.hpp"
#include "filing_engine/reliefs/sgravi_solidarieta.hpp"
#include "filing_engine/reliefs/sgravio_contratti_solidarieta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using prova::AZIENDA;
namespace lf = labor::files;

// Checks the solidarity relief from the payslip items that qualify a month up to the amounts
// posted for the company and recorded per worker. The fixture builds a company with one position,
// and mese writes a complete month for a worker, payroll and declaration side together, so a test
// mostly chooses months, table period and run date. calcola runs the calculation for one code
// directly, while the tests of the declaration step let the run's month decide which code is
// computed. Results are read from three places: the returned total, the archives tele_da and
// tele_ril, and the report's messages. Employee and relief records must be stored before a
// calculation, since it finds the relief through them.
constexpr const char* POSIZIONE = "1234567890";
// Payroll records refer to the position by this number and declaration records by its ten-digit
// code; the inps record created in SetUp joins the two.
constexpr int NUMERO_POSIZIONE = 3;
// Joins the employee record to the relief table; both helpers write this same key.
constexpr int CHIAVE_SGRAVIO = 4;
// Two workers of the position, walked in the order of their tax codes.
struct Lavoratore {
    int numero;
    const char* codiceFiscale;
};
// The order matters when a maximum applies: PRIMO uses it up first, and SECONDO gets what is left.
constexpr Lavoratore PRIMO{7, "AAAAAA80A01H501R"};
constexpr Lavoratore SECONDO{8, "BBBBBB80A01H501R"};

// Company 1, position "1234567890" (number 3), relief key 4 of rate 35 %, the solidarity item
// 610 ("SOLID1"), the CIG item 611 ("CIGST") and the relief codes of section 9 (company items of
// tele_da, recorded per worker in tele_ril).
class SgravioContrattiSolidarieta : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        // The helpers that write abuste and sbuste through the payroll access functions are given
        // no folder, so the company's payroll folder is made current first.
        ASSERT_EQ(fnCambiaCartellaAzienda(AZIENDA, "pag"), 0);
        for (const char* a : {"mtele", "tele_r", "tele_p", "tele_da", "tele_rv", "tele_ril"})
            prova::creaDaModello(a);
        for (const char* a :
             {"buste", "abuste", "cbuste", "sbuste", "dip", "dipa", "evcig", "evcigbs"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"codm10", "causa", "sgravi", "inps"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* codice : {"L930", "L942", "L943", "L983", "L990"}) {
            std::string r(512, ' ');
            pds::setTesto(r.data(), pds::codm10::CDM_CODICE, codice);
            for (const pds::Campo* flag :
                 {&pds::codm10::CDM_FLAG_LAVORATORI, &pds::codm10::CDM_UNITA,
                  &pds::codm10::CDM_FLAG_IMPONIBILE, &pds::codm10::CDM_FLAG_IMPORTO})
                pds::setTesto(r.data(), *flag, "X");
            pds::setIntero(r.data(), pds::codm10::CDM_SEZIONE, 9);
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0);
        }
        // The class decides whether an item counts, not its number. Classes are six characters
        // wide, hence the trailing blanks.
        for (auto [codice, classe] :
             {std::pair{610, "SOLID1"}, {611, "CIGST "}, {612, "SOLFIG"}, {613, "ORD   "}})
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa",
                                                   testing::CostruttoreRecord("causa")
                                                       .intero("CA_CODICE", codice)
                                                       .testo("CA_CLASSE", classe)
                                                       .dati()),
                      0);
        // Without this record the payroll's position 3 could not be matched to the code used in
        // the declaration.
        std::string p(512, ' ');
        pds::setTesto(p.data(), pds::inps::IN_TIPO, "A");
        pds::setIntero(p.data(), pds::inps::IN_DITTA, AZIENDA);
        pds::setIntero(p.data(), pds::inps::IN_NUMERO, NUMERO_POSIZIONE);
        pds::setTesto(p.data(), pds::inps::IN_CODICE, POSIZIONE);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/inps", p), 0);
        prova::registraAziendaLavoro(AZIENDA);
        // Report lines go through the callback into the recorder, where the tests count and search
        // them; TearDown closes the report again.
        sbAvviaReport(testing::RegistroReport::callback, 0);
    }
    void TearDown() override { fnChiudiReport(); }

    // Empty payroll and declaration archives for the next case of a table.
    static void ricreaArchivi() {
        // Creating an archive again empties it. The tables set up once, such as codm10, causa and
        // inps, are left alone, and the report recorder is not cleared here either.
        for (const char* a : {"buste", "abuste", "cbuste", "dip"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("sgravi", "/usr/pag/base/sgravi");
        for (const char* a : {"mtele", "tele_r", "tele_p", "tele_da", "tele_ril"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
    }

    // The employee master of the year with the relief key and an own rate ("0": none).
    static void dipendente(const Lavoratore& l, int anno, const char* aliquotaPropria = "0") {
        // The record belongs to one year. Tests store it for the year they pass to the
        // calculation, even when the relief period starts in the year before.
        std::string d = testing::CostruttoreRecord("dip")
                            .testo("DIP_TIPO", "A")
                            .intero("DIP_NUMERO", l.numero)
                            .intero("DIP_ANNO", anno)
                            .testo("DIP_CODICE_LAVORATORE", l.codiceFiscale)
                            .intero("DIP_POSIZIONE_INPS", NUMERO_POSIZIONE)
                            .intero("DIP_CODICE_SGRAVIO", CHIAVE_SGRAVIO)
                            .decimale("DIP_ALIQUOTA_SGRAVIO", aliquotaPropria)
                            .dati();
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", d), 0);
    }

    // The relief record: code, maximum and period (months and years of start and end).
    static void tabella(const char* codice, const char* massimo, int meseInizio, int annoInizio,
                        int meseFine, int annoFine) {
        // A zero month or year stands for a date that was not filled in, and a maximum of 0 means
        // no limit.
        std::string r = testing::CostruttoreRecord("sgravi")
                            .testo("SG_TIPO", "A")
                            .intero("SG_CHIAVE", CHIAVE_SGRAVIO)
                            .testo("SG_CODICE", codice)
                            .decimale("SG_ALIQUOTA", "35")
                            .decimale("SG_MISURA_MASSIMA", massimo)
                            .intero("SG_MESE_INIZIO", meseInizio)
                            .intero("SG_ANNO_INIZIO", annoInizio)
                            .intero("SG_MESE_FINE", meseFine)
                            .intero("SG_ANNO_FINE", annoFine)
                            .dati();
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/sgravi", r), 0);
    }

    // The worker's month: a base payslip (712 = 1,000, new-adjustment 78 = `base`, other data
    // 1427 = `altri`) whose item `voce` carries `riduzione`, and the worker's record with tele_r
    // (rate 10, contribution 500) and tele_p (742 = 100). Relief of a qualifying month: (600 - 100)
    // x 35 % = 175.
    static std::string mese(const Lavoratore& l, int anno, int mese, const char* riduzione = "300",
                            const char* base = "1000", int voce = 610, const char* altri = "0") {
        // This one record supplies the key for the data written next: the two kinds of abuste data
        // are stored through it and the pay item copies its key bytes.
        const std::string busta = testing::CostruttoreRecord("buste")
                                      .testo("BU_TIPO", "B")
                                      .intero("BU_ANNO", anno)
                                      .intero("BU_DIPENDENTE", l.numero)
                                      .intero("BU_MESE", mese)
                                      .testo("BU_GENERE", "B")
                                      .intero("BU_POSIZIONE_INPS", NUMERO_POSIZIONE)
                                      .decimale("BU_ALIQUOTA", "1000")
                                      .dati();
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", busta), 0);
        std::string conguaglio(2048, '\0');
        // The reduction is measured against this base: 300 on 1,000 is 30 %, above the 20 %
        // threshold.
        pds::setDec(conguaglio.data(), pds::abuste::AB_BASE_RIDUZIONE, *Dec::daTesto(base));
        EXPECT_EQ(lf::fnLAVAccessoDatiNuovoConguaglioW32(busta.data(), conguaglio.data(),
                                                         lf::MODO_SCRIVI, 0),
                  0);
        std::string altriDati(2048, '\0');
        // Further contributions paid by the employee raise his share and so lower the part on
        // which the relief is computed.
        pds::setDec(altriDati.data(), pds::abuste::AB_CONTRIBUTI_LAVORATORE, *Dec::daTesto(altri));
        EXPECT_EQ(
            lf::fnLAVAccessoAltriDatiBustaW32(busta.data(), altriDati.data(), lf::MODO_SCRIVI, 0),
            0);
        // Bytes 1 to 9 of the payslip key follow the type byte. Copying them attaches the item to
        // the payslip, with type C in place of B.
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste",
                                               testing::CostruttoreRecord("cbuste")
                                                   .testo("CB_TIPO", "C")
                                                   .byte(1, busta.substr(1, 9))
                                                   .intero("CB_CODICE", voce, 0)
                                                   .decimale("CB_IMPORTO", riduzione, 0)
                                                   .dati()),
                  0);
        // The declaration side knows the worker by tax code, so this must be the code stored in
        // the employee record.
        const std::string dc =
            prova::recordTele("mtele", "DC", anno, mese, POSIZIONE, l.codiceFiscale);
        EXPECT_EQ(prova::aggiungi("/usr/lav/0001/mtele", dc), 0);
        std::vector<char> teleR(2048, '\0'), teleP(2048, '\0');
        // The 10 is a rate on the payslip's 1,000, giving an employee's share of 100. The relief
        // base is therefore 500 + 100 - 100 = 500.
        pds::setDec(teleR.data(), pds::tele_r::TR_IMPONIBILE, *Dec::daTesto("10"));
        pds::setDec(teleR.data(), pds::tele_r::TR_CONTRIBUTO, *Dec::daTesto("500"));
        pds::setDec(teleP.data(), pds::tele_p::TP_CONTRIBUTO, *Dec::daTesto("100"));
        EXPECT_EQ(fnAccessoRecordTeleR(AZIENDA, dc.data(), teleR.data(), 'C', ACCESSO_SCRIVI), 0);
        EXPECT_EQ(fnAccessoRecordTeleP(AZIENDA, dc.data(), teleP.data(), 'C', ACCESSO_SCRIVI), 0);
        return busta;
    }

    // The company-declaration record of the run's month.
    static std::string denuncia(const std::string& par) {
        std::string d(2048, ' ');
        sbCostruisciRecordDenunciaAziendale(par.data(), POSIZIONE, d.data());
        return d;
    }

    static std::string calcola(std::string& par, const char* codice, int anno) {
        const std::string d = denuncia(par);
        char totale[7];
        // The return value 0 is expected even when no relief is due; what was granted shows in
        // totale.
        EXPECT_EQ(fnCalcolaSgravioContrattiSolidarieta(par.data(), nullptr, d.data(), anno, codice,
                                                       0, totale),
                  0);
        // totale is a seven-byte decimal, turned into text with two decimals so that it can be
        // compared with the tables.
        return Dec::carica(totale, 7).testo(2);
    }

    // The reconciliation lines of the code per worker, as "employee:amount;".
    static std::string perLavoratore(const char* codice) {
        // An amount may be recorded on the debit or on the other side of tele_ril and in any of
        // the repeated slots, so both sides are scanned. A worker without the code adds nothing to
        // the text.
        std::string esito;
        for (const std::string& r : prova::tutti("/usr/lav/0001/tele_ril"))
            for (auto [codici, importi] :
                 {std::pair{&pds::tele_ril::RIL_CODICE_DEBITO, &pds::tele_ril::RIL_IMPORTO_DEBITO},
                  {&pds::tele_ril::RIL_CODICE, &pds::tele_ril::RIL_IMPORTO}})
                for (int k = 0; k < codici->ripetizioni; ++k)
                    if (pds::testo(r.data(), *codici, k) == codice)
                        esito +=
                            std::to_string(pds::intero(r.data(), pds::tele_ril::RIL_DIPENDENTE)) +
                            ":" + pds::dec(r.data(), *importi, k).testo(2) + ";";
        return esito;
    }

    // The numbered messages of the report.
    int messaggi() const {
        int n = 0;
        // A message starts on a line such as "   1    :  Per la posizione", with the last digit of
        // its number in column 3. Continuation lines have a blank there and are not counted. The
        // length test also keeps compare from being called beyond the end of a short line.
        for (const std::string& r : report.righe())
            if (r.size() > 11 && r.compare(4, 7, "    :  ") == 0 && r[3] != ' ') ++n;
        return n;
    }
    // The text of the report's messages without numbers, one blank between words.
    std::string testo() const {
        std::string t;
        for (const std::string& r : report.righe())
            if (r.size() > 11 && r.compare(4, 7, "    :  ") == 0)
                for (char c : r.substr(11) + " ")
                    if (c != ' ' || (!t.empty() && t.back() != ' ')) t += c;
        return t;
    }
    // Unlike testo, this compares a complete line, including the number column and the justified
    // spacing.
    bool riga(const std::string& attesa) const {
        const auto& r = report.righe();
        return std::find(r.begin(), r.end(), attesa) != r.end();
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    testing::RegistroReport report;
};

// The period November to March crosses the year: only those five months count.
TEST_F(SgravioContrattiSolidarieta, PeriodoACavalloDAnno) {
    // The master exists for 2018 alone, yet the two months of 2017 must count as well.
    dipendente(PRIMO, 2018);
    tabella("L943", "0", 11, 2017, 3, 2018);
    // October 2017 and April 2018 lie just outside the period. The five months within it give 5 x
    // 175 = 875; counting all seven would give 1,225.
    for (auto [anno, m] :
         {std::pair{2017, 10}, {2017, 11}, {2017, 12}, {2018, 1}, {2018, 2}, {2018, 3}, {2018, 4}})
        mese(PRIMO, anno, m);
    std::string par = prova::parametri(2020, 1);
    // The calculation takes the parameters as writable data, so a copy is kept to compare
    // afterwards.
    const std::string prima = par;
    EXPECT_EQ(calcola(par, "L943", 2018), "875.00");
    EXPECT_EQ(perLavoratore("L943"), "7:875.00;");
    EXPECT_EQ(prova::vociTeleDA(false), "L943 875.00;");
    // The worker fields set for the posting are given back.
    EXPECT_EQ(par, prima);
    EXPECT_TRUE(report.righe().empty());
}

// One month of period: the 20 % threshold, the worker's own rate, the classes that count.
TEST_F(SgravioContrattiSolidarieta, MeseQualificato) {
    struct Caso {
        const char* nome;
        const char* riduzione;
        const char* aliquotaPropria;
        int voce;
        const char* altri;
        const char* atteso;
    };
    // The threshold is strict: 200 on a base of 1,000 is exactly 20 % and does not qualify, while
    // 200.01 does. With an own rate of 20 the relief is 500 x 20 % = 100, and with 50 of further
    // contributions it is 450 x 35 % = 157.50.
    const Caso casi[] = {
        {"riduzione pari al 20 %", "200", "0", 610, "0", ""},
        {"riduzione oltre il 20 %", "200.01", "0", 610, "0", "L943 175.00;"},
        {"aliquota del dipendente", "300", "20", 610, "0", "L943 100.00;"},
        {"integrazione figurativa", "300", "0", 612, "0", "L943 175.00;"},
        {"CIG ordinaria fuori da L983", "300", "0", 611, "0", ""},
        {"voce qualsiasi", "300", "0", 613, "0", ""},
        // The employee's further contributions (50) join his share: (600 - 150) x 35 %.
        {"altri contributi del lavoratore", "300", "0", 610, "50", "L943 157.50;"},
    };
    for (const Caso& c : casi) {
        // The archives are emptied first, because the cases reuse the same worker, month and
        // relief key.
        ricreaArchivi();
        dipendente(PRIMO, 2018, c.aliquotaPropria);
        tabella("L943", "0", 1, 2018, 1, 2018);
        mese(PRIMO, 2018, 1, c.riduzione, "1000", c.voce, c.altri);
        std::string par = prova::parametri(2020, 1);
        // The returned total is left aside here; the cases compare what was posted to tele_da.
        calcola(par, "L943", 2018);
        EXPECT_EQ(prova::vociTeleDA(false), c.atteso) << c.nome;
    }
}

// Two workers of 175 each against the position's "Misura massima".
TEST_F(SgravioContrattiSolidarieta, MisuraMassimaDellaPosizione) {
    struct Caso {
        const char* massimo;
        const char* totale;
        const char* lavoratori;
        int messaggi;
    };
    // With 250 the first worker takes 175 and the second the remaining 75. With 100 the first is
    // cut to 100 and the second gets no line at all. The message appears once for the position,
    // not once per worker.
    const Caso casi[] = {
        {"0", "350.00", "7:175.00;8:175.00;", 0},
        {"250", "250.00", "7:175.00;8:75.00;", 1},
        {"100", "100.00", "7:100.00;", 1},
    };
    for (const Caso& c : casi) {
        ricreaArchivi();
        // The recorder gathers lines over the whole test, so without this the messages of one case
        // would be counted in the next.
        report.svuota();
        for (const Lavoratore& l : {PRIMO, SECONDO}) {
            dipendente(l, 2018);
            mese(l, 2018, 1);
        }
        tabella("L943", c.massimo, 1, 2018, 1, 2018);
        std::string par = prova::parametri(2020, 1);
        EXPECT_EQ(calcola(par, "L943", 2018), c.totale) << c.massimo;
        EXPECT_EQ(perLavoratore("L943"), c.lavoratori) << c.massimo;
        EXPECT_EQ(messaggi(), c.messaggi) << c.massimo;
        if (c.messaggi != 0) {
            EXPECT_NE(testo().find("Per la posizione con matricola 1234567890, l'importo dello "
                                   "sgravio del 35% sulla contribuzione a carico del datore di "
                                   "lavoro per i lavoratori interessati da contratti di "
                                   "solidarieta' (L943) supera la \"Misura massima\""),
                      std::string::npos)
                << testo();
        }
    }
}

TEST_F(SgravioContrattiSolidarieta, TabellaSenzaDateDelPeriodo) {
    dipendente(PRIMO, 2018);
    // The start month alone is missing. January 2018 would qualify otherwise, so the zero total
    // and the missing item come from the incomplete period.
    tabella("L943", "0", 0, 2018, 3, 2018);
    mese(PRIMO, 2018, 1);
    std::string par = prova::parametri(2020, 1);
    EXPECT_EQ(calcola(par, "L943", 2018), "0.00");
    EXPECT_EQ(prova::vociTeleDA(false), "");
    EXPECT_EQ(messaggi(), 1);
    // The message is checked in pieces, against the text with its line breaks and widened gaps
    // removed.
    const std::string t = testo();
    EXPECT_NE(t.find("Per la posizione con matricola 1234567890, non e' stato possibile "
                     "determinare l'importo dello sgravio del 35% sulla contribuzione"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("solidarieta' (L943) per la mancanza"), std::string::npos) << t;
    EXPECT_NE(t.find("applicazione sgravio. Inserire le suddette date, che corrispondono al "
                     "periodo autorizzato e rieseguire il calcolo dell'Uniemens."),
              std::string::npos)
        << t;
}

// The CIG items of an event with special type code "79" count for "L983" and "L990"; for "L990"
// not when the payslip's S data hold an amount at 182.
TEST_F(SgravioContrattiSolidarieta, VociCigDiSolidarieta) {
    // Item 611 has the CIG class, which alone is not enough: the next two records tie it to an
    // event and give that event its type.
    const std::string busta = mese(PRIMO, 2021, 5, "300", "1000", 611);
    std::string riga(2048, '\0');
    pds::setTesto(riga.data(), pds::evcigbs::EB_TIPO, "A");
    // The same key bytes as the payslip's make this row say that item 611 of this payslip belongs
    // to event 21.
    riga.replace(1, 9, busta.substr(1, 9));
    pds::setIntero(riga.data(), pds::evcigbs::EB_EVENTO, 21);
    pds::setIntero(riga.data(), pds::evcigbs::EB_CAUSALE, 611);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/evcigbs", riga), 0);
    std::string evento(2048, '\0');
    pds::setIntero(evento.data(), pds::evcig::EC_ANNO, 2021);
    pds::setIntero(evento.data(), pds::evcig::EC_MESE, 5);
    pds::setIntero(evento.data(), pds::evcig::EC_POSIZIONE, NUMERO_POSIZIONE);
    // The event number is the link to the row above; the year, month and position also agree with
    // the payslip's.
    pds::setIntero(evento.data(), pds::evcig::EC_EVENTO, 21);
    pds::setTesto(evento.data(), pds::evcig::EC_TIPO_CONTRIBUZIONE, "79");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/evcig", evento), 0);

    EXPECT_EQ(fnIsVoceSolidarieta(AZIENDA, busta.data(), "L983", 611, "CIGST "), 1);
    EXPECT_EQ(fnIsVoceSolidarieta(AZIENDA, busta.data(), "L990", 611, "CIGST "), 1);
    // The same item and event do not count for L982, and an item of class CGSFI does not count for
    // L983.
    EXPECT_EQ(fnIsVoceSolidarieta(AZIENDA, busta.data(), "L982", 611, "CIGST "), 0);
    EXPECT_EQ(fnIsVoceSolidarieta(AZIENDA, busta.data(), "L983", 612, "CGSFI "), 0);
    std::string datiS(4096, '\0');
    // Any amount here excludes the payslip for L990. The exclusion reaches even item 610, whose
    // class is a solidarity one, while L983 is not affected.
    pds::setDec(datiS.data(), pds::sbuste::SB_IMPORTO_ESCLUSO_L990, *Dec::daTesto("1"));
    ASSERT_EQ(lf::fnLAVAccessoDatiArchivioSBusteW32(busta.data(), datiS.data(),
                                                    lf::MODO_SCRIVI_ESTESO, 0),
              0);
    EXPECT_EQ(fnIsVoceSolidarieta(AZIENDA, busta.data(), "L990", 611, "CIGST "), 0);
    EXPECT_EQ(fnIsVoceSolidarieta(AZIENDA, busta.data(), "L990", 610, "SOLID1"), 0);
    EXPECT_EQ(fnIsVoceSolidarieta(AZIENDA, busta.data(), "L983", 611, "CIGST "), 1);

    // The sums are collected for one employee and month: 300 comes from the CIG item, which counts
    // just because its event was recognised. The call uses L983, since L990 is excluded by now.
    AccumuliSolidarieta a;
    sbAccumulaBusteSolidarieta(AZIENDA, "L983", 2021, 5, PRIMO.numero, &a);
    EXPECT_TRUE(a.trovata);
    EXPECT_EQ(a.riduzione.testo(2), "300.00");
    EXPECT_EQ(a.baseRiduzione.testo(2), "1000.00");
    EXPECT_EQ(a.riferimento.testo(2), "1000.00");
}

// February 2015: the 2014 months 3 to 11 make the worker's "L930" item, December only the
// position's total, which is checked against the maximum without capping the item.
TEST_F(SgravioContrattiSolidarieta, Variante2014) {
    dipendente(PRIMO, 2014);
    // The relief record has no dates, yet no message about a missing period is expected: this
    // variant works on fixed months of 2014.
    tabella("L930", "1000", 0, 0, 0, 0);
    // February is stored as a month that must not count. March to November are nine months, so the
    // worker's item is 9 x 175 = 1,575, and December brings the position's total to 1,750.
    for (int m = 2; m <= 12; ++m)
        mese(PRIMO, 2014, m);
    std::string par = prova::parametri(2015, 2);
    const std::string d = denuncia(par);
    char totale[7];
    sbSgravioSolidarietaDenuncia(par.data(), nullptr, d.data(), 0, totale);
    // The relief of this variant is posted for the worker but is not part of the total handed
    // back.
    EXPECT_EQ(Dec::carica(totale, 7).testo(2), "0.00");
    EXPECT_EQ(prova::vociTeleDA(false), "L930 1575.00;");
    EXPECT_EQ(perLavoratore("L930"), "7:1575.00;");
    // Ten months of 175 exceed the maximum of 1,000: six lines, the first one numbered.
    EXPECT_EQ(messaggi(), 1);
    // The lines are compared as printed, so the double blanks from the justification belong to the
    // expected text.
    EXPECT_TRUE(
        riga("   1    :  Per la posizione con matricola 1234567890, l'importo dello  "
             "sgravio"));
    EXPECT_TRUE(
        riga("        :  del  35%  sulla  contribuzione  a carico del datore di lavoro "
             "per i"));
    EXPECT_TRUE(
        riga("        :  sgravio prima di procedere all'invio telematico della "
             "denuncia."));
    EXPECT_EQ(report.righe().size(), 7u);  // the company heading and the six lines
}

// June 2022 computes "L983" again only when May 2022 did not declare it.
TEST_F(SgravioContrattiSolidarieta, SecondoMeseSoloSeNonGiaDichiarato) {
    dipendente(PRIMO, 2021);
    tabella("L983", "0", 1, 2021, 1, 2021);
    mese(PRIMO, 2021, 1);
    char totale[7];
    std::string giugno = prova::parametri(2022, 6);
    // tele_da holds nothing for May yet, so June computes the relief itself.
    sbSgravioSolidarietaDenuncia(giugno.data(), nullptr, denuncia(giugno).data(), 0, totale);
    EXPECT_EQ(Dec::carica(totale, 7).testo(2), "175.00");

    // June's own item is removed, so that the next runs start as if nothing had been declared.
    kal::testing::creaArchivio("tele_da", "/usr/lav/0001/tele_da");
    std::string maggio = prova::parametri(2022, 5);
    sbSgravioSolidarietaDenuncia(maggio.data(), nullptr, denuncia(maggio).data(), 0, totale);
    EXPECT_EQ(Dec::carica(totale, 7).testo(2), "175.00");
    // The item posted by the May run is what stops June. The total of 0 and the single L983 item
    // show that the 175 are not granted twice.
    sbSgravioSolidarietaDenuncia(giugno.data(), nullptr, denuncia(giugno).data(), 0, totale);
    EXPECT_EQ(Dec::carica(totale, 7).testo(2), "0.00");
    EXPECT_EQ(prova::vociTeleDA(false), "L983 175.00;");
}

}  // namespace
}  // namespace kal::filing
