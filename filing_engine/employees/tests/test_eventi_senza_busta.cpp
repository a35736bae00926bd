// The month's events of an employee without a payslip of the month: the CIG and solidarity-fund
// events of his earlier payslip laid into the month's table, the days after his last week out of
// service, and the weeks written into his pay records.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/archives/settimane_tele_r.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/calendar/tabelle_eventi_mese.hpp"
#include "filing_engine/cig/tests/test_eventi_cig_supporto.hpp"
#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "filing_engine/employees/eventi_senza_busta.hpp"
#include "filing_engine/pay_records/senza_busta_mese.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/isam/isam.hpp"

namespace kal::filing {
namespace {

using namespace prova_eventi_cig;

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
constexpr int SETTIMANA_10_14_GIUGNO = 24;

// July 2024 without a payslip: the June payslip is the reference payslip, and the company's
// events of June are filed under July.
class EventiSenzaBusta : public FixtureEventiCig {
  protected:
    void SetUp() override {
        FixtureEventiCig::SetUp();
        par = prova_anagrafica::parametri(2024, 7);
        radice.cartellaDati("/usr/lav/0001");
        for (const char* a :
             {"tele_r", "unicig_r", "mtele", "tele_p", "tele_s", "tele_cg", "tele_rv"})
            creaArchivio(a, std::string("/usr/lav/0001/") + a);
        mtele = prova::recordTele("mtele", "DC", 2024, 7, POSIZIONE, LAVORATORE, 1);
        fdMtele = isam::isamoo("/usr/lav/0001/mtele", 'u', 'm');
    }
    void TearDown() override {
        if (fdMtele >= 0) isam::isamcl(fdMtele);
    }

    // The June event of the case filed under July.
    void eventoLuglio(bool fondo) {
        CostruttoreRecord e = fondo ? evento(11) : evento(1).testo("EC_LETTERA_TIPO", "B");
        aggiungiRecord("/usr/pag/0001/evcig", e.intero("EC_MESE_2", 7).dati());
        if (fondo)
            registraBusta(b);
        else
            registraBusta(b, 0, EVENTO + 50, VOCE_CIGOR, "16");
        if (!fondo) {
            CostruttoreRecord w("evcigbs");
            w.testo("EB_TIPO", "A")
                .intero("EB_ANNO", 2024)
                .intero("EB_DIPENDENTE", DIPENDENTE)
                .intero("EB_MESE", 6)
                .testo("EB_GENERE", "B")
                .intero("EB_TIPO_CIG", 1)
                .intero("EB_PROGRESSIVO", 1)
                .intero("EB_EVENTO", EVENTO)
                .intero("EB_CAUSALE", VOCE_CIGOR)
                .data("EB_DATA_INIZIO", 2024, 6, 10)
                .data("EB_DATA_FINE", 2024, 6, 14);
            aggiungiRecord("/usr/pag/0001/evcigbs", w.dati());
        }
    }

    int eventi() {
        const int32_t data =
            fnPreparaEventiSenzaBusta(par.data(), azienda.data(), dip.data(), b.data());
        return fnEventiMeseSenzaBusta(par.data(), azienda.data(), dip.data(), vuoto.data(),
                                      mtele.data(), b.data(), data, 0);
    }

    void settimane() {
        sbSettimaneEventiSenzaBusta(par.data(), fdMtele, mtele.data(), b.data(), dip.data(),
                                    vuoto.data(), azienda.data(), vuoto.data(), zeri.data(),
                                    vuoto.data());
    }

    const RigaEvento& rigaMese(int mese, int g) {
        return fnTabellaEventiSenzaBusta()[fnIndiceGiornoFinestra(par.data(),
                                                                  giorno(2024, mese, g))];
    }

    // The first event code of week `settimana` among the record's six week groups; empty when the
    // record does not hold the week.
    static std::string codiciSettimana(const std::string& teleR, int settimana) {
        for (int n = 0; n < NUMERO_SETTIMANE_TELE_R; ++n)
            if (pds::intero(teleR.data(), pds::tele_r::TR_SETTIMANA_NUMERO, n) == settimana)
                return std::string(pds::testo(teleR.data(), pds::tele_r::TR_SETTIMANA_EVENTI, n)
                                       .substr(0, pds::tele_r::TR_EVENTO_CODICE.lunghezza));
        return "";
    }

    std::string mtele;
    int fdMtele = -1;
    std::string vuoto = std::string(2048, ' ');
    std::string zeri = std::string(2048, '\0');
};

TEST_F(EventiSenzaBusta, EventiCigEFondoDelMeseNellaTabellaENelleSettimane) {
    const struct {
        const char* caso;
        bool fondo;
        uint32_t tipo;
    } casi[] = {
        {"solidarity-fund event", true, TIPO_FIS},
        {"authorised CIG event", false, 1u << TIPO_CIG_ORDINARIA},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        TearDown();
        SetUp();
        eventoLuglio(c.fondo);
        const int32_t cessazione = pds::data(b.data(), pds::buste::BU_DATA_CESSAZIONE);
        ASSERT_EQ(eventi(), 1);
        EXPECT_EQ(rigaMese(6, 12).tipiBassi, c.tipo);
        // The payslip's period starts on Saturday 1 June: the free days after it are out of
        // service, the event days keep their events, the termination date is given back.
        EXPECT_EQ(rigaMese(6, 29).stato, GIORNO_NON_IN_FORZA);
        EXPECT_EQ(rigaMese(6, 12).stato, GIORNO_EVENTO);
        EXPECT_EQ(pds::data(b.data(), pds::buste::BU_DATA_CESSAZIONE), cessazione);

        settimane();
        // The June week of the event is declared with July as a CIG week of the month before.
        const std::vector<std::string> r = prova::tutti("/usr/lav/0001/tele_r");
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].substr(0, 2), "CC");
        const std::string codice = codiciSettimana(r[0], SETTIMANA_10_14_GIUGNO);
        EXPECT_EQ(codice.size(), 3u);
        EXPECT_NE(codice, "   ");
    }
}

TEST_F(EventiSenzaBusta, SenzaEventiDelMeseNienteSettimane) {
    registraBusta(b, 0, EVENTO + 50, VOCE_CIGOR, "16");
    // An event filed under June is not the July declaration's.
    aggiungiRecord("/usr/pag/0001/evcig", evento(1).testo("EC_LETTERA_TIPO", "B").dati());
    EXPECT_EQ(eventi(), 0);
    EXPECT_EQ(rigaMese(6, 12).tipiBassi, 0u);
    EXPECT_EQ(rigaMese(6, 12).stato, GIORNO_NON_IN_FORZA);
}

// The builder of the month: a worker who left in June and whose only content of July is the June
// CIG event gets his records of the month, with the event's week.
class DipendenteSenzaBustaConEventi : public EventiSenzaBusta {
  protected:
    void SetUp() override {
        EventiSenzaBusta::SetUp();
        isam::isamcl(fdMtele);
        radice.cartellaDati("/usr/base");
        prova::aggiungiAzienda(AZIENDA, "ALFA", "SRL");
        prova::creaArchiviAzienda(AZIENDA);
        fdMtele = isam::isamoo("/usr/lav/0001/mtele", 'u', 'm');
        for (const char* a : {"dipa", "sbuste", "acctfr", "rectfrso"})
            creaArchivio(a, std::string("/usr/pag/0001/") + a);
        creaArchivio("inps", "/usr/pag/base/inps");
        aggiungiRecord("/usr/pag/base/inps", posizione(1, POSIZIONE));
        aggiungiRecord(
            "/usr/pag/base/tabqu",
            CostruttoreRecord("tabqu").testo("TQ_TIPO", "2").intero("TQ_CODICE", QUALIFICA).dati());
        dip = CostruttoreRecord("dip")
                  .testo("DIP_TIPO", "A")
                  .intero("DIP_NUMERO", DIPENDENTE)
                  .intero("DIP_ANNO", 2024)
                  .intero("DIP_CODICE_ORARIO", ORARIO)
                  .data("DIP_DATA_ASSUNZIONE", 2020, 1, 1)
                  .testo("DIP_COGNOME", "ROSSI")
                  .testo("DIP_NOME", "MARIO")
                  .testo("DIP_CODICE_LAVORATORE", LAVORATORE)
                  .dati();
        creaArchivio("dip", "/usr/pag/0001/dip");
        aggiungiRecord("/usr/pag/0001/dip", dip);
        b = busta(2024, DIPENDENTE, 6, 'B')
                .decimale("BU_PAGA_GIORNALIERA", "100")
                .decimale("BU_ORE_GIORNALIERE", "8")
                .decimale("BU_PAGA_ORARIA", "12.5")
                .data("BU_PERIODO_INIZIO", 2024, 6, 1)
                .data("BU_PERIODO_FINE", 2024, 6, 30)
                .data("BU_DATA", 2024, 6, 30)
                .data("BU_DATA_ASSUNZIONE", 2020, 1, 1)
                .data("BU_DATA_CESSAZIONE", 2024, 6, 28)
                .intero("BU_QUALIFICA", QUALIFICA)
                .testo("BU_CONTRATTO", "01")
                .testo("BU_LIVELLO", "A")
                .testo("BU_PART_TIME", "F")
                .dati();
        aggiungiRecord("/usr/pag/base/tabco", CostruttoreRecord("tabco")
                                                  .testo("TC_TIPO", "1")
                                                  .testo("TC_CONTRATTO", "01")
                                                  .testo("TC_LIVELLO", "A")
                                                  .dati());
    }

    int elabora() {
        const std::string supplementari(2048, ' ');
        return fnElaboraDipendenteSenzaBustaMese(par.data(), azienda.data(), fdMtele, dip.data(),
                                                 supplementari.data(), &contatore, 0);
    }

    static constexpr int QUALIFICA = 1;
    int contatore = 0;
};

TEST_F(DipendenteSenzaBustaConEventi, GliEventiDelMeseBastanoPerDichiararlo) {
    eventoLuglio(false);
    std::string s = CostruttoreRecord("sbuste").dati();
    s.replace(0, 10, b, 0, 10);
    s[0] = 'S';
    aggiungiRecord("/usr/pag/0001/sbuste", s);
    EXPECT_EQ(elabora(), SENZA_BUSTA_FATTO);
    EXPECT_EQ(contatore, 1);
    EXPECT_EQ(prova::tipiEMesi("/usr/lav/0001/mtele"), std::vector<std::string>{"DC7"});
    bool settimanaCig = false;
    for (const std::string& r : prova::tutti("/usr/lav/0001/tele_r"))
        if (r.substr(0, 2) == "CC" && codiciSettimana(r, SETTIMANA_10_14_GIUGNO).size() == 3)
            settimanaCig = true;
    EXPECT_TRUE(settimanaCig);
}

}  // namespace
}  // namespace kal::filing
