// The days of March 2024 on which an apprentice's work was suspended, read from the attendance:
// a clerk-apprentice on a five-day week (8 hours a day) sick from Monday 4 to Friday 8 (on
// Friday after 2 hours of leave), on the wage supplement at zero hours from Tuesday 12 to
// Thursday 14 and for 4 hours on Thursday 21, when he worked the other 4; a second apprentice
// injured on 18 and 19, under the solidarity contract on 20 and on parental leave on 22. The final
// recalculation stores the two counts for an apprentice of a company with attendance, and the
// deadline of the apprenticeship's second year moves forward by the days the month's earlier
// payslip and the numeric card carry.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "payslip_engine/interfaccia/ricalcolo_finale.hpp"
#include "payslip_engine/testata/scadenze_dipendente.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/scadip.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/sospensione_apprendistato.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/eventi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace ev = pds::eventi;
namespace nu = pds::numerica;
namespace pr = pds::pres;
namespace sd = pds::scadip;
using testing::aggiungiEvento;
using testing::dec;
using testing::giorno;

constexpr int MALATTIA = 1, PERMESSO = 2, CIG = 3, INFORTUNIO = 4, SOLIDARIETA = 5,
              CONGEDO_PARENTALE = 6, FESTIVITA = 7;

struct Slot {
    int codice;
    const char* ore;
};

// One day of the March sheet: rest on the weekend, otherwise the hours worked and the events.
void giorno(int dipendente, int g, const char* ore, std::vector<Slot> slot = {}) {
    const int settimana = core::giornoSettimana(giorno(2024, 3, g));
    const bool riposo = settimana >= 6;
    std::string r(static_cast<std::size_t>(pr::tracciato.lunghezza), '\0');
    pds::setLettera(r, pr::PR_TIPO, 'A');
    pds::setIntero(r, pr::PR_ANNO, 2024);
    pds::setIntero(r, pr::PR_MESE, 3);
    pds::setIntero(r, pr::PR_GIORNO, g);
    pds::setIntero(r, pr::PR_DIPENDENTE, dipendente);
    pds::setTesto(r, pr::PR_GIORNO_SETTIMANA, testing::nomeGiorno(2024, 3, g));
    pds::setLettera(r, pr::PR_FESTIVO, riposo ? 'S' : 'N');
    pds::setDec(r, pr::PR_ORE, dec(riposo ? "0" : ore));
    for (std::size_t k = 0; k < slot.size(); ++k) {
        pds::setIntero(r, pr::PR_EVENTO, slot[k].codice, static_cast<int>(k));
        pds::setDec(r, pr::PR_ORE_EVENTO, dec(slot[k].ore), static_cast<int>(k));
    }
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", r), 0);
}

class SospensioneApprendistato : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        radice_.cartellaDati("/usr/lav/0001");
        for (const char* a : {"tabqu", "tabco", "calenda"})
            testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        testing::creaArchivio("eventi", "/usr/pag/base/eventi");
        aggiungiEvento(MALATTIA, "MAL", 'A');
        aggiungiEvento(PERMESSO, "PER", 'A');
        aggiungiEvento(CIG, "CIG", 'A');
        aggiungiEvento(INFORTUNIO, "INF", 'A');
        aggiungiEvento(SOLIDARIETA, "SOL", 'A');
        aggiungiEvento(CONGEDO_PARENTALE, "MAF", 'A');
        aggiungiEvento(FESTIVITA, "FES", ' ');
        testing::creaArchivio("pres", "/usr/pag/0001/pres");
        for (int g = 1; g <= 31; ++g) {
            if (g >= 4 && g <= 7)
                giorno(12, g, "0", {{MALATTIA, "8"}});
            else if (g == 8)
                giorno(12, g, "0", {{PERMESSO, "2"}, {MALATTIA, "6"}});
            else if (g >= 12 && g <= 14)
                giorno(12, g, "0", {{CIG, "8"}});
            else if (g == 21)
                giorno(12, g, "4", {{CIG, "4"}});
            else if (g == 31)
                giorno(12, g, "0", {{FESTIVITA, "0"}});
            else
                giorno(12, g, "8");
            if (g == 18 || g == 19)
                giorno(13, g, "0", {{INFORTUNIO, "8"}});
            else if (g == 20)
                giorno(13, g, "0", {{SOLIDARIETA, "8"}});
            else if (g == 22)
                giorno(13, g, "0", {{CONGEDO_PARENTALE, "8"}});
            else
                giorno(13, g, "8");
        }

        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(di::tracciato, a);
        pds::setTesto(a, di::DIP_TIPO, "A");
        pds::setIntero(a, di::DIP_NUMERO, 12);
        pds::setIntero(a, di::DIP_ANNO, 2024);
        pds::setDec(a, di::DIP_ORE_TEMPO_PIENO, dec("40"));
        // A home worker: the holiday accrual of an open payslip has nothing to do.
        pds::setLettera(a, di::DIP_LAVORO_DOMICILIO, 'S');
        pds::recordVuoto(ab::tracciato, altri_.data());
        pds::recordVuoto(ab::tracciato, ctx_->datiNuovoConguaglio);
        char* b = ctx_.busta();
        pds::setLettera(b, bu::BU_TIPO, 'B');
        pds::setLettera(b, bu::BU_FLAG_CALCOLO, 'S');
        pds::setData(b, bu::BU_PERIODO_INIZIO, giorno(2024, 3, 1));
        pds::setData(b, bu::BU_PERIODO_FINE, giorno(2024, 3, 31));
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
        std::snprintf(ctx_->codiceDittaTesto, sizeof ctx_->codiceDittaTesto, "%4d", 1);
        ctx_->gestionePresenze = 1;
        ctx_->tabelle.codiceRetribuzioneQualifica[0] = 'A';
        ctx_->tabelle.codiceRetribuzioneQualifica[1] = '2';
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }
    void conteggiPrima(int primo, int secondo) {
        pds::setIntero(ctx_.busta(), bu::BU_GIORNI_SOSPENSIONE_APPRENDISTATO, primo);
        pds::setIntero(ctx_.busta(), bu::BU_GIORNI_SOSPENSIONE_APPRENDISTATO_2, secondo);
    }
    int primo() { return pds::intero(ctx_.busta(), bu::BU_GIORNI_SOSPENSIONE_APPRENDISTATO); }
    int secondo() { return pds::intero(ctx_.busta(), bu::BU_GIORNI_SOSPENSIONE_APPRENDISTATO_2); }

    testing::RadiceTemporanea radice_{true};
    prova::Contesto ctx_;
    std::vector<char> altri_ = std::vector<char>(2048, '\0');
};

// The two counts over the payslip's own period: 5 days of sickness (4 to 8 March; on the 8th the
// sickness follows 2 hours of leave) and 3 of the wage supplement at zero hours (12 to 14; the
// 21st, half worked, is no suspension). The 14th lies after a period ending on the 12th or 13th;
// a second payslip of the month from the 13th counts only its own days, and the payslip of the
// 14th monthly pay none.
TEST_F(SospensioneApprendistato, GiorniDelPeriodoDallaPresenza) {
    struct Caso {
        const char* nome;
        int dipendente;
        int azienda;
        int32_t inizio, fine;
        int malattia, altre;
        char genere = 'B', sottogenere = ' ';
    };
    const Caso casi[] = {
        {"mese intero", 12, 1, giorno(2024, 3, 1), giorno(2024, 3, 31), 5, 3},
        {"senza fine periodo: fino a fine mese", 12, 1, giorno(2024, 3, 1), 0, 5, 3},
        {"periodo fino al 12", 12, 1, giorno(2024, 3, 1), giorno(2024, 3, 12), 5, 1},
        {"seconda busta dal 13", 12, 1, giorno(2024, 3, 13), giorno(2024, 3, 31), 0, 2},
        {"fine periodo prima del mese", 12, 1, giorno(2024, 3, 1), core::numeroGiorno(2024, 2, 29),
         0, 0},
        {"infortunio, solidarieta' e congedo parentale", 13, 1, giorno(2024, 3, 1),
         giorno(2024, 3, 31), 2, 2},
        {"azienda senza presenze", 12, 2, giorno(2024, 3, 1), giorno(2024, 3, 31), 0, 0},
        {"busta della quattordicesima", 12, 1, giorno(2024, 3, 1), giorno(2024, 3, 31), 0, 0, 'A',
         'Q'},
        {"busta aggiuntiva che fa da base", 12, 1, giorno(2024, 3, 1), giorno(2024, 3, 31), 5, 3,
         'A', 'N'},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        char* b = ctx_.busta();
        pds::setLettera(b, bu::BU_GENERE, c.genere);
        pds::setLettera(b, bu::BU_SOTTOGENERE, c.sottogenere);
        pds::setIntero(b, bu::BU_DIPENDENTE, c.dipendente);
        pds::setData(b, bu::BU_PERIODO_INIZIO, c.inizio);
        int malattia = -1, altre = -1;
        labor::accordi::sbLeggiGiorniSospensioneApprendistatoSingoloMeseDaPresenzeW32(
            b, altri_.data(), ctx_->datiNuovoConguaglio, nullptr, c.azienda, &malattia, &altre,
            c.fine);
        EXPECT_EQ(malattia, c.malattia);
        EXPECT_EQ(altre, c.altre);
    }
}

// Only an apprentice of a company that keeps attendance gets the counts; the others keep what the
// payslip held.
TEST_F(SospensioneApprendistato, IlRicalcoloFinaleLiScriveSoloPerLApprendistaConPresenze) {
    struct Caso {
        const char* nome;
        char categoria;
        int presenze;
        int malattia, altre;
    };
    const Caso casi[] = {
        {"apprendista con presenze", 'A', 1, 5, 3},
        {"impiegato", 'I', 1, 9, 9},
        {"apprendista di azienda senza presenze", 'A', 0, 9, 9},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ctx_->tabelle.codiceRetribuzioneQualifica[0] = c.categoria;
        ctx_->gestionePresenze = c.presenze;
        conteggiPrima(9, 9);
        ASSERT_EQ(sbRicalcoloFinaleBusta(ctx_.get(), altri_.data(), 0), 0);
        EXPECT_EQ(primo(), c.malattia);
        EXPECT_EQ(secondo(), c.altre);
    }
    // The period end the payslip carries bounds the count.
    ctx_->tabelle.codiceRetribuzioneQualifica[0] = 'A';
    ctx_->gestionePresenze = 1;
    pds::setData(ctx_.busta(), bu::BU_PERIODO_FINE, giorno(2024, 3, 12));
    ASSERT_EQ(sbRicalcoloFinaleBusta(ctx_.get(), altri_.data(), 0), 0);
    EXPECT_EQ(primo(), 5);
    EXPECT_EQ(secondo(), 1);
}

// The second apprenticeship year was due on 22 March, 2 days later than planned for the sickness
// of February that the numeric card carries; the first March payslip, cut at 21 March, counts 5
// days of sickness and 3 of wage supplement, so the second payslip of the month sees the year
// begin 2 + 8 = 10 days after the plan: on 30 March.
TEST_F(SospensioneApprendistato, LaScadenzaDelSecondoAnnoSiSpostaDeiGiorniDelMese) {
    constexpr const char* SCADIP = "/usr/lav/0001/scadip";
    testing::creaArchivio("dip", "/usr/pag/0001/dip");
    testing::creaArchivio("buste", "/usr/pag/0001/buste");
    testing::creaArchivio("scadip", SCADIP);
    pds::Record n(nu::tracciato);
    n.setTesto(nu::NU_TIPO, "N");
    n.setIntero(nu::NU_NUMERO, 12);
    n.setIntero(nu::NU_ANNO, 2024);
    n.setIntero(nu::NU_SOSPENSIONE_APPRENDISTATO, 2);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", n.immagine()), 0);
    pds::Record s(sd::tracciato);
    s.setTesto(sd::SD_TIPO, "A");
    s.setTesto(sd::SD_GENERE, "P");
    s.setIntero(sd::SD_ANNO, 2024);
    s.setIntero(sd::SD_DIPENDENTE, 12);
    s.setIntero(sd::SD_PROGRESSIVO, 1);
    s.setTesto(sd::SD_TRACCIATO, "PAGDIPA2");
    s.setIntero(sd::SD_OFFSET_CAMPO, di::DIP_COMUNE.offset);
    s.setIntero(sd::SD_LUNGHEZZA_CAMPO, 4);
    pds::setData(s.dati(), sd::SD_DATA, giorno(2024, 3, 20));
    s.setTesto(sd::SD_NUOVO_VALORE, "F205");
    s.setTesto(sd::SD_DESCRIZIONE, "Apprendista 1^ livello 2^ anno");
    ASSERT_EQ(testing::aggiungiRecord(SCADIP, s.immagine()), 0);

    char* b = ctx_.busta();
    EXPECT_EQ(fnGiorniSospensioneApprendistato(ctx_->anagraficaDipendente, b), 2);
    pds::setData(b, bu::BU_PERIODO_FINE, giorno(2024, 3, 21));
    ASSERT_EQ(sbRicalcoloFinaleBusta(ctx_.get(), altri_.data(), 0), 0);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", std::string(b, 2048)), 0);

    std::vector<char> seconda(b, b + 2048);
    pds::setIntero(seconda.data(), bu::BU_NUMERO, 1);
    pds::setData(seconda.data(), bu::BU_PERIODO_INIZIO, giorno(2024, 3, 22));
    pds::setData(seconda.data(), bu::BU_PERIODO_FINE, giorno(2024, 3, 31));
    const int giorni = fnGiorniSospensioneApprendistato(ctx_->anagraficaDipendente, seconda.data());
    EXPECT_EQ(giorni, 10);
    std::vector<char> trovata(256, 0);
    EXPECT_EQ(fnCercaScadenzeDipendente(seconda.data(), ctx_->recordDitta, trovata.data(), giorni),
              1);
    EXPECT_EQ(pds::data(trovata.data(), sd::SD_DATA), giorno(2024, 3, 30));
    // Without a numeric card of the master's year the month's payslips still count.
    pds::setIntero(ctx_->anagraficaDipendente, di::DIP_ANNO, 2023);
    EXPECT_EQ(fnGiorniSospensioneApprendistato(ctx_->anagraficaDipendente, seconda.data()), 8);
}

}  // namespace
}  // namespace kal::payslip
