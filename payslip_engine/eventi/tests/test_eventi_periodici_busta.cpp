// Periodic events carried from the month before: the question at calculation settles or keeps the
// open event, the question at deletion opens a settled one again, the waiting-period days of an
// event, and the chain of the month's periodic sickness events that widens an event.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/eventi/eventi_periodici_busta.hpp"
#include "payslip_engine/interfaccia/eventi_periodici_aperti.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace pm = pds::prospetto_malattia;
using base::GenereMessaggio;

// Puts the questions about last month's periodic events to scripted answers and checks what gets
// stored. A test stores a statement with prospetto, calls the engine with an archive selector (0
// for buste, 1 for infor), then passes the returned image to stato, which reads the record again.
// CarenzaECatena adds a calendar and an employee's schedule for the waiting-period counts and for
// the widening of an event from the month's summary. gtest builds a new fixture, with its own
// temporary root, for each test.
class EventiPeriodici : public ::testing::Test {
  protected:
    EventiPeriodici() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("infor", "/usr/pag/0001/infor");
    }
    // Stores the statement and returns its image, which stato later uses to find it. The number is
    // fixed at 1, so two calls with the same archive, month and kind describe the same statement.
    // The further date is the 10th and the period ends on the 28th: were they equal, the deletion
    // question would not be asked. It checks with EXPECT because gtest's ASSERT macros need a
    // function that returns void.
    std::string prospetto(const char* archivio, int anno, int mese, char genere, char stato,
                          char tipo = '1') {
        std::string p(2048, '\0');
        pds::setLettera(p, pm::PM_TIPO, 'B');
        pds::setIntero(p, pm::PM_ANNO, anno);
        pds::setIntero(p, pm::PM_DIPENDENTE, 12);
        pds::setIntero(p, pm::PM_MESE, mese);
        pds::setLettera(p, pm::PM_GENERE, genere);
        pds::setIntero(p, pm::PM_NUMERO, 1);
        pds::setLettera(p, pm::PM_TIPO_EVENTO, tipo);
        pds::setLettera(p, pm::PM_PERIODICO, 'P');
        pds::setLettera(p, pm::PM_STATO_PERIODICO, stato);
        pds::setData(p, pm::PM_DATA_EVENTO_27, core::numeroGiorno(anno, mese, 10));
        pds::setData(p, pm::PM_FINE_PERIODO, core::numeroGiorno(anno, mese, 28));
        EXPECT_EQ(testing::aggiungiRecord(std::string("/usr/pag/0001/") + archivio, p), 0);
        return p;
    }
    // The stored state and origin of the statement.
    std::string stato(const char* archivio, const std::string& p) {
        isam::ArchivioAperto a(archivio, 'r', 'm');
        // The image from before the call still finds the record after the engine has changed its
        // state, because the exact read goes by the key and the state is not part of it.
        std::vector<char> r(p.begin(), p.end());
        r.resize(static_cast<std::size_t>(a.lunghezzaRecord()));
        if (a.leggiEsatto(r) != 0) return "?";
        // Gives two characters even when the origin is a zero byte, so the expected values must
        // hold that byte too.
        return {pds::lettera(r.data(), pm::PM_STATO_PERIODICO),
                pds::lettera(r.data(), pm::PM_ORIGINE_STATO)};
    }
    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
};

// Answer 0 is yes and 1 is no. Yes leaves state 'A' with no origin and the event is counted in
// eventiMesePrecedente; no stores state 'S' with origin 'C'.
TEST_F(EventiPeriodici, RispostaNoSaldaLEventoDelMesePrecedente) {
    const std::string p = prospetto("buste", 2024, 2, 'M', 'A');
    {
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Domanda, "evento di Malattia periodico", 0);
        sbChiediEventiAperti(ctx.get(), nullptr, nullptr, 0);
        EXPECT_TRUE(prompt.esaurito());
    }
    // The zero byte is appended as a char because a string built from the literal "A\0" would stop
    // before it.
    EXPECT_EQ(stato("buste", p), std::string("A") + '\0');
    EXPECT_EQ(ctx->malattiaFondi.eventiMesePrecedente, 1);
    {
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Domanda, "L'evento \xe8 da considerarsi ancora aperto", 1);
        sbChiediEventiAperti(ctx.get(), nullptr, nullptr, 0);
        EXPECT_TRUE(prompt.esaurito());
    }
    EXPECT_EQ(stato("buste", p), "SC");
    // Settled, it is asked about no more; the injury archive has nothing.
    testing::PromptScriptato nessuna;
    sbChiediEventiAperti(ctx.get(), nullptr, nullptr, 0);
    sbChiediEventiAperti(ctx.get(), nullptr, nullptr, 1);
}

TEST_F(EventiPeriodici, GennaioGuardaDicembreEMalattiaProfessionale) {
    // From month 1 the search has to step back to month 12 of the year before, hence the statement
    // of December 2023. Event type '2' gives the "Mal. Prof." wording.
    pds::setIntero(ctx.busta(), bu::BU_MESE, 1);
    const std::string p = prospetto("infor", 2023, 12, 'I', 'A', '2');
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Domanda, "evento di Mal. Prof. periodico", 1);
    sbChiediEventiAperti(ctx.get(), nullptr, nullptr, 1);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(stato("infor", p), "SC");
}

// A yes turns 'S' back into 'A' with origin 'V', which tells this change from the 'C' written at
// calculation. Kind 'N' gives the maternity wording.
TEST_F(EventiPeriodici, CancellazioneRiapreUnEventoSaldato) {
    std::string p = prospetto("buste", 2024, 2, 'N', 'S');
    {
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Domanda, "posto a saldo un evento di Maternit\xe0 periodico",
                      0);
        sbAvvisoEventiSaldati(ctx.get(), 0);
        EXPECT_TRUE(prompt.esaurito());
    }
    EXPECT_EQ(stato("buste", p), "AV");
    // A settled statement whose further date is its period's last day is not offered.
    testing::creaArchivio("buste", "/usr/pag/0001/buste");
    std::string q(2048, '\0');
    // The call is made for the image, but it also stores it. The archive is therefore created anew
    // before the changed image, with both dates on 28 February, goes in as its one record.
    q = prospetto("buste", 2024, 2, 'M', 'S');
    testing::creaArchivio("buste", "/usr/pag/0001/buste");
    pds::setData(q, pm::PM_DATA_EVENTO_27, pds::data(q, pm::PM_FINE_PERIODO));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", q), 0);
    testing::PromptScriptato nessuna;
    sbAvvisoEventiSaldati(ctx.get(), 0);
    EXPECT_EQ(stato("buste", q), std::string("S") + '\0');
}

TEST_F(EventiPeriodici, ArchivioMancante) {
    // The constructor has already made the folder, so it is removed here. The test takes no result
    // from the call: the scripted error being used up is what shows the failure.
    std::filesystem::remove_all(radice.cartellaDati("/usr/pag/0001"));
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: infor");
    sbChiediEventiAperti(ctx.get(), nullptr, nullptr, 1);
    EXPECT_TRUE(prompt.esaurito());
}

// The base constructor runs first, so the temporary root is in place when the shared archives are
// created. Code 5 ties the employee to the stored 2024 calendar.
class CarenzaECatena : public EventiPeriodici {
  protected:
    CarenzaECatena() {
        testing::creaArchivio("calenda", "/usr/pag/base/calenda");
        testing::creaArchivio("orari", "/usr/pag/base/orari");
        char r[768];
        EXPECT_EQ(fnCreaCalendarioStandard(2024, 1, 0, 0, r), 0);
        pds::setIntero(r, pds::calenda::CA_CODICE, 5);
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(r, 768)), 0);
        char* a = ctx->anagraficaDipendente;
        pds::setIntero(a, pds::dip::DIP_CODICE_ORARIO, 5);
        pds::setDec(a, pds::dip::DIP_ORE_MENSILI, testing::dec("26"));
    }
};

// The count runs from the start of the period to the event's third day, 12 April, both included.
// The event start stays on the 10th, and moving just the period start gives 3, 9 and 0.
TEST_F(CarenzaECatena, GiorniDiCarenza) {
    // Sickness from Wednesday 10 April 2024: the 10th, 11th and 12th are working days.
    std::string p(2048, '\0');
    pds::setData(p, pm::PM_INIZIO_EVENTO, core::numeroGiorno(2024, 4, 10));
    pds::setData(p, pm::PM_INIZIO_PERIODO, core::numeroGiorno(2024, 4, 10));
    pds::setData(p, pm::PM_FINE_PERIODO, core::numeroGiorno(2024, 4, 30));
    char giorni[7];
    char q[2048] = {};
    EXPECT_EQ(fnGiorniCarenzaEvento(ctx.get(), ctx->anagraficaDipendente, q, p.data(), giorni), 0);
    EXPECT_EQ(core::Dec::carica(giorni, 7).testo(2), "3.00");
    // A period from the 1st counts the working days of the 1st to the 12th: Monday 1 April is
    // Easter Monday and the weekend of the 6th and 7th drops out, 9 days are left.
    pds::setData(p, pm::PM_INIZIO_PERIODO, core::numeroGiorno(2024, 4, 1));
    EXPECT_EQ(fnGiorniCarenzaEvento(ctx.get(), ctx->anagraficaDipendente, q, p.data(), giorni), 0);
    EXPECT_EQ(core::Dec::carica(giorni, 7).testo(2), "9.00");
    // A period that starts after the waiting period counts none.
    pds::setData(p, pm::PM_INIZIO_PERIODO, core::numeroGiorno(2024, 4, 15));
    EXPECT_EQ(fnGiorniCarenzaEvento(ctx.get(), ctx->anagraficaDipendente, q, p.data(), giorni), 0);
    EXPECT_EQ(core::Dec::carica(giorni, 7).testo(2), "0.00");
}

// The dates are those of the 9-day case. The 1st to the 12th are 12 days; without Saturday the 6th
// and Sunday the 7th, 10 are left.
TEST_F(CarenzaECatena, GiorniDiCarenzaDiUnImportoFisso) {
    // A fixed monthly amount (pay code "O2", 1,850.00) counts Easter Monday 1 April too.
    std::string p(2048, '\0');
    pds::setData(p, pm::PM_INIZIO_EVENTO, core::numeroGiorno(2024, 4, 10));
    pds::setData(p, pm::PM_INIZIO_PERIODO, core::numeroGiorno(2024, 4, 1));
    pds::setData(p, pm::PM_FINE_PERIODO, core::numeroGiorno(2024, 4, 30));
    char* a = ctx->anagraficaDipendente;
    pds::setDec(a, pds::dip::DIP_ORE_MENSILI_PROPRIE, testing::dec("1850.00"));
    pds::setLettera(a, pds::dip::DIP_TIPO_PART_TIME, 'I');
    std::string q(2048, ' ');
    pds::setTesto(q.data(), pds::tabqu::TQ_70, "O2");
    char giorni[7];
    EXPECT_EQ(fnGiorniCarenzaEvento(ctx.get(), a, q.data(), p.data(), giorni), 0);
    EXPECT_EQ(core::Dec::carica(giorni, 7).testo(2), "10.00");
}

TEST_F(CarenzaECatena, CatenaDegliEventiDelMese) {
    namespace rp = pds::ripres;
    testing::creaArchivio("ripres", "/usr/pag/0001/ripres");
    testing::creaArchivio("eventi", "/usr/pag/base/eventi");
    // The two events have different codes but share the mark MAL, so a chain that compared codes
    // would stop between them.
    for (int codice : {31, 32}) {
        std::string e(static_cast<std::size_t>(pds::eventi::tracciato.lunghezza), '\0');
        pds::setLettera(e, pds::eventi::EV_TIPO, 'A');
        pds::setIntero(e, pds::eventi::EV_CODICE, codice);
        pds::setTesto(e, pds::eventi::EV_MARCA, "MAL");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", e), 0);
    }
    // Replaces the month's summary with one that holds two events: code 31 from 1 to 14 April and
    // code 32 from secondoInizio to 6 May. A start is stored as a day of the month but an end as a
    // full date, which lets an event run past the month.
    auto riepilogo = [&](int secondoInizio) {
        testing::creaArchivio("ripres", "/usr/pag/0001/ripres");
        std::string r(512, '\0');
        pds::setLettera(r, rp::RP_TIPO, 'R');
        pds::setIntero(r, rp::RP_ANNO, 2024);
        pds::setIntero(r, rp::RP_MESE, 4);
        pds::setIntero(r, rp::RP_DIPENDENTE, 12);
        pds::setIntero(r, rp::RP_CODICE_ORARIO, 5);
        pds::setIntero(r, rp::RP_EVP_INIZIO, 1, 0);
        pds::setData(r, rp::RP_EVP_FINE, core::numeroGiorno(2024, 4, 14), 0);
        pds::setIntero(r, rp::RP_EVP_CODICE, 31, 0);
        pds::setIntero(r, rp::RP_EVP_INIZIO, secondoInizio, 1);
        pds::setData(r, rp::RP_EVP_FINE, core::numeroGiorno(2024, 5, 6), 1);
        pds::setIntero(r, rp::RP_EVP_CODICE, 32, 1);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/ripres", r), 0);
    };
    const int32_t primo = core::numeroGiorno(2024, 4, 1), ultimo = core::numeroGiorno(2024, 4, 30);
    riepilogo(15);
    int32_t dal = core::numeroGiorno(2024, 4, 15), al = core::numeroGiorno(2024, 4, 20);
    // The 14th and the 15th touch, so 15-20 April grows back to the 1st through the first event
    // and forward through the second, whose end on 6 May is cut to ultimo, 30 April.
    sbEstendiPeriodoEvento(ctx.get(), primo, ultimo, &dal, &al);
    EXPECT_EQ(dal, primo);
    EXPECT_EQ(al, ultimo);
    // A day's gap breaks the chain: nothing is widened.
    riepilogo(16);
    // The call reads and writes both dates, so they are set again: after the first case they hold
    // 1 and 30 April.
    dal = core::numeroGiorno(2024, 4, 15);
    al = core::numeroGiorno(2024, 4, 20);
    // With the second event starting on the 16th, the 15th belongs to neither. Even the end stays
    // on the 20th, although the second event covers that day.
    sbEstendiPeriodoEvento(ctx.get(), primo, ultimo, &dal, &al);
    EXPECT_EQ(dal, core::numeroGiorno(2024, 4, 15));
    EXPECT_EQ(al, core::numeroGiorno(2024, 4, 20));
}

}  // namespace
}  // namespace kal::payslip
