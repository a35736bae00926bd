// The end-of-employment ASpI/NASpI contribution: its total, its code and the refusal of an amount
// already declared in the month before.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/aspi_fine_rapporto.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "platform/base/file.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

using core::Dec;
namespace ab = pds::abuste;
namespace bu = pds::buste;

// Tests the contribution due when an employment ends at three levels: the code picked from a
// payslip's year and type, the total drawn from a new-adjustment record, and the posting into
// tele_rv. The posting tests share a fixture that builds a temporary archive tree, run the posting
// functions, then read tele_rv back through postati and the messages through testoReport. Postings
// stay in the archive for the length of a test, so call order matters: what March has posted
// decides what April may post.
constexpr int DIPENDENTE = 7;
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

// Builds a zero-filled payslip of the full record length for March of the given year.
// aggiungiBusta starts from it too, passing a blank type and then overwriting the employee and the
// month, so the fields set here are defaults rather than fixed values.
std::string bustaFineRapporto(int anno, char tipo) {
    std::string b(bu::tracciato.lunghezza, '\0');
    pds::setTesto(b.data(), bu::BU_TIPO, "B");
    pds::setIntero(b.data(), bu::BU_ANNO, anno);
    pds::setIntero(b.data(), bu::BU_DIPENDENTE, DIPENDENTE);
    pds::setIntero(b.data(), bu::BU_MESE, 3);
    pds::setTesto(b.data(), bu::BU_GENERE, "B");
    pds::setTesto(b.data(), bu::BU_TIPO_FINE_RAPPORTO, std::string(1, tipo));
    return b;
}

// The run parameters of the month, for the employee.
std::string parametriDipendente(int mese) {
    std::string p = prova::parametri(2017, mese);
    pds::setIntero(p.data(), pds::parametri::PAR_DIPENDENTE, DIPENDENTE);
    // A non-zero value makes a change visible: PeriodoPrecedenteBustaPerBusta compares the whole
    // buffer before and after the call, and with 0 here a call that cleared the field would go
    // unnoticed.
    pds::setIntero(p.data(), pds::parametri::PAR_LAVORO_3, 1);
    return p;
}

// Year and type decide together. Type 7 gives M400 in 2017 but M501 in 2018, and type A gives M503
// in 2019 but M400 in 2016. A type without a code of its own, such as 1 in 2018, also falls back
// to M400.
TEST(AspiFineRapporto, CodiceDellaBusta) {
    struct Caso {
        int anno;
        char tipo;
        const char* codice;
    } const casi[] = {{2017, '7', "M400"}, {2018, '7', "M501"}, {2018, '8', "M502"},
                      {2019, 'A', "M503"}, {2018, '1', "M400"}, {2016, 'A', "M400"}};
    for (const Caso& c : casi) {
        // The code fills all four bytes and leaves no room for a terminator, so the comparison
        // below has to build its string with an explicit length.
        char codice[4];
        sbCodiceAspiFineRapporto(bustaFineRapporto(c.anno, c.tipo).data(), codice);
        EXPECT_EQ(std::string(codice, 4), c.codice) << c.anno << " " << c.tipo;
    }
}

// The total is added to, not replaced: 10 already there, plus 100 + 20.50 + 3 + 1 = 124.50, less
// the 4.50 deduction, gives 130.00.
TEST(AspiFineRapporto, TotaleDalNuovoConguaglio) {
    std::string nc(ab::tracciato.lunghezza, '\0');
    int i = 0;
    // The last argument of setDec is the position within the repeated field, so the four amounts
    // land in positions 0 to 3.
    for (const char* contributo : {"100", "20.50", "3", "1"})
        pds::setDec(nc.data(), ab::AB_CONTRIBUTO_ASPI, kal::testing::dec(contributo), i++);
    pds::setDec(nc.data(), ab::AB_DETRAZIONE_ASPI, kal::testing::dec("4.50"));
    char totale[7];
    // Starting from 10 tells adding apart from overwriting: a function that ignored the old total
    // would give 120.00.
    Dec::daIntero(10).salva(totale, 7);
    sbSommaContributoAspiFineRapporto(nc.data(), totale);
    EXPECT_EQ(Dec::carica(totale, 7).testo(2), "130.00");
}

// Fixture for the posting tests. The employee and the adjustment record are kept in memory and
// handed to the functions directly, while payslips, items and postings live in archives under the
// temporary root.
class PostaAspi : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        // A failed ASSERT in SetUp keeps the test body from running, so no test goes on with the
        // wrong company folder.
        ASSERT_EQ(fnCambiaCartellaAzienda(prova::AZIENDA, "pag"), 0);
        for (const char* a : {"tele_rv", "tele_ril", "tsub_ril", "mtele"})
            prova::creaDaModello(a);
        for (const char* a : {"buste", "abuste", "cbuste", "dip"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        // Both codes the tests post under need a definition: M400 for the postings of a single
        // employee, M401 for the check over the whole company.
        for (const char* codice : {"M400", "M401"}) {
            std::string r(512, ' ');
            namespace cd = pds::codm10;
            pds::setTesto(r.data(), cd::CDM_CODICE, codice);
            pds::setTesto(r.data(), cd::CDM_TIPO, "D");
            for (const pds::Campo* c :
                 {&cd::CDM_FLAG_LAVORATORI, &cd::CDM_FLAG_IMPONIBILE, &cd::CDM_FLAG_IMPORTO})
                pds::setTesto(r.data(), *c, "X");
            pds::setIntero(r.data(), cd::CDM_SEZIONE, 123);
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0);
        }
        prova::registraAziendaLavoro(prova::AZIENDA);
        sbAvviaReport(testing::RegistroReport::callback, 0);
        // This record is not written to the dip archive. Its surname and name are the ones that
        // show up in the messages; the company-wide test stores its own employees through
        // aggiungiDipendente.
        dipendente_.assign(pds::dip::tracciato.lunghezza, ' ');
        pds::setIntero(dipendente_.data(), pds::dip::DIP_NUMERO, DIPENDENTE);
        pds::setTesto(dipendente_.data(), pds::dip::DIP_COGNOME, "ROSSI");
        pds::setTesto(dipendente_.data(), pds::dip::DIP_NOME, "MARIO");
        nuovoConguaglio_.assign(ab::tracciato.lunghezza, '\0');
    }
    // Closes the report opened in SetUp. TearDown runs before the fixture's members are destroyed,
    // so the recorder is still there to receive what closing may send.
    void TearDown() override { fnChiudiReport(); }

    // Runs the posting for one month of 2017 with a single amount. The other amounts of the
    // adjustment record stay zero from SetUp, so the total equals contributo. The payslip keeps
    // month 3 whatever mese is; the posting month comes from the parameters and the tele record.
    void calcola(int mese, const char* contributo) {
        std::string p = parametriDipendente(mese);
        const std::string mtele =
            prova::recordTele("mtele", "DC", 2017, mese, POSIZIONE, LAVORATORE);
        pds::setDec(nuovoConguaglio_.data(), ab::AB_CONTRIBUTO_ASPI, kal::testing::dec(contributo));
        // The payslip is a temporary string that lives until the end of this statement, long
        // enough for the call that reads its buffer.
        sbContributoAspiDaBusta(p.data(), mtele.data(), dipendente_.data(),
                                bustaFineRapporto(2017, '7').data(), nuovoConguaglio_.data());
    }

    // The amounts posted under the code, by month.
    static std::vector<std::string> postati(const char* codice = "M400") {
        std::vector<std::string> voci;
        isam::ArchivioAperto a("/usr/lav/0001/tele_rv", 'r', 'm');
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        // Any non-zero result ends the reading. A March record of 40 becomes "3:40.00", and
        // entries keep the archive's reading order, which the expected lists rely on.
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            if (pds::testo(r.data(), pds::tele_rv::RV_CODICE_N) == codice)
                voci.push_back(std::to_string(pds::intero(r.data(), pds::tele_rv::RV_MESE)) + ":" +
                               pds::dec(r.data(), pds::tele_rv::RV_IMPORTO_N).testo(2));
        return voci;
    }

    // A payslip of the company with its new-adjustment data (the first ASpI contribution) and
    // items.
    static std::string aggiungiBusta(int dipendente, int mese, int numero, const char* contributo,
                                     char casella = ' ', int32_t fine = 0) {
        // Stores three records for one payslip, in buste, abuste and cbuste. A further payslip of
        // the same employee and month is told apart by numero.
        std::string b = bustaFineRapporto(2017, ' ');
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, dipendente);
        pds::setIntero(b.data(), bu::BU_MESE, mese);
        pds::setIntero(b.data(), bu::BU_NUMERO, numero);
        pds::setIntero(b.data(), bu::BU_POSIZIONE_INPS, 1);
        // 'S' marks the end-of-employment box as ticked, while the default blank leaves it
        // unticked. The end date below is a day number, with 0 for none.
        pds::setTesto(b.data(), bu::BU_ASPI_FINE_RAPPORTO, std::string(1, casella));
        pds::setData(b.data(), bu::BU_DATA_CESSAZIONE, fine);
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        std::string nc(ab::tracciato.lunghezza, '\0');
        pds::setDec(nc.data(), ab::AB_CONTRIBUTO_ASPI, kal::testing::dec(contributo));
        // No key field is set in nc, so the payslip passed beside it is where the call finds the
        // employee, month and number.
        EXPECT_EQ(labor::files::fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(b.data(), nc.data(),
                                                                               3, 1, 0),
                  0);
        namespace cb = pds::cbuste;
        std::string voci(cb::tracciato.lunghezza, '\0');
        pds::setTesto(voci.data(), cb::CB_TIPO, "C");
        // The key is copied from the payslip rather than from the parameters, so the items follow
        // it even if its defaults change.
        pds::setIntero(voci.data(), cb::CB_ANNO, pds::intero(b.data(), bu::BU_ANNO));
        pds::setIntero(voci.data(), cb::CB_DIPENDENTE, pds::intero(b.data(), bu::BU_DIPENDENTE));
        pds::setIntero(voci.data(), cb::CB_MESE, pds::intero(b.data(), bu::BU_MESE));
        pds::setTesto(voci.data(), cb::CB_GENERE, pds::testo(b.data(), bu::BU_GENERE));
        pds::setIntero(voci.data(), cb::CB_NUMERO, pds::intero(b.data(), bu::BU_NUMERO));
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", voci), 0);
        return b;
    }
    static void aggiungiDipendente(int numero, const char* cognome) {
        namespace dp = pds::dip;
        // The buffer starts out as blanks, so the integer fields that must read zero are written
        // one by one further down.
        std::string d(dp::tracciato.lunghezza, ' ');
        pds::setTesto(d.data(), dp::DIP_TIPO, "A");
        pds::setIntero(d.data(), dp::DIP_NUMERO, numero);
        pds::setIntero(d.data(), dp::DIP_ANNO, 2017);
        pds::setTesto(d.data(), dp::DIP_COGNOME, cognome);
        pds::setTesto(d.data(), dp::DIP_NOME, "MARIO");
        for (const pds::Campo* c :
             {&dp::DIP_CENTRO_COSTO, &dp::DIP_SEDE_LAVORO, &dp::DIP_POSIZIONE_INPS})
            pds::setIntero(d.data(), *c, 0);
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", d), 0);
    }

    // Joins the report lines into one string with single blanks, so a message can be searched
    // whole even where the report breaks it over several lines. An empty report gives an empty
    // string.
    std::string testoReport() const {
        std::string tutto;
        for (const std::string& intera : report.righe()) {
            // The text of a message line follows its number column "   1    :  ".
            const std::string riga =
                intera.size() > 11 && intera[8] == ':' ? intera.substr(11) : intera;
            // A blank is kept only after a non-blank character, which drops leading blanks and
            // shrinks runs to one.
            for (char c : riga)
                if (c != ' ' || (!tutto.empty() && tutto.back() != ' ')) tutto += c;
            // Puts a blank between lines, so that the last word of one does not merge with the
            // first word of the next.
            if (!tutto.empty() && tutto.back() != ' ') tutto += ' ';
        }
        return tutto;
    }

    // Declared first and therefore destroyed last, so the temporary tree outlasts the prompt and
    // the recorder.
    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    testing::RegistroReport report;
    std::string dipendente_, nuovoConguaglio_;
};

TEST_F(PostaAspi, GiaDichiarataNelMesePrecedente) {
    calcola(3, "250");
    EXPECT_EQ(postati(), std::vector<std::string>{"3:250.00"});
    EXPECT_EQ(testoReport(), "");
    // April finds the contribution in the reconciliation of March: not posted, and reported.
    calcola(4, "250");
    EXPECT_EQ(postati(), std::vector<std::string>{"3:250.00"});
    // The expected text holds the accented letter as the single byte 0xE8, and the employee number
    // padded to four digits.
    EXPECT_NE(testoReport().find("Per il lav. 0007 ROSSI MARIO il contributo corrente ASpI/NASpI "
                                 "per fine rapporto (M400) non \xe8 stato riportato perche' gia' "
                                 "presente nella denuncia del mese di Marzo/2017"),
              std::string::npos)
        << testoReport();
}

// Neither amount can be held back by the check on the month before: nothing precedes March, and
// for May that month is April, where nothing is posted. The empty list is therefore due to the
// amounts themselves.
TEST_F(PostaAspi, TotaleNulloONegativoNonPosta) {
    calcola(3, "0");
    calcola(5, "-10");
    EXPECT_TRUE(postati().empty());
}

// Here an earlier declaration reduces the amount instead of blocking it, unlike in
// PeriodoPrecedenteGiaDichiaratoSegnalato.
TEST_F(PostaAspi, BustePrecedentiMenoIlGiaPostato) {
    calcola(3, "40");
    aggiungiBusta(DIPENDENTE, 3, 0, "100");
    aggiungiBusta(DIPENDENTE, 3, 1, "50");
    // April: the 150.00 of the March payslips less the 40.00 declared in March.
    std::string p = parametriDipendente(4);
    const std::string mtele = prova::recordTele("mtele", "DC", 2017, 4, POSIZIONE, LAVORATORE);
    EXPECT_EQ(fnContributoAspiBustePrecedenti(p.data(), mtele.data(), dipendente_.data(),
                                              bustaFineRapporto(2017, '7').data()),
              1);
    EXPECT_EQ(postati(), (std::vector<std::string>{"3:40.00", "4:110.00"}));
}

TEST_F(PostaAspi, PeriodoPrecedenteBustaPerBusta) {
    aggiungiBusta(DIPENDENTE, 3, 0, "100");
    aggiungiBusta(DIPENDENTE, 3, 1, "50");
    // The payslip without a contribution is not counted: the call returns 2 for three payslips,
    // and the 100 and 50 of the others end up in one April entry of 150.00.
    aggiungiBusta(DIPENDENTE, 3, 2, "0");
    std::string p = parametriDipendente(4);
    const std::string copia = p;
    const std::string mtele = prova::recordTele("mtele", "DC", 2017, 4, POSIZIONE, LAVORATORE);
    EXPECT_EQ(fnContributoAspiPeriodoPrecedente(p.data(), nullptr, mtele.data(), dipendente_.data(),
                                                nullptr, nullptr),
              2);
    EXPECT_EQ(postati(), std::vector<std::string>{"4:150.00"});
    EXPECT_EQ(testoReport(), "");
    EXPECT_EQ(p, copia) << "the work integers are given back";
}

// The amounts differ, 40 declared against 100 on the payslip, and still the whole contribution is
// refused rather than posted for the remaining 60. The call returns 0 and the report names March.
TEST_F(PostaAspi, PeriodoPrecedenteGiaDichiaratoSegnalato) {
    calcola(3, "40");
    aggiungiBusta(DIPENDENTE, 3, 0, "100");
    std::string p = parametriDipendente(4);
    const std::string mtele = prova::recordTele("mtele", "DC", 2017, 4, POSIZIONE, LAVORATORE);
    EXPECT_EQ(fnContributoAspiPeriodoPrecedente(p.data(), nullptr, mtele.data(), dipendente_.data(),
                                                nullptr, nullptr),
              0);
    EXPECT_EQ(postati(), std::vector<std::string>{"3:40.00"});
    EXPECT_NE(testoReport().find("(M400) non \xe8 stato riportato perche' gia' presente nella "
                                 "denuncia del mese di Marzo/2017"),
              std::string::npos)
        << testoReport();
}

TEST_F(PostaAspi, ControlloAziendaleDeiPrimiQuattroMesi) {
    aggiungiDipendente(7, "ROSSI");
    aggiungiDipendente(8, "BIANCHI");
    aggiungiDipendente(9, "VERDI");
    // Four payslips for a run in May. Employee 7 ended within the payslip's own month and has an
    // amount, so 80 is posted. Employee 8 qualifies as well but has no amount, which yields a
    // message instead. Neither payslip of employee 9 counts.
    aggiungiBusta(7, 1, 0, "80", 'S', core::numeroGiorno(2017, 1, 15));
    aggiungiBusta(8, 2, 0, "0", 'S', core::numeroGiorno(2017, 2, 10));
    aggiungiBusta(9, 4, 0, "60", 'S', core::numeroGiorno(2017, 4, 30));  // ends in April: no
    aggiungiBusta(9, 1, 0, "70", 'S', core::numeroGiorno(2017, 2, 28));  // January, ends later
    std::string p = prova::parametri(2017, 5);
    // The result counts the one contribution posted; the message about employee 8 does not add to
    // it.
    EXPECT_EQ(fnContributoAspiFineRapportoAzienda(p.data(), nullptr), 1);
    EXPECT_EQ(postati("M401"), std::vector<std::string>{"5:80.00"});
    EXPECT_NE(testoReport().find("Per il lav. 0008 BIANCHI MARIO nella busta del mese 02/2017 la "
                                 "casella \"ASpI/NASpI Fine Rapporto\" risulta selezionata, ma "
                                 "nessun contributo \xe8 stato calcolato."),
              std::string::npos)
        << testoReport();
    // The work integers of the run are given back.
    EXPECT_EQ(p, prova::parametri(2017, 5));
}

}  // namespace
}  // namespace kal::filing
