// The UniEmens-CIG element builder: the base element split into one element per direct-payment
// CIG event of the month, with the event's weeks and code, its payment data and its family
// allowances.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/calendar/calendario_cig_settimane.hpp"
#include "filing_engine/cig/unicig_elementi.hpp"
#include "filing_engine/cig/unicig_record.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "filing_engine/posting/sezioni_lavoratore.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/lav/unicig_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/cigsol.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/campi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"

namespace kal::filing {
namespace {

namespace ur = pds::unicig_r;
namespace lf = labor::files;
using testing::aggiungiRecord;
using testing::CostruttoreRecord;
using testing::creaArchivio;

// The 0001 in the path is the company number. The opening-error case further down sets PAR_AZIENDA
// to 2 and gets /usr/lav/0002/unicig_r instead, so the archives created here must stay in step
// with the company in par.
constexpr const char* UNICIG_R = "/usr/lav/0001/unicig_r";
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
constexpr int DIPENDENTE = 5;
constexpr int CAUSALE_CIG = 701;
constexpr int CAUSALE_SINDACATO = 702;
// Attendance reaches an authorised event in steps: a pres row carries event 50, the eventi row
// maps 50 to item 701, and the evcigbs rows tie item 701 to the evcig events. Changing one of
// these numbers alone breaks the chain.
constexpr int EVENTO_PRESENZE = 50;
constexpr const char* IBAN = "IT60X0542811101000000123456";

using testing::dec;

// The Sunday and the Saturday of week `settimana` of 2022 as day numbers.
int32_t domenica(int settimana) {
    // Both bounds are filled in, but just the start is returned; callers add the weekday to it: +1
    // Monday, +2 Tuesday, +5 Friday. Week 10 of 2022 starts on Sunday 27 February, so its Tuesday
    // is 1 March and its Monday still falls in February.
    char inizio[4], fine[4];
    sbDateSettimana(settimana, 2022, inizio, fine);
    return core::caricaInt32(inizio);
}

// Week number held in slot g of element k; 0 marks an unused slot.
int numero(const std::vector<std::string>& r, std::size_t k, int g) {
    return pds::intero(r[k].data(), ur::UR_SETTIMANA_NUMERO, g);
}
std::string codici(const std::string& r, int g) {
    // Only trailing blanks are cut. Leading ones are kept on purpose, because "   COR" and "COR"
    // are different results: the first shows that a code was blanked without moving those after
    // it.
    std::string c(pds::testo(r, ur::UR_SETTIMANA_EVENTI, g));
    const auto fine = c.find_last_not_of(' ');
    return fine == std::string::npos ? std::string() : c.substr(0, fine + 1);
}
using testing::testo;

// March 2022: employee 5 of position 1 with a base element of weeks 10, 11 and 12 (codes MAL,
// CSR, COR), the
// payslip's CIG item 701 (class CIGFI) linked to the authorised events 7 and 8, both paid
// directly; the attendance sheet puts event 50 (item 701) on the Tuesday of weeks 10 and 12.
class CostruisciElementi : public prova_anagrafica::FixturePaghe {
  protected:
    // The order matters: the base fixture and the data folder come first, then the empty archives,
    // then the rows. Tests start from this state and change the member buffers or recreate single
    // archives before they call the builder.
    void SetUp() override {
        FixturePaghe::SetUp();
        radice.cartellaDati("/usr/lav/0001");
        creaArchivio("unicig_r", UNICIG_R);
        creaArchivio("unicigrv", "/usr/lav/0001/unicigrv");
        // These tables sit in the shared base folder, while the ones in the next loop belong to
        // company 0001.
        for (const char* a : {"causa", "eventi", "sindac"})
            creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a :
             {"buste", "evcigbs", "evcig", "pres", "rbuste", "sbuste", "cigsol", "dipcau", "dipc"})
            creaArchivio(a, std::string("/usr/pag/0001/") + a);
        // The class is what tells the items apart: CIGFI for the CIG item, TRSIN for the union
        // dues. Both are padded to six characters.
        causa(CAUSALE_CIG, "CIGFI ");
        causa(CAUSALE_SINDACATO, "TRSIN ");
        aggiungiRecord("/usr/pag/base/eventi", CostruttoreRecord("eventi")
                                                   .testo("EV_TIPO", "A")
                                                   .intero("EV_CODICE", EVENTO_PRESENZE)
                                                   .intero("EV_CAUSALE", CAUSALE_CIG)
                                                   .dati());
        // Code 3 is also the union number put in the employee's supplementary data below; through
        // this row it becomes S123 in the element.
        aggiungiRecord("/usr/pag/base/sindac", CostruttoreRecord("sindac")
                                                   .testo("SI_TIPO", "S")
                                                   .intero("SI_CODICE", 3)
                                                   .testo("SI_CODICE_INPS", "S123")
                                                   .dati());
        par = prova::parametri(2022, 3);
        azienda = CostruttoreRecord("ditte").testo("DT_TIPO", "A").intero("DT_DITTA", 1).dati();
        dipendente = CostruttoreRecord("dip")
                         .testo("DIP_TIPO", "A")
                         .intero("DIP_NUMERO", DIPENDENTE)
                         .intero("DIP_ANNO", 2022)
                         .dati();
        supplementare.assign(2048, ' ');
        pds::setTesto(supplementare.data(), pds::dipa::DA_IBAN, IBAN);
        pds::setIntero(supplementare.data(), pds::dipa::DA_SINDACATO, 3);
        b = busta(2022, DIPENDENTE, 3, 'B').dati();
        aggiungiRecord("/usr/pag/0001/buste", b);
        // An all-zero rbuste row is stored under the payslip's key, so the payslip has its
        // companion record, with no amounts in it.
        std::string rbuste(2048, '\0');
        ASSERT_EQ(
            lf::fnLAVAccessoDatiArchivioRBusteW32(b.data(), rbuste.data(), lf::MODO_SCRIVI, 0), 0);
        // The payslip items are a zero-filled table with 701 in slot 0. Slot 1 stays free, and the
        // union dues test puts item 702 there.
        voci.assign(2048, '\0');
        pds::setIntero(voci.data(), pds::cbuste::CB_CODICE, CAUSALE_CIG);
        // Two events of the same type and item but in different weeks, 10 and 12. The evcigbs
        // progressives 1 and 2 keep their links to the payslip distinct.
        evento(7, 6, 10, 1);
        evento(8, 6, 12, 2);
        // Week 11 gets no attendance although the base element lists it, which is what lets the
        // first test see a week being dropped.
        for (int settimana : {10, 12})
            presenza(domenica(settimana) + 2);
        datiRetributivi = prova::recordTele("tele_r", "RC", 2022, 3, POSIZIONE, LAVORATORE, 1, 1);
        std::string base =
            prova::recordTele("unicig_r", "UC", 2022, 3, POSIZIONE, LAVORATORE, 1, 1, 0);
        // Slots 0, 1 and 2 take weeks 10, 11 and 12, and each gets the same nine characters, that
        // is three codes of three letters. Starting with MAL and CSR before COR shows both ways in
        // which a code can leave the list.
        for (int g = 0; g < 3; ++g) {
            pds::setIntero(base.data(), ur::UR_SETTIMANA_NUMERO, 10 + g, g);
            pds::setLettera(base, ur::UR_SETTIMANA_TIPO, '1', g);
            pds::setTesto(base, ur::UR_SETTIMANA_EVENTI, "MALCSRCOR", g);
        }
        aggiungiRecord(UNICIG_R, base);
        // The indicator is reached through a function and not held by the fixture, so it is
        // cleared here; otherwise a value left by an earlier build could satisfy the tests that
        // read it.
        fnIndicatoriRecordLavoratore()[4] = ' ';
    }

    static void causa(int codice, const char* classe) {
        aggiungiRecord("/usr/pag/base/causa", CostruttoreRecord("causa")
                                                  .testo("CA_TIPO", " ")
                                                  .intero("CA_CODICE", codice)
                                                  .testo("CA_CLASSE", classe)
                                                  .dati());
    }
    // Authorised event `n` of CIG type `tipo` over the Monday to Friday of week `settimana`,
    // linked to the payslip's item 701 (evcigbs progressive `progressivo`).
    void evento(int n, int tipo, int settimana, int progressivo, char diretto = 'S') {
        // Year, month and position are fixed to March 2022, position 1, so this helper cannot
        // serve an event of another month; the January test writes its rows by hand. The default
        // for diretto makes the event one paid directly.
        std::string e = CostruttoreRecord("evcig")
                            .intero("EC_ANNO", 2022)
                            .intero("EC_MESE", 3)
                            .intero("EC_POSIZIONE", 1)
                            .intero("EC_EVENTO", n)
                            .intero("EC_TIPO", tipo)
                            .testo("EC_PAGAMENTO_DIRETTO", std::string(1, diretto))
                            .dati();
        // For week 10 this gives 28 February to 4 March: the event belongs to March although its
        // first day is in February.
        pds::setData(e.data(), pds::evcig::EC_PERIODO_INIZIO, domenica(settimana) + 1);
        pds::setData(e.data(), pds::evcig::EC_PERIODO_FINE, domenica(settimana) + 5);
        aggiungiRecord("/usr/pag/0001/evcig", e);
        // The link repeats the event number, the type and item 701. A caller that adds an event
        // after SetUp has to pass a progressive other than 1 and 2, since recreating evcig does
        // not remove the links already stored in evcigbs.
        aggiungiRecord("/usr/pag/0001/evcigbs", CostruttoreRecord("evcigbs")
                                                    .testo("EB_TIPO", "A")
                                                    .intero("EB_ANNO", 2022)
                                                    .intero("EB_DIPENDENTE", DIPENDENTE)
                                                    .intero("EB_MESE", 3)
                                                    .testo("EB_GENERE", "B")
                                                    .intero("EB_TIPO_CIG", tipo)
                                                    .intero("EB_PROGRESSIVO", progressivo)
                                                    .intero("EB_EVENTO", n)
                                                    .intero("EB_CAUSALE", CAUSALE_CIG)
                                                    .dati());
    }
    static void presenza(int32_t giorno) {
        // The key holds year, month and day as separate fields, so the day number is split here.
        // This also lets a day of December 2022 be stored for a January 2023 payslip.
        const core::DataCivile d = core::dataDaNumero(giorno);
        aggiungiRecord("/usr/pag/0001/pres", CostruttoreRecord("pres")
                                                 .testo("PR_TIPO", "A")
                                                 .intero("PR_ANNO", d.anno)
                                                 .intero("PR_MESE", d.mese)
                                                 .intero("PR_GIORNO", d.giorno)
                                                 .intero("PR_DIPENDENTE", DIPENDENTE)
                                                 .intero("PR_EVENTO", EVENTO_PRESENZE)
                                                 .dati());
    }
    void costruisci() {
        // A failed ASSERT inside this helper ends the helper alone, and the calling test goes on
        // to its own checks. The final letters 'U' and 'C' select the element type and match the
        // "UC" of the base record.
        ASSERT_EQ(fnCostruisciElementiUnicig(par.data(), azienda.data(), datiRetributivi.data(),
                                             dipendente.data(), supplementare.data(), b.data(),
                                             voci.data(), 'U', 'C'),
                  0);
    }

    // Input buffers of the builder, kept as members so that a test can overwrite single fields
    // between SetUp and costruisci().
    std::string par, azienda, dipendente, supplementare, b, voci, datiRetributivi;
};

TEST_F(CostruisciElementi, UnElementoPerEventoConLeSueSettimane) {
    costruisci();
    const auto r = prova::tutti(UNICIG_R);
    // Three rows would mean that the base element was left beside the two built from it.
    ASSERT_EQ(r.size(), 2u) << "the base element is deleted";
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(pds::intero(r[k].data(), ur::UR_PROGRESSIVO_3), int(k) + 1);
        EXPECT_EQ(pds::lettera(r[k], ur::TUCTIPOELEM), 'A');
        EXPECT_EQ(pds::intero(r[k].data(), ur::UR_CAUSALE), CAUSALE_CIG);
        // Elements come out in event order: k = 0 is event 7 with progressive 1, k = 1 is event 8
        // with progressive 2.
        EXPECT_EQ(pds::intero(r[k].data(), ur::UR_EVENTO_CIG), int(k) + 7);
        EXPECT_EQ(testo(r[k], ur::UR_BUSTA), b.substr(0, 10));
        EXPECT_EQ(testo(r[k], ur::TUCIBAN), IBAN);
        // Both events are of item 701, which stands on the attendance of weeks 10 and 12: each
        // element carries those weeks, week 11 without attendance of the item is dropped.
        EXPECT_EQ(numero(r, k, 0), 10);
        // The weeks are closed up: once 11 is gone, week 12 moves from slot 2 to slot 1 and slot 2
        // is zeroed. The codes behave differently, as the next check shows: "MALCSRCOR" loses MAL
        // and becomes "CSRCOR", then CSR turns to blanks and "   COR" is left.
        EXPECT_EQ(numero(r, k, 1), 12);
        EXPECT_EQ(numero(r, k, 2), 0);
        EXPECT_EQ(codici(r[k], 0), "   COR") << "MAL filtered out, CSR blanked in place";
    }
    // The start date comes from the event and not from the weeks carried: r[1] also lists week 10,
    // yet its date is the Monday of week 12, 14 March.
    EXPECT_EQ(pds::data(r[1].data(), ur::TUCDATAIN), domenica(12) + 1);
    EXPECT_EQ(fnIndicatoriRecordLavoratore()[4], 'S');
}

TEST_F(CostruisciElementi, UnaSecondaCostruzioneAggiornaLoStessoElemento) {
    // The base must be copied before the first build, because the build deletes it. Put back and
    // built again, it has to rewrite the two existing elements; appending would give four.
    std::string base = prova::tutti(UNICIG_R)[0];
    costruisci();
    aggiungiRecord(UNICIG_R, base);
    costruisci();
    EXPECT_EQ(prova::tutti(UNICIG_R).size(), 2u);
}

TEST_F(CostruisciElementi, EventiNonPresiNonDannoElementi) {
    // Each case breaks one condition and keeps the other: type 6 but not paid directly, then paid
    // directly but type 9.
    struct Caso {
        const char* nome;
        int tipo;
        char diretto;
    } casi[] = {{"paid by the company", 6, 'N'}, {"type outside the CIG set", 9, 'S'}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Recreating the archive empties it, so events 7 and 8 of SetUp, or the event of the
        // previous case, cannot produce an element.
        creaArchivio("evcig", "/usr/pag/0001/evcig");
        evento(7, c.tipo, 10, 3, c.diretto);
        std::string base = prova::tutti(UNICIG_R)[0];
        costruisci();
        // The base element goes away even when no event qualifies, so an empty archive is the
        // expected result. That is why the base is saved before the build and put back after it
        // for the next case.
        EXPECT_TRUE(prova::tutti(UNICIG_R).empty());
        aggiungiRecord(UNICIG_R, base);
    }
}

TEST_F(CostruisciElementi, DerogaConContribuzioneDiFondoEsponeFDR) {
    creaArchivio("evcig", "/usr/pag/0001/evcig");
    // Type 8 replaces the type 6 of the other tests. The helper links event 9 to item 701, so the
    // link to item 703 is added separately below.
    evento(9, 8, 10, 3);
    causa(703, "CGDFI ");
    // Slot 0 held 701; overwriting it leaves 703 as the payslip's single CIG item.
    pds::setIntero(voci.data(), pds::cbuste::CB_CODICE, 703);
    aggiungiRecord("/usr/pag/0001/evcigbs", CostruttoreRecord("evcigbs")
                                                .testo("EB_TIPO", "A")
                                                .intero("EB_ANNO", 2022)
                                                .intero("EB_DIPENDENTE", DIPENDENTE)
                                                .intero("EB_MESE", 3)
                                                .testo("EB_GENERE", "B")
                                                .intero("EB_PROGRESSIVO", 9)
                                                .intero("EB_EVENTO", 9)
                                                .intero("EB_CAUSALE", 703)
                                                .dati());
    // Item 703 needs its own attendance event, since event 50 maps to 701. Without this row the
    // attendance added next would not lead to 703.
    aggiungiRecord("/usr/pag/base/eventi", CostruttoreRecord("eventi")
                                               .testo("EV_TIPO", "A")
                                               .intero("EV_CODICE", 51)
                                               .intero("EV_CAUSALE", 703)
                                               .dati());
    // The month is written as 3 and the day is taken from the week: Wednesday of week 10 is 2
    // March, so the two agree.
    aggiungiRecord("/usr/pag/0001/pres",
                   CostruttoreRecord("pres")
                       .testo("PR_TIPO", "A")
                       .intero("PR_ANNO", 2022)
                       .intero("PR_MESE", 3)
                       .intero("PR_GIORNO", core::dataDaNumero(domenica(10) + 3).giorno)
                       .intero("PR_DIPENDENTE", DIPENDENTE)
                       .intero("PR_EVENTO", 51)
                       .dati());
    std::string r = prova::tutti(UNICIG_R)[0];
    // Six bytes are replaced in slot 0 alone, turning "MALCSRCOR" into "FDRCORCOR". The expected
    // "FDR" therefore shows that FDR stays and both COR codes go.
    std::memcpy(pds::posto(r, ur::UR_SETTIMANA_EVENTI), "FDRCOR", 6);
    // The changed element is stored in an emptied archive, so that the original base is not built
    // alongside it.
    creaArchivio("unicig_r", UNICIG_R);
    aggiungiRecord(UNICIG_R, r);
    // The contribution type goes into b, the buffer passed to the builder as the payslip, at the
    // offset of the evcig field. The row in the evcig archive does not carry it.
    pds::setTesto(b.data(), pds::evcig::EC_TIPO_CONTRIBUZIONE, "86");
    costruisci();
    const auto e = prova::tutti(UNICIG_R);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(codici(e[0], 0), "FDR");
}

TEST_F(CostruisciElementi, AssegnoOrdinarioAlMassimaleUnicoSenzaFondoEsponeAIO) {
    creaArchivio("evcig", "/usr/pag/0001/evcig");
    // Type 10 in week 10, still on item 701, so the attendance and the items from SetUp apply
    // unchanged.
    evento(7, 10, 10, 3);
    *pds::posto(b.data(), pds::evcig::EC_MASSIMALE_2022) = 'S';
    // The ceiling flag and this start date are set together in b, the same pair that the direct
    // test of fnIsAorAsrMassimaleUnico uses.
    pds::setData(b.data(), pds::evcig::EC_INIZIO_EFFETTIVO, core::numeroGiorno(2022, 3, 1));
    std::string r = prova::tutti(UNICIG_R)[0];
    // Slot 0 becomes "AORAIOCOR". AOR is blanked in place and the last COR is dropped, which
    // leaves three blanks and AIO.
    std::memcpy(pds::posto(r, ur::UR_SETTIMANA_EVENTI), "AORAIO", 6);
    creaArchivio("unicig_r", UNICIG_R);
    aggiungiRecord(UNICIG_R, r);
    costruisci();
    const auto e = prova::tutti(UNICIG_R);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(codici(e[0], 0), "   AIO") << "AOR under the single ceiling without a fund table";
}

TEST_F(CostruisciElementi, ElementoDelDicembrePrecedenteInGennaio) {
    // January 2023: the previous-month element holds week 52 of 2022 (18 to 24 December).
    par = prova::parametri(2023, 1);
    // The payslip is rebuilt for January 2023, and its rbuste row has to be written again because
    // the one from SetUp is stored under the March key.
    b = busta(2023, DIPENDENTE, 1, 'B').dati();
    std::string rbuste(2048, '\0');
    ASSERT_EQ(lf::fnLAVAccessoDatiArchivioRBusteW32(b.data(), rbuste.data(), lf::MODO_SCRIVI, 0),
              0);
    std::string e = CostruttoreRecord("evcig")
                        .intero("EC_ANNO", 2023)
                        .intero("EC_MESE", 1)
                        .intero("EC_POSIZIONE", 1)
                        .intero("EC_EVENTO", 3)
                        .intero("EC_TIPO", 6)
                        .testo("EC_PAGAMENTO_DIRETTO", "S")
                        .dati();
    // The event is filed under January 2023 but covers Monday 19 to Friday 23 December 2022,
    // inside week 52.
    pds::setData(e.data(), pds::evcig::EC_PERIODO_INIZIO, core::numeroGiorno(2022, 12, 19));
    pds::setData(e.data(), pds::evcig::EC_PERIODO_FINE, core::numeroGiorno(2022, 12, 23));
    aggiungiRecord("/usr/pag/0001/evcig", e);
    aggiungiRecord("/usr/pag/0001/evcigbs", CostruttoreRecord("evcigbs")
                                                .testo("EB_TIPO", "A")
                                                .intero("EB_ANNO", 2023)
                                                .intero("EB_DIPENDENTE", DIPENDENTE)
                                                .intero("EB_MESE", 1)
                                                .testo("EB_GENERE", "B")
                                                .intero("EB_TIPO_CIG", 6)
                                                .intero("EB_PROGRESSIVO", 1)
                                                .intero("EB_EVENTO", 3)
                                                .intero("EB_CAUSALE", CAUSALE_CIG)
                                                .dati());
    presenza(core::numeroGiorno(2022, 12, 20));
    datiRetributivi = prova::recordTele("tele_r", "RC", 2023, 1, POSIZIONE, LAVORATORE, 1, 1);
    std::string base = prova::recordTele("unicig_r", "UP", 2023, 1, POSIZIONE, LAVORATORE, 1, 1, 0);
    // The reference period is December 2022 while the record is filed in January 2023; keeping the
    // two apart is what marks this element as one of the previous month.
    pds::setIntero(base.data(), ur::UR_ANNO_RIFERIMENTO, 2022);
    pds::setIntero(base.data(), ur::UR_MESE_RIFERIMENTO, 12);
    pds::setIntero(base.data(), ur::UR_SETTIMANA_NUMERO, 52);
    pds::setLettera(base, ur::UR_SETTIMANA_TIPO, '1');
    // The codes of slot 0 are blanked first, so that COR is the one code in it.
    std::memset(pds::posto(base.data(), ur::UR_SETTIMANA_EVENTI), ' ', 57);
    std::memcpy(pds::posto(base.data(), ur::UR_SETTIMANA_EVENTI), "COR", 3);
    aggiungiRecord(UNICIG_R, base);
    // Called directly, because costruisci() always passes 'C' and this element is of kind 'P'.
    ASSERT_EQ(fnCostruisciElementiUnicig(par.data(), azienda.data(), datiRetributivi.data(),
                                         dipendente.data(), supplementare.data(), b.data(),
                                         voci.data(), 'U', 'P'),
              0);
    std::vector<std::string> p;
    // The March "UC" base from SetUp is still in the archive, so the second character is used to
    // pick out the previous-month elements.
    for (const std::string& r : prova::tutti(UNICIG_R))
        if (r[1] == 'P') p.push_back(r);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(numero(p, 0, 0), 52);
    EXPECT_EQ(pds::intero(p[0].data(), ur::UR_EVENTO_CIG), 3);
}

TEST_F(CostruisciElementi, CodiceSindacaleSoloSeLaBustaNonHaTrattenuto) {
    // Gives the employee item 702, whose class is TRSIN. The outcome then depends on the amount of
    // that item in the payslip.
    aggiungiRecord("/usr/pag/0001/dipcau", CostruttoreRecord("dipcau")
                                               .testo("DC_TIPO", "A")
                                               .intero("DC_ANNO", 2022)
                                               .intero("DC_DIPENDENTE", DIPENDENTE)
                                               .intero("DC_PROGRESSIVO", 1)
                                               .intero("DC_CAUSALE", CAUSALE_SINDACATO)
                                               .dati());
    struct Caso {
        const char* nome;
        const char* trattenuta;
        const char* atteso;
    } casi[] = {{"dues left to the union", "0", "S123"}, {"dues withheld", "12.50", "    "}};
    const std::string base = prova::tutti(UNICIG_R)[0];
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Each case starts again from the saved base alone; the elements of the previous case
        // would otherwise still be there when r[0] is read.
        creaArchivio("unicig_r", UNICIG_R);
        aggiungiRecord(UNICIG_R, base);
        // Index 1 adds the dues beside item 701 in slot 0. With amount 0 the code goes through
        // union 3 to S123; with 12.50 already withheld the field stays at four blanks.
        pds::setIntero(voci.data(), pds::cbuste::CB_CODICE, CAUSALE_SINDACATO, 1);
        pds::setDec(voci.data(), pds::cbuste::CB_IMPORTO, *core::Dec::daTesto(c.trattenuta), 1);
        costruisci();
        const auto r = prova::tutti(UNICIG_R);
        ASSERT_FALSE(r.empty());
        EXPECT_EQ(testo(r[0], ur::TUCCODSIN), c.atteso);
    }
}

TEST_F(CostruisciElementi, SenzaElementoBaseNienteDaFare) {
    creaArchivio("unicig_r", UNICIG_R);
    // A missing base element counts as success: the builder returns 0, writes nothing and leaves
    // the indicator blank.
    costruisci();
    EXPECT_TRUE(prova::tutti(UNICIG_R).empty());
    EXPECT_EQ(fnIndicatoriRecordLavoratore()[4], ' ');
}

TEST_F(CostruisciElementi, SenzaEventiTemporaneiRestaSoloUnTotaleGiaPresente) {
    std::string e = prova::tutti(UNICIG_R)[0];
    pds::setTesto(e, ur::UR_EVENTO_CODICE, "COR", 0);
    pds::setTesto(e, ur::UR_EVENTO_CODICE, "CSR", 1);
    // Only slot 0 receives an amount, in its 7-byte packed form. CSR in slot 1 is left without
    // one, and that is the difference the checks below rely on.
    prova::dec7("10").copy(pds::posto(e.data(), ur::UR_EVENTO_IMPORTO), 7);
    creaArchivio("unicig_r", UNICIG_R);
    aggiungiRecord(UNICIG_R, e);
    EXPECT_EQ(fnImportiEventiUnicig(par.data(), azienda.data(), dipendente.data(),
                                    datiRetributivi.data()),
              0);
    const auto r = prova::tutti(UNICIG_R);
    ASSERT_EQ(r.size(), 1u);
    // No temporary event: COR keeps the total it had, CSR left at zero is taken out.
    EXPECT_EQ(pds::testo(r[0], ur::UR_EVENTO_CODICE, 0), "COR");
    EXPECT_EQ(pds::testo(r[0], ur::UR_EVENTO_CODICE, 1), "   ");
    EXPECT_EQ(pds::dec(r[0].data(), ur::UR_EVENTO_IMPORTO), dec("10"));

    testing::PromptScriptato prompt;
    // The expected message is set up before the call. No archive exists for company 2, so the open
    // fails, the error is shown and the function returns 1 instead of 0.
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0002/unicig_r");
    // The company is changed in a copy, so par keeps pointing at the archives that exist.
    std::string altro = par;
    pds::setIntero(altro.data(), pds::parametri::PAR_AZIENDA, 2);
    EXPECT_EQ(fnImportiEventiUnicig(altro.data(), azienda.data(), dipendente.data(),
                                    datiRetributivi.data()),
              1);
}

TEST(CodiciEventoUnicig, FondiEMassimaleUnico) {
    std::string b(2048, ' ');
    pds::setTesto(b.data(), pds::evcig::EC_TIPO_CONTRIBUZIONE, "86");
    // Both conditions are needed: code CDR and contribution type 86. The next two checks change
    // one at a time, and each gives 0.
    EXPECT_EQ(fnIsCdrFondo("CDR", b.data()), 1);
    EXPECT_EQ(fnIsCdrFondo("COR", b.data()), 0);
    pds::setTesto(b.data(), pds::evcig::EC_TIPO_CONTRIBUZIONE, "10");
    EXPECT_EQ(fnIsCdrFondo("CDR", b.data()), 0);
    *pds::posto(b.data(), pds::evcig::EC_MASSIMALE_2022) = 'S';
    pds::setData(b.data(), pds::evcig::EC_INIZIO_EFFETTIVO, core::numeroGiorno(2022, 2, 1));
    // AOR and ASR are accepted and COR is not, with the same flag and date; the last check turns
    // off the flag alone and AOR is refused too.
    EXPECT_EQ(fnIsAorAsrMassimaleUnico("AOR", b.data()), 1);
    EXPECT_EQ(fnIsAorAsrMassimaleUnico("ASR", b.data()), 1);
    EXPECT_EQ(fnIsAorAsrMassimaleUnico("COR", b.data()), 0);
    *pds::posto(b.data(), pds::evcig::EC_MASSIMALE_2022) = 'N';
    EXPECT_EQ(fnIsAorAsrMassimaleUnico("AOR", b.data()), 0);
}

// Family allowances of an element of item 701 with `giorni` CIG days in the payslip's cigsol.
class AssegniElemento : public CostruisciElementi {
  protected:
    void giorniCig(int giorni) {
        std::string r = CostruttoreRecord("cigsol").dati();
        // Copying the payslip's leading bytes up to the end of BU_NUMERO gives the row the
        // payslip's key, so it is found from b. The payslip must therefore be final before this is
        // called.
        std::memcpy(r.data(), b.data(), static_cast<std::size_t>(pds::buste::BU_NUMERO.fine()));
        *pds::posto(r.data(), pds::cigsol::CS_TIPO) = 'A';
        pds::setIntero(r.data(), pds::cigsol::CS_CAUSALE, CAUSALE_CIG);
        pds::setIntero(r.data(), pds::cigsol::CS_GIORNI_EVENTO, giorni);
        // The archive is recreated on each call, so a loop over several day counts finds one row
        // and not a growing set.
        creaArchivio("cigsol", "/usr/pag/0001/cigsol");
        aggiungiRecord("/usr/pag/0001/cigsol", r);
    }
    void sbuste(const char* giornaliero, const char* massimale, const char* secondo) {
        // Amounts not set here stay zero. The row is keyed from b, like the cigsol one.
        std::string s(lf::LUNGHEZZA_RECORD_SBUSTE, '\0');
        namespace sb = pds::sbuste;
        pds::setDec(s.data(), sb::SB_ANF_GIORNALIERO, *core::Dec::daTesto(giornaliero));
        pds::setDec(s.data(), sb::SB_MASSIMALE_SECONDO, *core::Dec::daTesto(massimale));
        pds::setDec(s.data(), sb::SB_SECONDO_GIORNALIERO, *core::Dec::daTesto(secondo));
        ASSERT_EQ(lf::fnLAVAccessoDatiArchivioSBusteW32(b.data(), s.data(), lf::MODO_SCRIVI, 0), 0);
    }
    std::string elemento() {
        // The element is built in memory and not stored, since the function under test works on
        // the buffer it is given. The ticket is set so that a row written elsewhere can be traced
        // back to this element.
        std::string e =
            prova::recordTele("unicig_r", "UC", 2022, 3, POSIZIONE, LAVORATORE, 1, 1, 1);
        pds::setIntero(e.data(), ur::UR_CAUSALE, CAUSALE_CIG);
        pds::setTesto(e, ur::TUCIDENT, "TICKET0000000001");
        return e;
    }
};

TEST_F(AssegniElemento, GiorniPerImportoGiornalieroFinoAlMensile) {
    pds::setDec(b.data(), pds::buste::BU_ANF_MENSILE, *core::Dec::daTesto("50"));
    sbuste("2.10", "30", "1.50");
    struct Caso {
        int giorni;
        // Nine days stay under both limits: 9 x 2.10 = 18.90 and 9 x 1.50 = 13.50. With 25 days,
        // 52.50 and 37.50 are cut to the monthly 50 and the ceiling 30; with 26 days, 54.60 and
        // 39.00 are cut the same way.
        const char *primo, *secondo;
    } casi[] = {{9, "18.90", "13.50"}, {26, "50", "30"}, {25, "50", "30"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.giorni);
        giorniCig(c.giorni);
        std::string e = elemento();
        sbImportiANFElemento(par.data(), supplementare.data(), b.data(), e.data());
        EXPECT_EQ(pds::dec(e.data(), ur::TUCIMPASSFAM), dec(c.primo));
        EXPECT_EQ(pds::dec(e.data(), ur::TUCIMPANFDL79), dec(c.secondo));
    }
}

TEST_F(AssegniElemento, SenzaCigsolNienteESenzaSbusteUnVentiseiesimo) {
    pds::setDec(b.data(), pds::buste::BU_ANF_MENSILE, *core::Dec::daTesto("52"));
    std::string e = elemento();
    sbImportiANFElemento(par.data(), supplementare.data(), b.data(), e.data());
    // With no cigsol row there are no days to pay, so the monthly 52 alone gives zero.
    EXPECT_EQ(pds::dec(e.data(), ur::TUCIMPASSFAM), core::Dec{});
    giorniCig(3);
    sbImportiANFElemento(par.data(), supplementare.data(), b.data(), e.data());
    // Without an sbuste row the daily amount is the monthly one divided by 26: 52 / 26 = 2, and 2
    // x 3 days = 6. The second allowance has no such fallback and stays at zero.
    EXPECT_EQ(pds::dec(e.data(), ur::TUCIMPASSFAM), dec("6"));
    EXPECT_EQ(pds::dec(e.data(), ur::TUCIMPANFDL79), core::Dec{});
}

TEST_F(AssegniElemento, DaGiugno2022LAssegnoVaNellaVoce0035) {
    par = prova::parametri(2022, 6);
    pds::setDec(b.data(), pds::buste::BU_ANF_MENSILE, *core::Dec::daTesto("50"));
    sbuste("2.10", "0", "0");
    giorniCig(9);
    std::string e = elemento();
    // elemento() builds for month 3, so bytes 2 and 3 are overwritten with 6 as a little-endian
    // 16-bit value, in line with par. The explicit length is needed because the literal contains a
    // zero byte, at which a plain C string would end.
    e.replace(2, 2, std::string("\x06\x00", 2));
    sbImportiANFElemento(par.data(), supplementare.data(), b.data(), e.data());
    // The same 9 days at 2.10 fill this field in March. From June the 18.90 goes to a row of
    // unicigrv and the field in the element stays zero.
    EXPECT_EQ(pds::dec(e.data(), ur::TUCIMPASSFAM), core::Dec{});
    const auto voci = prova::tutti("/usr/lav/0001/unicigrv");
    ASSERT_EQ(voci.size(), 1u);
    namespace rv = pds::tele_rv_voce;
    EXPECT_EQ(pds::testo(voci[0].data(), rv::RVV_TIPO), "KC");
    EXPECT_EQ(pds::testo(voci[0].data(), rv::RVV_CODICE), "0035");
    EXPECT_EQ(pds::dec(voci[0].data(), rv::RVV_IMPORTO), dec("18.90"));
    // Worker and ticket tie the row to its element; both must come from the element passed in, as
    // nothing else here supplies the ticket.
    EXPECT_EQ(pds::testo(voci[0].data(), rv::RVV_TESTO).substr(0, 16), LAVORATORE);
    EXPECT_EQ(pds::testo(voci[0].data(), rv::RVV_TICKET), "TICKET0000000001");
}

}  // namespace
}  // namespace kal::filing
